// Two steps of web/build.sh that put scripts into pages:
//
//   node einzeldatei.mjs wache SEITE WACHE.js
//     inlines the watch (a classic script) into the served page SEITE;
//   node einzeldatei.mjs ganz WASM-BUILD NATIV-BUILD SEITE.css AUSGABE
//     writes trevalo.html: the page with its styles, its scripts, the
//     worker, the WebAssembly and pi.txt inside, for opening from a file.
//
// The data travels in script blocks of an unknown type, which the browser
// keeps as text and never runs: the WebAssembly and the worker in base64,
// pi's digits as they are.
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { build } from "esbuild";

const WEB = path.dirname(fileURLToPath(import.meta.url));
const SRC = path.join(WEB, "src");
const WACHE = '<script src="wache.js"></script>';

// Text that may stand inside an HTML script or style element.
function roh(text, ende) {
  if (new RegExp(`</${ende}|<!--`, "i").test(text)) throw new Error(`Text mit </${ende} oder <!-- lässt sich nicht einbetten`);
  return text;
}

function ersetze(seite, alt, neu) {
  if (!seite.includes(alt)) throw new Error(`index.html enthält ${alt} nicht`);
  return seite.replace(alt, () => neu);
}

// A bundle of src/`datei` for trevalo.html: a classic script, the module's
// glue taken from the WebAssembly build.
async function buendel(datei, wasmBuild, einzeln = true) {
  const r = await build({
    entryPoints: [path.join(SRC, datei)],
    bundle: true,
    format: "iife",
    minify: true,
    target: "es2022",
    write: false,
    logLevel: "warning",
    // The glue's branch for Node, never taken in a browser.
    external: ["fs", "path"],
    define: { EINZELN: String(einzeln), "import.meta.url": "undefined" },
    plugins: [
      {
        name: "trevalo-modul",
        setup(b) {
          b.onResolve({ filter: /^\.\/trevalo\.mjs$/ }, () => ({ path: path.join(wasmBuild, "trevalo.mjs") }));
        },
      },
    ],
  });
  return r.outputFiles[0].text;
}

const [schritt, ...rest] = process.argv.slice(2);
if (schritt === "wache") {
  const [seite, wache] = rest;
  const text = ersetze(readFileSync(seite, "utf8"), WACHE, `<script>${roh(readFileSync(wache, "utf8").trim(), "script")}</script>`);
  writeFileSync(seite, text);
} else if (schritt === "ganz") {
  const [wasmBuild, nativ, stile, ausgabe] = rest;
  const css = readFileSync(stile, "utf8");
  const symbol = readFileSync(path.join(WEB, "../data/icons/trevalo.svg")).toString("base64");
  const wasm = readFileSync(path.join(wasmBuild, "trevalo.wasm")).toString("base64");
  const pi = readFileSync(path.join(nativ, "bin/pi.txt"), "latin1");
  const rechner = Buffer.from(await buendel("rechner.ts", wasmBuild)).toString("base64");
  const seiteJs = await buendel("seite.ts", wasmBuild);
  const wache = await buendel("wache.ts", wasmBuild);
  if (!/^[0-9.]+$/.test(pi)) throw new Error("pi.txt enthält mehr als Ziffern");

  let seite = readFileSync(path.join(SRC, "index.html"), "utf8");
  seite = ersetze(seite, '<link rel="stylesheet" href="seite.css">', `<style>\n${roh(css, "style")}</style>`);
  seite = ersetze(seite, '<link rel="icon" href="trevalo.svg" type="image/svg+xml">', `<link rel="icon" href="data:image/svg+xml;base64,${symbol}" type="image/svg+xml">`);
  for (const zeile of [
    '<link rel="manifest" href="manifest.webmanifest">\n',
    '<link rel="modulepreload" href="trevalo.mjs">\n',
    '<link rel="preload" href="trevalo.wasm" as="fetch" type="application/wasm" crossorigin>\n',
    '<link rel="preload" href="pi.txt" as="fetch" crossorigin>\n',
    '<script type="module" src="seite.js"></script>\n',
  ]) {
    seite = ersetze(seite, zeile, "");
  }
  seite = ersetze(
    seite,
    WACHE,
    [
      `<script>${roh(wache.trim(), "script")}</script>`,
      `<script type="application/octet-stream" id="trevalo-wasm">${wasm}</script>`,
      `<script type="text/plain" id="rechner-code">${rechner}</script>`,
      `<script type="text/plain" id="pi-ziffern">${pi}</script>`,
      `<script>${roh(seiteJs.trim(), "script")}</script>`,
    ].join("\n"),
  );
  writeFileSync(ausgabe, seite);
} else {
  throw new Error(`unbekannter Schritt ${schritt}`);
}
