// Writes the page's German texts as a gettext template to stdout, for
// tools/po-auszug.sh, which joins it to the C++ texts: index.html's text
// nodes and the attributes web/src/sprache.ts translates (outside elements
// with translate="no", scripts and styles), and the first literal of each
// t("…"), tf("…", …) and zuUebersetzen("…") call in web/src/*.ts.
// Usage: node web/po-auszug.mjs
import { readFileSync, readdirSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const WEB = path.dirname(fileURLToPath(import.meta.url));
const QUELLE = path.join(WEB, "src");
// As in sprache.ts.
const ATTRIBUTE = ["aria-label", "title", "placeholder", "alt"];
const LEER = new Set(["area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"]);

const eintraege = new Map(); // msgid -> set of files

function nimm(text, datei) {
  if (text === "") return;
  if (!eintraege.has(text)) eintraege.set(text, new Set());
  eintraege.get(text).add(datei);
}

function entschluessle(text) {
  return text
    .replace(/&lt;/g, "<")
    .replace(/&gt;/g, ">")
    .replace(/&quot;/g, '"')
    .replace(/&#(\d+);/g, (_, n) => String.fromCodePoint(Number(n)))
    .replace(/&amp;/g, "&");
}

function ausHtml(datei) {
  const html = readFileSync(path.join(QUELLE, datei), "utf8").replace(/<!--[\s\S]*?-->|<![^>]*>/g, "");
  const stapel = []; // [tag, skipped]
  const uebersprungen = () => stapel.some(([, aus]) => aus);
  const marke = /<(\/?)([a-zA-Z][a-zA-Z0-9-]*)((?:[^>"']|"[^"]*"|'[^']*')*)>/g;
  let zuletzt = 0;
  for (let m; (m = marke.exec(html)); ) {
    const text = html.slice(zuletzt, m.index);
    zuletzt = marke.lastIndex;
    if (!uebersprungen()) nimm(entschluessle(text).trim(), datei);
    const [, zu, name, attribute] = m;
    const tag = name.toLowerCase();
    if (zu) {
      const i = stapel.map(([t]) => t).lastIndexOf(tag);
      if (i >= 0) stapel.length = i;
      continue;
    }
    const aus = tag === "script" || tag === "style" || /\btranslate\s*=\s*"no"/.test(attribute);
    if (!aus && !uebersprungen()) {
      for (const a of ATTRIBUTE) {
        const w = new RegExp(`(?:^|\\s)${a}\\s*=\\s*"([^"]*)"`).exec(attribute);
        if (w) nimm(entschluessle(w[1]).trim(), datei);
      }
    }
    if (!LEER.has(tag) && !attribute.trim().endsWith("/")) stapel.push([tag, aus]);
  }
}

function ausTypeScript(datei) {
  // Comments left out: they quote the markers.
  const ts = readFileSync(path.join(QUELLE, datei), "utf8")
    .replace(/\/\*[\s\S]*?\*\//g, "")
    .replace(/^\s*\/\/.*$/gm, "");
  const aufruf = /\b(?:t|tf|zuUebersetzen)\(\s*"((?:[^"\\\n]|\\.)*)"/g;
  for (let m; (m = aufruf.exec(ts)); ) nimm(JSON.parse(`"${m[1]}"`), datei);
}

function poText(s) {
  return `"${s.replace(/\\/g, "\\\\").replace(/"/g, '\\"').replace(/\n/g, "\\n").replace(/\t/g, "\\t")}"`;
}

for (const datei of readdirSync(QUELLE).sort()) {
  if (datei.endsWith(".html")) ausHtml(datei);
  else if (datei.endsWith(".ts") && !datei.endsWith(".d.ts")) ausTypeScript(datei);
}

let aus = 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n"Content-Transfer-Encoding: 8bit\\n"\n';
for (const [text, dateien] of eintraege) {
  aus += `\n#: ${[...dateien].map((d) => `web/src/${d}`).join(" ")}\nmsgid ${poText(text)}\nmsgstr ""\n`;
}
process.stdout.write(aus);
