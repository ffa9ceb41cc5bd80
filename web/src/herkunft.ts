// Where the page's parts come from: the module, pi and the worker lie beside
// the page on a server; in trevalo.html (EINZELN, set when bundling) they
// are inside the page itself, which then needs no server at all.
import TrevaloModul from "./trevalo.mjs";
import type { Modul } from "./modul";
import type { Auftrag } from "./rechnerdienst";
import { zuUebersetzen } from "./sprache";

declare const EINZELN: boolean;

// The text of one of trevalo.html's data blocks.
function block(id: string): string {
  return document.getElementById(id)?.textContent ?? "";
}

function base64(text: string): Uint8Array<ArrayBuffer> {
  const roh = atob(text.trim());
  const bytes = new Uint8Array(roh.length);
  for (let i = 0; i < roh.length; ++i) bytes[i] = roh.charCodeAt(i);
  return bytes;
}

let wasm: Uint8Array | null = null;
function eingebettetesWasm(): Uint8Array {
  wasm ??= base64(block("trevalo-wasm"));
  return wasm;
}

// The module's options: in trevalo.html its WebAssembly comes along, and
// no file is looked up.
export function modulOptionen(wasmBinary?: ArrayBuffer | Uint8Array): object {
  return wasmBinary ? { wasmBinary, locateFile: (name: string) => name } : {};
}

export function ladeModul(): Promise<Modul> {
  return TrevaloModul(EINZELN ? modulOptionen(eingebettetesWasm()) : {}) as Promise<Modul>;
}

// The digits of pi; rejects with the German reason (marked for the
// catalogue: it may come before the page knows its language).
export async function piBytes(): Promise<Uint8Array> {
  if (EINZELN) return new TextEncoder().encode(block("pi-ziffern"));
  let antwort: Response;
  try {
    antwort = await fetch("pi.txt");
  } catch {
    throw new Error(zuUebersetzen("Pi konnte nicht geladen werden: keine Verbindung zum Server."));
  }
  if (!antwort.ok) throw new Error(zuUebersetzen("Pi konnte nicht geladen werden."));
  return new Uint8Array(await antwort.arrayBuffer());
}

let rechnerUrl = "";
// A new worker: rechner.js beside the page, or in trevalo.html a classic
// worker from the page's own copy of its code, handed the WebAssembly first.
export function neuerRechner(): Worker {
  if (!EINZELN) return new Worker("rechner.js", { type: "module" });
  rechnerUrl ||= URL.createObjectURL(new Blob([base64(block("rechner-code"))], { type: "text/javascript" }));
  const worker = new Worker(rechnerUrl);
  const kopie = eingebettetesWasm().slice();
  worker.postMessage({ art: "wasm", bytes: kopie.buffer } satisfies Auftrag, [kopie.buffer]);
  return worker;
}
