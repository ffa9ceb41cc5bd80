// "Messreihe": the series runs in the worker, which sends each word length's
// row as it is done; the chart, the table and the spreadsheet CSV of the
// desktop window. "Abbrechen" keeps the lengths done.
import uPlot from "uplot";
import { $, type Seite } from "./seite";
import type { Messzeile } from "./modul";
import { Abgebrochen } from "./rechnerdienst";

export function richteMessreiheEin(seite: Seite): void {
  const { modul } = seite;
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
          axes: [
            { label: "Wortlänge" },
            {
              label: "Vergleiche je Wort (Mittel)",
              size: 80,
              values: (_u, werte) => werte.map((v) => modul.Sitzung.gruppiert(v)),
            },
          ],
          series: [
            { label: "Wortlänge", value: (_u, v) => (v == null ? "–" : String(v)) },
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

  let csvBytes = new Uint8Array();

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
    const zeilen: Messzeile[] = [];
    const koerper = tabelle.querySelector("tbody")!;
    koerper.replaceChildren();
    csv.disabled = true;
    start.disabled = true;
    abbrechen.disabled = false;
    fortschritt.max = bis - von + 1;
    fortschritt.value = 0;
    let gezeichnet = 0;
    const arbeit = seite.rechner.auftrag({ art: "messreihe", von, bis, woerter, zufall, saat }, (a) => {
      if (a.art === "zeile") {
        fortschritt.value = a.laenge - von + 1;
        csvBytes = new Uint8Array(a.csv);
        if (a.zeile) {
          zeilen.push(a.zeile);
          koerper.appendChild(zeile(a.zeile));
        }
        csv.disabled = zeilen.length === 0;
        // The chart at most every 100 ms.
        if (performance.now() - gezeichnet > 100 || a.laenge === bis) {
          gezeichnet = performance.now();
          zeichne(zeilen);
        }
      }
      return a.art === "fertig";
    });
    seite
      .beschaeftigt("Messreihe läuft …", arbeit)
      .then(() => seite.ansage(`Messreihe fertig: ${zeilen.length} Wortlängen.`))
      .catch((fehler) => {
        if (fehler instanceof Abgebrochen) seite.ansage(`Messreihe abgebrochen nach ${zeilen.length} Wortlängen.`);
        else seite.fehler(`Die Messreihe ist gescheitert: ${String(fehler)}`);
      })
      .finally(() => {
        if (zeilen.length > 0) zeichne(zeilen);
        start.disabled = false;
        abbrechen.disabled = true;
      });
  });
  abbrechen.addEventListener("click", () => seite.rechner.abbrechen());
  csv.addEventListener("click", () => seite.herunterladen("messreihe.csv", csvBytes));
  seite.beiNeuemText.push(() => {
    csvBytes = new Uint8Array();
    tabelle.querySelector("tbody")!.replaceChildren();
    csv.disabled = true;
  });
}
