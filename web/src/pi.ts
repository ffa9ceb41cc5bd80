// "Geburtstag" (a date's digit forms in pi) and "Alle Fundstellen".
import { $ } from "./dom";
import type { Seite } from "./zustand";

const LISTE = 1000;

export function richteGeburtstagEin(seite: Seite): void {
  const { modul, sitzung } = seite;
  $("geburtstag-formular").addEventListener("submit", (e) => {
    e.preventDefault();
    const koerper = $("geburtstag-tabelle").querySelector("tbody")!;
    koerper.replaceChildren();
    if (!sitzung.pi()) {
      seite.fehler("Ein Datum wird nur in Pi gesucht: bitte „Pi laden“.");
      return;
    }
    const r = sitzung.datum($<HTMLInputElement>("geburtstag-datum").value, new Date().getFullYear());
    if (r.fehler) {
      seite.fehler(r.fehler);
      return;
    }
    seite.fehler("");
    const saetze: string[] = [];
    for (const f of r.formen ?? []) {
      const tr = document.createElement("tr");
      const stelle = f.stelle?.zahl ?? `nicht in den ersten ${modul.Sitzung.gruppiert(sitzung.angezeigteLaenge())} Stellen`;
      for (const [i, t] of [f.form, f.ziffern, stelle, f.chance].entries()) {
        const td = document.createElement("td");
        if (i >= 2) td.className = "zahl";
        td.textContent = t;
        tr.appendChild(td);
      }
      koerper.appendChild(tr);
      saetze.push(`${f.form} ${f.ziffern}: ${stelle}.`);
    }
    seite.ansage(saetze.join(" "));
  });
  seite.beiNeuemText.push(() => {
    $("geburtstag-stellenkopf").textContent = `erste ${sitzung.stellenBezeichnung()}`;
  });
}

// The occurrences of the search word: the count, and the first LISTE with
// the text around each, as the desktop's list shows them.
export function richteFundstellenEin(seite: Seite): void {
  const { sitzung } = seite;
  $("fundstellen-zaehlen").addEventListener("click", () => {
    const koerper = $("fundstellen-tabelle").querySelector("tbody")!;
    koerper.replaceChildren();
    if (sitzung.setzeWort(seite.wort()) === 0) {
      $("fundstellen-anzahl").textContent = "Kein Suchwort: Bitte in der Suche eines eingeben.";
      return;
    }
    const r = sitzung.fundstellen(LISTE);
    $("fundstellen-anzahl").textContent = r.satz;
    seite.ansage(r.satz);
    const zeilen = r.zeilen.map((z) => {
      const tr = document.createElement("tr");
      [z.stelle, z.davor, z.fund, z.danach].forEach((f, i) => {
        const td = document.createElement("td");
        if (i <= 1) td.className = "zahl";
        td.textContent = f;
        tr.appendChild(td);
      });
      return tr;
    });
    koerper.replaceChildren(...zeilen);
  });
  seite.beiNeuemText.push(() => {
    $("fundstellen-stellenkopf").textContent = sitzung.stellenBezeichnung();
  });
}
