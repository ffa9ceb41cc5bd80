// The page's language. Every text is German where it is written: in
// index.html, and in the TypeScript marked with t("…") or tf("… {0} …",
// wert). Both are looked up in the module's one catalogue (po/en.po, the
// same the desktop and trevalo-suche read), so there is no second table
// here. web/po-auszug.mjs collects the marked texts for the catalogue.
//
// The static texts of index.html keep their German source here, so that a
// switch back to German restores them exactly; the views redraw their own
// texts (and the module's sentences) through Seite.beiSprache.
import type { Modul } from "./modul";

export type Kuerzel = "de" | "en";

const SPEICHER = "trevalo-sprache";
// The attributes of index.html that hold text a user reads or hears.
const ATTRIBUTE = ["aria-label", "title", "placeholder", "alt"];

let modul: Modul | null = null;
let aktuell: Kuerzel = "de";

// The module whose catalogue the texts come from (the page's or the
// worker's), and the language it is set to.
export function setzeModul(m: Modul, kuerzel: Kuerzel): void {
  modul = m;
  setzeModulSprache(kuerzel);
}

export function setzeModulSprache(kuerzel: Kuerzel): void {
  aktuell = kuerzel;
  modul?.Sitzung.setzeSprache(kuerzel);
}

export function sprache(): Kuerzel {
  return aktuell;
}

// A German text in the current language.
export function t(deutsch: string): string {
  return modul && aktuell !== "de" ? modul.Sitzung.uebersetzt(deutsch) : deutsch;
}

// A German pattern in the current language with "{0}" … "{3}" replaced by
// the values (numbers already written by the module, e.g. gruppiert).
export function tf(muster: string, ...werte: string[]): string {
  if (modul) return modul.Sitzung.satzAus(muster, werte);
  return muster.replace(/\{(\d)\}/g, (x, n: string) => werte[Number(n)] ?? x);
}

// A name or word in the language's quotation marks (the module's): „Wort“, “word”.
export function inAnfuehrung(text: string): string {
  return modul ? modul.Sitzung.inAnfuehrung(text) : `„${text}“`;
}

export function alsKuerzel(x: string | null | undefined): Kuerzel | null {
  const k = (x ?? "").toLowerCase().split(/[-_.]/)[0];
  return k === "de" || k === "en" ? k : null;
}

// The browser's language: its first German or English entry decides;
// anything else (or none) is German.
export function browserSprache(): Kuerzel {
  const liste = navigator.languages && navigator.languages.length > 0 ? navigator.languages : [navigator.language];
  for (const l of liste) {
    const k = alsKuerzel(l);
    if (k) return k;
  }
  return "de";
}

// The language the user chose with the switch, if any.
export function gespeicherteSprache(): Kuerzel | null {
  try {
    return alsKuerzel(localStorage.getItem(SPEICHER));
  } catch {
    return null;
  }
}

export function speichereSprache(k: Kuerzel): void {
  try {
    localStorage.setItem(SPEICHER, k);
  } catch {
    // A browser without storage: the choice lasts as long as the page.
  }
}

// ---- index.html's own texts

interface Quelle {
  knoten: Text | Element;
  attribut: string | null;
  deutsch: string; // the German source (trimmed)
  gezeigt: string; // what the page shows now
}

const quellen: Quelle[] = [];

// Collects index.html's texts as written (German): text nodes and the
// attributes above. Called before any view writes into the page. Elements
// with translate="no" (the language names of the switch) keep their text.
export function sammleTexte(wurzel: Element = document.documentElement): void {
  const gehe = (e: Element) => {
    if (e.getAttribute("translate") === "no" || e.tagName === "SCRIPT" || e.tagName === "STYLE") return;
    for (const a of ATTRIBUTE) {
      const wert = e.getAttribute(a);
      if (wert !== null && wert.trim() !== "") quellen.push({ knoten: e, attribut: a, deutsch: wert, gezeigt: wert });
    }
    for (const k of Array.from(e.childNodes)) {
      if (k instanceof Text && k.data.trim() !== "") quellen.push({ knoten: k, attribut: null, deutsch: k.data.trim(), gezeigt: k.data });
      else if (k instanceof Element) gehe(k);
    }
  };
  gehe(wurzel);
}

// Shows index.html's texts in the current language. A text a view has
// replaced since is the view's (it redraws it itself).
export function zeigeTexte(): void {
  document.documentElement.lang = aktuell;
  for (const q of quellen) {
    if (q.attribut !== null) {
      const e = q.knoten as Element;
      if (e.getAttribute(q.attribut) !== q.gezeigt) continue;
      q.gezeigt = t(q.deutsch);
      e.setAttribute(q.attribut, q.gezeigt);
    } else {
      const k = q.knoten as Text;
      if (!k.isConnected || k.data !== q.gezeigt) continue;
      const [, vor, , nach] = /^(\s*)([\s\S]*?)(\s*)$/.exec(k.data)!;
      q.gezeigt = `${vor}${t(q.deutsch)}${nach}`;
      k.data = q.gezeigt;
    }
  }
}

// Marks a German text for the catalogue where it is written, when it is
// translated later, where it is shown (t).
export function zuUebersetzen(deutsch: string): string {
  return deutsch;
}
