// "Mehr Stellen laden": 10^8 decimal places of pi (or as many as the build
// wrote), fetched on request as two digits per byte (web/stellen.mjs says
// the format), checked against their SHA-256 digest, kept in IndexedDB for
// use without a network, and unpacked into the module as the text that
// every view then works on. The page's own 10^6 places stay until then.
import { $ } from "./dom";
import { textBytes, type SitzungKlasse } from "./modul";
import { t, tf } from "./sprache";
import type { Seite } from "./zustand";

// What the build writes beside the page (mehrstellen.json).
export interface Beschreibung {
  stellen: number;
  datei: string;
  bytes: number;
  sha256: string;
}

interface Gespeichert extends Beschreibung {
  daten: ArrayBuffer;
}

const DB = "trevalo-stellen";
const ABLAGE = "stellen";
const SCHLUESSEL = "pi";

export function richteMehrStellenEin(seite: Seite, zeigeNeuenText: (name: string) => void): void {
  const bereich = $("mehrstellen");
  const knopf = $<HTMLButtonElement>("mehr-stellen");
  const abbrechen = $<HTMLButtonElement>("mehrstellen-abbrechen");
  const entfernen = $<HTMLButtonElement>("mehrstellen-entfernen");
  const fortschritt = $<HTMLProgressElement>("mehrstellen-fortschritt");
  const stand = $("mehrstellen-stand");
  let beschreibung: Beschreibung | null = null;
  let gespeichert: Beschreibung | null = null;
  let laufend: AbortController | null = null;
  const Z = seite.modul.Sitzung;

  const zeige = () => {
    const b = beschreibung ?? gespeichert;
    bereich.hidden = b === null;
    if (!b) return;
    knopf.textContent = tf("Mehr Stellen laden ({0}, {1})", millionen(Z, b.stellen), megabyte(Z, b.bytes));
    entfernen.hidden = gespeichert === null || laufend !== null;
    stand.textContent = gespeichert ? tf("Für die Nutzung ohne Netz gespeichert: {0}.", megabyte(Z, gespeichert.bytes)) : "";
  };

  const lade = async () => {
    const b = gespeichert && (!beschreibung || beschreibung.sha256 === gespeichert.sha256) ? gespeichert : beschreibung;
    if (!b || laufend) return;
    const { modul, sitzung, rechner } = seite;
    // Room for the text first: no download for a device without it.
    const laenge = 2 + b.stellen;
    if (sitzung.puffer(laenge) === 0) {
      seite.fehler(tf("Dieses Gerät hat nicht genug Arbeitsspeicher für {0} Stellen; {1} bleibt.", millionen(Z, b.stellen), sitzung.laengenText()));
      return;
    }
    laufend = new AbortController();
    knopf.disabled = true;
    abbrechen.hidden = false;
    fortschritt.hidden = false;
    fortschritt.value = 0;
    zeige();
    try {
      let daten = b === gespeichert ? await holeGespeichert(b) : null;
      if (!daten) {
        seite.ansage(tf("Lade {0} Stellen von Pi …", millionen(Z, b.stellen)));
        daten = await herunterladen(b, laufend.signal, (anteil) => (fortschritt.value = anteil));
        if ((await sha256(daten)) !== b.sha256) {
          throw new Error(t("Die geladenen Stellen sind beschädigt (die Prüfsumme stimmt nicht)"));
        }
        gespeichert = (await speichere({ ...b, daten })) ? b : gespeichert;
      }
      // puffer() may have moved the memory since: the address is asked again.
      const ziel = sitzung.puffer(laenge);
      if (ziel === 0) throw new Error(tf("Dieses Gerät hat nicht genug Arbeitsspeicher für {0} Stellen", millionen(Z, b.stellen)));
      entpacke(new Uint8Array(daten), b.stellen, modul.HEAPU8.subarray(ziel, ziel + laenge));
      rechner.abbrechen();
      sitzung.uebernimmRoh();
      rechner.neuerText(textBytes(modul, sitzung));
      zeigeNeuenText("");
    } catch (e) {
      sitzung.puffer(0);
      if (laufend.signal.aborted) {
        seite.ansage(tf("Laden abgebrochen; {0} bleibt.", sitzung.laengenText()));
      } else {
        seite.fehler(tf("{0}; {1} bleibt.", e instanceof Error ? e.message : String(e), sitzung.laengenText()));
      }
    } finally {
      laufend = null;
      knopf.disabled = false;
      abbrechen.hidden = true;
      fortschritt.hidden = true;
      zeige();
    }
  };

  knopf.addEventListener("click", () => void lade());
  abbrechen.addEventListener("click", () => laufend?.abort());
  entfernen.addEventListener("click", () => {
    void loesche().then(() => {
      gespeichert = null;
      zeige();
      seite.ansage(t("Die gespeicherten Stellen sind entfernt."));
    });
  });

  seite.beiSprache.push(zeige);
  const bereit = Promise.all([holeBeschreibung(), gespeicherteBeschreibung()]).then(([b, g]) => {
    beschreibung = b;
    gespeichert = g;
    zeige();
  });
  // A link asking for these places: taken from storage without asking, but
  // never downloaded unasked (50 MB).
  seite.mehrStellen = async (stellen) => {
    await bereit;
    if (gespeichert?.stellen === stellen) {
      await lade();
      return seite.sitzung.pi() && seite.sitzung.angezeigteLaenge() === stellen ? "geladen" : "nein";
    }
    return beschreibung?.stellen === stellen ? "ladbar" : "nein";
  };
}

// "100 Millionen", "10 Millionen", "1,5 Millionen".
function millionen(Z: SitzungKlasse, n: number): string {
  return tf("{0} Millionen", zahl(Z, n / 1e6, 1));
}

function megabyte(Z: SitzungKlasse, bytes: number): string {
  return tf("{0} MB", zahl(Z, bytes / 1e6, bytes < 1e7 ? 1 : 0));
}

// `x` with at most `stellen` decimals, written by the module in the
// language's way ("1,5", "1.5"; "100", "1.000").
function zahl(Z: SitzungKlasse, x: number, stellen: number): string {
  const r = Math.round(x * 10 ** stellen) / 10 ** stellen;
  return Number.isInteger(r) ? Z.gruppiert(r) : Z.dezimalZahl(r, stellen);
}

declare const EINZELN: boolean;

async function holeBeschreibung(): Promise<Beschreibung | null> {
  // trevalo.html is the whole lesson in one file: nothing lies beside it,
  // and it fetches nothing.
  if (EINZELN) return null;
  try {
    const antwort = await fetch("mehrstellen.json", { cache: "no-cache" });
    return antwort.ok ? ((await antwort.json()) as Beschreibung) : null;
  } catch {
    return null;
  }
}

// The file with its progress (0 .. 1), cancelled through `signal`.
async function herunterladen(b: Beschreibung, signal: AbortSignal, fortschritt: (anteil: number) => void): Promise<ArrayBuffer> {
  let antwort: Response;
  try {
    antwort = await fetch(b.datei, { signal });
  } catch (e) {
    if (signal.aborted) throw e;
    throw new Error(t("Die Stellen konnten nicht geladen werden: keine Verbindung zum Server"));
  }
  if (!antwort.ok || !antwort.body) throw new Error(t("Die Stellen konnten nicht geladen werden"));
  const daten = new Uint8Array(b.bytes);
  let gelesen = 0;
  const leser = antwort.body.getReader();
  for (;;) {
    const { done, value } = await leser.read();
    if (done) break;
    if (gelesen + value.length > daten.length) throw new Error(t("Die geladene Datei ist größer als angegeben"));
    daten.set(value, gelesen);
    gelesen += value.length;
    fortschritt(gelesen / daten.length);
  }
  if (gelesen !== daten.length) throw new Error(t("Die geladene Datei ist unvollständig"));
  return daten.buffer;
}

// "3." and the digits, two per byte, high four bits first.
function entpacke(bcd: Uint8Array, stellen: number, ziel: Uint8Array): void {
  ziel[0] = 0x33;
  ziel[1] = 0x2e;
  const paare = stellen >> 1;
  for (let i = 0; i < paare; ++i) {
    const b = bcd[i];
    ziel[2 + 2 * i] = 48 + (b >> 4);
    ziel[3 + 2 * i] = 48 + (b & 15);
  }
  if (stellen & 1) ziel[1 + stellen] = 48 + (bcd[paare] >> 4);
}

async function sha256(daten: ArrayBuffer): Promise<string> {
  const roh = globalThis.crypto?.subtle ? new Uint8Array(await crypto.subtle.digest("SHA-256", daten)) : sha256Js(new Uint8Array(daten));
  return Array.from(roh, (x) => x.toString(16).padStart(2, "0")).join("");
}

// SHA-256 where the browser offers none (a page served by plain http from
// a school server is no secure context).
export function sha256Js(daten: Uint8Array): Uint8Array {
  const k = new Uint32Array(64);
  const h = new Uint32Array(8);
  const primzahlen: number[] = [];
  for (let n = 2; primzahlen.length < 64; ++n) if (primzahlen.every((p) => n % p !== 0)) primzahlen.push(n);
  const bruch = (x: number) => ((x - Math.floor(x)) * 2 ** 32) >>> 0;
  primzahlen.forEach((p, i) => {
    k[i] = bruch(Math.cbrt(p));
    if (i < 8) h[i] = bruch(Math.sqrt(p));
  });
  const laenge = Math.ceil((daten.length + 9) / 64) * 64;
  const block = new Uint8Array(64);
  const w = new Uint32Array(64);
  const rot = (x: number, n: number) => (x >>> n) | (x << (32 - n));
  for (let o = 0; o < laenge; o += 64) {
    if (o + 64 <= daten.length) {
      block.set(daten.subarray(o, o + 64));
    } else {
      block.fill(0);
      if (o < daten.length) block.set(daten.subarray(o));
      if (daten.length >= o && daten.length < o + 64) block[daten.length - o] = 0x80;
      if (o + 64 === laenge) {
        const bits = daten.length * 8;
        new DataView(block.buffer).setUint32(56, Math.floor(bits / 2 ** 32));
        new DataView(block.buffer).setUint32(60, bits >>> 0);
      }
    }
    for (let i = 0; i < 16; ++i) w[i] = (block[4 * i] << 24) | (block[4 * i + 1] << 16) | (block[4 * i + 2] << 8) | block[4 * i + 3];
    for (let i = 16; i < 64; ++i) {
      const s0 = rot(w[i - 15], 7) ^ rot(w[i - 15], 18) ^ (w[i - 15] >>> 3);
      const s1 = rot(w[i - 2], 17) ^ rot(w[i - 2], 19) ^ (w[i - 2] >>> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    let [a, b, c, d, e, f, g, hh] = h;
    for (let i = 0; i < 64; ++i) {
      const t1 = (hh + (rot(e, 6) ^ rot(e, 11) ^ rot(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i]) | 0;
      const t2 = ((rot(a, 2) ^ rot(a, 13) ^ rot(a, 22)) + ((a & b) ^ (a & c) ^ (b & c))) | 0;
      hh = g;
      g = f;
      f = e;
      e = (d + t1) | 0;
      d = c;
      c = b;
      b = a;
      a = (t1 + t2) | 0;
    }
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
    h[5] += f;
    h[6] += g;
    h[7] += hh;
  }
  const aus = new Uint8Array(32);
  h.forEach((x, i) => new DataView(aus.buffer).setUint32(4 * i, x));
  return aus;
}

// ---- IndexedDB: one entry, the digits with their description.
function oeffneDb(): Promise<IDBDatabase> {
  return new Promise((fertig, fehler) => {
    const r = indexedDB.open(DB, 1);
    r.onupgradeneeded = () => r.result.createObjectStore(ABLAGE);
    r.onsuccess = () => fertig(r.result);
    r.onerror = () => fehler(r.error);
  });
}

async function vorgang<T>(art: IDBTransactionMode, tue: (ablage: IDBObjectStore) => IDBRequest<T>): Promise<T> {
  const db = await oeffneDb();
  try {
    return await new Promise<T>((fertig, fehler) => {
      const t = db.transaction(ABLAGE, art);
      const r = tue(t.objectStore(ABLAGE));
      t.oncomplete = () => fertig(r.result);
      t.onerror = () => fehler(t.error);
      t.onabort = () => fehler(t.error);
    });
  } finally {
    db.close();
  }
}

async function gespeicherteBeschreibung(): Promise<Beschreibung | null> {
  try {
    const b = await vorgang("readonly", (a) => a.get(`${SCHLUESSEL}-beschreibung`) as IDBRequest<Beschreibung | undefined>);
    return b ?? null;
  } catch {
    return null;
  }
}

async function holeGespeichert(b: Beschreibung): Promise<ArrayBuffer | null> {
  try {
    const g = await vorgang("readonly", (a) => a.get(SCHLUESSEL) as IDBRequest<Gespeichert | undefined>);
    return g && g.sha256 === b.sha256 && g.daten.byteLength === b.bytes ? g.daten : null;
  } catch {
    return null;
  }
}

// Keeps the digits; false when the browser has no room for them.
async function speichere(g: Gespeichert): Promise<boolean> {
  try {
    void navigator.storage?.persist?.();
    const { daten: _, ...beschreibung } = g;
    await vorgang("readwrite", (a) => {
      a.put(g, SCHLUESSEL);
      return a.put(beschreibung, `${SCHLUESSEL}-beschreibung`);
    });
    return true;
  } catch {
    return false;
  }
}

async function loesche(): Promise<void> {
  try {
    await vorgang("readwrite", (a) => {
      a.delete(SCHLUESSEL);
      return a.delete(`${SCHLUESSEL}-beschreibung`);
    });
  } catch {
    // Nothing stored.
  }
}
