// The task link: the page's state in the address's fragment, read and
// written here only, so that another reader can take its place. Values are
// only ever data: nothing read here runs, and no address is taken from it.

export const ANSICHTEN = ["suche", "schritte", "messreihe", "geburtstag", "fundstellen", "arbeitsblatt"] as const;
export type LinkAnsicht = (typeof ANSICHTEN)[number];

// The most characters of an own text a link carries.
export const EIGEN_HOECHSTENS = 2000;

export type LinkText = { art: "pi"; stellen?: number } | { art: "eigen"; bytes: Uint8Array };

export interface Aufgabe {
  ansicht?: LinkAnsicht;
  text?: LinkText;
  wort?: string;
  verfahren?: string;
  q?: number;
  start?: number;
  schritt?: number;
}

const SCHLUESSEL = ["ansicht", "text", "wort", "verfahren", "q", "start", "schritt", "lang"];
const GANZZAHL = /^\d{1,15}$/;

function ungueltig(wert: string, schluessel: string): string {
  return `Der Wert „${wert}“ für „${schluessel}“ ist ungültig; er wird übergangen.`;
}

// Reads a fragment (with or without its "#"). `verfahren`: the names the
// page knows. Returns the task and a sentence for each part passed over.
export async function liesAufgabe(fragment: string, verfahren: readonly string[]): Promise<{ aufgabe: Aufgabe; fehler: string[] }> {
  const aufgabe: Aufgabe = {};
  const fehler: string[] = [];
  const roh = fragment.startsWith("#") ? fragment.slice(1) : fragment;
  for (const teil of roh.split("&")) {
    if (teil === "") continue;
    const gleich = teil.indexOf("=");
    const schluessel = entschluessele(gleich < 0 ? teil : teil.slice(0, gleich));
    const wert = gleich < 0 ? null : entschluessele(teil.slice(gleich + 1));
    if (schluessel === null || !SCHLUESSEL.includes(schluessel)) {
      fehler.push(`Der Link enthält einen unbekannten Teil „${kurz(schluessel ?? teil)}“; er wird übergangen.`);
      continue;
    }
    if (wert === null) {
      fehler.push(ungueltig(kurz(gleich < 0 ? "" : teil.slice(gleich + 1)), schluessel));
      continue;
    }
    const gut = await setze(aufgabe, schluessel, wert, verfahren);
    if (!gut) fehler.push(ungueltig(kurz(wert), schluessel));
  }
  return { aufgabe, fehler };
}

async function setze(a: Aufgabe, schluessel: string, wert: string, verfahren: readonly string[]): Promise<boolean> {
  switch (schluessel) {
    case "ansicht":
      if (!(ANSICHTEN as readonly string[]).includes(wert)) return false;
      a.ansicht = wert as LinkAnsicht;
      return true;
    case "text": {
      if (wert === "pi") {
        a.text = { art: "pi" };
        return true;
      }
      if (wert.startsWith("pi:") && GANZZAHL.test(wert.slice(3))) {
        a.text = { art: "pi", stellen: Number(wert.slice(3)) };
        return true;
      }
      if (!wert.startsWith("eigen:")) return false;
      const bytes = await eigenerText(wert.slice(6));
      if (bytes === null) return false;
      a.text = { art: "eigen", bytes };
      return true;
    }
    case "wort":
      if (wert === "") return false;
      a.wort = wert;
      return true;
    case "verfahren":
      if (!verfahren.includes(wert)) return false;
      a.verfahren = wert;
      return true;
    case "q":
    case "start":
    case "schritt": {
      if (!GANZZAHL.test(wert)) return false;
      const n = Number(wert);
      if (schluessel === "q" && n < 1) return false;
      a[schluessel] = n;
      return true;
    }
    default: // lang: reserved
      return true;
  }
}

// Writes the task as a fragment (with its "#"), keys in their order.
export async function schreibeAufgabe(a: Aufgabe): Promise<string> {
  const teile: string[] = [];
  const dazu = (k: string, v: string | number | undefined) => {
    if (v !== undefined) teile.push(`${k}=${encodeURIComponent(String(v))}`);
  };
  dazu("ansicht", a.ansicht);
  if (a.text?.art === "pi") dazu("text", a.text.stellen === undefined ? "pi" : `pi:${a.text.stellen}`);
  else if (a.text?.art === "eigen") dazu("text", `eigen:${await packe(a.text.bytes)}`);
  dazu("wort", a.wort);
  dazu("verfahren", a.verfahren);
  dazu("q", a.q);
  dazu("start", a.start);
  dazu("schritt", a.schritt);
  return `#${teile.join("&")}`;
}

// Whether `bytes` are UTF-8 of at most EIGEN_HOECHSTENS characters: what a
// link carries.
export function passtInDenLink(bytes: Uint8Array): boolean {
  if (bytes.length === 0 || bytes.length > 4 * EIGEN_HOECHSTENS) return false;
  try {
    const text = new TextDecoder("utf-8", { fatal: true }).decode(bytes);
    let zeichen = 0;
    for (const _ of text) ++zeichen;
    return zeichen <= EIGEN_HOECHSTENS;
  } catch {
    return false;
  }
}

function entschluessele(s: string): string | null {
  try {
    return decodeURIComponent(s);
  } catch {
    return null;
  }
}

// A broken value can be long: it is shown shortened.
function kurz(s: string): string {
  return s.length > 40 ? `${s.slice(0, 40)}…` : s;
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
  const gepackt = new Uint8Array(await new Response(new Blob([bytes as BlobPart]).stream().pipeThrough(new CompressionStream("deflate-raw"))).arrayBuffer());
  let binaer = "";
  for (const b of gepackt) binaer += String.fromCharCode(b);
  return btoa(binaer).replaceAll("+", "-").replaceAll("/", "_").replace(/=+$/, "");
}

// An own text from base64url raw DEFLATE; null when broken or too long.
// Unpacking stops as soon as it outgrows what a valid text can be.
async function eigenerText(daten: string): Promise<Uint8Array | null> {
  if (daten === "" || !/^[A-Za-z0-9_-]+$/.test(daten) || daten.length % 4 === 1) return null;
  let gepackt: Uint8Array;
  try {
    const binaer = atob(daten.replaceAll("-", "+").replaceAll("_", "/"));
    gepackt = Uint8Array.from(binaer, (c) => c.charCodeAt(0));
  } catch {
    return null;
  }
  const grenze = 4 * EIGEN_HOECHSTENS;
  const teile: Uint8Array[] = [];
  let laenge = 0;
  try {
    const leser = new Blob([gepackt as BlobPart]).stream().pipeThrough(new DecompressionStream("deflate-raw")).getReader();
    for (;;) {
      const { done, value } = await leser.read();
      if (done) break;
      laenge += value.length;
      if (laenge > grenze) {
        void leser.cancel();
        return null;
      }
      teile.push(value);
    }
  } catch {
    return null;
  }
  const bytes = new Uint8Array(laenge);
  let i = 0;
  for (const t of teile) {
    bytes.set(t, i);
    i += t.length;
  }
  return passtInDenLink(bytes) ? bytes : null;
}
