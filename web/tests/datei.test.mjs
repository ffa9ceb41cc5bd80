// The page where it is served wrongly or not at all: trevalo.html opened
// from a file, a server that sends the module with the wrong type or lacks
// the worker, and a module slow to come while the search line is used.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { SEITE, server, browser, suche, csvZeilen, gruppiert } from "./umgebung.mjs";

let chromium;

before(async () => {
  chromium = await browser();
});

after(async () => {
  await chromium?.schliesse();
});

// Serves build/web with `typ(name)` as each file's Content-Type, or 404
// for the names in `fehlt`.
async function falscherServer(typ, fehlt = []) {
  const s = createServer(async (anfrage, antwort) => {
    const name = decodeURIComponent(new URL(anfrage.url, "http://x").pathname.slice(1)) || "index.html";
    try {
      if (fehlt.includes(name)) throw new Error(name);
      const inhalt = await readFile(path.join(SEITE, path.basename(name)));
      antwort.writeHead(200, { "Content-Type": typ(name), "Cache-Control": "no-store" });
      antwort.end(inhalt);
    } catch {
      antwort.writeHead(404).end();
    }
  });
  await new Promise((r) => s.listen(0, "127.0.0.1", r));
  return { url: `http://127.0.0.1:${s.address().port}/`, stop: () => s.close() };
}

const TYPEN = { html: "text/html; charset=utf-8", js: "text/javascript", mjs: "text/javascript", css: "text/css", wasm: "application/wasm", svg: "image/svg+xml" };
const richtig = (name) => TYPEN[name.split(".").pop()] ?? "application/octet-stream";

test("trevalo.html from a file: 999999 at decimal place 762 with trevalo-suche's counts, every view working, nothing fetched", async () => {
  const s = await chromium.kontext.newPage();
  const fehler = [];
  const geholt = [];
  s.on("pageerror", (e) => fehler.push(String(e)));
  s.on("request", (r) => geholt.push(r.url()));
  try {
    const adresse = pathToFileURL(path.join(SEITE, "trevalo.html")).href;
    await s.goto(adresse);
    await s.waitForSelector("body[data-bereit=ja]", { timeout: 20_000 });
    assert.equal(await s.textContent("#textlaenge"), "Pi mit 1.000.000 Stellen");
    await s.fill("#suchwort", "999999");
    await s.press("#suchwort", "Enter");
    const cli = csvZeilen(suche("--csv", "999999"));
    assert.equal(cli[0].dezimalstelle, "762");
    for (const z of cli) {
      assert.equal(await s.textContent(`#${z.algorithmus}-stelle`), "762");
      assert.equal(await s.textContent(`#${z.algorithmus}-vergleiche`), gruppiert(z.vergleiche));
    }
    // The worker, started from the page's own copy: the count of all.
    await s.click("#reiter-fundstellen");
    await s.click("#fundstellen-zaehlen");
    await s.waitForFunction(() => document.getElementById("fundstellen-anzahl").textContent !== "");
    assert.match(await s.textContent("#fundstellen-anzahl"), new RegExp(`${suche("--anzahl", "999999").trim()}-mal`));
    await s.click("#reiter-geburtstag");
    await s.fill("#geburtstag-datum", "14.3.1879");
    await s.press("#geburtstag-datum", "Enter");
    await s.waitForFunction(() => document.querySelectorAll("#geburtstag-tabelle tbody tr").length > 0);
    await s.click("#reiter-schritte");
    await s.click("#schritte-ende");
    assert.match(await s.textContent("#schritte-meldung"), /^Treffer an Dezimalstelle 762 /);
    await s.click("#reiter-messreihe");
    await s.fill("#messreihe-bis", "3");
    await s.fill("#messreihe-woerter", "5");
    await s.click("#messreihe-start");
    await s.waitForFunction(() => !document.getElementById("messreihe-csv").disabled);
    await s.click("#reiter-arbeitsblatt");
    assert.equal(await s.$$eval(".blatt-seite", (b) => b.length), 2);
    assert.deepEqual(fehler, []);
    assert.deepEqual(geholt.filter((u) => u !== adresse && !u.startsWith("data:") && !u.startsWith("blob:")), []);
  } finally {
    await s.close();
  }
});

test("served wrongly or not at all, the page names the cause and the way out within 10 s, and its controls stay off", async () => {
  const gemeldet = async (fall, adresse, satz, vorher = async () => undefined) => {
    const s = await chromium.kontext.newPage();
    try {
      await vorher(s);
      await s.goto(adresse);
      await s.waitForFunction(() => document.getElementById("fehler").textContent !== "", null, { timeout: 10_000 });
      assert.match(await s.textContent("#fehler"), satz, fall);
      assert.ok(await s.isVisible("#fehler"), fall);
      for (const knopf of ["#suchen", "#reiter-schritte", "#pi-laden", "#datei-waehlen"]) assert.equal(await s.isDisabled(knopf), true, `${fall}: ${knopf}`);
    } finally {
      await s.close();
    }
  };
  const falsch = [
    [".mjs as application/octet-stream", (n) => (n.endsWith(".mjs") ? "application/octet-stream" : richtig(n)), [], /nicht geladen.*MIME-Typ.*Webserver.*trevalo\.html/],
    ["no worker", richtig, ["rechner.js"], /Hintergrundrechner.*nicht geladen.*Webserver.*trevalo\.html/],
  ];
  for (const [fall, typ, fehlt, satz] of falsch) {
    const dienst = await falscherServer(typ, fehlt);
    try {
      await gemeldet(fall, dienst.url, satz);
    } finally {
      dienst.stop();
    }
  }
  await gemeldet("index.html from a file", pathToFileURL(path.join(SEITE, "index.html")).href, /als Datei geöffnet.*trevalo\.html.*Webserver/);
  const dienst = await server();
  try {
    await gemeldet("no WebAssembly", dienst.url, /kein WebAssembly/, (s) => s.addInitScript(() => delete window.WebAssembly));
  } finally {
    dienst.stop();
  }
});

test("Enter before the module is ready keeps the word and shows its result once ready", async () => {
  const dienst = await server();
  const s = await chromium.kontext.newPage();
  let weiter;
  const gehalten = new Promise((r) => (weiter = r));
  await s.route("**/trevalo.wasm", async (route) => {
    await gehalten;
    await route.continue();
  });
  try {
    await s.goto(dienst.url);
    assert.equal(await s.textContent("#textlaenge"), "Trevalo lädt …");
    assert.equal(await s.isDisabled("#suchen"), true);
    await s.fill("#suchwort", "999999");
    await s.press("#suchwort", "Enter");
    await new Promise((r) => setTimeout(r, 300));
    assert.equal(s.url(), dienst.url);
    assert.equal(await s.inputValue("#suchwort"), "999999");
    weiter();
    await s.waitForSelector("body[data-bereit=ja]", { timeout: 20_000 });
    await s.waitForFunction(() => document.getElementById("linear-stelle").textContent !== "");
    assert.equal(await s.textContent("#linear-stelle"), "762");
    assert.equal(await s.inputValue("#suchwort"), "999999");
    // The task link writes the fragment; the page itself stays.
    assert.equal(s.url().split("#")[0], dienst.url);
    // Ready, Enter searches here and never sends the page away.
    await s.fill("#suchwort", "14159");
    await s.press("#suchwort", "Enter");
    assert.equal(await s.textContent("#linear-stelle"), "1");
    assert.equal(s.url().split("#")[0], dienst.url);
  } finally {
    await s.close();
    dienst.stop();
  }
});
