// The WebAssembly module against trevalo-suche: the same places and counts
// for random searches, steps, series, dates and occurrence counts; and the
// module against the declaration of its values (every call here is checked
// against it as well, see wasm.mjs).
import { test } from "node:test";
import assert from "node:assert/strict";
import path from "node:path";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { BUILD, FIXTURES, suche, csvZeilen, gruppiert, erklaerungen } from "./umgebung.mjs";
import { modul, rohesModul, sitzungMit } from "./wasm.mjs";
import { abweichungen, liesDeklaration, mitgliederAbweichungen } from "./deklaration.mjs";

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

// Each routine's run of the module for `wort` from `ab`: its place as the
// page shows it and its counter.
function modulZeilen(s, wort, ab) {
  s.setzeWort(wort);
  return algorithmen.map((a, i) => {
    const r = s.suche(i, ab);
    return {
      algorithmus: a.id,
      position: String(r.position === 0 ? -1 : r.position),
      stelle: r.stelle?.zahl ?? "",
      vergleiche: String(r.vergleiche),
      vergleicheText: r.vergleicheText,
    };
  });
}

// The same from trevalo-suche --csv rows.
function cliZeilen(zeilen, pi) {
  return zeilen.map((z) => ({
    algorithmus: z.algorithmus,
    position: z.position,
    stelle: Number(z.position) < 0 ? "" : gruppiert(pi ? z.dezimalstelle : z.position),
    vergleiche: z.vergleiche,
    vergleicheText: gruppiert(z.vergleiche),
  }));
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
    const erwartet = cliZeilen(csvZeilen(suche("--csv", "--ab", String(ab), wort)), true);
    assert.deepEqual(modulZeilen(s, wort, ab), erwartet, `Suchwort ${wort} ab ${ab}`);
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
        const erwartet = cliZeilen(csvZeilen(suche("--csv", "--ab", String(ab), wort, datei)), false);
        assert.deepEqual(modulZeilen(s, wort, ab), erwartet, `${name}: ${wort} ab ${ab}`);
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
        const erwartet = cliZeilen(csvZeilen(suche("--csv", "--ab", String(ab), wort, datei)), false);
        assert.deepEqual(modulZeilen(s, wort, ab), erwartet, `${text}: ${wort} ab ${ab}`);
      }
    }
  } finally {
    rmSync(ordner, { recursive: true, force: true });
  }
});

// The step engine's counter at the end of every alignment, by single steps
// and by whole alignments, against the rows of trevalo-suche --schritte.
function pruefeSchritte(s, i, id, wort, datei, q) {
  const modul = id === "rabin-karp" ? ["--modul", String(q)] : [];
  const zeilen = csvZeilen(suche("--schritte", "-a", id, ...modul, wort, ...(datei ? [datei] : [])));
  const erwartet = zeilen.map((z) => Number(z.vergleiche));
  const fall = `${id} ${wort}${datei ? ` in ${path.basename(datei)}` : ""} q=${q}`;
  s.schritteStart(i, 0, q);
  const einzeln = [];
  const ausrichtungen = [];
  let bild = s.schrittBild(40);
  while (s.schritt()) {
    bild = s.schrittBild(40);
    if (bild.schritt === "verschiebung") {
      einzeln.push(bild.vergleiche);
      ausrichtungen.push(bild.ausrichtung);
    }
  }
  // The last row ends with a match or with no alignment left.
  if (bild.schritt === "treffer" || einzeln.length < erwartet.length) einzeln.push(bild.vergleiche);
  assert.deepEqual(einzeln.slice(0, erwartet.length), erwartet, `${fall} schrittweise`);
  assert.equal(bild.vergleiche, erwartet.at(-1) ?? 0, `${fall} am Ende`);
  assert.deepEqual(
    ausrichtungen.slice(0, zeilen.length - 1),
    zeilen.slice(1).map((z) => Number(z.ausrichtung)),
    `${fall} Ausrichtungen`,
  );
  s.vonVorn();
  const ganz = [];
  const saetze = [];
  for (let k = 0; k < erwartet.length; ++k) {
    s.naechsteAusrichtung();
    const b = s.schrittBild(40);
    ganz.push(b.vergleiche);
    saetze.push(b.erklaerung);
  }
  assert.deepEqual(ganz, erwartet, `${fall} je Ausrichtung`);
  // The sentence of each alignment: the command line's, word for word.
  assert.deepEqual(saetze, erklaerungen(id, wort, datei, q), `${fall} Sätze`);
  return bild;
}

// Rabin-Karp's false hits by definition: alignments tried up to the match
// whose window hashes like the word but is not the word.
function falscheTreffer(text, wort, q) {
  const hash = (t) => Array.from(t).reduce((h, c) => (h * 256 + c.charCodeAt(0)) % q, 0);
  const ziel = hash(wort);
  let n = 0;
  for (let a = 0; a + wort.length <= text.length; ++a) {
    const fenster = text.substr(a, wort.length);
    if (fenster === wort) break;
    if (hash(fenster) === ziel) ++n;
  }
  return n;
}

test("the step engine of every algorithm counts as trevalo-suche --schritte at every alignment", () => {
  const familie = m.Sitzung.familie();
  assert.deepEqual(
    familie.map((a) => a.id),
    ["linear", "boyer-moore", "knuth-morris-pratt", "boyer-moore-voll", "sunday", "rabin-karp"],
  );
  // Words pi holds early: single steps through pi would take minutes.
  const s = sitzungMit(m, PI);
  for (const wort of ["999999", "14159", "0", "58209"]) {
    s.setzeWort(wort);
    familie.forEach((a, i) => pruefeSchritte(s, i, a.id, wort, null, 101));
  }
  // Periodic words and texts (Knuth-Morris-Pratt's fall-backs, both of
  // Boyer-Moore's rules), absent words, and small moduli for false hits.
  const ordner = mkdtempSync(path.join(tmpdir(), "trevalo-schritte-"));
  try {
    const faelle = [
      ["abaabaabaababaabaaabaabaab", ["aabaab", "abab", "baa", "aaaa", "b"]],
      ["aaaaaaaaaaaaaaaaaaab", ["aaab", "aaaaab", "ba"]],
      ["Grüße aus der Straße, grüß Gott", ["Gott", "ße", "grüß", "xyz"]],
    ];
    for (const [text, woerter] of faelle) {
      const datei = path.join(ordner, `t${faelle.findIndex((f) => f[0] === text)}.txt`);
      writeFileSync(datei, text);
      const t = sitzungMit(m, datei);
      for (const wort of woerter) {
        t.setzeWort(wort);
        familie.forEach((a, i) => {
          if (a.id !== "rabin-karp") pruefeSchritte(t, i, a.id, wort, datei, 101);
        });
        const rk = familie.findIndex((a) => a.id === "rabin-karp");
        for (const q of [3, 13, 101]) {
          const bild = pruefeSchritte(t, rk, "rabin-karp", wort, datei, q);
          const csv = csvZeilen(suche("--csv", "-a", "rabin-karp", "--hash-vergleiche", "--modul", String(q), wort, datei))[0];
          assert.equal(String(bild.hashVergleiche), csv.hash_vergleiche, `Hash-Vergleiche ${wort} q=${q}`);
          if (/^[a-z]+$/.test(text)) {
            assert.equal(bild.falscheTreffer, falscheTreffer(text, wort, q), `falsche Treffer ${wort} q=${q}`);
          }
        }
      }
    }
  } finally {
    rmSync(ordner, { recursive: true, force: true });
  }
});

test("each algorithm's tables are the lesson model's, with their own headers and the entry in use", () => {
  const familie = m.Sitzung.familie().map((a) => a.id);
  const ordner = mkdtempSync(path.join(tmpdir(), "trevalo-tabellen-"));
  try {
    const datei = path.join(ordner, "t.txt");
    writeFileSync(datei, "abcabcababcabcd");
    const s = sitzungMit(m, datei);
    s.setzeWort("abcabd");
    const tabellen = (id, q = 101) => {
      s.schritteStart(familie.indexOf(id), 0, q);
      return s.schrittBild(40).tabellen;
    };
    const werte = (t) => Object.fromEntries(t.zeilen.map((z) => [z.schluessel, z.wert]));
    // Horspool: the first m - 1 characters' distance to the end, others m.
    const [h] = tabellen("boyer-moore");
    assert.deepEqual([h.kopfName, h.werteName], ["Zeichen", "Verschiebung"]);
    assert.deepEqual(werte(h), { "„a“": "2", "„b“": "1", "„c“": "3", "alle anderen": "6" });
    // Sunday: m - last index over the whole word, others m + 1.
    assert.deepEqual(werte(tabellen("sunday")[0]), { "„a“": "3", "„b“": "2", "„c“": "4", "„d“": "1", "alle anderen": "7" });
    const [letzte, gut] = tabellen("boyer-moore-voll");
    assert.deepEqual(werte(letzte), { "„a“": "3", "„b“": "4", "„c“": "2", "„d“": "5", "alle anderen": "-1" });
    assert.deepEqual([letzte.werteName, gut.kopfName, gut.werteName], ["letzter Index", "j", "gutesEnde[j]"]);
    assert.deepEqual(gut.zeilen.map((z) => z.wert), ["6", "6", "6", "6", "6", "1"]);
    const [praefix] = tabellen("knuth-morris-pratt");
    assert.deepEqual([praefix.titel, praefix.werteName], ["Präfixtabelle", "Präfix[j]"]);
    assert.deepEqual(praefix.zeilen.map((z) => z.wert), ["0", "0", "0", "1", "2", "0"]);
    // Rabin-Karp: "abcabd" in base 256 mod 13, the window's hash beside it,
    // and 256^5 mod 13.
    const [hashes, gewicht] = tabellen("rabin-karp", 13);
    const hash = (t) => Array.from(t).reduce((x, c) => (x * 256 + c.charCodeAt(0)) % 13, 0);
    assert.deepEqual(werte(hashes), { Wort: String(hash("abcabd")), "i = 0": String(hash("abcabc")) });
    assert.deepEqual(gewicht.zeilen.map((z) => z.wert), [String(Number(256n ** 5n % 13n))]);
    assert.deepEqual(tabellen("linear"), []);

    // The entry in use: Knuth-Morris-Pratt's fall-back after c ≠ d at j = 5
    // reads Präfix[4]; Horspool's shift reads the entry its sentence names.
    s.schritteStart(familie.indexOf("knuth-morris-pratt"), 0, 101);
    s.naechsteAusrichtung();
    assert.deepEqual(s.schrittBild(40).tabellen[0].zeilen.map((z) => z.inGebrauch), [false, false, false, false, true, false]);
    assert.match(s.schrittBild(40).erklaerung, /Präfix\[4\]/);
    s.schritteStart(familie.indexOf("boyer-moore"), 0, 101);
    s.naechsteAusrichtung();
    const bild = s.schrittBild(40);
    const benutzt = bild.tabellen[0].zeilen.filter((z) => z.inGebrauch);
    assert.equal(benutzt.length, 1);
    assert.ok(bild.erklaerung.includes(benutzt[0].schluessel === "alle anderen" ? "alle anderen" : `Tabelle[${benutzt[0].schluessel}]`), bild.erklaerung);
  } finally {
    rmSync(ordner, { recursive: true, force: true });
  }
});

test("the worksheet's pages are the model's: the solution's rows are trevalo-suche --schritte's", () => {
  const familie = m.Sitzung.familie().map((a) => a.id);
  const ordner = mkdtempSync(path.join(tmpdir(), "trevalo-blatt-"));
  try {
    for (const [id, text, wort] of [
      ["knuth-morris-pratt", "abababababacabab", "ababac"],
      ["rabin-karp", "ee-dh-ci-bl-ok", "ok"],
      ["boyer-moore-voll", "Preis: 5 € „gut“ … Ende", "gut“"],
    ]) {
      const blatt = m.Sitzung.arbeitsblatt(familie.indexOf(id), text, wort, 101);
      const datei = path.join(ordner, "t.txt");
      writeFileSync(datei, text);
      const cli = csvZeilen(suche("--schritte", "-a", id, wort, datei));
      assert.deepEqual(blatt.loesung.reihen.map((r) => [r.nummer, r.zaehler]), cli.map((z, k) => [`${k + 1}.`, z.vergleiche]), id);
      assert.equal(blatt.loesung.text.join(""), text.replaceAll(" ", "␣"), id);
      assert.ok(blatt.schueler.reihen.length >= Math.max(4, cli.length + 2), id);
      assert.ok(blatt.schueler.reihen.every((r) => r.zaehler === "" && r.felder.every((f) => f.text === "" && f.marke === null)), id);
    }
    assert.deepEqual(m.Sitzung.arbeitsblatt(0, "abc", "", 101), { fehler: "Geben Sie einen Text und ein Wort ein." });
    assert.equal(m.Sitzung.maxBlattText(), 60);
    // A worksheet's text from a search: five characters before it, on one line.
    writeFileSync(path.join(ordner, "z.txt"), "eins\r\nzwei\ndrei vier fünf");
    const s = sitzungMit(m, path.join(ordner, "z.txt"));
    assert.equal(s.arbeitsblattText(5), "eins zwei drei vier fünf");
    assert.equal(s.arbeitsblattText(11), "zwei drei vier fünf");
    assert.equal(m.Sitzung.gesprochen("Text „4“ ≠ Wort „5“  ✗ ungleich"), "Text „4“ ungleich Wort „5“, ungleich");
  } finally {
    rmSync(ordner, { recursive: true, force: true });
  }
});

test("every algorithm of the family searches as trevalo-suche -a alle", () => {
  const s = sitzungMit(m, PI);
  const familie = m.Sitzung.familie();
  for (const [wort, ab] of [["999999", 0], ["26535", 100], ["0123456789", 0], ["7", 5]]) {
    s.setzeWort(wort);
    const erwartet = csvZeilen(suche("--csv", "-a", "alle", "--hash-vergleiche", "--ab", String(ab), wort));
    const ist = s.familienSuche(ab, 101).map((r, i) => ({
      algorithmus: familie[i].id,
      stelle: r.stelle?.text ?? "",
      vergleiche: String(r.vergleiche),
      hash_vergleiche: familie[i].id === "rabin-karp" ? String(r.hashVergleiche) : "",
    }));
    assert.deepEqual(
      ist,
      erwartet.map((z) => ({
        algorithmus: z.algorithmus,
        stelle: Number(z.position) > 0 ? `Dezimalstelle ${gruppiert(z.dezimalstelle)}` : "",
        vergleiche: z.vergleiche,
        hash_vergleiche: z.hash_vergleiche,
      })),
      wort,
    );
  }
});

test("series, dates and occurrence counts equal trevalo-suche's", () => {
  const s = sitzungMit(m, PI);
  const familie = m.Sitzung.familie().map((a) => a.id);
  // Every algorithm, and two of them: the columns of --algorithmen.
  for (const gewaehlt of [familie, ["boyer-moore", "sunday"]]) {
    for (const [art, zufaellig] of [["text", false], ["zufall", true]]) {
      s.messreiheLeeren(gewaehlt.map((id) => familie.indexOf(id)));
      for (let laenge = 2; laenge <= 6; ++laenge) s.messreiheLaenge(laenge, 7, zufaellig, 42);
      assert.equal(
        s.messreiheCsvSkript(),
        suche("--messreihe", "2-6", "--woerter", "7", "--art", art, "--saat", "42", "--algorithmen", gewaehlt.join(",")),
        `${art}: ${gewaehlt}`,
      );
    }
  }
  for (const datum of ["14.3.1879", "1.1.2000", "29.2.1904"]) {
    const erwartet = csvZeilen(suche("--datum", datum));
    const r = s.datum(datum, 2026);
    assert.deepEqual(
      r.formen.map((f) => ({ form: f.form, ziffern: f.ziffern, dezimalstelle: f.stelle?.zahl ?? "" })),
      erwartet.map((z) => ({ ...z, dezimalstelle: z.dezimalstelle === "" ? "" : gruppiert(z.dezimalstelle) })),
      datum,
    );
  }
  assert.match(s.datum("31.2.2000", 2026).fehler, /\S/);
  for (const wort of ["1", "999", "31415", "11111111"]) {
    s.setzeWort(wort);
    assert.equal(String(s.fundstellen(1000).anzahl), suche("--anzahl", wort).trim(), wort);
  }
  // The list: trevalo-suche --alle's places, the text around each.
  s.setzeWort("999");
  const liste = s.fundstellen(5);
  assert.equal(liste.satz, `„999“ steht ${gruppiert(suche("--anzahl", "999").trim())}-mal im Text. Die Liste zeigt die ersten 5.`);
  const alle = csvZeilen(suche("--csv", "--alle", "-a", "linear", "999")).slice(0, 5);
  assert.deepEqual(liste.zeilen.map((z) => z.stelle), alle.map((z) => gruppiert(z.dezimalstelle)));
  const text = new TextDecoder().decode(m.HEAPU8.subarray(s.textZeiger(), s.textZeiger() + s.textLaenge()));
  for (const z of liste.zeilen) {
    assert.deepEqual([z.davor, z.fund, z.danach], [text.slice(z.offset - 10, z.offset), "999", text.slice(z.offset + 3, z.offset + 13)]);
  }
});

test("the declaration beside the bindings names every member of the module, and its check finds what differs", async () => {
  const deklaration = liesDeklaration();
  assert.deepEqual(mitgliederAbweichungen(deklaration, await rohesModul()), []);
  // The check is not blind: a missing, an extra and a mistyped field.
  const stelle = { art: "verweis", name: "Stelle" };
  assert.deepEqual(abweichungen(deklaration, { zahl: "1", text: "Position 1" }, stelle), []);
  assert.equal(abweichungen(deklaration, { zahl: "1" }, stelle).length, 1);
  assert.equal(abweichungen(deklaration, { zahl: "1", text: "x", mehr: 1 }, stelle).length, 1);
  assert.equal(abweichungen(deklaration, { zahl: 1, text: "x" }, stelle).length, 1);
  assert.equal(abweichungen(deklaration, [1, null, "x"], { art: "liste", element: { art: "oder", typen: [{ art: "zahl" }, { art: "null" }] } }).length, 1);
});

test("the pi mode's filter turns every decimal digit into its ASCII digit, in the browser's Unicode as in utf8proc's", () => {
  const faelle = [
    ["12ab3 4x€", "1234", true],
    ["٣١٤", "314", false], // Arabic-Indic
    ["۱۲۹", "129", false], // Extended Arabic-Indic
    ["१२०", "120", false], // Devanagari
    ["０９", "09", false], // fullwidth
    ["𝟎𝟗𝟿", "099", false], // mathematical, first and last run
    ["𞥐𞥙", "09", false], // Adlam
    ["²Ⅳ½", "", true],
    ["", "", false],
  ];
  for (const [eingabe, ziffern, verworfen] of faelle) {
    assert.deepEqual(m.Sitzung.nurZiffern(eingabe), { ziffern, verworfen }, eingabe);
  }
});

test("a byte of the text shows as its Windows-1252 character, control characters as the strip's names", () => {
  const t = m.Sitzung.zeichentabelle();
  assert.equal(t.length, 256);
  assert.deepEqual([t[0x41], t[0x80], t[0x84], t[0x85], t[0x96], t[0xfc], t[10], t[13], t[9]], ["A", "€", "„", "…", "–", "ü", " ", " ", " "]);
  const ordner = mkdtempSync(path.join(tmpdir(), "trevalo-zeichen-"));
  try {
    const datei = path.join(ordner, "t.txt");
    writeFileSync(datei, "a b\tc\r\n„€“");
    const s = sitzungMit(m, datei);
    s.setzeWort("a");
    s.schritteStart(0, 0, 101);
    const zeichen = s.schrittBild(40).streifen.zeichen;
    assert.deepEqual(zeichen.map((z) => z.text), ["a", "␣", "b", "TAB", "c", "CR", "LF", "„", "€", "“"]);
    assert.deepEqual(zeichen.filter((z) => z.name).map((z) => z.text), ["TAB", "CR", "LF"]);
  } finally {
    rmSync(ordner, { recursive: true, force: true });
  }
});
