// What the browser tests share: the built page served on a free port,
// Debian's Chromium driven by playwright-core, and trevalo-suche to compare.
import { spawn, execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import net from "node:net";
import { chromium } from "playwright-core";

export const HIER = path.dirname(fileURLToPath(import.meta.url));
export const ROOT = path.resolve(HIER, "../..");
export const BUILD = process.env.TREVALO_BUILD ?? path.join(ROOT, "build");
export const SEITE = path.join(BUILD, "web");
export const FIXTURES = path.join(ROOT, "tests/fixtures");

async function freierPort() {
  return new Promise((fertig, fehler) => {
    const s = net.createServer();
    s.listen(0, "127.0.0.1", () => {
      const { port } = s.address();
      s.close(() => fertig(port));
    });
    s.on("error", fehler);
  });
}

// Serves build/web (or `verzeichnis`); returns { url, stop }.
export async function server(verzeichnis = SEITE) {
  const port = await freierPort();
  const p = spawn("python3", ["-m", "http.server", String(port), "--bind", "127.0.0.1", "--directory", verzeichnis], {
    stdio: "ignore",
  });
  const url = `http://127.0.0.1:${port}/`;
  for (let i = 0; i < 100; ++i) {
    try {
      if ((await fetch(url)).ok) break;
    } catch {
      await new Promise((r) => setTimeout(r, 50));
    }
  }
  return { url, stop: () => p.kill() };
}

// `locale`: the browser's language (navigator.languages), German unless
// a test asks for another, whatever this machine's language.
export async function browser({ locale = "de-DE" } = {}) {
  const profil = mkdtempSync(path.join(tmpdir(), "trevalo-chromium-"));
  const kontext = await chromium.launchPersistentContext(profil, {
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: [
      "--headless",
      "--no-sandbox",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
    viewport: { width: 1024, height: 768 },
    locale,
    acceptDownloads: true,
  });
  return {
    kontext,
    async schliesse() {
      await kontext.close();
      rmSync(profil, { recursive: true, force: true });
    },
  };
}

// A page of the served site, ready once pi is loaded.
export async function oeffne(kontext, url) {
  const seite = await kontext.newPage();
  const fehler = [];
  seite.on("pageerror", (e) => fehler.push(String(e)));
  await seite.goto(url);
  await seite.waitForSelector("body[data-bereit=ja]", { timeout: 20_000 });
  seite.seitenfehler = fehler;
  return seite;
}

// trevalo-suche's output for `argumente`; exit status 1 (nothing found) is
// an answer too.
export function suche(...argumente) {
  try {
    return execFileSync(path.join(BUILD, "bin/trevalo-suche"), argumente, { encoding: "utf8", maxBuffer: 1 << 30 });
  } catch (e) {
    if (e.status === 1) return e.stdout;
    throw e;
  }
}

// The CSV of trevalo-suche as rows of objects.
export function csvZeilen(csv) {
  const [kopf, ...zeilen] = csv.trim().split("\n");
  const namen = kopf.split(";");
  return zeilen.map((z) => Object.fromEntries(z.split(";").map((w, i) => [namen[i], w])));
}

// German grouping of a decimal integer, as the page shows counts.
export const gruppiert = (s) => String(s).replace(/\B(?=(\d{3})+(?!\d))/g, ".");

// The column erklaerung of `trevalo-suche --schritte --erklaerung -a NAME`:
// the step view's sentence once each alignment is done, one per row. `modul`:
// Rabin-Karp's q.
export function erklaerungen(algorithmus, wort, datei, modul = 101) {
  return spalteErklaerung(suche("--schritte", "--erklaerung", "-a", algorithmus, "--modul", String(modul), wort, ...(datei ? [datei] : [])));
}

// The last column (erklaerung) of --schritte --erklaerung's rows.
export function spalteErklaerung(csv) {
  return csv
    .trimEnd()
    .split("\n")
    .slice(1)
    .map((z) => {
      // After the five counted columns; quoted where it holds ; or ".
      const satz = z.split(";").slice(5).join(";");
      return satz.startsWith('"') ? satz.slice(1, -1).replaceAll('""', '"') : satz;
    });
}
