// The search view's table of the whole family: every algorithm's place and
// count for the current search, as trevalo-suche -a alle gives them. Counted
// when the table is open, and only for texts the page searches in a moment.
import { $ } from "./dom";
import { t, tf } from "./sprache";
import type { Seite } from "./zustand";

// About a third of a second for all six in WebAssembly on this size.
export const FAMILIE_HOECHSTENS = 16 * 1024 * 1024;
const MODUL = 101;

export interface Familientabelle {
  // Shows the counts of a search from `start` (or clears them with null).
  zeige(start: number | null): void;
}

export function richteFamilieEin(seite: Seite): Familientabelle {
  const { modul, sitzung } = seite;
  let familie = modul.Sitzung.familie();
  const g = modul.Sitzung.gruppiert;
  const bereich = $<HTMLDetailsElement>("familie");
  const koerper = $("familie-tabelle").querySelector("tbody")!;
  let start: number | null = null;

  const zeichne = () => {
    const hinweis = $("familie-hinweis");
    hinweis.textContent = "";
    $("familie-stelle").textContent = "";
    koerper.replaceChildren();
    if (start === null || !bereich.open) return;
    if (sitzung.textLaenge() > FAMILIE_HOECHSTENS) {
      hinweis.textContent = tf("Für Texte über {0} Zeichen zählt die Seite nur die beiden Verfahren oben.", g(FAMILIE_HOECHSTENS));
      return;
    }
    const ergebnisse = sitzung.familienSuche(start, MODUL);
    // Every algorithm finds the same first match; its place is said once.
    const stelle = ergebnisse[0].stelle;
    $("familie-stelle").textContent = stelle ? tf("Alle gefunden an {0}.", stelle.text) : t("Alle: nicht gefunden.");
    ergebnisse.forEach((r, i) => {
      const tr = koerper.insertRow();
      const th = document.createElement("th");
      th.scope = "row";
      th.textContent = familie[i].name;
      tr.appendChild(th);
      const zellen = [g(r.vergleiche), familie[i].id === "rabin-karp" ? `${g(r.hashVergleiche)} (${g(r.falscheTreffer)})` : "–"];
      for (const z of zellen) {
        const td = tr.insertCell();
        td.textContent = z;
        td.className = "zahl";
      }
    });
  };
  bereich.addEventListener("toggle", zeichne);
  seite.beiSprache.push(() => {
    familie = modul.Sitzung.familie();
    zeichne();
  });
  return {
    zeige: (s) => {
      start = s;
      zeichne();
    },
  };
}
