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

// A character of the text or the word as the lessons show it (a space as
// "␣", control characters by short names, which `name` says are drawn small).
export interface Zeichen {
  text: string;
  name: boolean;
}

// A letter's mark, as the lesson model defines it: the key the style sheet
// knows it by, its sign ("" for none), its name, and its colours (CSS).
export interface Marke {
  art: "offen" | "gleich" | "ungleich" | "bekannt";
  zeichen: string;
  name: string;
  grund: string;
  zeichenFarbe: string;
}

export interface Streifen {
  start: number; // text offset of the strip's first column
  zeichen: Zeichen[]; // the strip's text
  wort: Zeichen[];
  wortSpalte: number; // column of the word's first character
  marken: Marke[]; // one per word character
  aktuell: number | null; // word index of the pair compared last
  verschiebeSpalte: number | null; // column of the character whose entry gives the shift
}

export interface Tabellenzeile {
  schluessel: string; // "„a“", "alle anderen", "3", "Wort", …
  wert: string;
  inGebrauch: boolean; // the entry the search uses at this step
}

export interface SchrittTabelle {
  titel: string;
  kopfName: string;
  werteName: string;
  zeilen: Tabellenzeile[];
}

// Everything the step view shows, from the lesson model.
export interface SchrittBild {
  kopf: string; // "Suchwort „999999“ ab Dezimalstelle 763 (Start 764)"
  erklaerung: string; // the sentence of the step that led here
  zaehlung: string; // what it added to the counter
  ausrichtungSatz: string; // "Ausrichtung: Wort ab Dezimalstelle 3 (i = 4)"
  zaehler: string; // "Vergleiche bisher: 5"
  beschreibung: string; // the strip in words, for a screen reader
  pseudocodeZeile: number;
  streifen: Streifen;
  tabellen: SchrittTabelle[];
  schritt: "vergleich" | "hashVergleich" | "treffer" | "verschiebung" | "nichtGefunden" | null;
  vergleiche: number;
  ausrichtung: number;
  fertig: boolean;
  amAnfang: boolean;
  hashVergleiche: number;
  falscheTreffer: number;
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

// A worksheet's page as the desktop prints it.
export interface BlattTabelle {
  titel: string;
  kopfName: string;
  werteName: string;
  kopf: string[];
  werte: string[]; // blank on the pupils' page
}

export interface BlattFeld {
  text: string; // "a✓" where the word stands on the solution, else ""
  marke: Marke | null;
}

export interface BlattReihe {
  nummer: string; // "3."
  felder: BlattFeld[]; // one per character of the text
  verschiebung: string;
  zaehler: string;
  notiz: string;
}

export interface BlattSeite {
  titel: string;
  auftrag: string; // lines parted by "\n"
  text: string[];
  wort: string[];
  tabellen: BlattTabelle[];
  reihen: BlattReihe[];
  ergebnis: string;
  spalteVerschiebung: string; // the captions of the two columns right of the rows
  spalteZaehler: string;
}

export interface BlattKoepfe {
  nummer: string;
  text: string;
  wort: string;
  verschiebung: string;
  zaehler: string;
}

export interface Arbeitsblatt {
  fehler?: string; // no text or no word
  koepfe?: BlattKoepfe;
  quer?: boolean; // A4 across
  schueler?: BlattSeite;
  loesung?: BlattSeite;
}

export interface BlattDruckSeite {
  loesung: boolean;
  seite: BlattSeite;
}

// The pages of a print in their order: every pupils' page, then every
// solution.
export interface BlattSatz {
  fehler?: string; // no text or no word, or no variant from the source
  koepfe?: BlattKoepfe;
  quer?: boolean; // A4 across
  seiten?: BlattDruckSeite[];
}

export interface Ziffern {
  ziffern: string;
  verworfen: boolean;
}

// A task link's task (lessons/anzeige/aufgabe.h): the view, the text (pi,
// pi with piStellen decimal places, or eigenerText), the word, the
// algorithm by trevalo-suche's name; null where the link has no value.
export interface Aufgabe {
  ansicht: "suche" | "schritte" | "messreihe" | "geburtstag" | "fundstellen" | "arbeitsblatt";
  text: "pi" | "stellen" | "eigen";
  piStellen: number;
  eigenerText: string;
  wort: string;
  verfahren: string | null;
  q: number | null;
  start: number | null;
  schritt: number | null;
  lang: string | null;
}

// A link read: the task, and one sentence per part passed over.
export interface AufgabeGelesen {
  aufgabe: Aufgabe;
  fehler: string[];
}

// The verdict on a prediction: satz "richtig", "falsch: richtig ist 3" or
// what to type instead (gezaehlt false); the table entry the step uses and
// the step view's sentence for it; stand the tally, "7 von 9 richtig".
export interface Urteil {
  gezaehlt: boolean;
  richtig: boolean;
  satz: string;
  eintrag: string;
  begruendung: string;
  stand: string;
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
  fundArt(position: number): string;
  nichtInDenErsten(): string;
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
  arbeitsblattText(ausrichtung: number): string;
  // art 0 worksheet, 1 prediction sheet; quelle 0 random digits, 1 passages of the loaded text.
  blattSatz(art: number, anzahl: number, saat: number, quelle: number, algorithmus: number, text: string, wort: string, modul: number): BlattSatz;
  familienSuche(start: number, modul: number): Familienergebnis[];
  messreiheLeeren(algorithmen: number[]): void;
  messreiheLaenge(laenge: number, woerter: number, zufall: boolean, saat: number): Messzeile | null;
  messreiheKopf(): string[];
  messreiheCsv(): Uint8Array;
  messreiheCsvSkript(): string;
  datum(eingabe: string, jahr: number): Datum;
  fundstellen(hoechstens: number): Fundstellen;
  vorhersageFrage(): string;
  vorhersagePruefe(antwort: string): Urteil;
  vorhersageStand(): string;
  vorhersageZuruecksetzen(): void;
}

export interface SitzungKlasse {
  new (): Sitzung;
  // The module's language, "de" or "en" (false: unknown, left as it was).
  setzeSprache(kuerzel: string): boolean;
  sprache(): string;
  // A German text of the page, or a pattern with "{0}" … "{3}" filled in,
  // in the module's language (po/en.po).
  uebersetzt(deutsch: string): string;
  satzAus(muster: string, werte: string[]): string;
  inAnfuehrung(text: string): string;
  gruppiert(z: number): string;
  vergleichsSatz(linear: number, boyerMoore: number): string;
  dezimalZahl(x: number, stellen: number): string;
  algorithmen(): Verfahren[];
  familie(): Verfahren[];
  pseudocode(algorithmus: number): string[];
  maxModul(): number;
  zeichentabelle(): string[];
  schrittLegende(algorithmus: number): string;
  gesprochen(satz: string): string;
  arbeitsblatt(algorithmus: number, text: string, wort: string, modul: number): Arbeitsblatt;
  maxBlattText(): number;
  maxVarianten(): number;
  nurZiffern(utf8: string): Ziffern;
  maxTextLaenge(): number;
  arbeitsblattVarianten(saat: number, anzahl: number, algorithmus: number, wortLaenge: number, textLaenge: number, text: string, modul: number): Arbeitsblatt[];
  aufgabenFragment(aufgabe: Aufgabe): string;
  liesAufgabe(fragment: string): AufgabeGelesen;
  eigenerTextFehler(utf8: string): string;
  // Why a link's pi:N is not what the page has loaded; "" when it is.
  piStellenHinweis(verlangt: number, vorhanden: number, mehrLadbar: boolean): string;
}

export interface Modul {
  HEAPU8: Uint8Array;
  Sitzung: SitzungKlasse;
}
