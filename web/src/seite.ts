// The page: the module and the worker start, then each view is set up on the
// shared state (zustand.ts), and pi is loaded as the first text.
import TrevaloModul from "./trevalo.mjs";
import { richteArbeitsblattEin } from "./arbeitsblatt";
import { richteAussehenEin } from "./aussehen";
import { $ } from "./dom";
import { textBytes, type Modul } from "./modul";
import { richteMehrStellenEin } from "./mehrstellen";
import { richteMessreiheEin } from "./messreihe";
import { richteGeburtstagEin, richteFundstellenEin } from "./pi";
import { Rechnerdienst } from "./rechnerdienst";
import { richteSchritteEin } from "./schritte";
import { richteSucheEin } from "./suche";
import { richteTextquelleEin } from "./textquelle";
import { neueSeite } from "./zustand";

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

async function starte(): Promise<void> {
  richteReiterEin();
  richteAussehenEin();
  // Pi, the worker and the module load side by side.
  const piAnfrage = fetch("pi.txt");
  let holeText: () => Uint8Array = () => new Uint8Array();
  const rechner = new Rechnerdienst(() => holeText());
  const modul = (await TrevaloModul()) as Modul;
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

  await quelle.ladePi(piAnfrage);
  document.body.dataset.bereit = "ja";
  setTimeout(() => rechner.vorbereiten(), 0);
}

if ("serviceWorker" in navigator && location.protocol !== "file:") {
  void navigator.serviceWorker.register("sw.js").catch(() => undefined);
}

starte().catch((e) => {
  $("fehler").textContent = `Die Seite konnte nicht starten: ${String(e)}`;
});
