// The page's state that every view shares: the module's session, the worker,
// the search view's last search, and the ways a view speaks to the user.
import { $, fokussiere } from "./dom";
import type { Modul, Sitzung } from "./modul";
import type { Rechnerdienst } from "./rechnerdienst";
import type { Kuerzel } from "./sprache";

// Files above this size stay with the desktop program.
export const HOECHSTE_DATEI = 100 * 1024 * 1024;

// A search the search view ran: its word (as typed) and its start, the
// characters skipped before its first alignment.
export interface Suchlauf {
  wort: string;
  start: number;
}

// What the worksheet takes over from the step view: its algorithm (an index
// of the family), word, current alignment and Rabin-Karp's q.
export interface Schrittstand {
  verfahren: number;
  wort: string;
  ausrichtung: number;
  modul: number;
}

// The step view as a task link sees it: open a task, and what it shows
// (null: nothing started).
export interface SchritteAufgabe {
  oeffne(verfahren: string | undefined, lauf: Suchlauf, q: number | undefined, schritte: number): boolean;
  // schritt: alignments done, null when not counted.
  stand(): { verfahren: string; lauf: Suchlauf; q: number; schritt: number | null } | null;
  // The algorithm chosen in its list (trevalo-suche's name).
  verfahren(): string;
}

export type Ansicht = "suche" | "schritte" | "arbeitsblatt" | "messreihe" | "geburtstag" | "fundstellen";

export interface Seite {
  modul: Modul;
  sitzung: Sitzung;
  rechner: Rechnerdienst;
  // How a running text shows each byte (from the module).
  zeichen: string[];
  // Called after each new text.
  beiNeuemText: (() => void)[];
  // Called after the language changed: each view redraws its texts.
  beiSprache: (() => void)[];
  // Switches the page (and the worker) to another language.
  setzeSprache(kuerzel: Kuerzel): void;
  // Called after each search the search view runs.
  beiSuchlauf: ((lauf: Suchlauf) => void)[];
  letzterSuchlauf: Suchlauf | null;
  // Where the search view's next search starts.
  suchStart: number;
  // The step view's state (set by the step view), and the worksheet view
  // opened on it (set by the worksheet view).
  schrittstand: () => Schrittstand | null;
  zeigeArbeitsblatt: (stand: Schrittstand | null) => void;
  wort(): string;
  schritteAufgabe: SchritteAufgabe;
  // Runs the search view's search of its word from `start`.
  sucheAb(start: number): void;
  // The bytes of the own text as given (pasted, a file, a link); null for pi.
  eigenerText: Uint8Array | null;
  // The decimal places of the page's own pi (0 until it is loaded); a link
  // names any other number of places (text=pi:N).
  piStellen: number;
  // Makes pi with `stellen` places the text if the page keeps them (stored
  // by "Mehr Stellen laden"): "geladen"; "ladbar" when it offers them for
  // download; else "nein".
  mehrStellen(stellen: number): Promise<"geladen" | "ladbar" | "nein">;
  // Called by the views when what a task link holds has changed.
  geaendert(): void;
  // The one live region: every result is said through it once.
  ansage(text: string): void;
  // The text source's message line (loading, files, pasting), said too.
  fehler(text: string): void;
  // A view's own message line `${ansicht}-fehler`, said too; "" clears it.
  meldung(ansicht: Ansicht, text: string): void;
  herunterladen(name: string, inhalt: Uint8Array | string): void;
  // Shows the busy line with "Abbrechen" while `arbeit` runs.
  beschaeftigt<T>(was: string, arbeit: Promise<T>): Promise<T>;
}

export function neueSeite(modul: Modul, sitzung: Sitzung, rechner: Rechnerdienst): Seite {
  const seite: Seite = {
    modul,
    sitzung,
    rechner,
    zeichen: modul.Sitzung.zeichentabelle(),
    beiNeuemText: [],
    beiSprache: [],
    setzeSprache: () => undefined,
    beiSuchlauf: [],
    letzterSuchlauf: null,
    suchStart: 0,
    schrittstand: () => null,
    zeigeArbeitsblatt: () => undefined,
    wort: () => $<HTMLInputElement>("suchwort").value,
    schritteAufgabe: { oeffne: () => false, stand: () => null, verfahren: () => "" },
    sucheAb: () => undefined,
    eigenerText: null,
    piStellen: 0,
    mehrStellen: async () => "nein",
    geaendert: () => undefined,
    ansage: (text) => {
      $("ansage").textContent = text;
    },
    fehler: (text) => {
      $("fehler").textContent = text;
      if (text !== "") seite.ansage(text);
    },
    meldung: (ansicht, text) => {
      $(`${ansicht}-fehler`).textContent = text;
      if (text !== "") seite.ansage(text);
    },
    herunterladen: (name, inhalt) => {
      const a = document.createElement("a");
      a.href = URL.createObjectURL(new Blob([inhalt as BlobPart], { type: "text/csv;charset=utf-8" }));
      a.download = name;
      a.click();
      setTimeout(() => URL.revokeObjectURL(a.href), 10_000);
    },
    beschaeftigt: async (was, arbeit) => {
      const zuvor = document.activeElement;
      $("arbeit-text").textContent = was;
      $("arbeit").hidden = false;
      seite.ansage(was);
      try {
        return await arbeit;
      } finally {
        const arbeitsZeile = $("arbeit");
        const fokusDort = arbeitsZeile.contains(document.activeElement);
        arbeitsZeile.hidden = true;
        // "Abbrechen" goes with the line: the focus back where the work began.
        if (fokusDort) fokussiere(zuvor);
      }
    },
  };
  return seite;
}
