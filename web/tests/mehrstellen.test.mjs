// "Mehr Stellen laden": a copy of the built page with 10^7 places of pi
// written beside it by web/stellen.mjs (TREVALO_STELLEN=100000000 checks
// the 10^8 that ./run --web offers: 569540 at decimal place 14.118.307).
// After the download every view works on them as trevalo-suche does on the
// same digits; they are checked against their digest, can be cancelled,
// stay for use without a network and can be removed; a device without the
// memory for them keeps its text.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { BUILD, ROOT, SEITE, server, browser, suche, csvZeilen, gruppiert } from "./umgebung.mjs";

const STELLEN = Number(process.env.TREVALO_STELLEN ?? 10_000_000);
const LAGER = path.join(BUILD, "web-stellen"); // pigen's text, kept for the next run
const TEXT = path.join(LAGER, `pi-${STELLEN}.txt`);
const MILLIONEN = `${STELLEN / 1e6} Millionen`;
let ordner;
let datei;
let dienst;
let chromium;

before(async () => {
  ordner = mkdtempSync(path.join(tmpdir(), "trevalo-stellen-"));
  cpSync(SEITE, ordner, { recursive: true });
  execFileSync("node", [path.join(ROOT, "web/stellen.mjs"), path.join(BUILD, "bin/pigen"), String(STELLEN), ordner, LAGER]);
  datei = path.join(ordner, JSON.parse(readFileSync(path.join(ordner, "mehrstellen.json"), "utf8")).datei);
  dienst = await server(ordner);
  chromium = await browser();
});

after(async () => {
  await chromium?.schliesse();
  dienst?.stop();
  rmSync(ordner, { recursive: true, force: true });
});

async function neueSeite(kontext = chromium.kontext) {
  const s = await kontext.newPage();
  await s.goto(dienst.url);
  await s.waitForSelector("body[data-bereit=ja]", { timeout: 20_000 });
  await s.waitForSelector("#mehr-stellen", { state: "visible" });
  return s;
}

async function ladeStellen(s) {
  await s.click("#mehr-stellen");
  await s.waitForFunction((t) => document.getElementById("textlaenge").textContent === t, `Pi mit ${gruppiert(STELLEN)} Stellen`, {
    timeout: 60_000,
  });
}

test("a file whose digest differs is refused and pi's 10^6 places stay", async () => {
  const echt = readFileSync(datei);
  const falsch = Buffer.from(echt);
  falsch[falsch.length >> 1] ^= 0x11;
  writeFileSync(datei, falsch);
  const s = await neueSeite();
  try {
    assert.equal(await s.textContent("#mehr-stellen"), `Mehr Stellen laden (${MILLIONEN}, ${(echt.length / 1e6).toLocaleString("de-DE", { maximumFractionDigits: echt.length < 1e7 ? 1 : 0 })} MB)`);
    await s.click("#mehr-stellen");
    await s.waitForFunction(() => document.getElementById("fehler").textContent !== "", null, { timeout: 60_000 });
    assert.match(await s.textContent("#fehler"), /beschädigt.*Pi mit 1\.000\.000 Stellen bleibt/);
    assert.equal(await s.textContent("#textlaenge"), "Pi mit 1.000.000 Stellen");
    assert.equal(await s.isVisible("#mehrstellen-entfernen"), false, "nothing was kept");
  } finally {
    writeFileSync(datei, echt);
    await s.close();
  }
});

test("Abbrechen stops the download and keeps the text", async () => {
  // Without the service worker, whose own fetch the page's slow network
  // would not slow down.
  const kontext = await chromium.kontext.browser().newContext({ locale: "de-DE", serviceWorkers: "block" });
  const s = await neueSeite(kontext);
  const cdp = await kontext.newCDPSession(s);
  await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: 1_000_000, uploadThroughput: 1_000_000 });
  try {
    await s.click("#mehr-stellen");
    await s.waitForFunction(() => document.getElementById("mehrstellen-fortschritt").value > 0);
    assert.equal(await s.isDisabled("#mehr-stellen"), true);
    await s.click("#mehrstellen-abbrechen");
    await s.waitForFunction(() => !document.getElementById("mehr-stellen").disabled);
    assert.equal(await s.textContent("#textlaenge"), "Pi mit 1.000.000 Stellen");
    assert.equal(await s.textContent("#ansage"), "Laden abgebrochen; Pi mit 1.000.000 Stellen bleibt.");
    assert.equal(await s.isVisible("#mehrstellen-fortschritt"), false);
  } finally {
    await kontext.close();
  }
});

test("the whole page works on the loaded digits as trevalo-suche does", async () => {
  const s = await neueSeite();
  await ladeStellen(s);
  const woerter = STELLEN >= 1e8 ? ["569540", "12345678", "31415926535"] : ["569540", "12345678", "1234567", "31415926535"];
  for (const wort of woerter) {
    await s.fill("#suchwort", wort);
    await s.click("#suchen");
    const z = csvZeilen(suche("--csv", wort, TEXT));
    for (const id of ["linear", "boyer-moore"]) {
      const cli = z.find((x) => x.algorithmus === id);
      const stelle = Number(cli.position) < 0 ? "--" : gruppiert(cli.dezimalstelle);
      assert.deepEqual([await s.textContent(`#${id}-stelle`), await s.textContent(`#${id}-vergleiche`)], [stelle, gruppiert(cli.vergleiche)], `${wort} ${id}`);
    }
    if (wort === "569540" && STELLEN >= 1e8) assert.equal(await s.textContent("#linear-stelle"), "14.118.307");
  }
  assert.match(await s.textContent("#statuszeile"), new RegExp(`in ${gruppiert(STELLEN)} Stellen`));

  // Steps: the word's first place beyond the first million, reached at once.
  await s.fill("#suchwort", "1234567");
  await s.click("#suchen");
  await s.click("#weitersuchen");
  const zweite = csvZeilen(suche("--csv", "--alle", "-a", "linear", "1234567", TEXT))[1];
  await s.click("#reiter-schritte");
  await s.click("#schritte-start");
  assert.match(await s.textContent("#schritte-wort"), new RegExp(`ab Dezimalstelle ${gruppiert(Number(zweite.start) - 1)}`));

  // Geburtstag: every form as trevalo-suche finds it in these digits.
  await s.click("#reiter-geburtstag");
  await s.fill("#geburtstag-datum", "14.3.1879");
  await s.press("#geburtstag-datum", "Enter");
  await s.waitForSelector("#geburtstag-tabelle tbody tr");
  const formen = await s.$$eval("#geburtstag-tabelle tbody tr", (r) => r.map((z) => Array.from(z.cells, (c) => c.textContent)));
  const cli = csvZeilen(suche("--datum", "14.3.1879", TEXT));
  assert.deepEqual(
    formen.map((z) => [z[0], z[1], /^[\d.]+$/.test(z[2]) ? z[2].replaceAll(".", "") : ""]),
    cli.map((c) => [c.form, c.ziffern, c.dezimalstelle]),
  );

  // Alle Fundstellen: the count over all the digits.
  await s.click("#reiter-suche");
  await s.fill("#suchwort", "123456");
  await s.click("#reiter-fundstellen");
  await s.click("#fundstellen-zaehlen");
  await s.waitForSelector("#fundstellen-tabelle tbody tr");
  const anzahl = suche("--anzahl", "123456", TEXT).trim();
  assert.match(await s.textContent("#fundstellen-anzahl"), new RegExp(`${gruppiert(anzahl)}-mal`));
  await s.close();
});

test("the digits stay for use without their file, with their size shown, until removed", async () => {
  const s = await neueSeite();
  // Kept by the test before: shown with its size, loaded though the file is gone.
  await s.waitForFunction(() => document.getElementById("mehrstellen-stand").textContent !== "");
  assert.match(await s.textContent("#mehrstellen-stand"), /gespeichert: [\d,]+ MB/);
  renameSync(datei, `${datei}.weg`);
  try {
    await ladeStellen(s);
    // The task link names the places, and brings them back from storage.
    await s.waitForFunction((n) => location.hash.includes(`text=pi%3A${n}`) || location.hash.includes(`text=pi:${n}`), STELLEN);
    await s.click("#pi-laden");
    await s.waitForFunction(() => document.getElementById("textlaenge").textContent === "Pi mit 1.000.000 Stellen");
    await s.evaluate((n) => (location.hash = `#text=pi:${n}&wort=569540`), STELLEN);
    await s.waitForFunction((t) => document.getElementById("textlaenge").textContent === t, `Pi mit ${gruppiert(STELLEN)} Stellen`);
    assert.equal(await s.textContent("#fehler"), "");
  } finally {
    renameSync(`${datei}.weg`, datei);
  }
  await s.click("#pi-laden");
  await s.waitForFunction(() => document.getElementById("textlaenge").textContent === "Pi mit 1.000.000 Stellen");
  await s.click("#mehrstellen-entfernen");
  await s.waitForFunction(() => document.getElementById("mehrstellen-stand").textContent === "");
  assert.equal(await s.isVisible("#mehrstellen-entfernen"), false);
  await s.reload();
  await s.waitForSelector("body[data-bereit=ja]");
  await s.waitForSelector("#mehr-stellen", { state: "visible" });
  assert.equal(await s.textContent("#mehrstellen-stand"), "");
  await s.close();
});

// A device without the memory: the module's memory cannot grow (10^7
// places still fit in its first 64 MB, so only the 10^8 are checked).
test("a device without the memory for the digits says so and keeps its text", { skip: STELLEN < 1e8 && "needs TREVALO_STELLEN=100000000" }, async () => {
  const kontext = await chromium.kontext.browser().newContext({ locale: "de-DE", serviceWorkers: "block" });
  await kontext.addInitScript(() => {
    WebAssembly.Memory.prototype.grow = () => {
      throw new RangeError("WebAssembly.Memory.grow(): Maximum memory size exceeded");
    };
  });
  const s = await neueSeite(kontext);
  try {
    await s.click("#mehr-stellen");
    await s.waitForFunction(() => document.getElementById("fehler").textContent !== "");
    assert.equal(await s.textContent("#fehler"), `Dieses Gerät hat nicht genug Arbeitsspeicher für ${MILLIONEN} Stellen; Pi mit 1.000.000 Stellen bleibt.`);
    assert.equal(await s.textContent("#textlaenge"), "Pi mit 1.000.000 Stellen");
    await s.fill("#suchwort", "999999");
    await s.click("#suchen");
    assert.equal(await s.textContent("#linear-stelle"), "762");
  } finally {
    await kontext.close();
  }
});
