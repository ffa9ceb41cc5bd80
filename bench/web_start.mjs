// How soon the browser edition is usable, and how much code it loads: the
// page from build/web/ on a local server in Debian's Chromium, first visits
// (empty cache) and repeat visits (from the service worker's cache), the
// time from the request to pi loaded and the search ready, median of 5; then
// the page's code (everything but pi's digits) plain and gzip-compressed.
//
// Run:   node bench/web_start.mjs [build-dir]   (after web/build.sh)
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { fileURLToPath } from "node:url";

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
process.env.TREVALO_BUILD = path.resolve(process.argv[2] ?? path.join(ROOT, "build"));
const { server, browser, SEITE } = await import(path.join(ROOT, "web/tests/umgebung.mjs"));

const median = (x) => [...x].sort((a, b) => a - b)[Math.floor(x.length / 2)];
const dienst = await server();
const erste = [];
const wieder = [];
try {
  for (let i = 0; i < 5; ++i) {
    const b = await browser();
    try {
      const seite = await b.kontext.newPage();
      for (const liste of [erste, wieder]) {
        await seite.goto(dienst.url, { waitUntil: "commit" });
        await seite.waitForSelector("body[data-bereit=ja]", { timeout: 20_000 });
        liste.push(await seite.evaluate(() => performance.now()));
        if (liste === erste) await seite.evaluate(() => navigator.serviceWorker.ready);
      }
    } finally {
      await b.schliesse();
    }
  }
} finally {
  dienst.stop();
}
console.log(`Erster Besuch bis bereit: ${median(erste).toFixed(0)} ms (Median aus 5)`);
console.log(`Wiederholter Besuch:      ${median(wieder).toFixed(0)} ms`);
let roh = 0;
let gz = 0;
for (const f of readdirSync(SEITE)) {
  // pi, the more digits offered on request, and trevalo.html (the same
  // page once more, as one file for a USB stick)
  if (f === "pi.txt" || f === "mehrstellen.json" || f.endsWith(".bcd") || f === "trevalo.html") continue;
  const b = readFileSync(path.join(SEITE, f));
  roh += b.length;
  gz += gzipSync(b, { level: 9 }).length;
}
console.log(`Code der Seite ohne pi.txt: ${(roh / 1024).toFixed(0)} KiB, mit gzip ${(gz / 1024).toFixed(0)} KiB`);
