// The search view: both counted searches from the search line, the results
// table, "Weitersuchen", the text with the match marked, and the table of
// the whole family. Each search it runs is announced to the other views
// (Seite.beiSuchlauf), so that the step view starts where it started.
import { $ } from "./dom";
import { richteFamilieEin, type Familientabelle } from "./familie";
import { textBytes } from "./modul";
import { t, tf } from "./sprache";
import { Textansicht } from "./textansicht";
import type { Seite } from "./zustand";

export function richteSucheEin(seite: Seite): void {
  const { modul, sitzung } = seite;
  let algorithmen = modul.Sitzung.algorithmen();
  const ansicht = new Textansicht($("textansicht"), (von, bis) => textBytes(modul, sitzung, von, bis), seite.zeichen);
  const familientabelle = richteFamilieEin(seite);
  const suchwort = $<HTMLInputElement>("suchwort");
  const weiter = $<HTMLButtonElement>("weitersuchen");

  // One row per routine, from the module's list.
  const koerper = $("ergebnisse").querySelector("tbody")!;
  const zeilen = algorithmen.map((a) => {
    const tr = document.createElement("tr");
    tr.innerHTML = `<th scope="row"></th><td><span class="art"></span> <span id="${a.id}-stelle"></span></td><td class="zahl"><span id="${a.id}-vergleiche"></span></td>`;
    tr.querySelector("th")!.textContent = a.name;
    koerper.appendChild(tr);
    return tr;
  });
  // In another language the names and the results shown are written anew
  // (the search counted again, without a new announcement).
  seite.beiSprache.push(() => {
    algorithmen = modul.Sitzung.algorithmen();
    algorithmen.forEach((a, i) => (zeilen[i].querySelector("th")!.textContent = a.name));
    const lauf = seite.letzterSuchlauf;
    if (lauf && $("statuszeile").textContent !== "" && sitzung.setzeWort(lauf.wort) > 0) {
      zeigeErgebnisse(seite, lauf.start);
    }
  });
  const leere = () => leereErgebnisse(seite, familientabelle);

  const beginneNeu = () => {
    seite.suchStart = 0;
    weiter.disabled = true;
  };
  richteZiffernfilterEin(seite, beginneNeu);

  const suche = () => {
    leere();
    seite.meldung("suche", "");
    const wort = suchwort.value;
    if (sitzung.setzeWort(wort) === 0) {
      seite.meldung("suche", t("Bitte ein Suchwort eingeben."));
      suchwort.focus();
      return;
    }
    const lauf = { wort, start: seite.suchStart };
    const ergebnis = zeigeErgebnisse(seite, lauf.start);
    familientabelle.zeige(lauf.start);
    const saetze = ergebnis.saetze;
    if (ergebnis.gefunden > 0) {
      ansicht.markiere(ergebnis.gefunden - 1, sitzung.setzeWort(wort));
      seite.suchStart = ergebnis.gefunden;
      weiter.disabled = false;
    } else {
      ansicht.markiere(0, 0);
      saetze.push(t("Der Suchtext wurde nicht gefunden!"));
      beginneNeu();
    }
    seite.letzterSuchlauf = lauf;
    for (const f of seite.beiSuchlauf) f(lauf);
    seite.ansage(saetze.join(" "));
  };

  $("suchformular").addEventListener("submit", (e) => {
    e.preventDefault();
    seite.suchStart = 0;
    suche();
  });
  weiter.addEventListener("click", () => suche());
  seite.sucheAb = (start) => {
    seite.suchStart = start;
    suche();
  };
  // F3 searches on, as in the desktop program.
  document.addEventListener("keydown", (e) => {
    if (e.key === "F3" && !$("ansicht-suche").hidden) {
      e.preventDefault();
      if (!weiter.disabled) suche();
    }
  });

  seite.beiNeuemText.push(() => {
    suchwort.inputMode = sitzung.pi() ? "numeric" : "text";
    filtereSuchwort(seite);
    beginneNeu();
    seite.letzterSuchlauf = null;
    leere();
    ansicht.neuerText(sitzung.textLaenge());
  });
}

function leereErgebnisse(seite: Seite, familientabelle: Familientabelle): void {
  for (const a of seite.modul.Sitzung.algorithmen()) {
    $(`${a.id}-stelle`).textContent = "";
    $(`${a.id}-vergleiche`).textContent = "";
    ($(`${a.id}-stelle`).previousElementSibling as HTMLElement).textContent = "";
  }
  $("vergleichssatz").textContent = "";
  $("statuszeile").textContent = "";
  familientabelle.zeige(null);
}

// Both routines from `start` into the table; returns the match's 1-based
// position (-1 none) and a sentence per routine for the announcement.
function zeigeErgebnisse(seite: Seite, start: number): { gefunden: number; saetze: string[] } {
  const { modul, sitzung } = seite;
  const vergleiche: number[] = [];
  const saetze: string[] = [];
  let gefunden = -1;
  modul.Sitzung.algorithmen().forEach((a, i) => {
    const r = sitzung.suche(i, start);
    vergleiche.push(r.vergleiche);
    const art = $(`${a.id}-stelle`).previousElementSibling as HTMLElement;
    art.textContent = sitzung.fundArt(r.position);
    $(`${a.id}-stelle`).textContent = r.stelle?.zahl ?? "--";
    if (r.position > 0) gefunden = r.position;
    $(`${a.id}-vergleiche`).textContent = r.vergleicheText;
    saetze.push(tf("{0}: {1} {2}, {3} Vergleiche.", a.name, art.textContent ?? "", $(`${a.id}-stelle`).textContent ?? "", r.vergleicheText));
  });
  if (vergleiche.length >= 2) {
    $("vergleichssatz").textContent = modul.Sitzung.vergleichsSatz(vergleiche[0], vergleiche[1]);
  }
  $("statuszeile").textContent = sitzung.chancenSatz();
  return { gefunden, saetze };
}

// In pi mode the search line keeps only digits, on every input path; each
// decimal digit of any script becomes its ASCII digit (the module's filter).
function filtereSuchwort(seite: Seite): void {
  const suchwort = $<HTMLInputElement>("suchwort");
  if (!seite.sitzung.pi()) return;
  const alt = suchwort.value;
  const { ziffern, verworfen } = seite.modul.Sitzung.nurZiffern(alt);
  if (ziffern === alt) return;
  const cursor = suchwort.selectionStart ?? alt.length;
  const davor = seite.modul.Sitzung.nurZiffern(alt.slice(0, cursor)).ziffern.length;
  suchwort.value = ziffern;
  suchwort.setSelectionRange(davor, davor);
  if (verworfen) seite.meldung("suche", t("Im Pi-Modus zählen nur Ziffern."));
}

function richteZiffernfilterEin(seite: Seite, beginneNeu: () => void): void {
  $<HTMLInputElement>("suchwort").addEventListener("input", () => {
    filtereSuchwort(seite);
    beginneNeu();
  });
}
