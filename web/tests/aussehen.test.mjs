// How the page looks: at a phone's 375×667 every table fits the width in each
// view after a search, in the dark the page is dark and its marks still
// read, in forced colours the step signs stay text, and every view prints
// on A4 without the navigation and without a row cut at the edge.
// Screenshots (phone, tablet, laptop; light and dark) and the printed PDFs
// land in build/web-test/aussehen/ for looking at.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { BUILD, server, browser } from "./umgebung.mjs";

const BILDER = path.join(BUILD, "web-test", "aussehen");
const ANSICHTEN = ["suche", "schritte", "arbeitsblatt", "messreihe", "geburtstag", "fundstellen"];
let dienst;
let chromium;

before(async () => {
  mkdirSync(BILDER, { recursive: true });
  dienst = await server();
  chromium = await browser();
});

after(async () => {
  await chromium?.schliesse();
  dienst?.stop();
});

// A fresh page with `optionen` (viewport, colorScheme, forcedColors …), a
// search for 999999 done and every view filled: all six, a step after a
// shift, a worksheet, a short series, a birthday, all occurrences.
async function gefuellteSeite(optionen) {
  const kontext = await chromium.kontext.browser().newContext({ locale: "de-DE", ...optionen });
  const s = await kontext.newPage();
  await s.goto(dienst.url);
  await s.waitForSelector("body[data-bereit=ja]", { timeout: 20_000 });
  await s.fill("#suchwort", "999999");
  await s.click("#suchen");
  await s.click("#familie summary");
  await s.click("#reiter-schritte");
  await s.selectOption("#schritte-verfahren", { index: 3 }); // the full Boyer-Moore: the most tables
  await s.click("#schritte-start");
  await s.click("#schritte-ausrichtung");
  await s.click("#schritte-schritt");
  await s.click("#schritte-arbeitsblatt");
  await s.click("#reiter-messreihe");
  await s.fill("#messreihe-bis", "4");
  await s.fill("#messreihe-woerter", "5");
  await s.click("#messreihe-start");
  await s.waitForFunction(() => !document.getElementById("messreihe-csv").disabled);
  await s.click("#reiter-geburtstag");
  await s.fill("#geburtstag-datum", "14.3.1879");
  await s.click("#geburtstag-formular button[type=submit]");
  await s.waitForSelector("#geburtstag-tabelle tbody tr");
  await s.click("#reiter-fundstellen");
  await s.click("#fundstellen-zaehlen");
  await s.waitForSelector("#fundstellen-tabelle tbody tr");
  return { s, schliesse: () => kontext.close() };
}

// Cells right of the viewport, the page's own width and buttons under 44 px
// in the view as it stands.
function vermessung(s) {
  return s.evaluate(() => {
    const breite = document.documentElement.clientWidth;
    const sichtbar = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
    return {
      breite,
      seitenbreite: document.documentElement.scrollWidth,
      zellen: Array.from(document.querySelectorAll("main td, main th"))
        .filter(sichtbar)
        .filter((z) => z.getBoundingClientRect().right > breite + 0.5)
        .slice(0, 5)
        .map((z) => `${z.closest("table")?.id || z.closest("table")?.className}: ${z.textContent} (${Math.round(z.getBoundingClientRect().right)})`),
      zellenAnzahl: Array.from(document.querySelectorAll("main td")).filter(sichtbar).length,
      klein: Array.from(document.querySelectorAll("button"))
        .filter((b) => b.offsetParent !== null && b.getBoundingClientRect().height < 44)
        .map((b) => b.id || b.textContent),
    };
  });
}

test("at 375×667 every view's tables fit the width, buttons stay 44 px high", async () => {
  const { s, schliesse } = await gefuellteSeite({ viewport: { width: 375, height: 667 }, deviceScaleFactor: 2 });
  for (const ansicht of ANSICHTEN) {
    await s.click(`#reiter-${ansicht}`);
    const m = await vermessung(s);
    assert.ok(m.zellenAnzahl > 0, `${ansicht}: no table shown`);
    assert.deepEqual(m.zellen, [], ansicht);
    assert.ok(m.seitenbreite <= m.breite, `${ansicht}: page ${m.seitenbreite} px wide in ${m.breite}`);
    assert.deepEqual(m.klein, [], ansicht);
  }
  await schliesse();
});

// Relative luminance of a CSS rgb() colour.
const helligkeit = (farbe) => {
  const [r, g, b] = farbe.match(/[\d.]+/g).slice(0, 3).map((x) => {
    const c = Number(x) / 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
const kontrast = (a, b) => {
  const [x, y] = [helligkeit(a), helligkeit(b)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
};

// The colour and the background (the nearest one painted) of each element
// matching `auswahl`, with its text.
function farben(s, auswahl) {
  return s.$$eval(auswahl, (es) =>
    es.map((e) => {
      let grund = "rgba(0, 0, 0, 0)";
      for (let x = e; x && /rgba\(.*, 0\)|transparent/.test(grund); x = x.parentElement) grund = getComputedStyle(x).backgroundColor;
      if (/rgba\(.*, 0\)/.test(grund)) grund = "rgb(255, 255, 255)";
      return { text: e.textContent, farbe: getComputedStyle(e).color, grund };
    }),
  );
}

test("dark mode: a dark page, and the match, the signs and the worksheet still read", async () => {
  const { s, schliesse } = await gefuellteSeite({ viewport: { width: 1024, height: 768 }, colorScheme: "dark" });
  await s.click("#reiter-suche");
  const seite = await farben(s, "body");
  assert.ok(helligkeit(seite[0].grund) < 0.05, `page background ${seite[0].grund}`);
  for (const [ansicht, auswahl] of [
    ["suche", "#textansicht mark"],
    ["suche", "#ergebnisse tbody td"],
    ["schritte", "#schritte-streifen .zeichenzeile .marke"],
    ["schritte", "#schritte-streifen .wortzeile span[style*=background]"],
    ["schritte", "#schritte-pseudocode li.jetzt"],
    ["arbeitsblatt", ".blatt-seite td"],
    ["fundstellen", "#fundstellen-tabelle td"],
  ]) {
    await s.click(`#reiter-${ansicht}`);
    const f = (await farben(s, auswahl)).filter((x) => x.text.trim() !== "");
    assert.ok(f.length > 0, auswahl);
    for (const x of f) assert.ok(kontrast(x.farbe, x.grund) >= 3, `${auswahl} „${x.text}“: ${x.farbe} on ${x.grund}`);
  }
  for (const [groesse, breite, hoehe] of [["telefon", 375, 667], ["tablet", 768, 1024], ["laptop", 1366, 768]]) {
    await s.setViewportSize({ width: breite, height: hoehe });
    for (const ansicht of ["suche", "schritte"]) {
      await s.click(`#reiter-${ansicht}`);
      await s.screenshot({ path: path.join(BILDER, `${groesse}-dunkel-${ansicht}.png`), fullPage: true });
    }
  }
  await schliesse();
});

test("light screenshots at phone, tablet and laptop size", async () => {
  const { s, schliesse } = await gefuellteSeite({ viewport: { width: 1366, height: 768 } });
  for (const [groesse, breite, hoehe] of [["telefon", 375, 667], ["tablet", 768, 1024], ["laptop", 1366, 768]]) {
    await s.setViewportSize({ width: breite, height: hoehe });
    for (const ansicht of ANSICHTEN) {
      await s.click(`#reiter-${ansicht}`);
      await s.screenshot({ path: path.join(BILDER, `${groesse}-hell-${ansicht}.png`), fullPage: true });
    }
  }
  await schliesse();
});

test("forced colours: the step signs ✓ ✗ stay text in the system's colours, the match stays marked", async () => {
  const { s, schliesse } = await gefuellteSeite({ viewport: { width: 1024, height: 768 }, forcedColors: "active" });
  assert.equal(await s.evaluate(() => matchMedia("(forced-colors: active)").matches), true);
  await s.click("#reiter-schritte");
  const zeichen = async () => (await farben(s, "#schritte-streifen .zeichenzeile .marke")).filter((x) => x.text !== "");
  const vorher = await zeichen(); // the first comparison after a shift: a mismatch
  await s.click("#schritte-ende"); // the match: six equal
  const nachher = await zeichen();
  assert.deepEqual([vorher.map((x) => x.text), nachher.map((x) => x.text)], [["✗"], Array(6).fill("✓")]);
  for (const x of [...vorher, ...nachher]) assert.ok(kontrast(x.farbe, x.grund) >= 4.5, `${x.text}: ${x.farbe} on ${x.grund}`);
  await s.click("#reiter-suche");
  const [mark] = await farben(s, "#textansicht mark");
  assert.equal(mark.text, "999999");
  const text = await s.$eval("#textansicht", (e) => getComputedStyle(e).backgroundColor);
  assert.notEqual(mark.grund, text, "the match has a background of its own");
  assert.ok(kontrast(mark.farbe, mark.grund) >= 4.5);
  await s.screenshot({ path: path.join(BILDER, "kontrast-suche.png") });
  await schliesse();
});

test("every view prints on A4: no navigation, no cell or text row beyond the paper", async () => {
  const { s, schliesse } = await gefuellteSeite({ viewport: { width: 1024, height: 768 } });
  // Printed as a reader prints the page in front of them.
  const texte = {};
  for (const ansicht of ANSICHTEN) {
    await s.click(`#reiter-${ansicht}`);
    const pdf = path.join(BILDER, `druck-${ansicht}.pdf`);
    await s.pdf({ path: pdf, format: "A4", preferCSSPageSize: true });
    texte[ansicht] = execFileSync("pdftotext", ["-layout", pdf, "-"], { encoding: "utf8" });
    assert.doesNotMatch(texte[ansicht], /Schritt für Schritt\s+Arbeitsblatt\s+Messreihe/, `${ansicht}: the navigation printed`);
  }
  execFileSync("pdftoppm", ["-png", "-r", "60", "-f", "1", "-l", "1", path.join(BILDER, "druck-suche.pdf"), path.join(BILDER, "druck-suche")]);
  assert.match(texte.suche, /Dezimalstelle 762/);
  assert.match(texte.fundstellen, /762/);
  assert.match(texte.geburtstag, /14031879/);
  // The layout with print's rules at A4's width within its margins of
  // 12 mm (186 mm at 96 px per inch): nothing reaches past the paper.
  const papier = Math.floor((186 / 25.4) * 96);
  await s.setViewportSize({ width: papier, height: 1000 });
  await s.emulateMedia({ media: "print" });
  for (const ansicht of ANSICHTEN) {
    await s.evaluate((a) => document.getElementById(`reiter-${a}`).click(), ansicht);
    const draussen = await s.evaluate((breite) => {
      const teile = Array.from(document.querySelectorAll("main td, main th, #textansicht .zeilen div, main p, main li"));
      return teile
        .filter((e) => e.getClientRects().length > 0 && e.getBoundingClientRect().right > breite + 0.5)
        .slice(0, 5)
        .map((e) => `${e.tagName} ${e.textContent.slice(0, 30)} (${Math.round(e.getBoundingClientRect().right)})`);
    }, papier);
    // The worksheet has pages of its own, landscape where they are wide.
    if (ansicht !== "arbeitsblatt") assert.deepEqual(draussen, [], ansicht);
    assert.equal(await s.isVisible("#reiter"), false, ansicht);
  }
  await schliesse();
});
