// The WebAssembly module's session object as the page sees it
// (web/cpp/bindings.cpp).

export interface Verfahren {
  id: string;
  name: string;
}

export interface Suchergebnis {
  position: number; // 1-based; -1 not found; 0 no search (empty word or text)
  vergleiche: number;
  vergleicheText: string;
}

// A member of the family the step view offers: id is trevalo-suche's name.
export interface Familienmitglied {
  id: string;
  name: string;
}

export interface Schritt {
  art: "vergleich" | "hashVergleich" | "treffer" | "verschiebung" | "nichtGefunden";
  ausrichtung: number;
  wortIndex: number;
  gleich: boolean; // the pair, or the hashes, were equal
  verschiebung: number;
  zeichen: string; // the character whose table entry gave the shift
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

export interface HashBild {
  fenster: number | null; // the current window's hash
  rollend: { alt: number; raus: number; rein: number; rausZeichen: string; reinZeichen: string } | null;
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
  vergleiche: number;
  hashVergleiche: number;
  falscheTreffer: number;
}

export interface SchrittBild {
  start: number;
  text: string;
  bytes: number[];
  wort: string;
  wortSpalte: number;
  marken: ("offen" | "gleich" | "ungleich" | "bekannt")[];
  aktuell: number | null;
  verschiebeSpalte: number | null;
  vergleiche: number;
  ausrichtung: number;
  fertig: boolean;
  amAnfang: boolean;
  position: number;
  zeile: number;
  bekannt: number;
  hashVergleiche: number;
  falscheTreffer: number;
  schritt: Schritt | null;
  hash: HashBild | null;
}

export interface Messzeile {
  laenge: number;
  woerter: number;
  linearVergleiche: number;
  boyerMooreVergleiche: number;
  linearMittel: number | null;
  boyerMooreMittel: number | null;
  verhaeltnis: number | null;
  linearJeZeichen: number | null;
  boyerMooreJeZeichen: number | null;
}

export interface Datumsform {
  form: string;
  ziffern: string;
  stelle: number;
  chance: string;
}

export interface Sitzung {
  puffer(n: number): number;
  uebernimm(): string;
  uebernimmRoh(): void;
  textZeiger(): number;
  textLaenge(): number;
  pi(): boolean;
  angezeigteLaenge(): number;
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
  messreiheLeeren(): void;
  messreiheLaenge(laenge: number, woerter: number, zufall: boolean, saat: number): Messzeile | null;
  messreiheCsv(): Uint8Array;
  messreiheCsvSkript(): string;
  datum(eingabe: string, jahr: number): { fehler?: string; formen?: Datumsform[] };
  fundstellen(hoechstens: number): { anzahl: number; offsets: number[] };
}

export interface SitzungKlasse {
  new (): Sitzung;
  gruppiert(z: number): string;
  vergleichsSatz(linear: number, boyerMoore: number): string;
  deutscheZahl(x: number, stellen: number): string;
  messreiheKopf(): string[];
  algorithmen(): Verfahren[];
  familie(): Familienmitglied[];
  pseudocode(algorithmus: number): string[];
  maxModul(): number;
  zeichentabelle(): string;
  maxTextLaenge(): number;
}

export interface Modul {
  HEAPU8: Uint8Array;
  Sitzung: SitzungKlasse;
}

// Copies `bytes` into the module and runs them through the text pipeline.
// Returns "" or the German reason why they did not become the text.
export function ladeBytes(modul: Modul, sitzung: Sitzung, bytes: Uint8Array): string {
  const ziel = sitzung.puffer(bytes.length);
  if (ziel === 0 && bytes.length > 0) {
    return "Der Arbeitsspeicher reicht für diesen Text nicht.";
  }
  modul.HEAPU8.set(bytes, ziel);
  return sitzung.uebernimm();
}

// The text's bytes [von, bis) as a view into the module's memory (valid
// until the memory grows).
export function textBytes(modul: Modul, sitzung: Sitzung, von = 0, bis = sitzung.textLaenge()): Uint8Array {
  const p = sitzung.textZeiger();
  return modul.HEAPU8.subarray(p + von, p + bis);
}
