// Writes the page's "more digits" file: N decimal places of pi from the
// project's pigen, two digits per byte, and its description.
//
//   node web/stellen.mjs PIGEN N ZIEL [ZWISCHENLAGER]
//
// ZIEL/pi-N.bcd    the decimal places after "3.", two per byte: the first
//                  digit in the high four bits, the second in the low four
//                  (binary-coded decimal); an odd last digit has 0xF beside
//                  it. ceil(N / 2) bytes, nothing else.
// ZIEL/mehrstellen.json  {"stellen": N, "datei": "pi-N.bcd", "bytes": B,
//                  "sha256": hex digest of the file}; the page checks the
//                  digest after each download.
// ZWISCHENLAGER (optional): pigen's text is kept there as pi-N.txt, so a
// rebuild does not compute the digits again (10^8 take about a minute).
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";

const [pigen, anzahl, ziel, lager] = process.argv.slice(2);
const stellen = Number(anzahl);
if (!pigen || !Number.isInteger(stellen) || stellen < 1 || !ziel) {
  console.error("Aufruf: node web/stellen.mjs PIGEN STELLEN ZIEL [ZWISCHENLAGER]");
  process.exit(2);
}

const textDatei = path.join(lager ?? ziel, `pi-${stellen}.txt`);
mkdirSync(path.dirname(textDatei), { recursive: true });
if (!existsSync(textDatei)) execFileSync(pigen, [String(stellen), textDatei], { stdio: "inherit" });
const text = readFileSync(textDatei);
if (text.length !== stellen + 2 || text[0] !== 0x33 || text[1] !== 0x2e) {
  throw new Error(`${textDatei}: nicht "3." und ${stellen} Stellen`);
}

const bytes = Math.ceil(stellen / 2);
const bcd = Buffer.alloc(bytes);
for (let i = 0; i < bytes; ++i) {
  const hoch = text[2 + 2 * i] - 48;
  const tief = 2 * i + 1 < stellen ? text[3 + 2 * i] - 48 : 0xf;
  bcd[i] = (hoch << 4) | tief;
}
mkdirSync(ziel, { recursive: true });
const datei = `pi-${stellen}.bcd`;
writeFileSync(path.join(ziel, datei), bcd);
const sha256 = createHash("sha256").update(bcd).digest("hex");
writeFileSync(path.join(ziel, "mehrstellen.json"), `${JSON.stringify({ stellen, datei, bytes, sha256 })}\n`);
if (!lager) rmSync(textDatei);
