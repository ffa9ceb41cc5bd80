// "Arbeitsblatt": the pupils' page and its solution for one search, or of
// several variants all pupils' pages and then all solutions, laid out from
// the lesson model's pages (the same rows the desktop's PDF prints) and
// printed by the browser on A4 (seite.css, @media print): each on a page of
// its own, each mark with its sign as well as its colour.
import { $, element } from "./dom";
import type { BlattKoepfe, BlattSatz, BlattSeite, Verfahren } from "./modul";
import { tf } from "./sprache";
import type { Schrittstand, Seite } from "./zustand";

const MODUL_VORGABE = 101;
// The page's width for boxes, as the desktop lays it out (mm): A4 less the
// margins, the row numbers' column and the shift and counter columns.
const BREITE_HOCH = 186;
const BREITE_QUER = 273;
const LINKS = 16;
const RECHTS = 40;
const KASTEN_HOECHSTENS = 7;

export function richteArbeitsblattEin(seite: Seite): void {
  new Arbeitsblattansicht(seite);
}

class Arbeitsblattansicht {
  private familie: Verfahren[];
  private readonly verfahren = $<HTMLSelectElement>("arbeitsblatt-verfahren");
  private readonly text = $<HTMLInputElement>("arbeitsblatt-text");
  private readonly wort = $<HTMLInputElement>("arbeitsblatt-wort");
  private readonly modul = $<HTMLInputElement>("arbeitsblatt-modul");
  private readonly art = $<HTMLSelectElement>("arbeitsblatt-art");
  private readonly varianten = $<HTMLInputElement>("varianten");
  private readonly saat = $<HTMLInputElement>("saat");
  private readonly quelle = $<HTMLSelectElement>("arbeitsblatt-quelle");

  constructor(private readonly seite: Seite) {
    const { Sitzung } = seite.modul;
    this.familie = Sitzung.familie();
    this.familie.forEach((a, i) => this.verfahren.add(new Option(a.name, String(i))));
    const n = Sitzung.maxBlattText();
    this.text.maxLength = n;
    this.wort.maxLength = n;
    const beschrifte = () => ($("arbeitsblatt-text-name").textContent = tf("Text (höchstens {0} Zeichen)", Sitzung.gruppiert(n)));
    beschrifte();
    seite.beiSprache.push(() => {
      this.familie = Sitzung.familie();
      this.familie.forEach((a, i) => (this.verfahren.options[i].text = a.name));
      beschrifte();
      this.zeige();
    });
    this.modul.max = String(Sitzung.maxModul());
    this.modul.value = String(MODUL_VORGABE);
    this.varianten.max = String(Sitzung.maxVarianten());
    // Another set each time the page opens; the seed on the pages brings a
    // set back.
    this.saat.value = String(neueSaat(0));
    $("arbeitsblatt-neue-saat").addEventListener("click", () => {
      this.saat.value = String(neueSaat(Number(this.saat.value)));
      this.zeige();
    });
    for (const feld of [this.verfahren, this.text, this.wort, this.modul, this.art, this.varianten, this.saat, this.quelle]) {
      feld.addEventListener("input", () => this.zeige());
    }
    $("arbeitsblatt-drucken").addEventListener("click", () => window.print());
    // Opened by itself, the sheet starts from the search view's search.
    $("reiter-arbeitsblatt").addEventListener("gewaehlt", () => {
      if (this.text.value === "" && this.wort.value === "") this.uebernimm(null);
    });
    seite.zeigeArbeitsblatt = (stand) => {
      this.uebernimm(stand);
      $("reiter-arbeitsblatt").click();
    };
    this.zeige();
  }

  // Algorithm, word and text from the step view's state, or without one
  // from the search view: the text from a little before the alignment.
  private uebernimm(stand: Schrittstand | null): void {
    const { sitzung } = this.seite;
    if (stand) {
      this.verfahren.value = String(stand.verfahren);
      this.modul.value = String(stand.modul);
    }
    const ausrichtung = stand?.ausrichtung ?? this.seite.letzterSuchlauf?.start ?? this.seite.suchStart;
    this.wort.value = stand?.wort ?? this.seite.wort();
    this.text.value = sitzung.arbeitsblattText(ausrichtung);
    this.zeige();
  }

  private zeige(): void {
    const i = Number(this.verfahren.value);
    const rabinKarp = this.familie[i]?.id === "rabin-karp";
    for (const id of ["arbeitsblatt-modul-name", "arbeitsblatt-modul"]) $(id).hidden = !rabinKarp;
    const q = Number(this.modul.value);
    const gueltig = Number.isInteger(q) && q >= 1 && q <= this.seite.modul.Sitzung.maxModul();
    const n = Number(this.varianten.value);
    const anzahl = Number.isInteger(n) && n >= 1 ? n : 1;
    const variiert = anzahl > 1;
    for (const id of ["saat", "arbeitsblatt-neue-saat", "arbeitsblatt-quelle"]) $<HTMLInputElement>(id).disabled = !variiert;
    const blatt = this.seite.sitzung.blattSatz(Number(this.art.value), anzahl, Number(this.saat.value) || 0, Number(this.quelle.value), i, this.text.value, this.wort.value, gueltig ? q : MODUL_VORGABE);
    const hoechstens = this.seite.modul.Sitzung.maxModul();
    this.seite.meldung("arbeitsblatt", rabinKarp && !gueltig ? tf("Der Modul q muss eine ganze Zahl von 1 bis {0} sein; das Blatt rechnet mit {1}.", this.seite.modul.Sitzung.gruppiert(hoechstens), String(MODUL_VORGABE)) : "");
    const meldung = blatt.fehler ?? "";
    // Said when it changes, not at each key.
    if (meldung !== $("arbeitsblatt-meldung").textContent && meldung !== "" && !$("ansicht-arbeitsblatt").hidden) this.seite.ansage(meldung);
    $("arbeitsblatt-meldung").textContent = meldung;
    $<HTMLButtonElement>("arbeitsblatt-drucken").disabled = blatt.fehler !== undefined;
    $("arbeitsblatt-blatt").replaceChildren(...seiten(blatt));
  }
}

// A seed other than `alt`, 1 to 999999.
function neueSaat(alt: number): number {
  for (;;) {
    const saat = 1 + Math.floor(Math.random() * 999999);
    if (saat !== alt) return saat;
  }
}

// The print's pages in the model's order, each an article the print puts on
// a page of its own.
function seiten(blatt: BlattSatz): HTMLElement[] {
  if (!blatt.seiten || !blatt.koepfe) return [];
  const n = Math.max(...blatt.seiten.map((s) => s.seite.text.length), 1);
  const breite = (blatt.quer ? BREITE_QUER : BREITE_HOCH) - LINKS - RECHTS;
  const kasten = Math.min(KASTEN_HOECHSTENS, breite / n);
  const koepfe = blatt.koepfe;
  return blatt.seiten.map(({ seite: s, loesung }) => {
    const seite = element("article", "", `blatt-seite ${loesung ? "loesung" : "schueler"}${blatt.quer ? " quer" : ""}`);
    seite.style.setProperty("--kasten", `${kasten}mm`);
    seite.setAttribute("aria-label", s.titel);
    seite.append(...seitenTeile(s, koepfe));
    return seite;
  });
}

function seitenTeile(s: BlattSeite, k: BlattKoepfe): HTMLElement[] {
  return [
    element("h2", s.titel),
    element("p", s.auftrag, "auftrag"),
    kaesten(s, k),
    ...s.tabellen.map((t) => {
      const rahmen = element("div", "", "blatt-tabelle");
      rahmen.appendChild(element("p", t.titel, "blatt-titel"));
      const tabelle = element("table");
      for (const [name, werte] of [
        [t.kopfName, t.kopf],
        [t.werteName, t.werte],
      ] as const) {
        const tr = tabelle.insertRow();
        const th = element("th", name);
        th.setAttribute("scope", "row");
        tr.appendChild(th);
        for (const w of werte) tr.appendChild(element("td", w));
      }
      rahmen.appendChild(tabelle);
      return rahmen;
    }),
    reihen(s, k),
    element("p", s.ergebnis, "ergebnis"),
  ];
}

// The text in boxes with its 1-based positions above (1, 5, 10, …), then the
// word with its 0-based indexes below.
function kaesten(s: BlattSeite, k: BlattKoepfe): HTMLElement {
  const tabelle = element("table", "", "blatt-kaesten");
  const zeile = (kopf: string, werte: string[], klasse: string) => {
    const tr = tabelle.insertRow();
    tr.className = klasse;
    const th = element("th", kopf);
    if (kopf !== "") th.setAttribute("scope", "row");
    tr.appendChild(th);
    for (const w of werte) tr.appendChild(element("td", w));
  };
  zeile("", s.text.map((_, i) => (i === 0 || (i + 1) % 5 === 0 ? String(i + 1) : "")), "nummern");
  zeile(k.text, s.text, "zeichenreihe");
  zeile(k.wort, s.wort, "zeichenreihe wort");
  zeile("", s.wort.map((_, j) => String(j)), "nummern");
  return tabelle;
}

// A row per alignment: its number, a box under each character of the text
// (on the solution the word with its marks), the shift and the counter; a
// note under the row where the solution has one.
function reihen(s: BlattSeite, k: BlattKoepfe): HTMLElement {
  const tabelle = element("table", "", "blatt-reihen");
  const kopf = tabelle.createTHead().insertRow();
  const spalten = s.text.length;
  kopf.append(element("th", k.nummer), element("th", ""), element("th", s.spalteVerschiebung), element("th", s.spalteZaehler));
  (kopf.cells[1] as HTMLTableCellElement).colSpan = Math.max(spalten, 1);
  for (const th of kopf.cells) th.setAttribute("scope", "col");
  const koerper = tabelle.createTBody();
  for (const r of s.reihen) {
    const tr = koerper.insertRow();
    tr.appendChild(element("th", r.nummer));
    (tr.cells[0] as HTMLTableCellElement).scope = "row";
    for (const f of r.felder) {
      const td = element("td", f.text, "kasten");
      if (f.marke) {
        td.classList.add(f.marke.art);
        td.style.background = f.marke.grund;
      }
      tr.appendChild(td);
    }
    tr.append(element("td", r.verschiebung, "zahl"), element("td", r.zaehler, "zahl"));
    if (r.notiz !== "") {
      const notiz = koerper.insertRow();
      notiz.className = "notiz";
      notiz.appendChild(element("td", ""));
      const td = element("td", r.notiz);
      td.colSpan = Math.max(spalten, 1) + 2;
      notiz.appendChild(td);
    }
  }
  return tabelle;
}
