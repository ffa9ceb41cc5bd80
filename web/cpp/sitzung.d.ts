// The WebAssembly module's values as bindings.cpp makes them: the one
// declaration of their shapes. The page imports its types from here (through
// web/src/modul.ts), and web/tests/modul.test.mjs checks the module against
// this file: every member declared is there with the declared kind, and
// every value a call returns has the declared fields and nothing else.
//
// Kept to a plain subset the test reads: interfaces only; members
// `name: Type;`, `name?: Type;` or `name(parameter: Type, ...): Type;`; types
// number, string, boolean, null, void, Uint8Array, string literals, the
// interfaces declared here, `{ ... }`, `T[]` and unions with `|`.

// A place of a match as the page shows it.
export interface Stelle {
  zahl: string; // the number, grouped: "193.034"
  text: string; // with its word: "Dezimalstelle 193.034"
}

export interface Suchergebnis {
  position: number; // 1-based; -1 not found; 0 no search (empty word or text)
  vergleiche: number;
  vergleicheText: string; // grouped
  stelle: Stelle | null;
}

// A counted search of the search view, or a member of the family the step
// view and the series offer: id is trevalo-suche's name.
export interface Verfahren {
  id: string;
  name: string;
}

export interface Schritt {
  art: "vergleich" | "hashVergleich" | "treffer" | "verschiebung" | "nichtGefunden";
  ausrichtung: number;
  wortIndex: number;
  gleich: boolean; // the pair, or the hashes, were equal
  verschiebung: number;
  zeichen: string; // the character whose table entry gave the shift, as the strip shows it
  eigenerEintrag: boolean;
  schlechtesZeichen: number; // Boyer-Moore in full: the two rules' shifts
  gutesEnde: number;
  fehlstelle: number; // word index of the mismatch
  praefixIndex: number; // Knuth-Morris-Pratt: prefix table entry used, -1 none
  bekannt: number; // Knuth-Morris-Pratt: characters known at the new alignment
  fensterHash: number;
  wortHash: number;
  falscherTreffer: boolean;
}

export interface Rollend {
  alt: number;
  raus: number;
  rein: number;
  rausZeichen: string;
  reinZeichen: string;
}

export interface HashBild {
  fenster: number | null; // the current window's hash
  rollend: Rollend | null;
}

// A word character's mark on the strip: the class the page colours by, and
// the sign that says the same without colour ("" for none).
export interface Marke {
  art: "offen" | "gleich" | "ungleich" | "bekannt";
  zeichen: string;
}

export interface SchrittBild {
  kopf: string; // "Suchwort „999999“ ab Dezimalstelle 763 (Start 764)"
  start: number; // text offset of the strip's first column
  zeichen: string[]; // the strip's text characters as shown
  wort: string[]; // the word's characters as shown
  wortSpalte: number;
  marken: Marke[];
  aktuell: number | null;
  verschiebeSpalte: number | null;
  vergleiche: number;
  ausrichtung: number;
  fertig: boolean;
  amAnfang: boolean;
  position: number;
  stelle: Stelle | null; // the place of the match, once found
  zeile: number;
  bekannt: number;
  hashVergleiche: number;
  falscheTreffer: number;
  schritt: Schritt | null;
  hash: HashBild | null;
}

export interface Zeichentabelle {
  zeilen: { zeichen: string; wert: number }[];
  andere: number; // every character not listed
}

export interface SchrittTabellen {
  verschiebung?: Zeichentabelle; // Horspool, Sunday
  letzte?: Zeichentabelle; // Boyer-Moore in full: last index
  gutesEnde?: number[];
  praefix?: number[];
  modul?: number;
  wortHash?: number;
  hochPotenz?: number;
}

export interface Familienergebnis {
  position: number; // 1-based, -1 none
  stelle: Stelle | null;
  vergleiche: number;
  hashVergleiche: number;
  falscheTreffer: number;
}

export interface Messzeile {
  laenge: number;
  zellen: string[]; // the table's row: length, words, a mean per algorithm
  jeZeichen: (number | null)[]; // comparisons per character passed, per algorithm
}

export interface Datumsform {
  form: string;
  ziffern: string;
  stelle: Stelle | null; // null: not in the text
  chance: string;
}

export interface Datum {
  fehler?: string;
  formen?: Datumsform[];
}

export interface Fundstelle {
  offset: number;
  stelle: string;
  davor: string;
  fund: string;
  danach: string;
}

export interface Fundstellen {
  anzahl: number;
  satz: string; // "„999“ steht 3.223-mal im Text. Die Liste zeigt die ersten 1.000."
  zeilen: Fundstelle[];
}

export interface Ziffern {
  ziffern: string;
  verworfen: boolean;
}

export interface Sitzung {
  puffer(n: number): number;
  uebernimm(): string;
  uebernimmRoh(): void;
  textZeiger(): number;
  textLaenge(): number;
  pi(): boolean;
  angezeigteLaenge(): number;
  laengenText(): string;
  stellenBezeichnung(): string;
  stelle(position: number): Stelle | null;
  setzeWort(utf8: string): number;
  suche(algorithmus: number, start: number): Suchergebnis;
  chancenSatz(): string;
  schritteStart(algorithmus: number, start: number, modul: number): void;
  schritt(): boolean;
  zurueck(): boolean;
  naechsteAusrichtung(): void;
  bisZumEnde(): void;
  vonVorn(): void;
  schrittBild(spalten: number): SchrittBild;
  schrittTabellen(): SchrittTabellen;
  familienSuche(start: number, modul: number): Familienergebnis[];
  messreiheLeeren(algorithmen: number[]): void;
  messreiheLaenge(laenge: number, woerter: number, zufall: boolean, saat: number): Messzeile | null;
  messreiheKopf(): string[];
  messreiheCsv(): Uint8Array;
  messreiheCsvSkript(): string;
  datum(eingabe: string, jahr: number): Datum;
  fundstellen(hoechstens: number): Fundstellen;
}

export interface SitzungKlasse {
  new (): Sitzung;
  gruppiert(z: number): string;
  vergleichsSatz(linear: number, boyerMoore: number): string;
  deutscheZahl(x: number, stellen: number): string;
  algorithmen(): Verfahren[];
  familie(): Verfahren[];
  pseudocode(algorithmus: number): string[];
  maxModul(): number;
  zeichentabelle(): string[];
  schrittLegende(algorithmus: number): string;
  nurZiffern(utf8: string): Ziffern;
  maxTextLaenge(): number;
}

export interface Modul {
  HEAPU8: Uint8Array;
  Sitzung: SitzungKlasse;
}
