// The page's worker: decodes loaded files, runs the measurement series and
// counts "Alle Fundstellen" and "Geburtstag" on a session of its own, so
// the page never waits on them. It is stopped by ending it
// (rechnerdienst.ts), which takes effect at once. It says "bereit" once its
// module runs, so that a worker that cannot load is told apart.
import TrevaloModul from "./trevalo.mjs";
import { modulOptionen } from "./herkunft";
import { ladeBytes, textBytes, type Modul } from "./modul";
import type { Auftrag } from "./rechnerdienst";
import { setzeModul, setzeModulSprache, t } from "./sprache";

declare const EINZELN: boolean;

function sende(nachricht: object, mit: Transferable[] = []): void {
  (self as unknown as Worker).postMessage(nachricht, mit);
}

// In trevalo.html the WebAssembly comes as the first message.
let wasm: (bytes?: ArrayBuffer) => void = () => undefined;
const bereit = new Promise<ArrayBuffer | undefined>((r) => (wasm = r))
  .then((bytes) => TrevaloModul(modulOptionen(bytes)) as Promise<Modul>)
  .then((modul) => {
    sende({ art: "bereit" });
    setzeModul(modul, "de");
    return { modul, sitzung: new modul.Sitzung() };
  });
if (!EINZELN) wasm();

let ohneText = false;
const keinSpeicher = () => t("Für diesen Text reicht der Arbeitsspeicher dieses Geräts nicht");

self.onmessage = async (e: MessageEvent<Auftrag>) => {
  const a = e.data;
  if (a.art === "wasm") {
    wasm(a.bytes);
    return;
  }
  const { modul, sitzung } = await bereit;
  switch (a.art) {
    case "sprache":
      setzeModulSprache(a.kuerzel);
      return;
    case "dekodiere": {
      const grund = ladeBytes(modul, sitzung, new Uint8Array(a.bytes));
      if (grund !== "") {
        sende({ art: "fehler", grund });
        // The old text is still the session's; the page keeps it too.
        return;
      }
      const text = textBytes(modul, sitzung).slice();
      sende({ art: "text", bytes: text.buffer }, [text.buffer]);
      return;
    }
    case "text": {
      const bytes = new Uint8Array(a.bytes);
      // puffer() may grow the memory, which replaces HEAPU8: asked first.
      const ziel = sitzung.puffer(bytes.length);
      // Without the memory for it, the worker has no text: its jobs on the
      // text fail with a sentence rather than count in an old one.
      ohneText = ziel === 0;
      if (ohneText) return;
      modul.HEAPU8.set(bytes, ziel);
      sitzung.uebernimmRoh();
      return;
    }
    case "messreihe": {
      sitzung.messreiheLeeren(a.algorithmen);
      sende({ art: "kopf", kopf: sitzung.messreiheKopf() });
      for (let laenge = a.von; laenge <= a.bis; ++laenge) {
        const zeile = sitzung.messreiheLaenge(laenge, a.woerter, a.zufall, a.saat);
        const csv = sitzung.messreiheCsv();
        sende({ art: "zeile", laenge, zeile, csv: csv.buffer, skript: sitzung.messreiheCsvSkript() }, [csv.buffer]);
      }
      sende({ art: "fertig" });
      return;
    }
    case "fundstellen": {
      if (ohneText) throw new Error(keinSpeicher());
      sitzung.setzeWort(a.wort);
      sende({ art: "fundstellen", fundstellen: sitzung.fundstellen(a.hoechstens) });
      return;
    }
    case "datum": {
      if (ohneText) throw new Error(keinSpeicher());
      sende({ art: "datum", datum: sitzung.datum(a.eingabe, a.jahr) });
      return;
    }
  }
};
