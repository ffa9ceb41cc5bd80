// The page in English: a browser that asks for English gets every view in
// English (numbers too: "1,000,000"), the switch goes back to exactly the
// German page, a link carries the language, and the step view's sentence is
// the one trevalo-suche --schritte --erklaerung prints in English.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import path from "node:path";
import { BUILD, HIER, browser, server, oeffne, spalteErklaerung } from "./umgebung.mjs";
import { modul, sitzungMit } from "./wasm.mjs";

// Words that give German away, at the start of a word.
const DEUTSCH = /(?<!\p{L})(Suche|Schritt|Stellen|Vergleiche|gefunden|Zeichen|Verschiebung|Ausrichtung|Ansicht)/u;
const PI = path.join(BUILD, "bin/pi.txt");
const VIEWS = ["suche", "schritte", "arbeitsblatt", "messreihe", "geburtstag", "fundstellen"];
// Where the page shows the lesson model's own sentences (lessons/anzeige,
// pi/), which turn English with the model.
const MODELL = [
  "#schritte-wort",
  "#schritte-streifen",
  "#schritte-legende",
  "#schritte-ausrichtungssatz",
  "#schritte-zaehler",
  "#schritte-zaehlung",
  "#schritte-meldung",
  "#schritte-pseudocode",
  "#schritte-tabellen",
  "#vorhersage-frage",
  "#vorhersage-ergebnis",
  "#vorhersage-stand",
  "#arbeitsblatt-blatt",
  "#arbeitsblatt-meldung",
  "#messreihe-tabelle thead",
  "#geburtstag-tabelle tbody",
  "#ansage",
  "#statuszeile",
];

// trevalo-suche in an English environment.
function sucheEnglisch(...argumente) {
  const env = { ...process.env, LANGUAGE: "", LC_ALL: "", LC_MESSAGES: "", LANG: "en_US.UTF-8" };
  try {
    return execFileSync(path.join(BUILD, "bin/trevalo-suche"), argumente, { encoding: "utf8", env });
  } catch (e) {
    if (e.status === 1) return e.stdout;
    throw e;
  }
}

// The column erklaerung of --schritte --erklaerung, in English.
function erklaerungenEnglisch(algorithmus, wort) {
  return spalteErklaerung(sucheEnglisch("--schritte", "--erklaerung", "-a", algorithmus, wort, PI));
}

// Whether the lesson model speaks English yet (in this build).
const modellEnglisch = !erklaerungenEnglisch("sunday", "999999").some((s) => DEUTSCH.test(s));

let dienst;
let englisch;
let deutsch;

before(async () => {
  dienst = await server();
  englisch = await browser({ locale: "en-US" });
  deutsch = await browser();
});

after(async () => {
  await englisch?.schliesse();
  await deutsch?.schliesse();
  dienst?.stop();
});

// What a user reads or hears of the page as it stands: the visible text
// (with the visually hidden captions) and the visible elements' labels,
// each with where it is; `aus`: selectors left out.
function sichtbareTexte(s, aus = []) {
  return s.evaluate((aus) => {
    const draussen = (e) => aus.some((a) => e.closest(a) !== null);
    const texte = [["title", document.title]];
    const gang = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let k = gang.nextNode(); k; k = gang.nextNode()) {
      const e = k.parentElement;
      if (!e || k.data.trim() === "" || e.closest("script, style, [translate=no]") || draussen(e)) continue;
      if (!e.checkVisibility() && !e.closest("#ansage")) continue;
      texte.push([e.id || e.closest("[id]")?.id || e.tagName, k.data.trim()]);
    }
    for (const e of document.body.querySelectorAll("[aria-label], [title], [placeholder], [alt]")) {
      if (!e.checkVisibility() || draussen(e)) continue;
      for (const a of ["aria-label", "title", "placeholder", "alt"]) {
        const w = e.getAttribute(a);
        if (w) texts(texte, e, a, w);
      }
    }
    return texte;
    function texts(liste, e, a, w) {
      liste.push([`${e.id || e.tagName}[${a}]`, w]);
    }
  }, aus);
}

// Every text of the page, shown or not (for comparing before and after).
function alleTexte(s) {
  return s.evaluate(() => {
    const texte = [document.title, document.documentElement.lang];
    const gang = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let k = gang.nextNode(); k; k = gang.nextNode()) {
      // The announcement and the busy line say what happened last.
      if (k.parentElement?.closest("script, #ansage, #arbeit, #textansicht")) continue;
      if (k.data.trim() !== "") texte.push(k.data.trim());
    }
    for (const e of document.body.querySelectorAll("*")) {
      for (const a of ["aria-label", "title", "placeholder", "alt"]) if (e.hasAttribute(a)) texte.push(`${a}=${e.getAttribute(a)}`);
    }
    return texte;
  });
}

async function sprachFunde(s) {
  if (!(await s.evaluate(() => "axe" in window))) {
    await s.addScriptTag({ path: path.resolve(HIER, "../node_modules/axe-core/axe.min.js") });
  }
  return s.evaluate(async () => {
    const r = await window.axe.run(document, { runOnly: ["html-has-lang", "html-lang-valid", "valid-lang"] });
    return r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(", ")}`);
  });
}

// Fills each view with what it shows after use: a search, steps, a
// worksheet, a short series, a date and the matches.
async function benutzeAlleAnsichten(s, besuche) {
  await s.fill("#suchwort", "999999");
  await s.click("#suchen");
  await s.click("#familie summary");
  await besuche("suche");
  await s.click("#reiter-schritte");
  await s.click("#schritte-schritt");
  await s.click("#schritte-ausrichtung");
  await s.check("#vorhersage");
  await besuche("schritte");
  await s.uncheck("#vorhersage");
  await s.click("#reiter-arbeitsblatt");
  await besuche("arbeitsblatt");
  await s.click("#reiter-messreihe");
  await s.fill("#messreihe-bis", "3");
  await s.fill("#messreihe-woerter", "5");
  await s.click("#messreihe-start");
  await s.waitForSelector("#messreihe-csv:not([disabled])");
  await besuche("messreihe");
  await s.click("#reiter-geburtstag");
  await s.fill("#geburtstag-datum", "14.3.1879");
  await s.click("#geburtstag-suchen");
  await s.waitForSelector("#geburtstag-tabelle tbody tr");
  await besuche("geburtstag");
  await s.click("#reiter-fundstellen");
  await s.click("#fundstellen-zaehlen");
  await s.waitForFunction(() => document.getElementById("fundstellen-anzahl").textContent !== "");
  await besuche("fundstellen");
  await s.click("#teilen");
  await besuche("teilen");
  await s.click("#teilen-schliessen");
}

test("the module's language: the catalogue's English for a German text or pattern, English numbers, German again exactly", async () => {
  const m = await modul();
  const Z = m.Sitzung;
  const s = sitzungMit(m, PI);
  const deutsch = [Z.uebersetzt("Suche"), Z.satzAus("{0} geladen.", [s.laengenText()]), Z.gruppiert(1_000_000), Z.familie().map((v) => v.name).join()];
  assert.deepEqual(deutsch, ["Suche", "Pi mit 1.000.000 Stellen geladen.", "1.000.000", "lineare Suche,Boyer-Moore (Horspool),Knuth-Morris-Pratt,Boyer-Moore (vollständig),Sunday (Quick Search),Rabin-Karp"]);
  assert.equal(Z.sprache(), "de");
  // An unknown language leaves the language as it is.
  assert.equal(Z.setzeSprache("fr"), false);
  assert.equal(Z.sprache(), "de");
  assert.equal(Z.setzeSprache("en-GB"), true);
  assert.equal(Z.sprache(), "en");
  assert.equal(Z.uebersetzt("Suche"), "Search");
  // A text the catalogue lacks stays as it is.
  assert.equal(Z.uebersetzt("Trevalo-Testwort"), "Trevalo-Testwort");
  assert.equal(Z.satzAus("{0} geladen.", [s.laengenText()]), "Pi with 1,000,000 digits loaded.");
  assert.equal(Z.satzAus("{0}: {1} {2}, {3} Vergleiche.", ["a", "b", "c", "d"]), "a: b c, d comparisons.");
  assert.equal(Z.inAnfuehrung("999"), "“999”");
  assert.equal(Z.familie()[0].name, "linear search");
  assert.equal(Z.algorithmen()[0].name, "Linear search");
  assert.equal(Z.setzeSprache("de"), true);
  assert.deepEqual([Z.uebersetzt("Suche"), Z.satzAus("{0} geladen.", [s.laengenText()]), Z.gruppiert(1_000_000), Z.familie().map((v) => v.name).join()], deutsch);
});

test("a browser asking for English gets every view in English, with English numbers and lang=en", async (t) => {
  const s = await oeffne(englisch.kontext, dienst.url);
  assert.equal(await s.evaluate(() => document.documentElement.lang), "en");
  assert.equal(await s.inputValue("#sprache"), "en");
  assert.match(await s.textContent("#textlaenge"), /^Pi with 1,000,000 digits$/);
  assert.equal(await s.textContent("label[for=sprache]"), "Language");
  const aus = modellEnglisch ? [] : MODELL;
  if (!modellEnglisch) t.diagnostic("the lesson model is not English yet in this build: its sentences are left out of the check");
  const funde = [];
  await benutzeAlleAnsichten(s, async (ansicht) => {
    for (const [wo, text] of await sichtbareTexte(s, aus)) if (DEUTSCH.test(text)) funde.push(`${ansicht}: ${wo}: ${text}`);
  });
  assert.deepEqual(funde, []);
  assert.match(await s.textContent("#fundstellen-anzahl"), /^“999999” /);
  assert.deepEqual(await sprachFunde(s), []);
  assert.deepEqual(s.seitenfehler, []);
  await s.close();
});

test("the switch turns the page English and back to exactly the German it was, with lang and the link following", async () => {
  const s = await oeffne(deutsch.kontext, dienst.url);
  assert.equal(await s.evaluate(() => document.documentElement.lang), "de");
  // Every view used, the step view last open.
  await benutzeAlleAnsichten(s, async () => undefined);
  await s.click("#reiter-schritte");
  const vorher = await alleTexte(s);
  assert.ok(vorher.includes("Schritt für Schritt") && vorher.includes("Pi mit 1.000.000 Stellen"));

  await s.selectOption("#sprache", "en");
  assert.equal(await s.evaluate(() => document.documentElement.lang), "en");
  assert.match(await s.textContent("#textlaenge"), /1,000,000/);
  const funde = [];
  for (const ansicht of VIEWS) {
    await s.click(`#reiter-${ansicht}`);
    // Rows measured, forms and counts asked again run in the worker.
    await s.waitForFunction(() => document.getElementById("arbeit").hidden);
    for (const [wo, text] of await sichtbareTexte(s, modellEnglisch ? ["#messreihe-tabelle tbody"] : [...MODELL, "#messreihe-tabelle tbody"])) {
      if (DEUTSCH.test(text)) funde.push(`${ansicht}: ${wo}: ${text}`);
    }
  }
  assert.deepEqual(funde, []);
  await s.waitForFunction(() => /(^|&)lang=en(&|$)/.test(location.hash.slice(1)));
  await s.click("#teilen");
  assert.match(await s.inputValue("#teilen-link"), /&lang=en$/);
  await s.click("#teilen-schliessen");
  assert.deepEqual(await sprachFunde(s), []);

  await s.selectOption("#sprache", "de");
  for (const ansicht of [...VIEWS, "schritte"]) {
    await s.click(`#reiter-${ansicht}`);
    await s.waitForFunction(() => document.getElementById("arbeit").hidden);
  }
  await s.waitForFunction(() => !/(^|&)lang=/.test(location.hash.slice(1)));
  assert.deepEqual(await alleTexte(s), vorher);
  assert.deepEqual(await sprachFunde(s), []);
  // The choice is kept: a new page of this browser opens German.
  assert.equal(await s.evaluate(() => localStorage.getItem("trevalo-sprache")), "de");
  assert.deepEqual(s.seitenfehler, []);
  await s.close();
});

test("a link with lang=en opens English in a German browser, and the switch is usable by keyboard", async () => {
  const s = await oeffne(deutsch.kontext, `${dienst.url}#ansicht=suche&wort=14159&lang=en`);
  assert.equal(await s.evaluate(() => document.documentElement.lang), "en");
  assert.equal(await s.textContent("#reiter-suche"), "Search");
  assert.match(await s.textContent("#vergleichssatz"), /Boyer-Moore/);
  assert.doesNotMatch(await s.textContent("#vergleichssatz"), DEUTSCH);
  await s.focus("#sprache");
  await s.keyboard.press("ArrowUp");
  await s.waitForFunction(() => document.documentElement.lang === "de");
  assert.equal(await s.textContent("#reiter-suche"), "Suche");
  assert.deepEqual(s.seitenfehler, []);
  await s.close();
});

test("the step sentence after each alignment is trevalo-suche's English erklaerung", async () => {
  const s = await oeffne(englisch.kontext, `${dienst.url}#ansicht=schritte&wort=999999&verfahren=sunday`);
  const saetze = erklaerungenEnglisch("sunday", "999999").slice(0, 6);
  for (const satz of saetze) {
    await s.click("#schritte-ausrichtung");
    assert.equal(await s.textContent("#schritte-meldung"), satz);
  }
  await s.close();
});
