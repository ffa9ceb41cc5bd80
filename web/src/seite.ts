// The page: the search with both routines, the own text, and the lesson
// views, all on the WebAssembly module's session (modul.ts).
import TrevaloModul from "./trevalo.mjs";
import { ladeBytes, textBytes, type Modul, type Sitzung } from "./modul";
import { Textansicht } from "./textansicht";
import { richteSchritteEin } from "./schritte";
import { richteFamilieEin } from "./familie";
import { richteMessreiheEin } from "./messreihe";
import { richteGeburtstagEin, richteFundstellenEin } from "./pi";
import { Abgebrochen, Rechnerdienst } from "./rechnerdienst";

// Files above this size stay with the desktop program.
export const HOECHSTE_DATEI = 100 * 1024 * 1024;

export const $ = <T extends HTMLElement = HTMLElement>(id: string): T =>
  document.getElementById(id) as T;

export interface Seite {
  modul: Modul;
  sitzung: Sitzung;
  zeichen: string[];
  // Called after each new text and each change of the search word.
  beiNeuemText: (() => void)[];
  wort(): string;
  ansage(text: string): void;
  fehler(text: string): void;
  herunterladen(name: string, inhalt: Uint8Array | string): void;
  rechner: Rechnerdienst;
  // Shows the busy line with "Abbrechen" while `arbeit` runs.
  beschaeftigt<T>(was: string, arbeit: Promise<T>): Promise<T>;
}

function richteReiterEin(): void {
  const reiter = Array.from(document.querySelectorAll<HTMLButtonElement>("#reiter [role=tab]"));
  const waehle = (r: HTMLButtonElement) => {
    for (const x of reiter) {
      const an = x === r;
      x.setAttribute("aria-selected", String(an));
      x.tabIndex = an ? 0 : -1;
      $(x.getAttribute("aria-controls")!).hidden = !an;
    }
  };
  reiter.forEach((r, i) => {
    r.addEventListener("click", () => waehle(r));
    r.addEventListener("keydown", (e) => {
      const weiter = e.key === "ArrowRight" ? 1 : e.key === "ArrowLeft" ? -1 : 0;
      if (weiter !== 0) {
        const n = reiter[(i + weiter + reiter.length) % reiter.length];
        waehle(n);
        n.focus();
        e.preventDefault();
      }
    });
  });
}

async function starte(): Promise<void> {
  richteReiterEin();
  // Pi, the worker and the module load side by side.
  const piAnfrage = fetch("pi.txt");
  let holeText: () => Uint8Array = () => new Uint8Array();
  const rechner = new Rechnerdienst(() => holeText());
  const modul = (await TrevaloModul()) as Modul;
  const sitzung = new modul.Sitzung();
  const zeichen = Array.from(modul.Sitzung.zeichentabelle());
  const algorithmen = modul.Sitzung.algorithmen();
  const ansicht = new Textansicht($("textansicht"), (von, bis) => textBytes(modul, sitzung, von, bis), zeichen);

  holeText = () => textBytes(modul, sitzung);
  const seite: Seite = {
    modul,
    rechner,
    beschaeftigt: async (was, arbeit) => {
      $("arbeit-text").textContent = was;
      $("arbeit").hidden = false;
      seite.ansage(was);
      try {
        return await arbeit;
      } finally {
        $("arbeit").hidden = true;
      }
    },
    sitzung,
    zeichen,
    beiNeuemText: [],
    wort: () => $<HTMLInputElement>("suchwort").value,
    ansage: (text) => {
      $("ansage").textContent = text;
    },
    fehler: (text) => {
      $("fehler").textContent = text;
    },
    herunterladen: (name, inhalt) => {
      const a = document.createElement("a");
      a.href = URL.createObjectURL(new Blob([inhalt as BlobPart], { type: "text/csv;charset=utf-8" }));
      a.download = name;
      a.click();
      setTimeout(() => URL.revokeObjectURL(a.href), 10_000);
    },
  };

  // ---- results table, one row per routine from the module's list
  const koerper = $("ergebnisse").querySelector("tbody")!;
  for (const a of algorithmen) {
    const tr = document.createElement("tr");
    tr.innerHTML = `<th scope="row"></th><td><span class="art"></span> <output id="${a.id}-stelle"></output></td><td class="zahl"><output id="${a.id}-vergleiche"></output></td>`;
    tr.querySelector("th")!.textContent = a.name;
    koerper.appendChild(tr);
  }

  const familientabelle = richteFamilieEin(seite);

  let start = 0; // characters before the next search's first alignment
  const suchwort = $<HTMLInputElement>("suchwort");
  const weiter = $<HTMLButtonElement>("weitersuchen");

  const leereErgebnisse = () => {
    for (const a of algorithmen) {
      $(`${a.id}-stelle`).textContent = "";
      $(`${a.id}-vergleiche`).textContent = "";
      ($(`${a.id}-stelle`).previousElementSibling as HTMLElement).textContent = "";
    }
    $("vergleichssatz").textContent = "";
    $("statuszeile").textContent = "";
    familientabelle.zeige(null);
  };

  const zeigeText = (name: string) => {
    const pi = sitzung.pi();
    const laenge = modul.Sitzung.gruppiert(sitzung.angezeigteLaenge());
    $("textlaenge").textContent = pi ? `Pi mit ${laenge} Stellen` : `Textlänge: ${laenge} Zeichen`;
    $("dateiname").textContent = name;
    suchwort.inputMode = pi ? "numeric" : "text";
    $("geburtstag-stellenkopf").textContent = pi ? "erste Dezimalstelle" : "erste Position";
    $("fundstellen-stellenkopf").textContent = pi ? "Dezimalstelle" : "Position";
    filtereSuchwort();
    start = 0;
    weiter.disabled = true;
    leereErgebnisse();
    ansicht.neuerText(sitzung.textLaenge());
    for (const f of seite.beiNeuemText) f();
  };

  // The bytes go through the text pipeline in the worker; the page takes
  // the finished text. Returns whether they became the text.
  const uebernimm = async (bytes: Uint8Array, name: string): Promise<boolean> => {
    let grund = "";
    let text: Uint8Array | null = null;
    const kopie = bytes.slice();
    try {
      await seite.beschaeftigt(
        name === "" ? "Lade Pi …" : `Lade „${name}“ …`,
        rechner.auftrag({ art: "dekodiere", bytes: kopie.buffer }, (a) => {
          if (a.art === "fehler") grund = a.grund;
          if (a.art === "text") text = new Uint8Array(a.bytes);
          return a.art === "fehler" || a.art === "text";
        }, [kopie.buffer]),
      );
    } catch (e) {
      if (e instanceof Abgebrochen) {
        seite.ansage("Laden abgebrochen; der bisherige Text bleibt.");
        return false;
      }
      grund = String(e);
    }
    if (text === null) {
      seite.fehler(`„${name || "pi.txt"}“ konnte nicht geladen werden: ${grund}`);
      return false;
    }
    const fertig: Uint8Array = text;
    const ziel = sitzung.puffer(fertig.length);
    if (ziel === 0 && fertig.length > 0) {
      seite.fehler("Der Arbeitsspeicher reicht für diesen Text nicht; der bisherige Text bleibt.");
      rechner.neuerText(textBytes(modul, sitzung));
      return false;
    }
    modul.HEAPU8.set(fertig, ziel);
    sitzung.uebernimmRoh();
    seite.fehler("");
    zeigeText(name);
    seite.ansage(`${$("textlaenge").textContent} geladen.`);
    return true;
  };

  const ladeDatei = async (datei: File) => {
    if (datei.size > HOECHSTE_DATEI) {
      seite.fehler(
        `„${datei.name}“ ist größer als 100 MiB. So große Dateien öffnet die Seite nicht; der bisherige Text bleibt.`,
      );
      return;
    }
    let bytes: Uint8Array;
    try {
      bytes = new Uint8Array(await datei.arrayBuffer());
    } catch {
      seite.fehler(`„${datei.name}“ konnte nicht gelesen werden; der bisherige Text bleibt.`);
      return;
    }
    await uebernimm(bytes, datei.name);
  };

  // Pi is plain ASCII, which the pipeline takes as it is: the page decodes
  // it itself and hands the text to the worker.
  const ladePi = async (anfrage = fetch("pi.txt")) => {
    let antwort: Response;
    try {
      antwort = await anfrage;
    } catch {
      seite.fehler("Pi konnte nicht geladen werden: keine Verbindung zum Server.");
      return;
    }
    if (!antwort.ok) {
      seite.fehler("Pi konnte nicht geladen werden.");
      return;
    }
    const bytes = new Uint8Array(await antwort.arrayBuffer());
    rechner.abbrechen();
    const grund = ladeBytes(modul, sitzung, bytes);
    if (grund !== "") {
      seite.fehler(`Pi konnte nicht geladen werden: ${grund}`);
      return;
    }
    rechner.neuerText(textBytes(modul, sitzung));
    seite.fehler("");
    zeigeText("");
    seite.ansage(`${$("textlaenge").textContent} geladen.`);
  };

  // ---- the search line: in pi mode only digits, on every input path
  function filtereSuchwort(): void {
    if (!sitzung.pi()) return;
    const alt = suchwort.value;
    const neu = alt.replace(/\D/gu, "");
    if (neu !== alt) {
      const cursor = suchwort.selectionStart ?? neu.length;
      const davor = alt.slice(0, cursor).replace(/\D/gu, "").length;
      suchwort.value = neu;
      suchwort.setSelectionRange(davor, davor);
    }
  }
  suchwort.addEventListener("input", () => {
    filtereSuchwort();
    start = 0;
    weiter.disabled = true;
  });

  const suche = () => {
    leereErgebnisse();
    seite.fehler("");
    const wort = suchwort.value;
    if (sitzung.setzeWort(wort) === 0) {
      seite.ansage("Bitte ein Suchwort eingeben.");
      suchwort.focus();
      return;
    }
    const pi = sitzung.pi();
    const vergleiche: number[] = [];
    let gefunden = -1;
    const saetze: string[] = [];
    algorithmen.forEach((a, i) => {
      const r = sitzung.suche(i, start);
      vergleiche.push(r.vergleiche);
      const art = $(`${a.id}-stelle`).previousElementSibling as HTMLElement;
      if (r.position > 0) {
        gefunden = r.position;
        art.textContent = pi ? "gefunden an Dezimalstelle" : "gefunden an Position";
        $(`${a.id}-stelle`).textContent = modul.Sitzung.gruppiert(pi ? r.position - 2 : r.position);
      } else {
        art.textContent = "nicht gefunden";
        $(`${a.id}-stelle`).textContent = "--";
      }
      $(`${a.id}-vergleiche`).textContent = r.vergleicheText;
      saetze.push(`${a.name}: ${art.textContent} ${$(`${a.id}-stelle`).textContent}, ${r.vergleicheText} Vergleiche.`);
    });
    if (vergleiche.length >= 2) {
      $("vergleichssatz").textContent = modul.Sitzung.vergleichsSatz(vergleiche[0], vergleiche[1]);
    }
    $("statuszeile").textContent = sitzung.chancenSatz();
    familientabelle.zeige(start);
    if (gefunden > 0) {
      ansicht.markiere(gefunden - 1, sitzung.setzeWort(wort));
      start = gefunden;
      weiter.disabled = false;
    } else {
      ansicht.markiere(0, 0);
      saetze.push("Der Suchtext wurde nicht gefunden!");
      start = 0;
      weiter.disabled = true;
    }
    seite.ansage(saetze.join(" "));
  };

  $("suchformular").addEventListener("submit", (e) => {
    e.preventDefault();
    start = 0;
    suche();
  });
  weiter.addEventListener("click", () => suche());
  // F3 searches on, as in the desktop program.
  document.addEventListener("keydown", (e) => {
    if (e.key === "F3" && !$("ansicht-suche").hidden) {
      e.preventDefault();
      if (!weiter.disabled) suche();
    }
  });

  // ---- own text: file button, drag and drop, paste
  const datei = $<HTMLInputElement>("datei");
  $("datei-waehlen").addEventListener("click", () => datei.click());
  datei.addEventListener("change", () => {
    if (datei.files && datei.files.length > 0) void ladeDatei(datei.files[0]);
    datei.value = "";
  });
  document.addEventListener("dragover", (e) => e.preventDefault());
  document.addEventListener("drop", (e) => {
    e.preventDefault();
    const f = e.dataTransfer?.files?.[0];
    if (f) void ladeDatei(f);
  });
  const zeigen = $("einfuegen-zeigen");
  zeigen.addEventListener("click", () => {
    const bereich = $("einfuegen-bereich");
    bereich.hidden = !bereich.hidden;
    zeigen.setAttribute("aria-expanded", String(!bereich.hidden));
    if (!bereich.hidden) $("einfuegen-text").focus();
  });
  $("einfuegen-uebernehmen").addEventListener("click", () => {
    const text = $<HTMLTextAreaElement>("einfuegen-text").value;
    const bytes = new TextEncoder().encode(text);
    if (bytes.length > HOECHSTE_DATEI) {
      seite.fehler("Der eingefügte Text ist größer als 100 MiB; der bisherige Text bleibt.");
      return;
    }
    void uebernimm(bytes, "(eingefügter Text)");
  });
  $("pi-laden").addEventListener("click", () => void ladePi());

  $("abbrechen").addEventListener("click", () => rechner.abbrechen());
  richteSchritteEin(seite);
  richteMessreiheEin(seite);
  richteGeburtstagEin(seite);
  richteFundstellenEin(seite);

  await ladePi(piAnfrage);
  document.body.dataset.bereit = "ja";
  setTimeout(() => rechner.vorbereiten(), 0);
}

if ("serviceWorker" in navigator && location.protocol !== "file:") {
  void navigator.serviceWorker.register("sw.js").catch(() => undefined);
}

starte().catch((e) => {
  $("fehler").textContent = `Die Seite konnte nicht starten: ${String(e)}`;
});
