// The page's worker: decodes loaded files and runs the measurement series
// on a session of its own, so the page never waits on them. It is stopped
// by ending it (rechnerdienst.ts), which takes effect at once.
import TrevaloModul from "./trevalo.mjs";
import { ladeBytes, textBytes, type Modul } from "./modul";
import type { Auftrag } from "./rechnerdienst";

const bereit = (TrevaloModul() as Promise<Modul>).then((modul) => ({ modul, sitzung: new modul.Sitzung() }));

function sende(nachricht: object, mit: Transferable[] = []): void {
  (self as unknown as Worker).postMessage(nachricht, mit);
}

self.onmessage = async (e: MessageEvent<Auftrag>) => {
  const { modul, sitzung } = await bereit;
  const a = e.data;
  switch (a.art) {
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
      modul.HEAPU8.set(bytes, sitzung.puffer(bytes.length));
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
  }
};
