// The task link in Debian's Chromium: a link opens the step view at its
// step with trevalo-suche's counts, an own text carried in it counts as the
// same text from a file, "Teilen" shows a QR code that reads back as the
// link, ?einbetten shows the view alone, a broken link is said and passed
// over, and the back button walks back through the views.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { execFileSync } from "node:child_process";
import { deflateRawSync } from "node:zlib";
import { BUILD, server, browser, oeffne, suche, csvZeilen, gruppiert } from "./umgebung.mjs";

let dienst;
let chromium;
const BILDER = path.join(BUILD, "web-test");

before(async () => {
  dienst = await server();
  chromium = await browser();
  mkdirSync(BILDER, { recursive: true });
});

after(async () => {
  await chromium?.schliesse();
  dienst?.stop();
});

const zaehlerMuster = (vergleiche) => new RegExp(`^Vergleiche bisher: ${gruppiert(vergleiche).replaceAll(".", "\\.")}(\\s|$)`);
const eigen = (text) => `eigen:${deflateRawSync(Buffer.from(text, "utf8")).toString("base64url")}`;

test("a link to a step opens the step view there, with trevalo-suche --schritte's count, and steps write it back", async () => {
  const faelle = [
    { verfahren: "sunday", wort: "999999", schritt: 12 },
    { verfahren: "linear", wort: "14159", schritt: 0 },
    { verfahren: "knuth-morris-pratt", wort: "999999", schritt: 40, start: 300 },
    { verfahren: "boyer-moore", wort: "2718", schritt: 7 },
    { verfahren: "boyer-moore-voll", wort: "999999", schritt: 100 },
    { verfahren: "rabin-karp", wort: "999999", schritt: 30, q: 3 },
  ];
  for (const f of faelle) {
    const fragment = `ansicht=schritte&wort=${f.wort}&verfahren=${f.verfahren}${f.q ? `&q=${f.q}` : ""}${f.start ? `&start=${f.start}` : ""}&schritt=${f.schritt}`;
    const seite = await oeffne(chromium.kontext, `${dienst.url}#${fragment}`);
    const zeilen = csvZeilen(suche("--schritte", "-a", f.verfahren, "--modul", String(f.q ?? 101), "--ab", String(f.start ?? 0), f.wort));
    assert.ok(zeilen.length > f.schritt, fragment);
    const erwartet = f.schritt === 0 ? 0 : zeilen[f.schritt - 1].vergleiche;
    assert.equal(await seite.getAttribute("#reiter-schritte", "aria-selected"), "true", fragment);
    assert.match(await seite.textContent("#schritte-zaehler"), zaehlerMuster(erwartet), fragment);
    assert.equal(await seite.textContent("#fehler"), "", fragment);
    await seite.waitForFunction((h) => location.hash === h, `#${fragment}`);
    // A step replaces the address's step, without a new history entry.
    const eintraege = await seite.evaluate(() => history.length);
    await seite.click("#schritte-ausrichtung");
    await seite.waitForFunction((n) => location.hash.endsWith(`&schritt=${n}`), f.schritt + 1);
    assert.match(await seite.textContent("#schritte-zaehler"), zaehlerMuster(zeilen[f.schritt].vergleiche), fragment);
    await seite.click("#schritte-zurueck");
    await seite.waitForFunction((n) => location.hash.endsWith(`&schritt=${n}`), f.schritt);
    assert.equal(await seite.evaluate(() => history.length), eintraege, fragment);
    assert.deepEqual(seite.seitenfehler, []);
    await seite.close();
  }
});

test("an own text in a link counts as the same text loaded as a file, in the search and the step view", async () => {
  const verzeichnis = mkdtempSync(path.join(tmpdir(), "trevalo-aufgabe-"));
  try {
    const text = "Über Äpfel und Bären: Der Bär übt über Ähren, über allem über Übermut. ".repeat(20);
    const wort = "über Ü";
    const datei = path.join(verzeichnis, "eigen.txt");
    writeFileSync(datei, text);
    const seite = await oeffne(chromium.kontext, `${dienst.url}#ansicht=suche&text=${eigen(text)}&wort=${encodeURIComponent(wort)}`);
    assert.equal(await seite.textContent("#dateiname"), "(Text aus dem Link)");
    const csv = csvZeilen(suche("--csv", wort, datei));
    for (const zeile of csv) {
      assert.equal(await seite.textContent(`#${zeile.algorithmus}-vergleiche`), gruppiert(zeile.vergleiche), zeile.algorithmus);
    }
    const ausLink = await seite.$$eval("#ergebnisse tbody tr", (r) => r.map((z) => z.textContent));
    // The step view at a step, on the link's text.
    const schritte = csvZeilen(suche("--schritte", "-a", "sunday", wort, datei));
    await seite.goto(`${dienst.url}#ansicht=schritte&text=${eigen(text)}&wort=${encodeURIComponent(wort)}&verfahren=sunday&schritt=5`);
    await seite.waitForSelector("body[data-bereit=ja]");
    assert.match(await seite.textContent("#schritte-zaehler"), zaehlerMuster(schritte[4].vergleiche));
    // The same text as a file gives the same rows.
    await seite.click("#reiter-suche");
    await seite.setInputFiles("#datei", datei);
    await seite.waitForFunction(() => document.getElementById("dateiname").textContent === "eigen.txt");
    await seite.click("#suchen");
    assert.deepEqual(await seite.$$eval("#ergebnisse tbody tr", (r) => r.map((z) => z.textContent)), ausLink);
    // The page writes the file's text into its link, and that link opens it again.
    await seite.waitForFunction(() => location.hash.includes("text=eigen%3A"));
    const link = await seite.evaluate(() => location.href);
    await seite.goto("about:blank");
    await seite.goto(link);
    await seite.waitForSelector("body[data-bereit=ja]");
    assert.deepEqual(await seite.$$eval("#ergebnisse tbody tr", (r) => r.map((z) => z.textContent)), ausLink);
    assert.deepEqual(seite.seitenfehler, []);
    await seite.close();
  } finally {
    rmSync(verzeichnis, { recursive: true, force: true });
  }
});

test("Teilen shows the link, a QR code that reads back as the link, filling the panel, and the embedding snippet", async () => {
  for (const [breite, hoehe] of [
    [1024, 768],
    [1920, 1080],
  ]) {
    const seite = await oeffne(chromium.kontext, `${dienst.url}#ansicht=schritte&wort=999999&verfahren=rabin-karp&q=13&schritt=17`);
    await seite.setViewportSize({ width: breite, height: hoehe });
    await seite.click("#teilen");
    const link = await seite.inputValue("#teilen-link");
    // The address, and the language it was shared in.
    assert.equal(link, `${await seite.evaluate(() => location.href)}&lang=de`);
    assert.match(link, /#ansicht=schritte&wort=999999&verfahren=rabin-karp&q=13&schritt=17&lang=de$/);
    assert.equal(
      await seite.inputValue("#teilen-einbetten"),
      `<iframe src="${link.replace("#", "?einbetten#").replaceAll("&", "&amp;")}" width="800" height="600" title="Trevalo"></iframe>`,
    );
    const qr = await seite.$("#teilen-qr").then((e) => e.boundingBox());
    const bereich = await seite.$("#teilen-bereich").then((e) => e.boundingBox());
    assert.ok(qr.width >= 0.7 * Math.min(bereich.width, bereich.height), `${breite}×${hoehe}: ${qr.width} in ${bereich.width}×${bereich.height}`);
    assert.ok(qr.y + qr.height <= hoehe && qr.x + qr.width <= breite, `${breite}×${hoehe}: QR-Code ganz zu sehen`);
    const bild = path.join(BILDER, `teilen-qr-${breite}.png`);
    await seite.locator("#teilen-qr").screenshot({ path: bild });
    await seite.locator("#teilen-bereich").screenshot({ path: path.join(BILDER, `teilen-${breite}.png`) });
    assert.equal(execFileSync("zbarimg", ["-q", "--raw", bild], { encoding: "utf8" }).trim(), link);
    // Escape closes it, and the focus goes back to "Teilen".
    await seite.keyboard.press("Escape");
    assert.equal(await seite.evaluate(() => document.activeElement.id), "teilen");
    assert.deepEqual(seite.seitenfehler, []);
    await seite.close();
  }
});

test("?einbetten shows the link's view alone, without the navigation, in 800×600", async () => {
  const seite = await chromium.kontext.newPage();
  await seite.setViewportSize({ width: 800, height: 600 });
  await seite.goto(`${dienst.url}?einbetten#ansicht=schritte&wort=14159&verfahren=sunday&schritt=1`);
  await seite.waitForSelector("body[data-bereit=ja]");
  assert.equal(await seite.isVisible("header"), false);
  assert.equal(await seite.isVisible("#reiter"), false);
  assert.equal(await seite.isVisible("#teilen"), false);
  assert.equal(await seite.isVisible("#ansicht-schritte"), true);
  assert.equal(await seite.isVisible("#ansicht-suche"), false);
  assert.match(await seite.textContent("#schritte-zaehler"), zaehlerMuster(csvZeilen(suche("--schritte", "-a", "sunday", "14159"))[0].vergleiche));
  // Nothing wider than the frame.
  assert.ok((await seite.evaluate(() => document.documentElement.scrollWidth)) <= 800);
  await seite.screenshot({ path: path.join(BILDER, "eingebettet-800x600.png") });
  await seite.close();
});

test("a broken link says what it passes over, and the page works on", async () => {
  const seite = await oeffne(chromium.kontext, `${dienst.url}#ansicht=nirgends&verfahren=quick&xyz=1&text=eigen:!!&schritt=-1&wort=%E0%A4%A&q=0&text=eigen:AAAA`);
  const fehler = await seite.textContent("#fehler");
  for (const satz of [
    "Der Wert „nirgends“ für „ansicht“ ist ungültig; er wird übergangen.",
    "Der Wert „quick“ für „verfahren“ ist ungültig; er wird übergangen.",
    "Der Link enthält einen unbekannten Teil „xyz=1“; er wird übergangen.",
    "Der Wert „eigen:!!“ für „text“ ist ungültig; er wird übergangen.",
    "Der Wert „-1“ für „schritt“ ist ungültig; er wird übergangen.",
    "Der Wert „0“ für „q“ ist ungültig; er wird übergangen.",
  ]) {
    assert.ok(fehler.includes(satz), `${satz} in ${fehler}`);
  }
  assert.match(fehler, /für „wort“ ist ungültig/);
  assert.equal(await seite.textContent("#dateiname"), "");
  await seite.fill("#suchwort", "14159");
  await seite.click("#suchen");
  const csv = csvZeilen(suche("--csv", "14159"));
  assert.equal(await seite.textContent("#linear-vergleiche"), gruppiert(csv[0].vergleiche));
  // Pi with other places than the page has: said, and the page's own pi stays.
  await seite.evaluate(() => (location.hash = "#text=pi:500&wort=1"));
  await seite.waitForFunction(() => document.getElementById("fehler").textContent.includes("500"));
  assert.equal(
    await seite.textContent("#fehler"),
    "Der Link rechnet mit Pi mit 500 Stellen; geladen ist Pi mit 1.000.000 Stellen. Wo das Wort erst dahinter steht, zählt diese Seite anders.",
  );
  assert.equal(await seite.textContent("#textlaenge"), "Pi mit 1.000.000 Stellen");
  // A packed text that unpacks far beyond 2,000 characters is passed over too.
  const riesig = `eigen:${deflateRawSync(Buffer.alloc(1 << 20, 0x61)).toString("base64url")}`;
  await seite.goto(`${dienst.url}#text=${riesig}&wort=1`);
  await seite.waitForSelector("body[data-bereit=ja]");
  assert.match(await seite.textContent("#fehler"), /„text“|Text im Link/);
  assert.deepEqual(seite.seitenfehler, []);
  await seite.close();
});

test("the back button walks back through the views", async () => {
  const seite = await oeffne(chromium.kontext, `${dienst.url}#ansicht=suche&wort=14159`);
  const gewaehlt = () => seite.$eval('#reiter [aria-selected="true"]', (r) => r.id);
  await seite.click("#reiter-schritte");
  await seite.waitForFunction(() => location.hash.startsWith("#ansicht=schritte"));
  await seite.click("#schritte-ausrichtung");
  await seite.click("#reiter-fundstellen");
  await seite.waitForFunction(() => location.hash.startsWith("#ansicht=fundstellen"));
  await seite.goBack();
  await seite.waitForFunction(() => location.hash.startsWith("#ansicht=schritte"));
  assert.equal(await gewaehlt(), "reiter-schritte");
  assert.match(await seite.textContent("#schritte-zaehler"), zaehlerMuster(csvZeilen(suche("--schritte", "-a", "linear", "14159"))[0].vergleiche));
  await seite.goBack();
  await seite.waitForFunction(() => location.hash.startsWith("#ansicht=suche"));
  assert.equal(await gewaehlt(), "reiter-suche");
  await seite.goForward();
  await seite.waitForFunction(() => location.hash.startsWith("#ansicht=schritte"));
  assert.equal(await gewaehlt(), "reiter-schritte");
  assert.deepEqual(seite.seitenfehler, []);
  await seite.close();
});

test("Vorhersagen: for each algorithm the view stops before each shift (Rabin-Karp also before each hash comparison), a wrong answer is marked wrong and the right one right, as trevalo-suche --schritte goes", async () => {
  const wort = "999999";
  for (const id of ["linear", "boyer-moore", "knuth-morris-pratt", "boyer-moore-voll", "sunday", "rabin-karp"]) {
    const seite = await oeffne(chromium.kontext, `${dienst.url}#ansicht=schritte&wort=${wort}&verfahren=${id}`);
    const zeilen = csvZeilen(suche("--schritte", "-a", id, wort));
    // Keyboard only: the switch, then "Nächste Ausrichtung" goes on to the question.
    await seite.focus("#vorhersage");
    await seite.keyboard.press("Space");
    assert.equal(await seite.isVisible("#vorhersage-bereich"), true, id);
    const ansagen = [];
    await seite.exposeFunction("merkeAnsage", (t) => ansagen.push(t));
    await seite.evaluate(() => new MutationObserver(() => window.merkeAnsage(document.getElementById("ansage").textContent)).observe(document.getElementById("ansage"), { childList: true, characterData: true, subtree: true }));
    let ausrichtung = 0; // index of the alignment asked about in --schritte's rows
    let erwartet = 0; // answers counted right
    for (let k = 0; k < 4; ++k) {
      const fall = `${id} Frage ${k + 1}`;
      if (k > 0 || (await seite.textContent("#vorhersage-frage")) === "") {
        await seite.focus("#schritte-ausrichtung");
        await seite.keyboard.press("Enter");
      }
      const frage = await seite.textContent("#vorhersage-frage");
      assert.notEqual(frage, "", fall);
      assert.equal(await seite.isDisabled("#schritte-ausrichtung"), true, fall);
      assert.equal(await seite.evaluate(() => document.activeElement.id), "vorhersage-antwort", fall);
      const hash = /Hash/.test(frage);
      const zeile = zeilen[ausrichtung];
      // Before the hash comparison nothing of the alignment is compared yet;
      // before the shift all of it is.
      const bisher = hash ? (ausrichtung === 0 ? 0 : zeilen[ausrichtung - 1].vergleiche) : zeile.vergleiche;
      assert.match(await seite.textContent("#schritte-zaehler"), zaehlerMuster(bisher), fall);
      // Knuth-Morris-Pratt asks for j, which --schritte does not list.
      let richtig = hash ? (Number(zeile.verglichen) > 0 ? "ja" : "nein") : id === "knuth-morris-pratt" ? null : zeile.verschiebung;
      if (k === 0 || richtig === null) {
        await seite.fill("#vorhersage-antwort", hash ? (richtig === "ja" ? "nein" : "ja") : "987654");
        ansagen.length = 0;
        await seite.keyboard.press("Enter");
        assert.equal(await seite.getAttribute("#vorhersage-ergebnis", "data-richtig"), "nein", fall);
        await seite.waitForFunction(() => document.getElementById("ansage").textContent !== "");
        assert.equal(ansagen.filter((t) => t !== "").length, 1, fall);
        const gesagt = (await seite.textContent("#vorhersage-ergebnis")).match(/richtig ist (\S+)/)?.[1];
        if (richtig === null) richtig = gesagt;
        else assert.equal(gesagt, richtig, fall);
      } else {
        ++erwartet;
      }
      await seite.fill("#vorhersage-antwort", richtig);
      await seite.click("#vorhersage-pruefen");
      assert.equal(await seite.getAttribute("#vorhersage-ergebnis", "data-richtig"), "ja", fall);
      assert.equal(await seite.isDisabled("#schritte-ausrichtung"), false, fall);
      if (!hash) ++ausrichtung;
    }
    // Only the first answer to each question counts.
    assert.equal(await seite.textContent("#vorhersage-stand"), `${erwartet} von 4 richtig`, id);
    await seite.click("#vorhersage-zuruecksetzen");
    assert.notEqual(await seite.textContent("#vorhersage-stand"), `${erwartet} von 4 richtig`, id);
    assert.deepEqual(seite.seitenfehler, []);
    await seite.close();
  }
});
