// The WebAssembly module's session object as the page sees it: the shapes
// are declared once beside the bindings (web/cpp/sitzung.d.ts), which the
// module's test checks against the module itself.
import type { Modul, Sitzung } from "../cpp/sitzung";
import { t } from "./sprache";

export type * from "../cpp/sitzung";

// Copies `bytes` into the module and runs them through the text pipeline.
// Returns "" or the reason why they did not become the text.
export function ladeBytes(modul: Modul, sitzung: Sitzung, bytes: Uint8Array): string {
  const ziel = sitzung.puffer(bytes.length);
  if (ziel === 0 && bytes.length > 0) {
    return t("Der Arbeitsspeicher reicht für diesen Text nicht.");
  }
  modul.HEAPU8.set(bytes, ziel);
  return sitzung.uebernimm();
}

// The text's bytes [von, bis) as a view into the module's memory (valid
// until the memory grows).
export function textBytes(modul: Modul, sitzung: Sitzung, von = 0, bis = sitzung.textLaenge()): Uint8Array {
  const p = sitzung.textZeiger();
  return modul.HEAPU8.subarray(p + von, p + bis);
}
