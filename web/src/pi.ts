// "Geburtstag" (a date's digit forms in pi) and "Alle Fundstellen".
import { $, type Seite } from "./seite";
import { textBytes } from "./modul";

const LISTE = 1000;
const UMGEBUNG = 20;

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
      const stelle = f.stelle < 0 ? `nicht in den ersten ${modul.Sitzung.gruppiert(sitzung.angezeigteLaenge())} Stellen` : modul.Sitzung.gruppiert(f.stelle);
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
}

export function richteFundstellenEin(seite: Seite): void {
  const { modul, sitzung } = seite;
  $("fundstellen-zaehlen").addEventListener("click", () => {
    const koerper = $("fundstellen-tabelle").querySelector("tbody")!;
    koerper.replaceChildren();
    const wort = seite.wort();
    const m = sitzung.setzeWort(wort);
    if (m === 0) {
      $("fundstellen-anzahl").textContent = "Kein Suchwort: Bitte in der Suche eines eingeben.";
      return;
    }
    const r = sitzung.fundstellen(LISTE);
    let satz =
      r.anzahl === 0
        ? `„${wort}“ steht nicht im Text.`
        : r.anzahl === 1
          ? `„${wort}“ steht einmal im Text.`
          : `„${wort}“ steht ${modul.Sitzung.gruppiert(r.anzahl)}-mal im Text.`;
    if (r.anzahl > LISTE) satz += ` Die Liste zeigt die ersten ${modul.Sitzung.gruppiert(LISTE)}.`;
    $("fundstellen-anzahl").textContent = satz;
    seite.ansage(satz);
    const pi = sitzung.pi();
    const n = sitzung.textLaenge();
    const text = (von: number, bis: number) => {
      const b = textBytes(modul, sitzung, Math.max(0, von), Math.min(n, bis));
      let s = "";
      for (const x of b) s += x < 32 ? " " : seite.zeichen[x];
      return s;
    };
    const zeilen = r.offsets.map((o) => {
      const tr = document.createElement("tr");
      const felder = [modul.Sitzung.gruppiert(pi ? o - 1 : o + 1), text(o - UMGEBUNG, o), text(o, o + m), text(o + m, o + m + UMGEBUNG)];
      felder.forEach((f, i) => {
        const td = document.createElement("td");
        if (i <= 1) td.className = "zahl";
        td.textContent = f;
        tr.appendChild(td);
      });
      return tr;
    });
    koerper.replaceChildren(...zeilen);
  });
}
