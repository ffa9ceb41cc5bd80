// The counted searches in WebAssembly (the browser edition's module, run by
// Node's V8, the engine of Chromium) against the native ones, in one run:
// both search for words that do not occur in 10^7 random digits, so the
// whole text is searched. Native figures come from bench_search on its own
// random digits of the same length and kind (same words, same counts up to
// chance); the module searches digits from a seeded generator here.
//
// The page's own module (build/web/trevalo.mjs) runs the same searches in
// Debian's Chromium too, timed there by the wall clock: the fastest of many
// runs, as a run of a millisecond or two mostly escapes the other programs
// of a busy machine.
//
// Run:   node bench/web_suche.mjs [build-dir]   (after web/build.sh and
//        cmake --build build-dir --target bench_search)
// Prints a Markdown table of GB/s and the module's share of native speed.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const BUILD = path.resolve(process.argv[2] ?? path.join(ROOT, "build"));
process.env.TREVALO_BUILD = BUILD;
const { modul } = await import(path.join(ROOT, "web/tests/wasm.mjs"));

const ZIFFERN = 10_000_000;
const FAELLE = { absent8: "27182818", absent12: "141421356237" };

// ---- native: the dispatched searches (the widest vector kernel this CPU
// has) and the 128-bit kernel, the one the module runs on WebAssembly SIMD
const ausgabe = path.join(mkdtempSync(path.join(tmpdir(), "trevalo-bench-")), "nativ.json");
execFileSync(
  path.join(BUILD, "bench/bench_search"),
  [
    `--digits=${ZIFFERN}`,
    "--benchmark_filter=^absent(8|12)/(linear dispatched|linear vector SSE2|Horspool dispatched)",
    `--benchmark_out=${ausgabe}`,
    "--benchmark_out_format=json",
  ],
  { stdio: "ignore" },
);
const nativ = {};
for (const b of JSON.parse(readFileSync(ausgabe, "utf8")).benchmarks) {
  const [fall, name] = b.name.split("/");
  const sekunden = b.cpu_time / (b.time_unit === "ms" ? 1e3 : b.time_unit === "us" ? 1e6 : 1e9);
  const art = name.includes("SSE2") ? "linear-sse2" : name.startsWith("linear") ? "linear" : "boyer-moore";
  nativ[`${fall} ${art}`] = { name, gbs: (ZIFFERN + 2) / sekunden / 1e9 };
}
rmSync(path.dirname(ausgabe), { recursive: true, force: true });

// ---- WebAssembly
const m = await modul();
const s = new m.Sitzung();
const p = s.puffer(ZIFFERN + 2);
let a = 20261215;
const text = m.HEAPU8.subarray(p, p + ZIFFERN + 2);
text[0] = 51;
text[1] = 46;
for (let i = 2; i < text.length; ++i) {
  a = (Math.imul(a, 1103515245) + 12345) >>> 0;
  text[i] = 48 + ((a >>> 16) % 10);
}
s.uebernimm();
const wasm = {};
const algorithmen = m.Sitzung.algorithmen();
for (const [fall, wort] of Object.entries(FAELLE)) {
  s.setzeWort(wort);
  algorithmen.forEach((alg, i) => {
    if (s.suche(i, 0).position !== -1) throw new Error(`${wort} steht im Text`);
    // Warm-up: V8 compiles the module's code in tiers; the optimised code
    // serves the calls after the first ones.
    for (let k = 0; k < 5; ++k) s.suche(i, 0);
    // CPU time, as bench_search counts it, so that other programs' time
    // on a busy machine counts for neither.
    let n = 0;
    const beginn = process.cpuUsage();
    const dauer = () => {
      const d = process.cpuUsage(beginn);
      return (d.user + d.system) / 1e6;
    };
    while (dauer() < 0.5 || n < 3) {
      s.suche(i, 0);
      ++n;
    }
    const sekunden = dauer() / n;
    wasm[`${fall} ${alg.id}`] = (ZIFFERN + 2) / sekunden / 1e9;
  });
}

// ---- the page's module in Chromium
const chromium = await (async () => {
  const { server, browser } = await import(path.join(ROOT, "web/tests/umgebung.mjs"));
  const dienst = await server();
  const b = await browser();
  try {
    const seite = await b.kontext.newPage();
    await seite.goto(`${dienst.url}manifest.webmanifest`);
    return await seite.evaluate(
      async ({ url, ziffern, faelle }) => {
        const m = await (await import(`${url}trevalo.mjs`)).default();
        const s = new m.Sitzung();
        const p = s.puffer(ziffern + 2);
        const text = m.HEAPU8.subarray(p, p + ziffern + 2);
        let a = 20261215;
        text[0] = 51;
        text[1] = 46;
        for (let i = 2; i < text.length; ++i) {
          a = (Math.imul(a, 1103515245) + 12345) >>> 0;
          text[i] = 48 + ((a >>> 16) % 10);
        }
        s.uebernimm();
        const r = {};
        const algorithmen = m.Sitzung.algorithmen();
        for (const [fall, wort] of Object.entries(faelle)) {
          s.setzeWort(wort);
          algorithmen.forEach((alg, i) => {
            const t0 = performance.now();
            for (let k = 0; k < 5; ++k) s.suche(i, 0);
            // Samples of about 2 ms: long against the page's coarse clock
            // (0.1 ms), short against the scheduler's slices.
            const je = Math.max(1, Math.round(2 / ((performance.now() - t0) / 5)));
            let kuerzeste = Infinity;
            const ende = performance.now() + 2000;
            for (let n = 0; n < 3 || performance.now() < ende; ++n) {
              const t = performance.now();
              for (let k = 0; k < je; ++k) s.suche(i, 0);
              kuerzeste = Math.min(kuerzeste, (performance.now() - t) / je);
            }
            r[`${fall} ${alg.id}`] = (ziffern + 2) / (kuerzeste / 1e3) / 1e9;
          });
        }
        return r;
      },
      { url: dienst.url, ziffern: ZIFFERN, faelle: FAELLE },
    );
  } finally {
    await b.schliesse();
    dienst.stop();
  }
})();

console.log(`\n${ZIFFERN} Ziffern, Wort nicht enthalten\n`);
console.log("| Fall | Verfahren | nativ | nativ GB/s | nativ SSE2 GB/s | WebAssembly GB/s (Node) | Anteil | Anteil an nativ SSE2 | Chromium GB/s | Anteil an SSE2 bzw. nativ |");
console.log("|---|---|---|---:|---:|---:|---:|---:|---:|---:|");
const anteil = (w, n) => (n ? `${Math.round((100 * w) / n)} %` : "–");
for (const k of Object.keys(wasm)) {
  const [fall, alg] = k.split(" ");
  const n = nativ[k];
  const sse2 = alg === "linear" ? nativ[`${fall} linear-sse2`]?.gbs : undefined;
  console.log(
    `| ${fall} | ${alg} | ${n?.name ?? "–"} | ${n?.gbs.toFixed(2) ?? "–"} | ${sse2?.toFixed(2) ?? ""} | ${wasm[k].toFixed(2)} | ${anteil(wasm[k], n?.gbs)} | ${sse2 ? anteil(wasm[k], sse2) : ""} | ${chromium[k].toFixed(2)} | ${anteil(chromium[k], sse2 ?? n?.gbs)} |`,
  );
}
