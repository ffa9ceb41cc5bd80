// "Messreihe": the series runs in the worker over the algorithms ticked,
// which sends each word length's row as it is done; the chart (comparisons
// per text character), the table and both CSV files come from the module,
// as the desktop window and trevalo-suche --messreihe --algorithmen give
// them. "Abbrechen" keeps the lengths done.
import uPlot from "uplot";
import { $, element } from "./dom";
import type { Messzeile, Verfahren } from "./modul";
import { Abgebrochen } from "./rechnerdienst";
import { t, tf } from "./sprache";
import type { Seite } from "./zustand";

// A colour and a dash pattern per algorithm of the family, as in the desktop
// window, so that the lines differ in print and for eyes that tell the
// colours apart badly.
const STRICHE: [string, number[] | undefined][] = [
  ["#1f77b4", undefined],
  ["#d62728", [6, 3]],
  ["#2ca02c", [2, 3]],
  ["#9467bd", [6, 3, 2, 3]],
  ["#ff7f0e", [6, 3, 2, 3, 2, 3]],
  ["#505050", undefined],
];
const HOEHE = 280;

interface Dateien {
  csv: Uint8Array; // the spreadsheet CSV, as the desktop window saves it
  skript: string; // trevalo-suche's CSV
}

interface Einstellungen {
  von: number;
  bis: number;
  woerter: number;
  saat: number;
  zufall: boolean;
  algorithmen: number[]; // indexes into the family
}

export function richteMessreiheEin(seite: Seite): void {
  const familie = seite.modul.Sitzung.familie();
  const kaesten = richteKaestenEin(familie);
  // The names, the table's head and the chart in the new language; rows
  // already measured keep their numbers until the series runs again.
  let gemessen: number[] | null = null;
  seite.beiSprache.push(() => {
    seite.modul.Sitzung.familie().forEach((a, i) => (kaesten[i].nextSibling!.textContent = ` ${a.name}`));
    if (gemessen) {
      seite.sitzung.messreiheLeeren(gemessen);
      zeigeKopf(seite.sitzung.messreiheKopf());
    }
    diagramm.neuZeichnen();
  });
  const start = $<HTMLButtonElement>("messreihe-start");
  const csv = $<HTMLButtonElement>("messreihe-csv");
  const skript = $<HTMLButtonElement>("messreihe-csv-skript");
  const diagramm = new Diagramm(seite);
  let dateien: Dateien = { csv: new Uint8Array(), skript: "" };
  const erlaubeDateien = (ja: boolean) => {
    csv.disabled = !ja;
    skript.disabled = !ja;
  };

  $("messreihe-formular").addEventListener("submit", (e) => {
    e.preventDefault();
    seite.meldung("messreihe", "");
    const einstellungen = liesEinstellungen(seite, kaesten);
    if (!einstellungen) return;
    erlaubeDateien(false);
    gemessen = einstellungen.algorithmen;
    start.disabled = true;
    $<HTMLButtonElement>("messreihe-abbrechen").disabled = false;
    void fuehreAus(seite, einstellungen, diagramm, (d) => {
      dateien = d;
      erlaubeDateien(true);
    }).finally(() => {
      start.disabled = false;
      $<HTMLButtonElement>("messreihe-abbrechen").disabled = true;
    });
  });
  $("messreihe-abbrechen").addEventListener("click", () => seite.rechner.abbrechen());
  csv.addEventListener("click", () => seite.herunterladen("messreihe.csv", dateien.csv));
  skript.addEventListener("click", () => seite.herunterladen("messreihe-skript.csv", dateien.skript));
  seite.beiNeuemText.push(() => {
    dateien = { csv: new Uint8Array(), skript: "" };
    $("messreihe-tabelle").querySelector("tbody")!.replaceChildren();
    erlaubeDateien(false);
  });
}

// A check box per algorithm of the family, named by trevalo-suche's names;
// the linear search and Boyer-Moore ticked, as in the desktop window.
function richteKaestenEin(familie: Verfahren[]): HTMLInputElement[] {
  const gruppe = $("messreihe-algorithmen");
  return familie.map((a, i) => {
    const kasten = element("input");
    kasten.type = "checkbox";
    kasten.id = `messreihe-algorithmus-${a.id}`;
    kasten.checked = i < 2;
    const beschriftung = element("label");
    beschriftung.append(kasten, ` ${a.name}`);
    gruppe.appendChild(beschriftung);
    return kasten;
  });
}

function liesEinstellungen(seite: Seite, kaesten: HTMLInputElement[]): Einstellungen | null {
  const wert = (id: string) => Number($<HTMLInputElement>(id).value);
  const von = wert("messreihe-von");
  const bis = wert("messreihe-bis");
  const woerter = wert("messreihe-woerter");
  const saat = wert("messreihe-saat");
  const ganz = (x: number, min: number) => Number.isInteger(x) && x >= min && x <= 1_000_000;
  if (!ganz(von, 1) || !ganz(bis, 1) || von > bis || !ganz(woerter, 1) || !Number.isInteger(saat) || saat < 0) {
    const million = seite.modul.Sitzung.gruppiert(1_000_000);
    seite.meldung("messreihe", tf("Bitte ganze Zahlen eingeben: 1 ≤ von ≤ bis ≤ {0}, Wörter 1 bis {0}, Saat ab 0.", million));
    return null;
  }
  const algorithmen = kaesten.flatMap((k, i) => (k.checked ? [i] : []));
  if (algorithmen.length === 0) {
    seite.meldung("messreihe", t("Wählen Sie mindestens einen Algorithmus."));
    kaesten[0].focus();
    return null;
  }
  const zufall = $<HTMLSelectElement>("messreihe-art").value === "zufall";
  return { von, bis, woerter, saat, zufall, algorithmen };
}

// Runs the series in the worker, filling the table and the chart as rows
// come; hands over the CSV files of the rows done, also when cancelled.
async function fuehreAus(
  seite: Seite,
  e: Einstellungen,
  diagramm: Diagramm,
  fertig: (dateien: Dateien) => void,
): Promise<void> {
  const tabelle = $("messreihe-tabelle");
  const koerper = tabelle.querySelector("tbody")!;
  koerper.replaceChildren();
  const fortschritt = $<HTMLProgressElement>("messreihe-fortschritt");
  fortschritt.max = e.bis - e.von + 1;
  fortschritt.value = 0;
  const zeilen: Messzeile[] = [];
  let dateien: Dateien = { csv: new Uint8Array(), skript: "" };
  let gezeichnet = 0;
  diagramm.beginne(e.algorithmen, e.von, e.bis);
  const arbeit = seite.rechner.auftrag({ art: "messreihe", ...e }, (a) => {
    if (a.art === "kopf") zeigeKopf(a.kopf);
    if (a.art === "zeile") {
      fortschritt.value = a.laenge - e.von + 1;
      dateien = { csv: new Uint8Array(a.csv), skript: a.skript };
      if (a.zeile) {
        zeilen.push(a.zeile);
        const tr = element("tr");
        for (const z of a.zeile.zellen) tr.appendChild(element("td", z, "zahl"));
        koerper.appendChild(tr);
      }
      // The chart at most every 100 ms.
      if (performance.now() - gezeichnet > 100 || a.laenge === e.bis) {
        gezeichnet = performance.now();
        diagramm.zeichne(zeilen);
      }
    }
    return a.art === "fertig";
  });
  try {
    await seite.beschaeftigt(t("Messreihe läuft …"), arbeit);
    seite.ansage(tf("Messreihe fertig: {0} Wortlängen.", seite.modul.Sitzung.gruppiert(zeilen.length)));
  } catch (fehler) {
    if (fehler instanceof Abgebrochen) seite.ansage(tf("Messreihe abgebrochen nach {0} Wortlängen.", seite.modul.Sitzung.gruppiert(zeilen.length)));
    else seite.meldung("messreihe", tf("Die Messreihe ist gescheitert: {0}", String(fehler)));
  }
  if (zeilen.length > 0) {
    diagramm.zeichne(zeilen);
    fertig(dateien);
  }
}

// The table's head row, from the module's series.
function zeigeKopf(namen: string[]): void {
  const kopf = element("tr");
  for (const k of namen) kopf.appendChild(Object.assign(element("th", k), { scope: "col" }));
  $("messreihe-tabelle").querySelector("thead")!.replaceChildren(kopf);
}

// The chart: a line per algorithm measured, comparisons per text character
// over the word length.
class Diagramm {
  private plot: uPlot | null = null;
  private algorithmen: number[] = [];
  private bereich: [number, number] = [1, 2];
  private zeilen: Messzeile[] = [];

  constructor(private readonly seite: Seite) {
    // A phone or tablet turned round: the chart takes the new width.
    new ResizeObserver(() => {
      if (this.plot && $("ansicht-messreihe").clientWidth > 0) this.plot.setSize({ width: breite(), height: HOEHE });
    }).observe($("ansicht-messreihe"));
  }

  beginne(algorithmen: number[], von: number, bis: number): void {
    this.plot?.destroy();
    this.plot = null;
    this.algorithmen = algorithmen;
    this.bereich = [von, Math.max(bis, von + 1)];
  }

  // Drawn anew with its texts in the current language.
  neuZeichnen(): void {
    if (!this.plot) return;
    this.plot.destroy();
    this.plot = null;
    this.zeichne(this.zeilen);
  }

  zeichne(zeilen: Messzeile[]): void {
    this.zeilen = zeilen;
    const daten: uPlot.AlignedData = [zeilen.map((z) => z.laenge), ...this.algorithmen.map((_, k) => zeilen.map((z) => z.jeZeichen[k]))];
    if (this.plot) {
      this.plot.setSize({ width: breite(), height: HOEHE });
      this.plot.setData(daten);
      return;
    }
    const Z = this.seite.modul.Sitzung;
    // The names in the current language.
    const familie = Z.familie();
    const [von, bis] = this.bereich;
    this.plot = new uPlot(
      {
        title: t("Vergleiche je Textzeichen nach Wortlänge"),
        width: breite(),
        height: HOEHE,
        scales: { x: { time: false, range: () => [von, bis] } },
        axes: [
          { label: t("Wortlänge") },
          { label: t("Vergleiche je Zeichen"), size: 70, values: (_u, werte) => werte.map((v) => Z.dezimalZahl(v, 2)) },
        ],
        series: [
          { label: t("Wortlänge"), value: (_u, v) => (v == null ? "–" : String(v)) },
          ...this.algorithmen.map((i) => ({
            label: familie[i].name,
            stroke: STRICHE[i][0],
            dash: STRICHE[i][1],
            width: 2,
            value: (_u: uPlot, v: number | null) => (v == null ? "–" : Z.dezimalZahl(v, 2)),
          })),
        ],
      },
      daten,
      $("messreihe-diagramm"),
    );
  }
}

// The chart's width: the view's, up to 720 px.
function breite(): number {
  return Math.min(720, $("ansicht-messreihe").clientWidth - 8);
}
