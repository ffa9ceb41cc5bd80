// The page: the module and the worker start, then each view is set up on the
// shared state (zustand.ts), and pi is loaded as the first text. Until then
// the watch (wache.ts) keeps the controls off.
import { liesAufgabe } from "./aufgabe";
import { richteArbeitsblattEin } from "./arbeitsblatt";
import { richteAussehenEin } from "./aussehen";
import { $, richteFokusErsatzEin } from "./dom";
import { ladeModul, piBytes } from "./herkunft";
import { richteMehrStellenEin } from "./mehrstellen";
import { textBytes } from "./modul";
import { richteMessreiheEin } from "./messreihe";
import { richteGeburtstagEin, richteFundstellenEin } from "./pi";
import { Rechnerdienst } from "./rechnerdienst";
import { richteSchritteEin } from "./schritte";
import { alsKuerzel, browserSprache, gespeicherteSprache, sammleTexte, setzeModul, setzeModulSprache, speichereSprache, sprache, tf, zeigeTexte, type Kuerzel } from "./sprache";
import { richteSucheEin } from "./suche";
import { eingebettet, richteLinkEin } from "./teilen";
import { richteTextquelleEin } from "./textquelle";
import type { Start } from "./wache";
import { neueSeite, type Seite } from "./zustand";

declare const EINZELN: boolean;
const wache = (window as unknown as { trevaloStart?: Start }).trevaloStart;
if (wache) wache.gestartet = true;

function richteReiterEin(): void {
  const reiter = Array.from(document.querySelectorAll<HTMLButtonElement>("#reiter [role=tab]"));
  const waehle = (r: HTMLButtonElement) => {
    for (const x of reiter) {
      const an = x === r;
      x.setAttribute("aria-selected", String(an));
      x.tabIndex = an ? 0 : -1;
      $(x.getAttribute("aria-controls")!).hidden = !an;
    }
    r.dispatchEvent(new CustomEvent("gewaehlt"));
  };
  reiter.forEach((r, i) => {
    r.addEventListener("click", () => waehle(r));
    r.addEventListener("keydown", (e) => {
      const weiter = e.key === "ArrowRight" ? 1 : e.key === "ArrowLeft" ? -1 : 0;
      if (weiter !== 0) {
        const n = reiter[(i + weiter + reiter.length) % reiter.length];
        waehle(n);
        n.focus();
        e.preventDefault();
      }
    });
  });
}

// The switch "Deutsch / English": the choice is kept for the next visit.
function richteSprachwahlEin(seite: Seite): void {
  const wahl = $<HTMLSelectElement>("sprache");
  wahl.value = sprache();
  wahl.addEventListener("change", () => {
    const k = alsKuerzel(wahl.value) ?? "de";
    speichereSprache(k);
    seite.setzeSprache(k);
  });
  seite.setzeSprache = (k: Kuerzel) => {
    wahl.value = k;
    if (k === sprache()) return;
    setzeModulSprache(k);
    seite.rechner.setzeSprache(k);
    zeigeTexte();
    // A message of the other language is stale now.
    for (const id of ["fehler", "suche-fehler", "schritte-fehler", "arbeitsblatt-fehler", "messreihe-fehler", "geburtstag-fehler", "fundstellen-fehler"]) {
      $(id).textContent = "";
    }
    for (const f of seite.beiSprache) f();
    seite.geaendert();
  };
}

async function starte(): Promise<void> {
  // index.html's texts as written, before any view writes into the page.
  sammleTexte();
  // Embedded in another page: the one view of the link, without the tabs.
  if (eingebettet()) document.body.classList.add("eingebettet");
  richteReiterEin();
  richteFokusErsatzEin();
  richteAussehenEin();
  // Pi and the module load side by side.
  const piAnfrage = piBytes();
  piAnfrage.catch(() => undefined);
  let holeText: () => Uint8Array = () => new Uint8Array();
  const rechner = new Rechnerdienst(
    () => holeText(),
    (grund) => wache?.melde("rechner", grund),
  );
  const modul = await ladeModul();
  // The language: the link's, else the one chosen before, else the browser's.
  const anfang = liesAufgabe(modul, location.hash).aufgabe.sprache ?? gespeicherteSprache() ?? browserSprache();
  setzeModul(modul, anfang);
  rechner.setzeSprache(anfang);
  zeigeTexte();
  const sitzung = new modul.Sitzung();
  holeText = () => textBytes(modul, sitzung);
  const seite = neueSeite(modul, sitzung, rechner);

  richteSucheEin(seite);
  const quelle = richteTextquelleEin(seite);
  richteSchritteEin(seite);
  richteArbeitsblattEin(seite);
  richteMessreiheEin(seite);
  richteGeburtstagEin(seite);
  richteFundstellenEin(seite);
  richteMehrStellenEin(seite, quelle.zeigeNeuenText);
  richteSprachwahlEin(seite);

  await quelle.ladePi(piAnfrage);
  const link = richteLinkEin(seite, quelle);
  wache?.bereit();
  // The task of the address: once the controls are on, as a click would.
  await link.oeffne();
  document.body.dataset.bereit = "ja";
  // Enter pressed in the search line while the page loaded: its search now.
  if (wache?.enter && $<HTMLInputElement>("suchwort").value !== "") {
    $<HTMLFormElement>("suchformular").requestSubmit();
  }
  setTimeout(() => rechner.vorbereiten(), 0);
}

if (!EINZELN && "serviceWorker" in navigator && location.protocol !== "file:") {
  void navigator.serviceWorker.register("sw.js").catch(() => undefined);
}

starte().catch((e) => {
  if (wache) wache.melde("start", String(e));
  else $("fehler").textContent = tf("Trevalo konnte nicht starten: {0}", String(e));
});
