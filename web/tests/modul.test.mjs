// The WebAssembly module against trevalo-suche: the same places and counts
// for random searches, steps, series, dates and occurrence counts.
import { test } from "node:test";
import assert from "node:assert/strict";
import path from "node:path";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { BUILD, FIXTURES, suche, csvZeilen } from "./umgebung.mjs";
import { modul, sitzungMit } from "./wasm.mjs";

const PI = path.join(BUILD, "bin/pi.txt");
const m = await modul();
const algorithmen = m.Sitzung.algorithmen();

// mulberry32: a small seeded generator, so a failing case can be re-run.
function zufall(saat) {
  let a = saat >>> 0;
  return (grenze) => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return Math.floor((((t ^ (t >>> 14)) >>> 0) / 4294967296) * grenze);
  };
}

// Each routine's run of the module for `wort` from `ab`, as CSV rows of
// trevalo-suche would give them.
function modulZeilen(s, wort, ab, pi) {
  s.setzeWort(wort);
  return algorithmen.map((a, i) => {
    const r = s.suche(i, ab);
    const position = r.position === 0 ? -1 : r.position;
    return {
      algorithmus: a.id,
      start: String(ab),
      position: String(position),
      dezimalstelle: pi && position > 0 ? String(position - 2) : "",
      vergleiche: String(r.vergleiche),
    };
  });
}

test("random searches in pi give trevalo-suche's places and counts", () => {
  const s = sitzungMit(m, PI);
  const n = s.textLaenge();
  const r = zufall(20261215);
  const text = new TextDecoder().decode(m.HEAPU8.subarray(s.textZeiger(), s.textZeiger() + n));
  for (let fall = 0; fall < 60; ++fall) {
    const laenge = 1 + r(9);
    // Half the words stand in pi at a random place, half are random digits.
    const wort =
      fall % 2 === 0
        ? text.substr(2 + r(n - 2 - laenge), laenge)
        : Array.from({ length: laenge }, () => String(r(10))).join("");
    const ab = fall % 3 === 0 ? 0 : r(n);
    const erwartet = csvZeilen(suche("--csv", "--ab", String(ab), wort));
    assert.deepEqual(modulZeilen(s, wort, ab, true), erwartet, `Suchwort ${wort} ab ${ab}`);
  }
});

test("searches in own texts give trevalo-suche's places and counts", () => {
  const faelle = [
    ["utf8_umlauts.txt", ["ü", "Äpfel", "€", "e", "Grüße, Äpfel und 5 €", "x"]],
    ["cp1252.txt", ["ü", "ß", "“zitiert”", "\u201Ezitiert"]],
    ["utf16le_bom.txt", ["a", "e"]],
    ["worksheet_pandoc.rtf", ["Brüche", "gekürzt", "Bruch", "•", "„zlomek“", "\t"]],
    ["worksheet_libreoffice.rtf", ["Inflation", "19", "Republik", "\t1923"]],
    ["rtf_unicode.rtf", ["ä", "a"]],
  ];
  for (const [name, woerter] of faelle) {
    const datei = path.join(FIXTURES, "text", name);
    const s = sitzungMit(m, datei);
    for (const wort of woerter) {
      for (const ab of [0, 3]) {
        const erwartet = csvZeilen(suche("--csv", "--ab", String(ab), wort, datei));
        assert.deepEqual(modulZeilen(s, wort, ab, false), erwartet, `${name}: ${wort} ab ${ab}`);
      }
    }
  }
});

test("random texts of few letters give trevalo-suche's counts at every block edge", () => {
  // Long runs of partial matches, texts of every length around the vector
  // blocks, and starts anywhere: where a block loop can go wrong.
  const r = zufall(4711);
  const ordner = mkdtempSync(path.join(tmpdir(), "trevalo-modul-"));
  try {
    for (let fall = 0; fall < 40; ++fall) {
      const n = 1 + r(fall < 20 ? 80 : 400);
      const text = Array.from({ length: n }, () => (r(5) === 0 ? "b" : "a")).join("");
      const datei = path.join(ordner, `t${fall}.txt`);
      writeFileSync(datei, text);
      const s = sitzungMit(m, datei);
      for (let w = 0; w < 4; ++w) {
        const wort = Array.from({ length: 1 + r(6) }, () => (r(4) === 0 ? "b" : "a")).join("");
        const ab = r(n + 2);
        const erwartet = csvZeilen(suche("--csv", "--ab", String(ab), wort, datei));
        assert.deepEqual(modulZeilen(s, wort, ab, false), erwartet, `${text}: ${wort} ab ${ab}`);
      }
    }
  } finally {
    rmSync(ordner, { recursive: true, force: true });
  }
});

test("the step engine ends on trevalo-suche's --schritte counter", () => {
  const s = sitzungMit(m, PI);
  for (const wort of ["999999", "14159", "0", "31415926535897932384"]) {
    s.setzeWort(wort);
    algorithmen.forEach((a, i) => {
      const zeilen = csvZeilen(suche("--schritte", "--algorithmus", a.id, wort));
      s.schritteStart(i, 0);
      s.bisZumEnde();
      const bild = s.schrittBild(40);
      assert.equal(bild.vergleiche, Number(zeilen.at(-1).vergleiche), `${a.id} ${wort}`);
      assert.equal(bild.fertig, true);
      // Single steps reach the same counter as the jump to the end.
      s.vonVorn();
      while (s.schritt());
      assert.equal(s.schrittBild(40).vergleiche, bild.vergleiche, `${a.id} ${wort} schrittweise`);
    });
  }
});

test("series, dates and occurrence counts equal trevalo-suche's", () => {
  const s = sitzungMit(m, PI);
  for (const [art, zufaellig] of [["text", false], ["zufall", true]]) {
    s.messreiheLeeren();
    for (let laenge = 2; laenge <= 6; ++laenge) s.messreiheLaenge(laenge, 7, zufaellig, 42);
    assert.equal(
      s.messreiheCsvSkript(),
      suche("--messreihe", "2-6", "--woerter", "7", "--art", art, "--saat", "42"),
      art,
    );
  }
  for (const datum of ["14.3.1879", "1.1.2000", "29.2.1904"]) {
    const erwartet = csvZeilen(suche("--datum", datum));
    const r = s.datum(datum, 2026);
    assert.deepEqual(
      r.formen.map((f) => ({ form: f.form, ziffern: f.ziffern, dezimalstelle: f.stelle < 0 ? "" : String(f.stelle) })),
      erwartet,
      datum,
    );
  }
  assert.match(s.datum("31.2.2000", 2026).fehler, /\S/);
  for (const wort of ["1", "999", "31415", "11111111"]) {
    s.setzeWort(wort);
    assert.equal(String(s.fundstellen(1000).anzahl), suche("--anzahl", wort).trim(), wort);
  }
});
