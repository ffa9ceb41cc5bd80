// The task link on the page: a link opened shows its state; each change of
// view, word, algorithm or step is written back into the address (a new
// history entry for a new view, so that "Zurück" walks back through the
// views); "Teilen" shows the link, its QR code and an embedding snippet.
import qrcode from "qrcode-generator";
import { eigenerTextFehler, liesAufgabe, schreibeAufgabe, ANSICHTEN, type Aufgabe, type LinkAnsicht } from "./aufgabe";
import { $ } from "./dom";
import { browserSprache, sprache, t, zuUebersetzen } from "./sprache";
import type { Textquelle } from "./textquelle";
import type { Seite } from "./zustand";

const SVG = "http://www.w3.org/2000/svg";
const RUHEZONE = 4; // modules of light margin round the code
// Bytes beyond which an own text has more characters than a link carries
// (2,000 characters of at most 4 bytes each): not looked at further.
const EIGEN_BYTES_HOECHSTENS = 8000;

export interface Link {
  // Opens the task in the address's fragment.
  oeffne(): Promise<void>;
}

export function eingebettet(): boolean {
  return new URLSearchParams(location.search).has("einbetten");
}

export function richteLinkEin(seite: Seite, quelle: Textquelle): Link {
  let anwenden = false;
  let nummer = 0;
  let ansichtImVerlauf = gewaehlteAnsicht();

  let geplant = 0;

  const aufgabe = (ansicht = gewaehlteAnsicht()): Aufgabe & { ansicht: LinkAnsicht } => {
    const a: Aufgabe & { ansicht: LinkAnsicht } = { ansicht };
    // The address names the language where the browser would pick another.
    if (sprache() !== browserSprache()) a.sprache = sprache();
    if (seite.eigenerText && passtInDenLink(seite)) a.text = { art: "eigen", bytes: seite.eigenerText };
    // Pi with more (or fewer) places than the page's own: the link says how many.
    else if (!seite.eigenerText && seite.sitzung.pi() && seite.sitzung.angezeigteLaenge() !== seite.piStellen) {
      a.text = { art: "pi", stellen: seite.sitzung.angezeigteLaenge() };
    }
    const stand = seite.schritteAufgabe.stand();
    if (a.ansicht === "schritte" && stand) {
      a.wort = stand.lauf.wort;
      a.verfahren = stand.verfahren;
      if (stand.verfahren === "rabin-karp") a.q = stand.q;
      if (stand.lauf.start > 0) a.start = stand.lauf.start;
      if (stand.schritt !== null) a.schritt = stand.schritt;
      return a;
    }
    const wort = seite.wort();
    if (wort !== "") a.wort = wort;
    if (a.ansicht === "schritte" || a.ansicht === "arbeitsblatt") a.verfahren = seite.schritteAufgabe.verfahren();
    const lauf = seite.letzterSuchlauf;
    if (lauf && lauf.wort === wort && lauf.start > 0) a.start = lauf.start;
    return a;
  };

  // Writes the state into the address; `neu`: as a new history entry. A
  // write overtaken by a later one is dropped (packing a text takes a moment).
  const schreibe = async (neu: boolean): Promise<void> => {
    if (anwenden) return;
    const nr = ++nummer;
    const a = aufgabe();
    // In a frame the page's history is the host page's: the frame keeps to one entry.
    const eintrag = neu && a.ansicht !== ansichtImVerlauf && !eingebettet();
    // A write still due for the view left goes into its entry first.
    const alt = eintrag && geplant !== 0 ? aufgabe(ansichtImVerlauf) : null;
    if (eintrag) {
      clearTimeout(geplant);
      geplant = 0;
    }
    const [altesFragment, fragment] = await Promise.all([alt ? schreibeAufgabe(seite.modul, alt) : null, schreibeAufgabe(seite.modul, a)]);
    if (anwenden || (nr !== nummer && !neu)) return;
    const adresse = (f: string) => `${location.pathname}${location.search}${f}`;
    if (altesFragment !== null) history.replaceState(null, "", adresse(altesFragment));
    if (eintrag) history.pushState(null, "", adresse(fragment));
    else history.replaceState(null, "", adresse(fragment));
    ansichtImVerlauf = a.ansicht;
    if ($<HTMLDialogElement>("teilen-bereich").open) zeigeTeilen();
  };
  // Steps (also while playing) and typing come fast: the address follows
  // them a few times a second, as browsers allow.
  const spaeter = () => {
    if (geplant === 0) {
      geplant = window.setTimeout(() => {
        geplant = 0;
        void schreibe(false);
      }, 200);
    }
  };
  seite.geaendert = spaeter;
  seite.beiSuchlauf.push(spaeter);
  seite.beiNeuemText.push(spaeter);
  $("suchwort").addEventListener("input", spaeter);
  for (const a of ANSICHTEN) $(`reiter-${a}`).addEventListener("gewaehlt", () => void schreibe(true));

  const oeffne = async () => {
    // A write still due belongs to the state being left.
    clearTimeout(geplant);
    geplant = 0;
    ++nummer;
    anwenden = true;
    try {
      const { aufgabe: a, fehler } = liesAufgabe(seite.modul, location.hash);
      if (a.sprache) seite.setzeSprache(a.sprache);
      await wendeAn(seite, quelle, a, fehler);
      if (fehler.length > 0) seite.fehler(fehler.join(" "));
    } finally {
      anwenden = false;
    }
    ansichtImVerlauf = gewaehlteAnsicht();
    if (location.hash !== "") void schreibe(false);
  };
  window.addEventListener("popstate", () => void oeffne());
  richteTeilenEin(seite);
  return { oeffne };
}

async function wendeAn(seite: Seite, quelle: Textquelle, a: Aufgabe, fehler: string[]): Promise<void> {
  const { sitzung } = seite;
  if (a.text?.art === "eigen") {
    const neu = a.text.bytes;
    const jetzt = seite.eigenerText;
    const gleich = jetzt !== null && jetzt.length === neu.length && jetzt.every((b, i) => b === neu[i]);
    if (!gleich && !(await quelle.ladeEigenes(neu, zuUebersetzen("(Text aus dem Link)"), true))) return;
  } else {
    // Pi: with the places the link names, else with the page's own.
    const verlangt = a.text?.stellen ?? seite.piStellen;
    if (seite.eigenerText !== null || (verlangt === seite.piStellen && sitzung.angezeigteLaenge() !== verlangt)) {
      await quelle.ladePi();
    }
    if (verlangt !== sitzung.angezeigteLaenge()) {
      const stand = await seite.mehrStellen(verlangt);
      if (stand !== "geladen") fehler.push(seite.modul.Sitzung.piStellenHinweis(verlangt, sitzung.angezeigteLaenge(), stand === "ladbar"));
    }
  }
  const suchwort = $<HTMLInputElement>("suchwort");
  if (a.wort !== undefined && a.wort !== suchwort.value) {
    suchwort.value = a.wort;
    suchwort.dispatchEvent(new Event("input"));
  }
  const start = Math.min(a.start ?? 0, sitzung.textLaenge());
  if (a.verfahren !== undefined) {
    const i = seite.modul.Sitzung.familie().findIndex((v) => v.id === a.verfahren);
    $<HTMLSelectElement>("schritte-verfahren").value = String(i);
  }
  if (a.q !== undefined) $<HTMLInputElement>("schritte-modul").value = String(a.q);
  const ansicht = a.ansicht ?? "suche";
  if (ansicht === "suche" && suchwort.value !== "") seite.sucheAb(start);
  else seite.suchStart = start;
  const reiter = $(`reiter-${ansicht}`);
  if (reiter.getAttribute("aria-selected") !== "true" || ansicht === "schritte") reiter.click();
  if (ansicht === "schritte" && suchwort.value !== "") {
    seite.schritteAufgabe.oeffne(a.verfahren, { wort: suchwort.value, start }, a.q, a.schritt ?? 0);
  }
}

// Whether the own text goes into a link.
function passtInDenLink(seite: Seite): boolean {
  const t = seite.eigenerText;
  return t !== null && t.length <= EIGEN_BYTES_HOECHSTENS && eigenerTextFehler(seite.modul, t) === "";
}

function gewaehlteAnsicht(): LinkAnsicht {
  const r = document.querySelector<HTMLElement>('#reiter [aria-selected="true"]');
  return (r?.id.replace(/^reiter-/, "") ?? "suche") as LinkAnsicht;
}

// "Teilen": the panel with the link, its QR code and the snippet.
let zeigeTeilen = (): void => undefined;

function richteTeilenEin(seite: Seite): void {
  const bereich = $<HTMLDialogElement>("teilen-bereich");
  const link = $<HTMLInputElement>("teilen-link");
  const schnipsel = $<HTMLTextAreaElement>("teilen-einbetten");
  zeigeTeilen = () => {
    const adresse = mitSprache(location.href.replace(/\?einbetten(?=#|$)/, ""));
    link.value = adresse;
    const ohneFragment = adresse.split("#")[0];
    const eingebettet = `${ohneFragment}${ohneFragment.includes("?") ? "&" : "?"}einbetten${adresse.slice(ohneFragment.length)}`;
    schnipsel.value = `<iframe src="${eingebettet.replaceAll("&", "&amp;").replaceAll('"', "&quot;")}" width="800" height="600" title="Trevalo"></iframe>`;
    const qr = qrBild(adresse);
    $("teilen-qr-rahmen").replaceChildren(...(qr ? [qr] : []));
    $("teilen-hinweis").textContent = qr ? "" : t("Der Link ist zu lang für einen QR-Code.");
    // Why the link opens pi instead of the own text, in the model's words.
    if (seite.eigenerText && !passtInDenLink(seite)) {
      $("teilen-hinweis").textContent = eigenerTextFehler(seite.modul, seite.eigenerText) ?? "";
    }
  };
  seite.beiSprache.push(() => {
    if (bereich.open || $("teilen-qr-rahmen").childElementCount > 0) zeigeTeilen();
  });
  $("teilen").addEventListener("click", () => {
    zeigeTeilen();
    bereich.showModal();
    link.select();
  });
  bereich.addEventListener("close", () => $("teilen").focus());
  $("teilen-schliessen").addEventListener("click", () => bereich.close());
  $("teilen-kopieren").addEventListener("click", async () => {
    link.select();
    try {
      await navigator.clipboard.writeText(link.value);
    } catch {
      document.execCommand("copy");
    }
    seite.ansage(t("Link kopiert."));
  });
}

// A shared link opens in the language it was shared in.
function mitSprache(adresse: string): string {
  const ohne = adresse.split("#")[0];
  const fragment = adresse.slice(ohne.length + 1);
  if (fragment === "") return `${ohne}#lang=${sprache()}`;
  return /(^|&)lang=/.test(fragment) ? adresse : `${adresse}&lang=${sprache()}`;
}

// The link as a QR code, drawn as an SVG from the library's modules, dark
// on light whatever the page's colours; null when the link is too long.
function qrBild(text: string): SVGSVGElement | null {
  let code: ReturnType<typeof qrcode> | null = null;
  for (const stufe of ["M", "L"] as const) {
    try {
      const c = qrcode(0, stufe);
      c.addData(text, "Byte");
      c.make();
      code = c;
      break;
    } catch {
      // too long for this level
    }
  }
  if (!code) return null;
  const n = code.getModuleCount();
  const seite = n + 2 * RUHEZONE;
  const svg = document.createElementNS(SVG, "svg");
  svg.id = "teilen-qr";
  svg.setAttribute("viewBox", `0 0 ${seite} ${seite}`);
  svg.setAttribute("role", "img");
  svg.setAttribute("aria-label", t("QR-Code des Links"));
  svg.setAttribute("shape-rendering", "crispEdges");
  const grund = document.createElementNS(SVG, "rect");
  grund.setAttribute("width", String(seite));
  grund.setAttribute("height", String(seite));
  grund.setAttribute("fill", "#fff");
  let d = "";
  for (let z = 0; z < n; ++z) {
    for (let s = 0; s < n; ++s) if (code.isDark(z, s)) d += `M${s + RUHEZONE} ${z + RUHEZONE}h1v1h-1z`;
  }
  const pfad = document.createElementNS(SVG, "path");
  pfad.setAttribute("d", d);
  pfad.setAttribute("fill", "#000");
  svg.append(grund, pfad);
  return svg;
}
