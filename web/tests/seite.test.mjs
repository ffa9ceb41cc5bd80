// The page in Debian's Chromium: the searches against trevalo-suche, the
// search line's digit filter, the file limit, the step view, the series'
// CSV, the accessibility check and the layout at three sizes.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, openSync, ftruncateSync, closeSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { execFileSync } from "node:child_process";
import { BUILD, HIER, FIXTURES, server, browser, oeffne, suche, csvZeilen, gruppiert, erklaerungen } from "./umgebung.mjs";
import { modul as geprueftesModul } from "./wasm.mjs";

let dienst;
let chromium;
let seite;
const BILDER = path.join(BUILD, "web-test");
// The step view's algorithms, by trevalo-suche's names.
const FAMILIE = ["linear", "boyer-moore", "knuth-morris-pratt", "boyer-moore-voll", "sunday", "rabin-karp"];
const FAMILIENNAMEN = ["lineare Suche", "Boyer-Moore (Horspool)", "Knuth-Morris-Pratt", "Boyer-Moore (vollständig)", "Sunday (Quick Search)", "Rabin-Karp"];

before(async () => {
  dienst = await server();
  chromium = await browser();
  seite = await oeffne(chromium.kontext, dienst.url);
});

after(async () => {
  await chromium?.schliesse();
  dienst?.stop();
});

async function ladeDatei(datei) {
  await seite.setInputFiles("#datei", datei);
  await seite.waitForFunction((n) => document.getElementById("dateiname").textContent === n, path.basename(datei));
}

async function ladePi() {
  await seite.click("#reiter-suche");
  await seite.click("#pi-laden");
  await seite.waitForFunction(() => document.getElementById("dateiname").textContent === "");
}

async function sucheAufSeite(wort, weiter = 0) {
  await seite.fill("#suchwort", wort);
  await seite.click("#suchen");
  for (let i = 0; i < weiter; ++i) await seite.click("#weitersuchen");
  const lies = (id) => seite.textContent(`#${id}`);
  return {
    linear: { stelle: await lies("linear-stelle"), vergleiche: await lies("linear-vergleiche") },
    "boyer-moore": { stelle: await lies("boyer-moore-stelle"), vergleiche: await lies("boyer-moore-vergleiche") },
  };
}

// What the page must show for trevalo-suche's CSV rows (--alle: the
// `weiter`-th search of each routine).
function erwartet(zeilen, weiter, pi) {
  const r = {};
  for (const id of ["linear", "boyer-moore"]) {
    const z = zeilen.filter((x) => x.algorithmus === id)[weiter];
    const stelle = Number(z.position) < 0 ? "--" : gruppiert(pi ? z.dezimalstelle : z.position);
    r[id] = { stelle, vergleiche: gruppiert(z.vergleiche) };
  }
  return r;
}

test("999999 stands at decimal place 762 with trevalo-suche's counts", async () => {
  assert.equal(await seite.textContent("#textlaenge"), "Pi mit 1.000.000 Stellen");
  const z = csvZeilen(suche("--csv", "999999"));
  assert.equal(z[0].dezimalstelle, "762");
  assert.deepEqual(await sucheAufSeite("999999"), erwartet(z, 0, true));
  assert.match(await seite.textContent("#statuszeile"), /6-stellige Ziffernfolge/);
  assert.equal(await seite.textContent("#textansicht mark"), "999999");
  assert.match(await seite.textContent("#ansage"), /Dezimalstelle 762/);
});

test("searches in pi and in own files equal trevalo-suche --csv", async () => {
  const faelle = [
    [null, ["14159", "999999", "0", "2718281828", "123456789"]],
    ["utf8_umlauts.txt", ["ü", "Äpfel", "€", "x"]],
    ["worksheet_pandoc.rtf", ["Brüche", "gekürzt", "„zlomek“"]],
    ["worksheet_libreoffice.rtf", ["Inflation", "19"]],
  ];
  for (const [name, woerter] of faelle) {
    const datei = name && path.join(FIXTURES, "text", name);
    if (datei) await ladeDatei(datei);
    else await ladePi();
    for (const wort of woerter) {
      const zeilen = csvZeilen(suche("--csv", "--alle", wort, ...(datei ? [datei] : [])));
      // The first search, and "Weitersuchen" where there is a second match.
      const weiter = zeilen.length > 3 ? [0, 1] : [0];
      for (const w of weiter) {
        assert.deepEqual(await sucheAufSeite(wort, w), erwartet(zeilen, w, !datei), `${name ?? "Pi"}: ${wort} (${w})`);
      }
    }
  }
  await ladePi();
});

test("the table of all six algorithms equals trevalo-suche -a alle, also after Weitersuchen", async () => {
  const datei = path.join(FIXTURES, "text", "utf8_umlauts.txt");
  await seite.click("#familie summary");
  try {
    for (const [quelle, wort] of [[null, "26535"], [null, "999999"], [datei, "e"], [datei, "Äpfel"]]) {
      if (quelle) await ladeDatei(quelle);
      else await ladePi();
      let ab = 0;
      await seite.fill("#suchwort", wort);
      await seite.click("#suchen");
      for (const runde of [0, 1]) {
        const zeilen = csvZeilen(suche("--csv", "-a", "alle", "--hash-vergleiche", "--ab", String(ab), wort, ...(quelle ? [quelle] : [])));
        // One place for all, then each one's counts.
        const p = zeilen[0].position;
        assert.ok(zeilen.every((z) => z.position === p));
        const stelle = Number(p) < 0 ? "Alle: nicht gefunden." : `Alle gefunden an ${quelle ? "Position" : "Dezimalstelle"} ${gruppiert(quelle ? p : zeilen[0].dezimalstelle)}.`;
        assert.equal(await seite.textContent("#familie-stelle"), stelle, `${wort} ab ${ab}`);
        const ist = await seite.$$eval("#familie-tabelle tbody tr", (r) => r.map((z) => Array.from(z.cells).map((c) => c.textContent)));
        assert.deepEqual(
          ist.map((z) => z.slice(0, 2)),
          zeilen.map((z, i) => [FAMILIENNAMEN[i], gruppiert(z.vergleiche)]),
          `${wort} ab ${ab}`,
        );
        // Rabin-Karp's hash comparisons, with its false hits in brackets.
        assert.match(ist[5][2], new RegExp(`^${gruppiert(zeilen[5].hash_vergleiche).replaceAll(".", "\\.")} \\([\\d.]+\\)$`));
        assert.deepEqual(ist.slice(0, 5).map((z) => z[2]), Array(5).fill("–"));
        if (Number(zeilen[0].position) < 0 || runde === 1) break;
        ab = Number(zeilen[0].position);
        await seite.click("#weitersuchen");
      }
    }
  } finally {
    await seite.click("#familie summary");
    await ladePi();
  }
});

test("in pi mode the search line keeps only digits on every input path", async () => {
  const wege = [
    ["fill", (t) => seite.fill("#suchwort", t)],
    ["paste", async (t) => {
      await seite.fill("#suchwort", "");
      await seite.focus("#suchwort");
      await seite.keyboard.insertText(t);
    }],
    ["typing", async (t) => {
      await seite.fill("#suchwort", "");
      await seite.type("#suchwort", t);
    }],
    ["drop", async (t) => {
      await seite.fill("#suchwort", "");
      await seite.evaluate((text) => {
        const feld = document.getElementById("suchwort");
        feld.value = text;
        feld.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertFromDrop" }));
      }, t);
    }],
  ];
  for (const [weg, gib] of wege) {
    await gib("12ab3 4x€");
    assert.equal(await seite.inputValue("#suchwort"), "1234", weg);
    // Decimal digits of other scripts become their ASCII digits.
    await gib("٣١٤x١٥");
    assert.equal(await seite.inputValue("#suchwort"), "31415", weg);
  }
  assert.equal(await seite.textContent("#suche-fehler"), "Im Pi-Modus zählen nur Ziffern.");
});

test("a file over 100 MiB gives a message in fehler and keeps the text", async () => {
  const ordner = mkdtempSync(path.join(tmpdir(), "trevalo-gross-"));
  const gross = path.join(ordner, "gross.txt");
  const fd = openSync(gross, "w");
  ftruncateSync(fd, 100 * 1024 * 1024 + 1);
  closeSync(fd);
  try {
    await seite.setInputFiles("#datei", gross);
    await seite.waitForFunction(() => document.getElementById("fehler").textContent !== "");
    assert.match(await seite.textContent("#fehler"), /gross\.txt.*100 MiB/);
    assert.equal(await seite.textContent("#textlaenge"), "Pi mit 1.000.000 Stellen");
    assert.deepEqual(await sucheAufSeite("999999"), erwartet(csvZeilen(suche("--csv", "999999")), 0, true));
  } finally {
    rmSync(ordner, { recursive: true, force: true });
  }
  // The next good file clears the message.
  await ladeDatei(path.join(FIXTURES, "text/utf8_umlauts.txt"));
  assert.equal(await seite.textContent("#fehler"), "");
  await ladePi();
});

test("pasted text becomes the text, converted as a file is", async () => {
  await seite.click("#einfuegen-zeigen");
  await seite.fill("#einfuegen-text", "Äpfel\nund Birnen");
  await seite.click("#einfuegen-uebernehmen");
  // The line break becomes CR LF: 5 + 2 + 10 characters.
  await seite.waitForFunction(() => document.getElementById("textlaenge").textContent === "Textlänge: 17 Zeichen");
  assert.equal((await sucheAufSeite("Birnen")).linear.stelle, "12");
  await seite.click("#einfuegen-zeigen");
  await ladePi();
});

test("a dropped file becomes the text", async () => {
  await seite.evaluate(() => {
    const daten = new DataTransfer();
    daten.items.add(new File(["Grüße aus Köln"], "fallen.txt"));
    document.getElementById("textansicht").dispatchEvent(new DragEvent("drop", { bubbles: true, cancelable: true, dataTransfer: daten }));
  });
  await seite.waitForFunction(() => document.getElementById("dateiname").textContent === "fallen.txt");
  assert.equal(await seite.textContent("#textlaenge"), "Textlänge: 14 Zeichen");
  assert.equal((await sucheAufSeite("Köln")).linear.stelle, "11");
  await ladePi();
});

test("a text of 10^7 digits loads, finds its last digits, and draws only the rows in sight", async () => {
  const ordner = mkdtempSync(path.join(tmpdir(), "trevalo-lang-"));
  const datei = path.join(ordner, "zehn_millionen.txt");
  let a = 7;
  const ziffern = Buffer.alloc(10_000_000);
  for (let i = 0; i < ziffern.length; ++i) {
    a = (Math.imul(a, 1103515245) + 12345) >>> 0;
    ziffern[i] = 48 + ((a >>> 16) % 10);
  }
  writeFileSync(datei, Buffer.concat([Buffer.from("3.1415926"), ziffern]));
  try {
    await ladeDatei(datei);
    assert.equal(await seite.textContent("#textlaenge"), "Pi mit 10.000.007 Stellen");
    const wort = ziffern.subarray(ziffern.length - 12).toString();
    const zeilen = csvZeilen(suche("--csv", wort, datei));
    assert.deepEqual(await sucheAufSeite(wort), erwartet(zeilen, 0, true));
    assert.equal(await seite.textContent("#textansicht mark"), wort);
    assert.ok((await seite.$$eval("#textansicht .zeilen > div", (d) => d.length)) < 100);
    // Scrolling to the top draws the first digits.
    await seite.$eval("#textansicht", (e) => {
      e.scrollTop = 0;
      e.dispatchEvent(new Event("scroll"));
    });
    assert.match(await seite.textContent("#textansicht .zeilen > div"), /^3\.1415926/);
  } finally {
    rmSync(ordner, { recursive: true, force: true });
  }
  await ladePi();
});

// Makes `text` the page's text through "Text einfügen …".
async function fuegeEin(text) {
  await seite.click("#reiter-suche");
  await seite.click("#einfuegen-zeigen");
  await seite.fill("#einfuegen-text", text);
  await seite.click("#einfuegen-uebernehmen");
  await seite.waitForFunction((n) => document.getElementById("textlaenge").textContent === `Textlänge: ${n} Zeichen`, [...text].length);
  await seite.click("#einfuegen-zeigen");
}

test("after each Nächste Ausrichtung the step view says and counts what trevalo-suche --schritte --erklaerung says, for every algorithm", async () => {
  // Pi, and a German text with umlauts, € and „…“ pasted as an own text.
  const deutsch = "Grüße aus Köln: „Der Preis beträgt 5 €“ … und mehr.";
  const ordner = mkdtempSync(path.join(tmpdir(), "trevalo-erklaerung-"));
  const datei = path.join(ordner, "deutsch.txt");
  writeFileSync(datei, deutsch);
  const faelle = [
    [null, ["26535", "4338", "58209", "0"]],
    [datei, ["€“", "ägt", "Köln", "xyz"]],
  ];
  try {
    for (const [quelle, woerter] of faelle) {
      if (quelle) await fuegeEin(deutsch);
      else await ladePi();
      for (const wort of woerter) {
        await seite.click("#reiter-suche");
        await seite.fill("#suchwort", wort);
        await seite.click("#reiter-schritte");
        for (const [i, id] of FAMILIE.entries()) {
          const saetze = erklaerungen(id, wort, quelle);
          const zeilen = csvZeilen(suche("--schritte", "-a", id, wort, ...(quelle ? [quelle] : [])));
          await seite.selectOption("#schritte-verfahren", String(i));
          await seite.click("#schritte-start");
          assert.match(await seite.textContent("#schritte-meldung"), /^Bereit: /);
          for (const [k, satz] of saetze.entries()) {
            assert.equal(await seite.isDisabled("#schritte-ausrichtung"), false, `${id} ${wort} vor ${k}`);
            await seite.click("#schritte-ausrichtung");
            const fall = `${id} ${wort} bei ${zeilen[k].ausrichtung}`;
            assert.equal(await seite.textContent("#schritte-meldung"), satz, fall);
            assert.match(await seite.textContent("#schritte-zaehler"), new RegExp(`^Vergleiche bisher: ${gruppiert(zeilen[k].vergleiche).replaceAll(".", "\\.")}(   |$)`), fall);
          }
          // After a match nothing is left to step.
          if (zeilen.at(-1).ergebnis === "treffer") assert.equal(await seite.isDisabled("#schritte-ausrichtung"), true, `${id} ${wort} am Ende`);
        }
      }
    }
  } finally {
    rmSync(ordner, { recursive: true, force: true });
    await ladePi();
  }
});

test("the step view shows each algorithm's tables with their own headers and marks the entry in use", async () => {
  await fuegeEin("abcabcababcabcd");
  try {
    await seite.fill("#suchwort", "abcabd");
    await seite.click("#reiter-schritte");
    const faelle = [
      ["lineare Suche", []],
      ["Boyer-Moore (Horspool)", [["Verschiebetabelle (Zeichen unter dem letzten Zeichen des Wortes)", "Zeichen", "Verschiebung"]]],
      ["Knuth-Morris-Pratt", [["Präfixtabelle", "j", "Präfix[j]"]]],
      ["Boyer-Moore (vollständig)", [["Letztes Vorkommen (Regel des schlechten Zeichens)", "Zeichen", "letzter Index"], ["Regel des guten Endes (Verschiebung nach Fehlschlag an j)", "j", "gutesEnde[j]"]]],
      ["Sunday (Quick Search)", [["Verschiebetabelle (Zeichen hinter dem Fenster)", "Zeichen", "Verschiebung"]]],
    ];
    for (const [name, tabellen] of faelle) {
      await seite.selectOption("#schritte-verfahren", { label: name });
      await seite.click("#schritte-start");
      await seite.click("#schritte-ausrichtung");
      const ist = await seite.$$eval("#schritte-tabellen table", (t) => t.map((x) => [x.caption.textContent, ...Array.from(x.tHead.rows[0].cells).slice(1).map((c) => c.textContent)]));
      assert.deepEqual(ist, tabellen, name);
      // The entry in use is the one the sentence names.
      const benutzt = await seite.$$eval("#schritte-tabellen tr.benutzt", (r) => r.map((z) => [z.cells[0].textContent, z.cells[1].textContent]));
      assert.equal(benutzt.length > 0, tabellen.length > 0, name);
      assert.ok(benutzt.every(([zeichen]) => zeichen === "▶"), name);
      if (name === "Knuth-Morris-Pratt") {
        assert.deepEqual(benutzt.map(([, j]) => j), ["4"]);
        assert.match(await seite.textContent("#schritte-meldung"), /Präfix\[4\] = 2/);
      }
      if (name === "Boyer-Moore (Horspool)") {
        assert.ok((await seite.textContent("#schritte-meldung")).includes(benutzt[0][1] === "alle anderen" ? "alle anderen" : `Tabelle[${benutzt[0][1]}]`));
      }
      // The pseudocode line the last step carried out.
      assert.equal(await seite.$$eval("#schritte-pseudocode li.jetzt", (l) => l.length), 1, name);
    }

    // Rabin-Karp: q is checked, and a small q gives false hits, counted in
    // the counter line as trevalo-suche counts them.
    await seite.selectOption("#schritte-verfahren", { label: "Rabin-Karp" });
    await seite.fill("#schritte-modul", "0");
    await seite.click("#schritte-start");
    assert.equal(await seite.textContent("#schritte-fehler"), "Der Modul q muss eine ganze Zahl von 1 bis 2.147.483.647 sein.");
    await seite.fill("#schritte-modul", "3");
    await seite.click("#schritte-start");
    await seite.click("#schritte-schritt");
    assert.match(await seite.textContent("#schritte-meldung"), /^Hash-Vergleich: Fenster \d+ (=|≠) Wort \d+ {2}/);
    assert.deepEqual(await seite.$$eval("#schritte-tabellen table", (t) => t.map((x) => x.caption.textContent)), ["Hashwerte (Basis 256, modulo 3)", "Gewicht des ersten Zeichens"]);
    await seite.click("#schritte-ende");
    const ordner = mkdtempSync(path.join(tmpdir(), "trevalo-rk-"));
    const datei = path.join(ordner, "t.txt");
    writeFileSync(datei, "abcabcababcabcd");
    const csv = csvZeilen(suche("--csv", "-a", "rabin-karp", "--hash-vergleiche", "--modul", "3", "abcabd", datei))[0];
    rmSync(ordner, { recursive: true, force: true });
    assert.match(await seite.textContent("#schritte-zaehler"), new RegExp(`^Vergleiche bisher: ${csv.vergleiche} {3}Hash-Vergleiche: ${csv.hash_vergleiche} {3}falsche Treffer: [1-9]`));
    await seite.fill("#schritte-modul", "101");
  } finally {
    await ladePi();
  }
});

test("the step view starts where the search view's search started, and follows each new search", async () => {
  await ladePi();
  const zeilen = csvZeilen(suche("--csv", "--alle", "-a", "linear", "999999"));
  await sucheAufSeite("999999", 1);
  const stelle = await seite.textContent("#linear-stelle");
  assert.equal(stelle, gruppiert(zeilen[1].dezimalstelle));
  await seite.click("#reiter-schritte");
  const start = Number(zeilen[1].start);
  assert.equal(await seite.textContent("#schritte-wort"), `Suchwort „999999“ ab Dezimalstelle ${gruppiert(start - 1)} (Start ${gruppiert(start)})`);
  const treffer = (stelle) => new RegExp(`^Treffer an Dezimalstelle ${stelle.replaceAll(".", "\\.")} nach [\\d.]+ Vergleichen\\.$`);
  for (const [i, id] of FAMILIE.entries()) {
    await seite.selectOption("#schritte-verfahren", String(i));
    await seite.click("#schritte-ende");
    assert.match(await seite.textContent("#schritte-meldung"), treffer(stelle), id);
  }
  // A new search in the search view: the step view takes it over.
  await seite.click("#reiter-suche");
  await sucheAufSeite("999999");
  await seite.click("#reiter-schritte");
  await seite.click("#schritte-ende");
  assert.match(await seite.textContent("#schritte-meldung"), treffer(gruppiert(zeilen[0].dezimalstelle)));
  await seite.click("#reiter-suche");
});

test("the strip signs each character with its mark's sign and colour as the legend says; Space and → step, ← goes back", async () => {
  await fuegeEin("abcabcababcabcd");
  try {
    await seite.fill("#suchwort", "abcabd");
    await seite.click("#reiter-schritte");
    await seite.selectOption("#schritte-verfahren", { label: "Knuth-Morris-Pratt" });
    const zeichen = () => seite.$$eval("#schritte-streifen .zeichenzeile span", (z) => z.map((x) => x.textContent).filter((x) => x !== ""));
    const klassen = () => seite.$$eval("#schritte-streifen .wortzeile span", (z) => z.filter((x) => x.textContent !== "").map((x) => x.className.replace(" aktuell", "")));
    const zaehler = () => seite.textContent("#schritte-zaehler");
    // By keys on the strip: five equal pairs, then c ≠ d.
    await seite.focus("#schritte-streifen");
    for (let k = 0; k < 3; ++k) await seite.keyboard.press("Space");
    for (let k = 0; k < 3; ++k) await seite.keyboard.press("ArrowRight");
    assert.equal(await zaehler(), "Vergleiche bisher: 6");
    assert.deepEqual(await zeichen(), ["✓", "✓", "✓", "✓", "✓", "✗"]);
    assert.deepEqual(await klassen(), ["gleich", "gleich", "gleich", "gleich", "gleich", "ungleich"]);
    await seite.keyboard.press("ArrowLeft");
    assert.equal(await zaehler(), "Vergleiche bisher: 5");
    assert.deepEqual(await zeichen(), ["✓", "✓", "✓", "✓", "✓"]);
    // After the shift two characters are known from the prefix table: the
    // model's own sign and a lighter green, the text above them likewise.
    await seite.keyboard.press("ArrowRight");
    await seite.keyboard.press("ArrowRight");
    assert.deepEqual(await zeichen(), ["○", "○"]);
    assert.deepEqual(await klassen(), ["bekannt", "bekannt", "offen", "offen", "offen", "offen"]);
    const farben = await seite.$$eval("#schritte-streifen .streifenzeile", (reihen) =>
      reihen.slice(1, 3).map((r) => Array.from(r.children).filter((x) => x.classList.length > 0 && !x.classList.contains("name")).map((x) => getComputedStyle(x).backgroundColor)),
    );
    const grund = farben[1].filter((f) => f !== "rgba(0, 0, 0, 0)");
    assert.equal(grund.length, 6);
    assert.deepEqual(grund.slice(0, 2), ["rgb(216, 240, 216)", "rgb(216, 240, 216)"]);
    assert.deepEqual(grund.slice(2), Array(4).fill("rgb(221, 221, 221)"));
    assert.ok(farben[0].filter((f) => f === "rgb(216, 240, 216)").length === 2);
    // The legend as the desktop window writes it: every mark with its sign.
    const legende = await seite.textContent("#schritte-legende");
    assert.match(legende, /^✓ gleich \(grün\) {3}✗ ungleich \(rot\) {3}○ bekannt \(hellgrün\): aus der Präfixtabelle bekannt, nicht noch einmal verglichen {3}grau ohne Zeichen: noch nicht verglichen {3}␣ Leerzeichen/);
    assert.match(legende, /\ni: wie viele Textzeichen vor dem Wort liegen/);
    // The strip said in words for a screen reader.
    assert.match(await seite.getAttribute("#schritte-streifen", "aria-label"), /a bekannt, b bekannt, c nicht verglichen/);
    // Space on a button presses that button.
    await seite.focus("#schritte-vonvorn");
    await seite.keyboard.press("Space");
    assert.equal(await zaehler(), "Vergleiche bisher: 0");
    // Control characters by their names, as the legend lists them.
    await fuegeEin("a\tb c");
    await seite.fill("#suchwort", "c");
    await seite.click("#reiter-schritte");
    const text = await seite.$$eval("#schritte-streifen .textzeile span", (z) => z.map((x) => [x.textContent, x.classList.contains("name")]).filter(([x]) => x !== ""));
    assert.deepEqual(text, [["a", false], ["TAB", true], ["b", false], ["␣", false], ["c", false]]);
  } finally {
    await ladePi();
  }
});

// The worksheet rows pdftotext reads from a PDF: "7.  a✓ b✗ …  3  12", the
// boxes' text without white space. The desktop's PDF is read so in
// tests/arbeitsblatt_test.cpp.
function pdfReihen(pdf) {
  const text = execFileSync("pdftotext", ["-layout", pdf, "-"], { encoding: "utf8" });
  return text
    .split("\n")
    .map((z) => z.match(/^\s*(\d+\.)\s(.*)\s(Treffer|\d+|–)\s+(\d+)\s*$/u))
    .filter((m) => m)
    .map((m) => [m[1], m[2].replace(/\s/gu, ""), m[3], m[4]]);
}

test("the worksheet lays out the model's pupils' page and solution, and prints them on A4 with the solution on its own page", async () => {
  const modul = await geprueftesModul();
  const deutsch = "Preis: 5 € „gut“ … Ende, gut?";
  await fuegeEin(deutsch);
  const ordner = mkdtempSync(path.join(tmpdir(), "trevalo-blatt-"));
  try {
    // From the step view, where Knuth-Morris-Pratt stands after two alignments.
    await seite.fill("#suchwort", "gut“");
    await seite.click("#reiter-schritte");
    await seite.selectOption("#schritte-verfahren", { label: "Knuth-Morris-Pratt" });
    await seite.click("#schritte-start");
    await seite.click("#schritte-ausrichtung");
    await seite.click("#schritte-ausrichtung");
    await seite.click("#schritte-arbeitsblatt");
    assert.equal(await seite.isVisible("#ansicht-arbeitsblatt"), true);
    assert.equal(await seite.inputValue("#arbeitsblatt-wort"), "gut“");
    assert.equal(await seite.inputValue("#arbeitsblatt-text"), deutsch); // from before the alignment, all of it
    const i = FAMILIE.indexOf("knuth-morris-pratt");
    assert.equal(await seite.inputValue("#arbeitsblatt-verfahren"), String(i));

    const seiteReihen = (art) =>
      seite.$$eval(`.blatt-seite.${art} .blatt-reihen tbody tr:not(.notiz)`, (r) =>
        r.map((z) => [z.cells[0].textContent, Array.from(z.cells).slice(1, -2).map((c) => c.textContent), z.cells[z.cells.length - 2].textContent, z.cells[z.cells.length - 1].textContent]),
      );
    const modellReihen = (s) => s.reihen.map((r) => [r.nummer, r.felder.map((f) => f.text), r.verschiebung, r.zaehler]);
    for (const [verfahren, text, wort] of [
      ["knuth-morris-pratt", deutsch, "gut“"],
      ["boyer-moore", "abcabdabcabcabd", "abcabd"],
      ["rabin-karp", "ee-dh-ci-bl-ok", "ok"],
      ["sunday", "abcabcabcab", "cba"],
    ]) {
      await seite.selectOption("#arbeitsblatt-verfahren", String(FAMILIE.indexOf(verfahren)));
      await seite.fill("#arbeitsblatt-text", text);
      await seite.fill("#arbeitsblatt-wort", wort);
      const blatt = modul.Sitzung.arbeitsblatt(FAMILIE.indexOf(verfahren), text, wort, 101);
      // Both pages as the module's C++ lays them out, word for word.
      for (const [art, s] of [["schueler", blatt.schueler], ["loesung", blatt.loesung]]) {
        assert.equal(await seite.textContent(`.blatt-seite.${art} h2`), s.titel, verfahren);
        assert.equal(await seite.textContent(`.blatt-seite.${art} .auftrag`), s.auftrag, verfahren);
        assert.deepEqual(await seiteReihen(art), modellReihen(s), `${verfahren} ${art}`);
        assert.equal(await seite.textContent(`.blatt-seite.${art} .ergebnis`), s.ergebnis, verfahren);
        const tabellen = await seite.$$eval(`.blatt-seite.${art} .blatt-tabelle`, (t) => t.map((x) => [x.querySelector(".blatt-titel").textContent, ...Array.from(x.querySelectorAll("tr"), (r) => Array.from(r.cells, (c) => c.textContent))]));
        assert.deepEqual(tabellen, s.tabellen.map((t) => [t.titel, [t.kopfName, ...t.kopf], [t.werteName, ...t.werte]]), `${verfahren} ${art}`);
      }
      // The solution's counters and shifts are trevalo-suche's.
      const datei = path.join(ordner, "blatt.txt");
      writeFileSync(datei, text);
      const cli = csvZeilen(suche("--schritte", "-a", verfahren, wort, datei));
      assert.deepEqual(blatt.loesung.reihen.map((r) => r.zaehler), cli.map((z) => z.vergleiche), verfahren);
      assert.deepEqual(
        blatt.loesung.reihen.slice(0, -1).map((r) => r.verschiebung),
        cli.slice(0, -1).map((z) => z.verschiebung),
        verfahren,
      );

      // Printed: A4, the rows pdftotext reads are the model's (as it reads
      // the desktop's), and the solution starts a page of its own.
      const pdf = path.join(ordner, `${verfahren}.pdf`);
      await seite.pdf({ path: pdf, preferCSSPageSize: true });
      assert.deepEqual(pdfReihen(pdf), blatt.loesung.reihen.map((r) => [r.nummer, r.felder.map((f) => f.text).join(""), r.verschiebung, r.zaehler]), verfahren);
      const info = execFileSync("pdfinfo", [pdf], { encoding: "utf8" });
      const [breite, hoehe] = info.match(/Page size:\s+([\d.]+) x ([\d.]+) pts/).slice(1).map(Number);
      assert.ok(Math.abs(Math.min(breite, hoehe) - 595) < 1 && Math.abs(Math.max(breite, hoehe) - 842) < 1, `${verfahren}: A4`);
      assert.equal(breite > hoehe, blatt.quer, `${verfahren}: quer`);
      const seitenzahl = Number(info.match(/Pages:\s+(\d+)/)[1]);
      const seiten = Array.from({ length: seitenzahl }, (_, k) =>
        execFileSync("pdftotext", ["-f", String(k + 1), "-l", String(k + 1), pdf, "-"], { encoding: "utf8" }).trim(),
      );
      const ab = seiten.findIndex((t) => t.includes(blatt.loesung.titel));
      assert.ok(ab >= 1, verfahren);
      assert.ok(seiten[ab].startsWith(blatt.loesung.titel), verfahren);
      assert.ok(seiten[0].startsWith(blatt.schueler.titel), verfahren);
      assert.ok(seiten.slice(0, ab).every((t) => !t.includes("Lösung")), verfahren);
      // Legible in black and white: every sign on the solution's rows is
      // printed there and explained on the pupils' page.
      const zeichen = new Set(blatt.loesung.reihen.flatMap((r) => r.felder.map((f) => f.marke?.zeichen ?? "")).filter((z) => z !== ""));
      assert.ok(zeichen.size >= 1, verfahren);
      for (const z of zeichen) assert.ok(seiten[0].includes(z), `${verfahren} ${z}`);
    }
    // Without a word there is nothing to print.
    await seite.fill("#arbeitsblatt-wort", "");
    assert.equal(await seite.textContent("#arbeitsblatt-meldung"), "Geben Sie einen Text und ein Wort ein.");
    assert.equal(await seite.isDisabled("#arbeitsblatt-drucken"), true);
    assert.equal(await seite.$$eval(".blatt-seite", (s) => s.length), 0);
  } finally {
    rmSync(ordner, { recursive: true, force: true });
    await ladePi();
  }
});

// Variants in the print view: the model's pages in its order, every
// pupils' page and then every solution, each page printed on one of its own
// with the variant's number and the seed on it.
test("the worksheet prints N variants: all pupils' pages, then all solutions, each on a page of its own", async () => {
  const modul = await geprueftesModul();
  const ordner = mkdtempSync(path.join(tmpdir(), "trevalo-varianten-"));
  try {
    const text = "31415926535897932384";
    const i = FAMILIE.indexOf("sunday");
    await seite.click("#reiter-arbeitsblatt");
    await seite.selectOption("#arbeitsblatt-verfahren", String(i));
    await seite.fill("#arbeitsblatt-text", text);
    await seite.fill("#arbeitsblatt-wort", "926");
    assert.equal(await seite.isDisabled("#saat"), true);
    await seite.fill("#varianten", "4");
    await seite.fill("#saat", "42");
    assert.equal(await seite.isDisabled("#saat"), false);
    const sitzung = new modul.Sitzung();
    for (const [art, titel] of [["0", "Arbeitsblatt: "], ["1", "Vorhersage: "]]) {
      await seite.selectOption("#arbeitsblatt-art", art);
      const satz = sitzung.blattSatz(Number(art), 4, 42, 0, i, text, "926", 101);
      assert.equal(satz.seiten.length, 8);
      assert.deepEqual(satz.seiten.map((s) => s.loesung), [false, false, false, false, true, true, true, true]);
      const gezeigt = await seite.$$eval(".blatt-seite", (a) =>
        a.map((s) => [s.classList.contains("loesung"), s.querySelector("h2").textContent, Array.from(s.querySelectorAll(".blatt-reihen thead th"), (t) => t.textContent).slice(-2), Array.from(s.querySelectorAll(".blatt-reihen tbody tr:not(.notiz)"), (r) => Array.from(r.cells, (c) => c.textContent))]),
      );
      assert.deepEqual(
        gezeigt,
        satz.seiten.map(({ loesung, seite: s }) => [loesung, s.titel, [s.spalteVerschiebung, s.spalteZaehler], s.reihen.map((r) => [r.nummer, ...r.felder.map((f) => f.text), r.verschiebung, r.zaehler])]),
        art,
      );
      satz.seiten.forEach(({ seite: s }, k) => {
        assert.ok(s.titel.startsWith(titel), s.titel);
        assert.ok(s.titel.endsWith(` – Variante ${(k % 4) + 1} (Saat 42)`), s.titel);
      });
      // Four different tasks.
      assert.equal(new Set(satz.seiten.slice(0, 4).map(({ seite: s }) => s.text.join("") + "/" + s.wort.join(""))).size, 4);

      // Printed: one page per sheet, in the model's order.
      const pdf = path.join(ordner, `varianten-${art}.pdf`);
      await seite.pdf({ path: pdf, preferCSSPageSize: true });
      const seitenzahl = Number(execFileSync("pdfinfo", [pdf], { encoding: "utf8" }).match(/Pages:\s+(\d+)/)[1]);
      assert.equal(seitenzahl, 8, art);
      for (let k = 0; k < 8; ++k) {
        const gedruckt = execFileSync("pdftotext", ["-f", String(k + 1), "-l", String(k + 1), pdf, "-"], { encoding: "utf8" }).trim();
        assert.ok(gedruckt.startsWith(satz.seiten[k].seite.titel), `${art} ${k}: ${gedruckt.slice(0, 80)}`);
      }
    }
    // A source without a variant says so and prints nothing.
    await seite.fill("#arbeitsblatt-wort", "9".repeat(21));
    assert.equal(await seite.textContent("#arbeitsblatt-meldung"), sitzung.blattSatz(0, 4, 42, 0, i, text, "9".repeat(21), 101).fehler);
    assert.equal(await seite.isDisabled("#arbeitsblatt-drucken"), true);
    sitzung.delete();
  } finally {
    await seite.selectOption("#arbeitsblatt-art", "0");
    await seite.fill("#varianten", "1");
    rmSync(ordner, { recursive: true, force: true });
  }
});

// Runs the series of the view's settings and waits for its end.
async function messreihe(von, bis, woerter, algorithmen, art = "text", saat = "1") {
  await seite.click("#reiter-messreihe");
  await seite.fill("#messreihe-von", von);
  await seite.fill("#messreihe-bis", bis);
  await seite.fill("#messreihe-woerter", woerter);
  await seite.fill("#messreihe-saat", saat);
  await seite.selectOption("#messreihe-art", art);
  for (const id of FAMILIE) await seite.setChecked(`#messreihe-algorithmus-${id}`, algorithmen.includes(id));
  await seite.click("#messreihe-start");
  await seite.waitForFunction(() => !document.getElementById("messreihe-csv").disabled && !document.getElementById("messreihe-start").disabled);
}

async function herunterladen(knopf) {
  const [laden] = await Promise.all([seite.waitForEvent("download"), seite.click(knopf)]);
  return readFileSync(await laden.path(), "utf8");
}

test("the series of all six algorithms: a line and a column each, its CSV trevalo-suche's byte for byte", async () => {
  for (const [art, saat] of [["text", "1"], ["zufall", "7"]]) {
    await messreihe("3", "6", "9", FAMILIE, art, saat);
    assert.equal(await seite.$$eval("#messreihe-tabelle tbody tr", (r) => r.length), 4);
    assert.equal(await seite.$$eval("#messreihe-diagramm canvas", (c) => c.length), 1);
    // The chart's legend: the length, then a line per algorithm.
    assert.deepEqual(
      await seite.$$eval("#messreihe-diagramm .u-legend .u-series .u-label", (l) => l.map((x) => x.textContent)),
      ["Wortlänge", ...FAMILIENNAMEN],
    );
    const cli = suche("--messreihe", "3-6", "--woerter", "9", "--art", art, "--saat", saat, "--algorithmen", FAMILIE.join(","));
    assert.equal(await herunterladen("#messreihe-csv-skript"), cli, art);
    assert.deepEqual(cli.split("\n")[0].split(";").slice(2), FAMILIE.map((id) => `${id.replaceAll("-", "_")}_vergleiche`));
    // The spreadsheet file the desktop window saves: the same figures with
    // decimal commas, German headers, CR LF and a byte order mark.
    const tabelle = await herunterladen("#messreihe-csv");
    assert.ok(tabelle.startsWith("\uFEFFWortlänge;Wörter;Vergleiche lineare Suche (Mittel);"), "UTF-8 mit BOM");
    const werte = (csv, komma) =>
      csv.trim().split(/\r?\n/).slice(1).map((z) => z.split(";").map((w) => (komma ? w.replace(",", ".") : w)).map(Number));
    // Beside Rabin-Karp's character comparisons its hash comparisons, in a
    // last column of their own, as the desktop's table has them.
    const spalten = 2 + FAMILIE.length;
    assert.deepEqual(werte(tabelle.slice(1), true).map((z) => z.slice(0, spalten)), werte(cli, false));
    assert.ok(tabelle.split("\r\n")[0].endsWith(";Hash-Vergleiche Rabin-Karp (Mittel)"), "Hash-Spalte");
    assert.ok(werte(tabelle.slice(1), true).every((z) => z.length === spalten + 1 && z[spalten] > 0));
    assert.ok(tabelle.includes("\r\n"));
    // The table shows the means as the desktop window does, to 2 places.
    const ersteZeile = await seite.$$eval("#messreihe-tabelle tbody tr:first-child td", (z) => z.map((x) => x.textContent));
    assert.deepEqual(ersteZeile.slice(2, spalten), werte(cli, false)[0].slice(2).map((x) => x.toFixed(2).replace(".", ",")));
  }
  // Two of them, and none.
  await messreihe("2", "3", "5", ["boyer-moore", "sunday"]);
  assert.equal(await herunterladen("#messreihe-csv-skript"), suche("--messreihe", "2-3", "--woerter", "5", "--algorithmen", "boyer-moore,sunday"));
  for (const id of FAMILIE) await seite.setChecked(`#messreihe-algorithmus-${id}`, false);
  await seite.click("#messreihe-start");
  assert.equal(await seite.textContent("#messreihe-fehler"), "Wählen Sie mindestens einen Algorithmus.");
  await seite.setChecked("#messreihe-algorithmus-linear", true);
  await seite.setChecked("#messreihe-algorithmus-boyer-moore", true);
  await seite.click("#reiter-suche");
});

test("Abbrechen stops a long series at once, keeps its rows, and the next series runs on the same text", async () => {
  await seite.click("#reiter-messreihe");
  await seite.fill("#messreihe-von", "1");
  await seite.fill("#messreihe-bis", "1000");
  await seite.fill("#messreihe-woerter", "1000");
  await seite.click("#messreihe-start");
  await seite.waitForFunction(() => document.querySelectorAll("#messreihe-tabelle tbody tr").length >= 2);
  assert.equal(await seite.isVisible("#arbeit"), true);
  await seite.click("#messreihe-abbrechen");
  await seite.waitForFunction(() => !document.getElementById("messreihe-start").disabled);
  const zeilen = await seite.$$eval("#messreihe-tabelle tbody tr", (r) => r.length);
  assert.ok(zeilen >= 2 && zeilen < 1000, String(zeilen));
  assert.equal(await seite.isVisible("#arbeit"), false);
  assert.match(await seite.textContent("#ansage"), /abgebrochen/);
  // The fresh worker holds the text: its figures are trevalo-suche's.
  await seite.fill("#messreihe-bis", "2");
  await seite.fill("#messreihe-woerter", "5");
  await seite.click("#messreihe-start");
  await seite.waitForFunction(() => document.getElementById("ansage").textContent.startsWith("Messreihe fertig"));
  const erste = await seite.$$eval("#messreihe-tabelle tbody tr", (r) => r.map((z) => z.cells[2].textContent));
  const cli = csvZeilen(suche("--messreihe", "1-2", "--woerter", "5"));
  assert.deepEqual(erste, cli.map((z) => Number(z.linear_vergleiche).toFixed(2).replace(".", ",")));
  await seite.click("#reiter-suche");
});

test("the search works by keyboard alone", async () => {
  await seite.click("#reiter-suche");
  await seite.focus("#reiter-suche");
  // From the tabs on with Tab to the search line, then Enter.
  for (let i = 0; i < 10 && (await seite.evaluate(() => document.activeElement?.id)) !== "suchwort"; ++i) {
    await seite.keyboard.press("Tab");
  }
  assert.equal(await seite.evaluate(() => document.activeElement?.id), "suchwort");
  await seite.keyboard.press("Control+A");
  await seite.keyboard.type("265358");
  await seite.keyboard.press("Enter");
  assert.equal(await seite.textContent("#linear-stelle"), "6");
  // F3 searches on: trevalo-suche --alle's second match.
  await seite.keyboard.press("F3");
  const zweite = csvZeilen(suche("--csv", "--alle", "--algorithmus", "linear", "265358"))[1];
  assert.equal(await seite.textContent("#linear-stelle"), gruppiert(zweite.dezimalstelle));
  // Arrow keys move between the tabs.
  await seite.focus("#reiter-suche");
  await seite.keyboard.press("ArrowRight");
  assert.equal(await seite.evaluate(() => document.activeElement?.id), "reiter-schritte");
  assert.equal(await seite.isVisible("#ansicht-schritte"), true);
  await seite.click("#reiter-suche");
});

test("Geburtstag and Alle Fundstellen show trevalo-suche's places", async () => {
  await seite.click("#reiter-geburtstag");
  await seite.fill("#geburtstag-datum", "14.3.1879");
  await seite.press("#geburtstag-datum", "Enter");
  await seite.waitForFunction(() => document.querySelectorAll("#geburtstag-tabelle tbody tr").length > 0);
  const zeilen = await seite.$$eval("#geburtstag-tabelle tbody tr", (r) => r.map((z) => Array.from(z.cells, (c) => c.textContent)));
  const cli = csvZeilen(suche("--datum", "14.3.1879"));
  assert.deepEqual(
    zeilen.map((z) => [z[0], z[1], /^[\d.]+$/.test(z[2]) ? z[2].replaceAll(".", "") : ""]),
    cli.map((c) => [c.form, c.ziffern, c.dezimalstelle]),
  );
  await seite.fill("#geburtstag-datum", "31.2.2000");
  await seite.press("#geburtstag-datum", "Enter");
  await seite.waitForFunction(() => document.getElementById("geburtstag-fehler").textContent !== "");

  await seite.click("#reiter-suche");
  await seite.fill("#suchwort", "999");
  await seite.click("#reiter-fundstellen");
  await seite.click("#fundstellen-zaehlen");
  await seite.waitForFunction(() => document.getElementById("fundstellen-anzahl").textContent !== "");
  const anzahl = suche("--anzahl", "999").trim();
  assert.match(await seite.textContent("#fundstellen-anzahl"), new RegExp(`${gruppiert(anzahl)}-mal.*ersten 1\\.000`));
  const liste = await seite.$$eval("#fundstellen-tabelle tbody tr", (r) => r.map((z) => z.cells[0].textContent));
  assert.equal(liste.length, 1000);
  const erste = csvZeilen(suche("--csv", "--alle", "--algorithmus", "linear", "999"));
  assert.deepEqual(liste.slice(0, 5), erste.slice(0, 5).map((z) => gruppiert(z.dezimalstelle)));
  await seite.click("#reiter-suche");
});

test("a control switched off while focused hands the focus on in its view, never to the page", async () => {
  await fuegeEin("abcabcababcabcd");
  try {
    const fokus = () => seite.evaluate(() => document.activeElement?.id || document.activeElement?.tagName);
    // Pressed by keyboard until it switches itself off.
    const druecke = async (knopf) => {
      await seite.focus(knopf);
      if (knopf === "#schritte-abspielen") {
        await seite.keyboard.press("Enter");
        await seite.waitForFunction((k) => document.querySelector(k).disabled, knopf);
      }
      for (let i = 0; i < 100 && !(await seite.isDisabled(knopf)); ++i) await seite.keyboard.press("Enter");
    };
    // "Weitersuchen" until "nicht gefunden": the search line.
    await seite.fill("#suchwort", "abc");
    await seite.click("#suchen");
    await seite.focus("#weitersuchen");
    await druecke("#weitersuchen");
    assert.equal(await seite.textContent("#linear-stelle"), "--");
    assert.equal(await fokus(), "suchwort");
    // The step view at its end: "Von vorn"; back at its start: a step.
    await seite.fill("#suchwort", "abcabd");
    await seite.click("#reiter-schritte");
    await seite.click("#schritte-start");
    await seite.fill("#schritte-tempo", "10");
    const faelle = [
      ["#schritte-schritt", "schritte-vonvorn"],
      ["#schritte-ausrichtung", "schritte-vonvorn"],
      ["#schritte-ende", "schritte-vonvorn"],
      ["#schritte-abspielen", "schritte-vonvorn"],
      ["#schritte-zurueck", "schritte-schritt"],
    ];
    for (const [knopf, danach] of faelle) {
      if (knopf !== "#schritte-zurueck") await seite.click("#schritte-vonvorn");
      await druecke(knopf);
      assert.equal(await fokus(), danach, knopf);
    }
  } finally {
    await ladePi();
  }
});

test("each view says its own messages in its own line, cleared by its next action; one live region says each result once", async () => {
  // Nothing but #ansage is a live region (no <output>, no role=status).
  assert.deepEqual(await seite.$$eval("output, [aria-live], [role=status], [role=alert], [role=log]", (e) => e.map((x) => x.id)), ["ansage"]);
  const zeile = async (id) => ({ text: await seite.textContent(`#${id}`), sichtbar: await seite.isVisible(`#${id}`) });
  const sicht = async (id, text) => {
    assert.deepEqual(await zeile(id), { text, sichtbar: true }, id);
    assert.equal(await seite.textContent("#ansage"), text, id);
  };
  await seite.click("#reiter-suche");
  // An empty search, then letters in pi mode, then a search: said, then gone.
  await seite.fill("#suchwort", "");
  await seite.click("#suchen");
  await sicht("suche-fehler", "Bitte ein Suchwort eingeben.");
  await seite.type("#suchwort", "1a");
  await sicht("suche-fehler", "Im Pi-Modus zählen nur Ziffern.");
  await seite.click("#suchen");
  assert.equal(await seite.textContent("#suche-fehler"), "");
  // An empty "Übernehmen" is refused and the text stays pi.
  await seite.click("#einfuegen-zeigen");
  await seite.fill("#einfuegen-text", "");
  await seite.click("#einfuegen-uebernehmen");
  assert.match(await seite.textContent("#fehler"), /leer.*bisherige Text bleibt/);
  assert.equal(await seite.textContent("#textlaenge"), "Pi mit 1.000.000 Stellen");
  await seite.click("#einfuegen-zeigen");
  // Fundstellen without a word; Geburtstag with an impossible date; each
  // line only in its view, and gone after the view's next good action.
  await seite.fill("#suchwort", "");
  await seite.click("#reiter-fundstellen");
  await seite.click("#fundstellen-zaehlen");
  await sicht("fundstellen-fehler", "Kein Suchwort: Bitte in der Suche eines eingeben.");
  await seite.click("#reiter-geburtstag");
  assert.equal(await seite.isVisible("#fundstellen-fehler"), false);
  await seite.fill("#geburtstag-datum", "31.2.2000");
  await seite.press("#geburtstag-datum", "Enter");
  await seite.waitForFunction(() => document.getElementById("geburtstag-fehler").textContent !== "");
  assert.equal(await seite.isVisible("#geburtstag-fehler"), true);
  await seite.fill("#geburtstag-datum", "14.3.1879");
  await seite.press("#geburtstag-datum", "Enter");
  await seite.waitForFunction(() => document.querySelectorAll("#geburtstag-tabelle tbody tr").length > 0);
  assert.equal(await seite.textContent("#geburtstag-fehler"), "");
  await seite.click("#reiter-suche");
  await seite.fill("#suchwort", "999");
  await seite.click("#reiter-fundstellen");
  await seite.click("#fundstellen-zaehlen");
  await seite.waitForFunction(() => document.getElementById("fundstellen-anzahl").textContent !== "");
  assert.equal(await seite.textContent("#fundstellen-fehler"), "");
  assert.equal(await seite.textContent("#ansage"), await seite.textContent("#fundstellen-anzahl"));
  await seite.click("#reiter-suche");
});

test("playing the step view says only where it stops", async () => {
  await fuegeEin("abcabcababcabcd");
  try {
    await seite.fill("#suchwort", "abcabd");
    await seite.click("#reiter-schritte");
    await seite.selectOption("#schritte-verfahren", { label: "Knuth-Morris-Pratt" });
    await seite.click("#schritte-start");
    await seite.fill("#schritte-tempo", "10");
    const ansagen = () =>
      seite.evaluate(() => {
        if (window.gesagt) return void (window.gesagt = []);
        window.gesagt = [];
        new MutationObserver(() => window.gesagt.push(document.getElementById("ansage").textContent)).observe(document.getElementById("ansage"), { childList: true, characterData: true, subtree: true });
      });
    // The counter where it stopped, as said.
    const stand = async () => `Vergleiche bisher: ${(await seite.textContent("#schritte-zaehler")).match(/^Vergleiche bisher: ([\d.]+)/)[1]}.`;
    // To the end: one sentence, the end.
    await ansagen();
    await seite.click("#schritte-abspielen");
    await seite.waitForFunction(() => document.getElementById("schritte-ausrichtung").disabled);
    const gesagt = await seite.evaluate(() => window.gesagt);
    assert.equal(gesagt.length, 1);
    assert.ok(gesagt[0].includes(await stand()));
    // Stopped by hand: one sentence, where it stopped.
    await seite.click("#schritte-vonvorn");
    await seite.fill("#schritte-tempo", "1");
    await ansagen();
    await seite.click("#schritte-abspielen");
    await new Promise((r) => setTimeout(r, 1500));
    await seite.click("#schritte-abspielen");
    await new Promise((r) => setTimeout(r, 100));
    const angehalten = await seite.evaluate(() => window.gesagt);
    assert.equal(angehalten.length, 1, angehalten.join(" | "));
    assert.ok(angehalten[0].includes(await stand()), angehalten[0]);
    assert.notEqual(await stand(), "Vergleiche bisher: 20.");
  } finally {
    await ladePi();
  }
});

// Each view, for the accessibility and layout checks.
const ANSICHTEN = ["suche", "schritte", "arbeitsblatt", "messreihe", "geburtstag", "fundstellen"];

// axe-core's serious and critical findings on the page as it stands.
async function axeFunde(s) {
  if (!(await s.evaluate(() => "axe" in window))) {
    await s.addScriptTag({ path: path.resolve(HIER, "../node_modules/axe-core/axe.min.js") });
  }
  return s.evaluate(async () => {
    const r = await window.axe.run(document);
    return r.violations
      .filter((v) => v.impact === "serious" || v.impact === "critical")
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(", ")}`);
  });
}

test("axe-core finds nothing serious or critical on any view", async () => {
  for (const ansicht of ANSICHTEN) {
    await seite.click(`#reiter-${ansicht}`);
    assert.deepEqual(await axeFunde(seite), [], ansicht);
  }
  await seite.click("#reiter-suche");
});

// No horizontal scrolling, no finding of axe-core, no target under 44 px;
// `bild`: a screenshot of the whole page for looking at.
async function pruefeLayout(s, wo, bild) {
  const b = await s.evaluate(() => ({
    breite: document.documentElement.scrollWidth,
    sicht: document.documentElement.clientWidth,
    klein: Array.from(document.querySelectorAll("button, select, input:not([type=file])"))
      .filter((e) => e.offsetParent !== null)
      .map((e) => [e.id || e.textContent, e.getBoundingClientRect()])
      .filter(([, r]) => r.width < 44 || r.height < 44)
      .map(([id]) => id),
  }));
  assert.ok(b.breite <= b.sicht, `${wo}: ${b.breite} > ${b.sicht}`);
  assert.deepEqual(await axeFunde(s), [], wo);
  assert.deepEqual(b.klein, [], wo);
  if (bild) await s.screenshot({ path: path.join(BILDER, `${wo}.png`), fullPage: true });
}

test("no horizontal scrolling and 44 px targets at 1024×768, 390×844 and 200 % zoom", async () => {
  mkdirSync(BILDER, { recursive: true });
  const groessen = [
    ["tablet", { width: 1024, height: 768 }, 1],
    ["telefon", { width: 390, height: 844 }, 3],
    ["zoom200", { width: 640, height: 400 }, 2], // a 1280×800 screen at 200 %
  ];
  for (const [name, groesse, faktor] of groessen) {
    const kontext = await chromium.kontext.browser()?.newContext({ locale: "de-DE", viewport: groesse, deviceScaleFactor: faktor });
    const s = kontext ? await kontext.newPage() : await chromium.kontext.newPage();
    if (!kontext) await s.setViewportSize(groesse);
    await s.goto(dienst.url);
    await s.waitForSelector("body[data-bereit=ja]", { timeout: 20_000 });
    await s.fill("#suchwort", "999999");
    await s.click("#suchen");
    for (const ansicht of ANSICHTEN) {
      await s.click(`#reiter-${ansicht}`);
      // The search view with the table of all six open.
      if (ansicht === "suche") await s.click("#familie summary");
      if (ansicht !== "schritte") {
        await pruefeLayout(s, `${name}-${ansicht}`, ansicht === "suche");
        continue;
      }
      // The step view at its widest: the tables of these after a shift.
      for (const verfahren of ["knuth-morris-pratt", "boyer-moore-voll", "rabin-karp"]) {
        await s.selectOption("#schritte-verfahren", { index: FAMILIE.indexOf(verfahren) });
        await s.click("#schritte-start");
        await s.click("#schritte-ausrichtung");
        await s.click("#schritte-schritt");
        await pruefeLayout(s, `${name}-${ansicht}-${verfahren}`, true);
      }
    }
    await (kontext ?? s).close();
  }
});

test("the page works offline after the first visit", async () => {
  const s = await oeffne(chromium.kontext, dienst.url);
  await s.evaluate(() => navigator.serviceWorker.ready);
  // The worker controls the page once it has been reloaded.
  await s.reload();
  await s.waitForSelector("body[data-bereit=ja]");
  await chromium.kontext.setOffline(true);
  try {
    await s.reload();
    await s.waitForSelector("body[data-bereit=ja]", { timeout: 20_000 });
    await s.fill("#suchwort", "999999");
    await s.click("#suchen");
    assert.equal(await s.textContent("#linear-stelle"), "762");
  } finally {
    await chromium.kontext.setOffline(false);
    await s.close();
  }
  assert.deepEqual(seite.seitenfehler, []);
});
