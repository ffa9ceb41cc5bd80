// The task link: the page's state in the address's fragment. The lesson
// model reads and writes it (lessons/anzeige/aufgabe, through the module),
// with its sentences for what it passes over; the page only packs an own
// text with the browser's DEFLATE, which the module's writer (built without
// zlib) would store unpacked. Nothing read here runs, and no address is
// taken from it.
import type { Aufgabe as ModellAufgabe, Modul } from "./modul";
import { alsKuerzel, type Kuerzel } from "./sprache";

export const ANSICHTEN = ["suche", "schritte", "messreihe", "geburtstag", "fundstellen", "arbeitsblatt"] as const;
export type LinkAnsicht = (typeof ANSICHTEN)[number];

export type LinkText = { art: "pi"; stellen?: number } | { art: "eigen"; bytes: Uint8Array };

export interface Aufgabe {
  ansicht?: LinkAnsicht;
  text?: LinkText;
  wort?: string;
  verfahren?: string;
  q?: number;
  start?: number;
  schritt?: number;
  sprache?: Kuerzel;
}

const wert = <T>(x: T | null): T | undefined => (x === null ? undefined : x);

// Reads a fragment (with or without its "#"): the task and a sentence for
// each part passed over.
export function liesAufgabe(modul: Modul, fragment: string): { aufgabe: Aufgabe; fehler: string[] } {
  const { aufgabe: m, fehler } = modul.Sitzung.liesAufgabe(fragment);
  const a: Aufgabe = {
    ansicht: m.ansicht,
    wort: m.wort === "" ? undefined : m.wort,
    verfahren: wert(m.verfahren),
    q: wert(m.q),
    start: wert(m.start),
    schritt: wert(m.schritt),
    sprache: alsKuerzel(m.lang) ?? undefined,
  };
  if (m.text === "eigen") a.text = { art: "eigen", bytes: new TextEncoder().encode(m.eigenerText) };
  else if (m.text === "stellen") a.text = { art: "pi", stellen: m.piStellen };
  return { aufgabe: a, fehler };
}

// Writes the task as a fragment (with its "#"), keys in their order.
export async function schreibeAufgabe(modul: Modul, a: Aufgabe): Promise<string> {
  const m: ModellAufgabe = {
    ansicht: a.ansicht ?? "suche",
    text: a.text?.art === "pi" && a.text.stellen !== undefined ? "stellen" : "pi",
    piStellen: a.text?.art === "pi" ? (a.text.stellen ?? 0) : 0,
    eigenerText: "",
    wort: a.wort ?? "",
    verfahren: a.verfahren ?? null,
    q: a.q ?? null,
    start: a.start ?? null,
    schritt: a.schritt ?? null,
    lang: a.sprache ?? null,
  };
  const fragment = modul.Sitzung.aufgabenFragment(m);
  if (a.text?.art !== "eigen") return `#${fragment}`;
  // The text goes right after the view, the fragment's first part.
  const teile = fragment.split("&");
  teile.splice(1, 0, `text=${encodeURIComponent(`eigen:${await packe(a.text.bytes)}`)}`);
  return `#${teile.join("&")}`;
}

// Why `bytes` cannot go into a link ("" when they can): the model's
// sentence; null for bytes that are not UTF-8 (a link carries UTF-8 only).
export function eigenerTextFehler(modul: Modul, bytes: Uint8Array): string | null {
  try {
    return modul.Sitzung.eigenerTextFehler(new TextDecoder("utf-8", { fatal: true }).decode(bytes));
  } catch {
    return null;
  }
}

// A text is packed once, however often its link is written.
const gepackt = new WeakMap<Uint8Array, Promise<string>>();
function packe(bytes: Uint8Array): Promise<string> {
  let p = gepackt.get(bytes);
  if (!p) {
    p = packeNeu(bytes);
    gepackt.set(bytes, p);
  }
  return p;
}

async function packeNeu(bytes: Uint8Array): Promise<string> {
  const roh = new Uint8Array(await new Response(new Blob([bytes as BlobPart]).stream().pipeThrough(new CompressionStream("deflate-raw"))).arrayBuffer());
  let binaer = "";
  for (const b of roh) binaer += String.fromCharCode(b);
  return btoa(binaer).replaceAll("+", "-").replaceAll("/", "_").replace(/=+$/, "");
}
