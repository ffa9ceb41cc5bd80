// "Schritt für Schritt": the step engine of the module, drawn as a strip of
// the text with the word beneath it and a sign under each compared
// character, the pseudocode, the algorithm's tables and a sentence that
// explains each step. Every sentence, sign, colour and table comes from the
// lesson model (lessons/anzeige) through the module, as in the desktop
// window; this file only lays them out. Like the desktop window it starts
// where the search view's search started, and follows each new search there.
import { $, element } from "./dom";
import type { Marke, SchrittBild, SchrittTabelle, Streifen, Verfahren, Zeichen } from "./modul";
import { t, tf } from "./sprache";
import { Vorhersage } from "./vorhersage";
import type { Schrittstand, Seite, Suchlauf } from "./zustand";

const SPALTEN_HOECHSTENS = 40;
const MODUL_VORGABE = 101;
const PAUSEN = [1000, 700, 500, 350, 250, 170, 120, 80, 50, 30]; // ms, slow to fast
// The most alignments walked to open a step of a link, and to count the
// alignments "Bis zum Treffer" passed (each costs a step picture; the
// count of a longer run is left out of the link).
const ZAEHLEN_HOECHSTENS = 10_000;
const NACHZAEHLEN_HOECHSTENS = 1000;
const TEXTFELDER = ["schritte-wort", "schritte-ausrichtungssatz", "schritte-zaehler", "schritte-zaehlung", "schritte-meldung", "schritte-legende"];

export function richteSchritteEin(seite: Seite): void {
  new Schrittansicht(seite);
}

class Schrittansicht {
  private familie: Verfahren[];
  private readonly auswahl = $<HTMLSelectElement>("schritte-verfahren");
  private readonly knoepfe = ["schritte-zurueck", "schritte-schritt", "schritte-ausrichtung", "schritte-ende", "schritte-abspielen", "schritte-vonvorn", "schritte-arbeitsblatt"].map((id) =>
    $<HTMLButtonElement>(id),
  );
  private readonly spieler: Spieler;
  private readonly vorhersage: Vorhersage;
  // The algorithm the engine runs (-1: not started) and the search it shows.
  private gestartet = -1;
  private lauf: Suchlauf = { wort: "", start: 0 };
  private modul = MODUL_VORGABE;
  private ausrichtung = 0;
  // Alignments done (shifts taken and the match), as the task link and
  // trevalo-suche --schritte count them; the last step's kind.
  // null: not counted (after "Bis zum Treffer" beyond NACHZAEHLEN_HOECHSTENS).
  private erledigt: number | null = 0;
  private letzteArt: SchrittBild["schritt"] = null;
  // The language changed while the view was hidden: drawn anew when shown.
  private neuZeigen = false;

  constructor(private readonly seite: Seite) {
    this.familie = seite.modul.Sitzung.familie();
    this.familie.forEach((a, i) => this.auswahl.add(new Option(a.name, String(i))));
    const modulFeld = $<HTMLInputElement>("schritte-modul");
    modulFeld.max = String(seite.modul.Sitzung.maxModul());
    modulFeld.value = String(MODUL_VORGABE);
    // An answer or the switch changes what the buttons allow; the step
    // itself is not said again (the verdict is).
    this.vorhersage = new Vorhersage(seite, () => {
      if (this.gestartet >= 0) this.zeige(false);
    });
    this.spieler = new Spieler(
      this.knoepfe[4],
      () => {
        // With predictions on, playing stops at each question.
        if (this.vorhersage.haelt()) {
          this.spieler.halte(true);
          return;
        }
        seite.sitzung.schritt();
        this.vorhersage.neuerStand();
        this.zaehle();
        this.zeige();
        if (this.vorhersage.haelt()) this.spieler.halte(true);
      },
      // Stopped by hand: where it stopped is said, as at the end.
      () => this.sage(),
    );
    this.zeigeModulFeld();
    this.verbinde();
    seite.beiSprache.push(() => this.neueSprache());
    seite.schrittstand = () => this.stand();
    seite.schritteAufgabe = {
      oeffne: (verfahren, lauf, q, schritte) => this.oeffne(verfahren, lauf, q, schritte),
      stand: () => (this.gestartet < 0 ? null : { verfahren: this.familie[this.gestartet].id, lauf: this.lauf, q: this.modul, schritt: this.erledigt }),
      verfahren: () => this.familie[Number(this.auswahl.value)]?.id ?? "",
    };
  }

  // Names, pseudocode, legend and the step's sentences anew from the module.
  private neueSprache(): void {
    const { modul } = this.seite;
    this.familie = modul.Sitzung.familie();
    this.familie.forEach((a, i) => (this.auswahl.options[i].text = a.name));
    this.spieler.beschrifte();
    if (this.gestartet < 0) {
      this.vorhersage.zeige(false);
      return;
    }
    $("schritte-pseudocode").replaceChildren(...modul.Sitzung.pseudocode(this.gestartet).map((z) => element("li", z)));
    $("schritte-legende").textContent = modul.Sitzung.schrittLegende(this.gestartet);
    // The strip's width is known once the view is shown.
    if ($("ansicht-schritte").hidden) this.neuZeigen = true;
    else this.zeige(false);
  }

  // Follows the search view (its searches, the tab opened) and the controls.
  private verbinde(): void {
    const { sitzung } = this.seite;
    $("schritte-start").addEventListener("click", () => this.uebernimm(this.wieDieSuche()));
    this.auswahl.addEventListener("change", () => {
      this.zeigeModulFeld();
      if (this.gestartet >= 0) this.uebernimm(this.lauf);
      else this.seite.geaendert();
    });
    $("reiter-schritte").addEventListener("gewaehlt", () => {
      if (this.neuZeigen && this.gestartet >= 0) this.zeige(false);
      this.neuZeigen = false;
      const jetzt = this.wieDieSuche();
      if (this.gestartet < 0 || jetzt.wort !== this.lauf.wort || jetzt.start !== this.lauf.start) this.uebernimm(jetzt);
    });
    this.seite.beiSuchlauf.push((neu) => {
      if (this.gestartet >= 0) this.uebernimm(neu);
    });
    this.seite.beiNeuemText.push(() => this.leere());

    const tue = (was: () => unknown) => () => {
      if (this.gestartet < 0) return;
      this.seite.meldung("schritte", "");
      was();
      this.vorhersage.neuerStand();
      this.zeige();
      this.vorhersage.fokussiere();
    };
    const [zurueck, schritt, ausrichtung, ende, abspielen, vonVorn, arbeitsblatt] = this.knoepfe;
    const einSchritt = tue(() => {
      sitzung.schritt();
      this.zaehle();
    });
    const zurueckSchritt = tue(() => {
      if (sitzung.zurueck() && endetAusrichtung(this.letzteArt) && this.erledigt !== null) --this.erledigt;
    });
    zurueck.addEventListener("click", zurueckSchritt);
    schritt.addEventListener("click", einSchritt);
    ausrichtung.addEventListener("click", tue(() => {
      if (this.vorhersage.an()) this.bisZurFrage();
      else {
        sitzung.naechsteAusrichtung();
        this.zaehle();
      }
    }));
    ende.addEventListener("click", tue(() => (this.vorhersage.an() ? this.bisZurFrage() : this.bisZumEnde())));
    vonVorn.addEventListener("click", tue(() => {
      this.spieler.halte();
      sitzung.vonVorn();
      this.erledigt = 0;
    }));
    arbeitsblatt.addEventListener("click", () => {
      this.spieler.halte();
      this.seite.zeigeArbeitsblatt(this.stand());
    });
    const tempo = $<HTMLInputElement>("schritte-tempo");
    const pause = () => PAUSEN[Number(tempo.value) - 1] ?? 350;
    abspielen.addEventListener("click", () => {
      this.seite.meldung("schritte", "");
      this.spieler.umschalten(pause());
    });
    tempo.addEventListener("input", () => this.spieler.tempo(pause()));
    richteTastenEin(() => !schritt.disabled && einSchritt(), () => !zurueck.disabled && zurueckSchritt());
  }

  // The algorithm, word and alignment shown, for a worksheet; null when
  // nothing is started.
  private stand(): Schrittstand | null {
    if (this.gestartet < 0) return null;
    return { verfahren: this.gestartet, wort: this.lauf.wort, ausrichtung: this.ausrichtung, modul: this.modul };
  }

  // Counts the alignment the last step finished, if it finished one.
  private zaehle(): void {
    if (this.erledigt !== null && endetAusrichtung(this.seite.sitzung.schrittBild(spalten()).schritt)) ++this.erledigt;
  }

  // With predictions on, the view goes on step by step to the next
  // question (or the end).
  private bisZurFrage(): void {
    const { sitzung } = this.seite;
    for (let k = 0; k < ZAEHLEN_HOECHSTENS && sitzung.schritt(); ++k) {
      this.zaehle();
      if (sitzung.vorhersageFrage() !== "") break;
    }
  }

  // "Bis zum Treffer" runs the fast search; the alignments it passed are
  // counted by walking them again, up to a bound (beyond it the link says
  // no step).
  private bisZumEnde(): void {
    const { sitzung } = this.seite;
    sitzung.vonVorn();
    this.erledigt = 0;
    for (let i = 0; i < NACHZAEHLEN_HOECHSTENS && !sitzung.schrittBild(spalten()).fertig; ++i) {
      sitzung.naechsteAusrichtung();
      this.zaehle();
    }
    if (!sitzung.schrittBild(spalten()).fertig) {
      sitzung.bisZumEnde();
      this.erledigt = null;
    }
  }

  // Opens a task: `verfahren` (a trevalo-suche name) on `lauf` with q, and
  // `schritte` alignments done. Returns whether it started.
  private oeffne(verfahren: string | undefined, lauf: Suchlauf, q: number | undefined, schritte: number): boolean {
    const i = this.familie.findIndex((a) => a.id === verfahren);
    if (i >= 0) this.auswahl.value = String(i);
    if (q !== undefined) $<HTMLInputElement>("schritte-modul").value = String(q);
    this.zeigeModulFeld();
    this.uebernimm(lauf, false);
    if (this.gestartet < 0) return false;
    const { sitzung } = this.seite;
    for (let k = 0; k < ZAEHLEN_HOECHSTENS && (this.erledigt ?? 0) < schritte && !sitzung.schrittBild(spalten()).fertig; ++k) {
      sitzung.naechsteAusrichtung();
      this.zaehle();
    }
    this.zeige();
    return true;
  }

  // q only matters to Rabin-Karp.
  private zeigeModulFeld(): void {
    $("schritte-modul-feld").hidden = this.familie[Number(this.auswahl.value)]?.id !== "rabin-karp";
  }

  // The search view's search as it stands: its last search, if the search
  // line still holds that word, else the word from where the next search
  // would start.
  private wieDieSuche(): Suchlauf {
    const letzter = this.seite.letzterSuchlauf;
    const wort = this.seite.wort();
    return letzter && letzter.wort === wort ? letzter : { wort, start: this.seite.suchStart };
  }

  // Starts the engine on `neu` with the algorithm chosen; says why not.
  private uebernimm(neu: Suchlauf, zeigen = true): void {
    const { modul, sitzung } = this.seite;
    this.lauf = neu;
    this.seite.meldung("schritte", "");
    if (sitzung.setzeWort(neu.wort) === 0) {
      this.leere();
      this.seite.meldung("schritte", t("Bitte zuerst in der Suche ein Suchwort eingeben."));
      return;
    }
    this.spieler.halte();
    const i = Number(this.auswahl.value);
    const q = modulAusFeld(this.seite, this.familie[i].id === "rabin-karp");
    if (q === null) return;
    sitzung.schritteStart(i, neu.start, q);
    this.gestartet = i;
    this.modul = q;
    this.erledigt = 0;
    this.vorhersage.neuerStand();
    $("schritte-pseudocode").replaceChildren(...modul.Sitzung.pseudocode(i).map((z) => element("li", z)));
    $("schritte-legende").textContent = modul.Sitzung.schrittLegende(i);
    if (zeigen) this.zeige();
  }

  // Nothing started: no strip, no tables, the steps' buttons off.
  private leere(): void {
    this.spieler.halte();
    this.gestartet = -1;
    for (const id of ["schritte-streifen", "schritte-tabellen", "schritte-pseudocode", ...TEXTFELDER]) {
      $(id).replaceChildren();
    }
    for (const k of this.knoepfe) k.disabled = true;
    this.vorhersage.neuerStand();
    this.vorhersage.zeige(false);
    this.seite.geaendert();
  }

  private zeige(sagen = true): void {
    const { sitzung } = this.seite;
    const b = sitzung.schrittBild(spalten());
    this.ausrichtung = b.ausrichtung;
    this.letzteArt = b.schritt;
    $("schritte-wort").textContent = b.kopf;
    zeichneStreifen(b.streifen, spalten(), b.beschreibung);
    $("schritte-ausrichtungssatz").textContent = b.ausrichtungSatz;
    $("schritte-zaehler").textContent = b.zaehler;
    $("schritte-zaehlung").textContent = b.zaehlung;
    $("schritte-meldung").textContent = b.erklaerung;
    for (const [i, li] of Array.from($("schritte-pseudocode").children).entries()) {
      li.classList.toggle("jetzt", i === b.pseudocodeZeile);
      if (i === b.pseudocodeZeile) li.setAttribute("aria-current", "step");
      else li.removeAttribute("aria-current");
    }
    zeichneTabellen(b.tabellen);
    // While playing, only where it stops is announced: a sentence per step
    // would swamp a screen reader.
    const spielte = this.spieler.laeuft();
    if (b.fertig) this.spieler.halte(false);
    const [zurueck, schritt, ausrichtung, ende, abspielen, vonVorn, arbeitsblatt] = this.knoepfe;
    zurueck.disabled = b.amAnfang;
    // At a question not yet answered, the view waits for the answer.
    this.vorhersage.zeige(true);
    const wartet = this.vorhersage.haelt();
    for (const k of [schritt, ausrichtung, ende]) k.disabled = b.fertig || wartet;
    abspielen.disabled = b.fertig || wartet;
    vonVorn.disabled = false;
    arbeitsblatt.disabled = false;
    if (sagen && (!spielte || b.fertig)) this.sage(b);
    this.seite.geaendert();
  }

  // The step shown, said as the desktop window says it; not while another
  // view is open (following that view's search, the search is what is said).
  private sage(b: SchrittBild = this.seite.sitzung.schrittBild(spalten())): void {
    if (this.gestartet < 0 || $("ansicht-schritte").hidden) return;
    const frage = this.vorhersage.haelt() ? ` ${this.seite.sitzung.vorhersageFrage()}` : "";
    this.seite.ansage(this.seite.modul.Sitzung.gesprochen(`${b.erklaerung}. ${b.zaehler}. ${b.ausrichtungSatz}.${frage}`));
  }
}

// Whether a step of this kind ends an alignment (its shift or the match).
function endetAusrichtung(art: SchrittBild["schritt"]): boolean {
  return art === "verschiebung" || art === "treffer";
}

// The strip's width in columns, from the room the view has.
function spalten(): number {
  const breite = $("schritte-streifen").clientWidth || 640;
  const zelle = parseFloat(getComputedStyle(document.documentElement).fontSize) * 1.6 + 2;
  return Math.max(8, Math.min(SPALTEN_HOECHSTENS, Math.floor(breite / zelle)));
}

// Rabin-Karp's q from its field (the default for the others), or null with
// the reason said.
function modulAusFeld(seite: Seite, rabinKarp: boolean): number | null {
  if (!rabinKarp) return MODUL_VORGABE;
  const feld = $<HTMLInputElement>("schritte-modul");
  const eingabe = feld.value.trim();
  const q = Number(eingabe);
  const hoechstens = seite.modul.Sitzung.maxModul();
  if (!/^\d+$/.test(eingabe) || q < 1 || q > hoechstens) {
    const text = tf("Der Modul q muss eine ganze Zahl von 1 bis {0} sein.", seite.modul.Sitzung.gruppiert(hoechstens));
    seite.meldung("schritte", text);
    feld.focus();
    return null;
  }
  return q;
}

// A cell of the strip: a character (a short name drawn small) in the
// colours of its mark, if any.
function zelle(zeichen: Zeichen | null, marke: Marke | null, ...klassen: string[]): HTMLSpanElement {
  const z = element("span", zeichen?.text ?? "");
  if (marke) {
    z.classList.add(marke.art);
    z.style.background = marke.grund;
  }
  if (zeichen?.name) z.classList.add("name");
  for (const k of klassen) if (k !== "") z.classList.add(k);
  return z;
}

// The strip's rows: the arrow over the character whose table entry gives
// the shift, the text, the word beneath it and each word character's sign.
function zeichneStreifen(s: Streifen, n: number, beschreibung: string): void {
  const reihen = ["pfeilzeile", "textzeile", "wortzeile", "zeichenzeile"].map((k) => element("div", "", `streifenzeile ${k}`));
  const [pfeile, text, wort, zeichen] = reihen;
  for (let spalte = 0; spalte < n; ++spalte) {
    const k = spalte - s.wortSpalte;
    const marke = k >= 0 && k < s.marken.length ? s.marken[k] : null;
    const schub = s.verschiebeSpalte === spalte;
    pfeile.appendChild(element("span", schub ? "▼" : "", "pfeil"));
    text.appendChild(zelle(s.zeichen[spalte] ?? null, marke, schub ? "verschiebung" : ""));
    wort.appendChild(zelle(marke ? s.wort[k] : null, marke, marke && s.aktuell === k ? "aktuell" : ""));
    const zeichenZelle = element("span", marke?.zeichen ?? "", "marke");
    if (marke) zeichenZelle.style.color = marke.zeichenFarbe;
    zeichen.appendChild(zeichenZelle);
  }
  const streifen = $("schritte-streifen");
  streifen.replaceChildren(...reihen);
  streifen.setAttribute("aria-label", tf("{0}. Leertaste oder Pfeil rechts: ein Schritt, Pfeil links: zurück.", beschreibung));
}

// Each of the algorithm's tables under its title, with its own column
// names; the entry in use marked (▶, and said so), and scrolled into sight.
function zeichneTabellen(tabellen: SchrittTabelle[]): void {
  const teile = tabellen.map((tab) => {
    const tabelle = element("table", "", "tabelle");
    tabelle.appendChild(element("caption", tab.titel));
    const kopf = tabelle.createTHead().insertRow();
    const marke = element("th", "");
    marke.appendChild(element("span", t("in Gebrauch"), "unsichtbar"));
    kopf.append(marke, element("th", tab.kopfName), element("th", tab.werteName));
    for (const th of kopf.children) th.setAttribute("scope", "col");
    const koerper = tabelle.createTBody();
    for (const z of tab.zeilen) {
      const tr = koerper.insertRow();
      tr.append(element("td", z.inGebrauch ? "▶" : ""), element("td", z.schluessel), element("td", z.wert, "zahl"));
      if (z.inGebrauch) {
        tr.classList.add("benutzt");
        tr.setAttribute("aria-current", "true");
      }
    }
    const rahmen = element("div", "", "rollbar tabellenrahmen");
    rahmen.tabIndex = 0;
    rahmen.setAttribute("role", "region");
    rahmen.setAttribute("aria-label", tab.titel);
    rahmen.appendChild(tabelle);
    return rahmen;
  });
  $("schritte-tabellen").replaceChildren(...teile);
  for (const rahmen of teile) {
    const zeile = rahmen.querySelector<HTMLElement>(".benutzt");
    if (zeile) rahmen.scrollTop = Math.max(0, zeile.offsetTop - rahmen.clientHeight / 2);
  }
}

// Space and → take a step, ← goes back, wherever the focus is in the view
// but in a field of its own (the algorithm list, q, the tempo), and Space
// on a button keeps pressing that button.
function richteTastenEin(vor: () => unknown, zurueck: () => unknown): void {
  const ansicht = $("ansicht-schritte");
  const taste = (e: KeyboardEvent) => {
    if (ansicht.hidden || e.altKey || e.ctrlKey || e.metaKey) return;
    const ziel = e.target as HTMLElement;
    if (ziel.closest("select, input, textarea") || (e.key === " " && ziel.closest("button"))) return;
    if (ziel !== document.body && !ansicht.contains(ziel)) return;
    if (e.key === " " || e.key === "ArrowRight") vor();
    else if (e.key === "ArrowLeft") zurueck();
    else return;
    e.preventDefault();
  };
  document.addEventListener("keydown", taste);
}

// "Abspielen": a step every pause until the end or "Anhalten".
class Spieler {
  private takt = 0;
  private an = false;

  constructor(
    private readonly knopf: HTMLButtonElement,
    private readonly schritt: () => void,
    private readonly angehalten: () => void,
  ) {}

  laeuft(): boolean {
    return this.an;
  }

  umschalten(pause: number): void {
    if (this.an) {
      this.halte(true);
      return;
    }
    this.an = true;
    this.beschrifte();
    this.knopf.setAttribute("aria-pressed", "true");
    this.takt = window.setInterval(this.schritt, pause);
  }

  tempo(pause: number): void {
    if (!this.an) return;
    clearInterval(this.takt);
    this.takt = window.setInterval(this.schritt, pause);
  }

  // `sagen`: say where it stopped (it was stopped by hand while playing).
  halte(sagen = false): void {
    if (this.an && sagen) queueMicrotask(this.angehalten);
    this.an = false;
    clearInterval(this.takt);
    this.beschrifte();
    this.knopf.setAttribute("aria-pressed", "false");
  }

  // "Anhalten" while playing, else "Abspielen".
  beschrifte(): void {
    this.knopf.textContent = this.an ? t("Anhalten") : t("Abspielen");
  }
}
