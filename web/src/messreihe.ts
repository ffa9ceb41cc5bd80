// "Messreihe": one word length per call into the module, between them the
// page draws and may be stopped, so it never freezes; the chart, the table
// and the spreadsheet CSV of the desktop window.
import uPlot from "uplot";
import { $, type Seite } from "./seite";
import type { Messzeile } from "./modul";

export function richteMessreiheEin(seite: Seite): void {
  const { modul, sitzung } = seite;
  const start = $<HTMLButtonElement>("messreihe-start");
  const abbrechen = $<HTMLButtonElement>("messreihe-abbrechen");
  const csv = $<HTMLButtonElement>("messreihe-csv");
  const fortschritt = $<HTMLProgressElement>("messreihe-fortschritt");
  const tabelle = $("messreihe-tabelle");
  const kopf = document.createElement("tr");
  for (const k of modul.Sitzung.messreiheKopf()) {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = k;
    kopf.appendChild(th);
  }
  tabelle.querySelector("thead")!.appendChild(kopf);
  let diagramm: uPlot | null = null;
  let lauf = 0; // the run in progress; a new run or "Abbrechen" ends older ones

  const zahl = (x: number | null, stellen: number) => (x === null ? "" : modul.Sitzung.deutscheZahl(x, stellen));
  const zeile = (r: Messzeile) => {
    const tr = document.createElement("tr");
    const felder = [
      String(r.laenge),
      String(r.woerter),
      zahl(r.linearMittel, 1),
      zahl(r.boyerMooreMittel, 1),
      zahl(r.verhaeltnis, 2),
      zahl(r.linearJeZeichen, 3),
      zahl(r.boyerMooreJeZeichen, 3),
    ];
    for (const f of felder) {
      const td = document.createElement("td");
      td.className = "zahl";
      td.textContent = f;
      tr.appendChild(td);
    }
    return tr;
  };

  const zeichne = (zeilen: Messzeile[]) => {
    const daten: uPlot.AlignedData = [
      zeilen.map((r) => r.laenge),
      zeilen.map((r) => r.linearMittel),
      zeilen.map((r) => r.boyerMooreMittel),
    ];
    const breite = Math.min(720, $("ansicht-messreihe").clientWidth - 8);
    if (!diagramm) {
      const namen = modul.Sitzung.algorithmen().map((a) => a.name);
      diagramm = new uPlot(
        {
          width: breite,
          height: 280,
          scales: { x: { time: false } },
          axes: [{ label: "Wortlänge" }, { label: "Vergleiche je Wort (Mittel)", size: 70 }],
          series: [
            { label: "Wortlänge" },
            { label: namen[0], stroke: "#0b57a4", width: 2 },
            { label: namen[1], stroke: "#b3261e", width: 2, dash: [6, 3] },
          ],
        },
        daten,
        $("messreihe-diagramm"),
      );
    } else {
      diagramm.setSize({ width: breite, height: 280 });
      diagramm.setData(daten);
    }
  };

  const beende = () => {
    ++lauf;
    start.disabled = false;
    abbrechen.disabled = true;
  };

  $("messreihe-formular").addEventListener("submit", (e) => {
    e.preventDefault();
    const wert = (id: string) => Number($<HTMLInputElement>(id).value);
    const von = wert("messreihe-von");
    const bis = wert("messreihe-bis");
    const woerter = wert("messreihe-woerter");
    const saat = wert("messreihe-saat");
    const ganz = (x: number, min: number) => Number.isInteger(x) && x >= min && x <= 1_000_000;
    if (!ganz(von, 1) || !ganz(bis, 1) || von > bis || !ganz(woerter, 1) || !Number.isInteger(saat) || saat < 0) {
      seite.fehler("Bitte ganze Zahlen eingeben: 1 ≤ von ≤ bis ≤ 1.000.000, Wörter 1 bis 1.000.000, Saat ab 0.");
      return;
    }
    seite.fehler("");
    const zufall = $<HTMLSelectElement>("messreihe-art").value === "zufall";
    const meinLauf = ++lauf;
    sitzung.messreiheLeeren();
    const zeilen: Messzeile[] = [];
    tabelle.querySelector("tbody")!.replaceChildren();
    csv.disabled = true;
    start.disabled = true;
    abbrechen.disabled = false;
    fortschritt.max = bis - von + 1;
    fortschritt.value = 0;
    let laenge = von;
    const schritt = () => {
      if (meinLauf !== lauf) return;
      const ende = performance.now() + 30;
      while (laenge <= bis && performance.now() < ende) {
        const r = sitzung.messreiheLaenge(laenge, woerter, zufall, saat);
        ++laenge;
        if (r) {
          zeilen.push(r);
          tabelle.querySelector("tbody")!.appendChild(zeile(r));
        }
      }
      fortschritt.value = laenge - von;
      zeichne(zeilen);
      csv.disabled = zeilen.length === 0;
      if (laenge <= bis) {
        setTimeout(schritt, 0);
      } else {
        beende();
        seite.ansage(`Messreihe fertig: ${zeilen.length} Wortlängen.`);
      }
    };
    setTimeout(schritt, 0);
  });
  abbrechen.addEventListener("click", () => {
    beende();
    seite.ansage("Messreihe abgebrochen.");
  });
  csv.addEventListener("click", () => seite.herunterladen("messreihe.csv", sitzung.messreiheCsv()));
  seite.beiNeuemText.push(() => {
    beende();
    sitzung.messreiheLeeren();
    tabelle.querySelector("tbody")!.replaceChildren();
    csv.disabled = true;
  });
}
