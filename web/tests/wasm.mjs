// The WebAssembly module alone, in Node, with a text loaded as the page
// loads one (its bytes through the module's text pipeline). Every call
// through its Sitzung is checked against the declaration of its values
// (web/cpp/sitzung.d.ts).
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { geprueft, liesDeklaration } from "./deklaration.mjs";

const BUILD = process.env.TREVALO_BUILD ?? path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../build");
const WASM = path.join(BUILD, "web-wasm");

// The module as it is.
export async function rohesModul() {
  // The module's loader looks for these two as a CommonJS script would.
  globalThis.__dirname = WASM;
  globalThis.require = createRequire(import.meta.url);
  const fabrik = (await import(path.join(WASM, "trevalo.mjs"))).default;
  return fabrik({ wasmBinary: readFileSync(path.join(WASM, "trevalo.wasm")) });
}

// The module with its calls checked.
export async function modul() {
  return geprueft(liesDeklaration(), await rohesModul());
}

// A session holding the file's text; throws with the module's reason.
export function sitzungMit(m, datei) {
  const s = new m.Sitzung();
  const bytes = readFileSync(datei);
  const p = s.puffer(bytes.length);
  m.HEAPU8.set(bytes, p);
  const grund = s.uebernimm();
  if (grund !== "") throw new Error(grund);
  return s;
}
