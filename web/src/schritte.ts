// "Schritt für Schritt": the step engine of the module, drawn as a strip of
// the text with the word beneath it, the pseudocode, the algorithm's tables
// and a sentence that explains each step.
import { $, type Seite } from "./seite";
import { erklaerung, hashZeile, zeichneTabellen } from "./schrittetabellen";

const SPALTEN_HOECHSTENS = 40;
const MODUL_VORGABE = 101;

export function richteSchritteEin(seite: Seite): void {
  const { modul, sitzung } = seite;
  const familie = modul.Sitzung.familie();
  const auswahl = $<HTMLSelectElement>("schritte-verfahren");
  familie.forEach((a, i) => {
    auswahl.add(new Option(a.name, String(i)));
  });
  const modulFeld = $<HTMLInputElement>("schritte-modul");
  const maxModul = modul.Sitzung.maxModul();
  modulFeld.max = String(maxModul);
  modulFeld.value = String(MODUL_VORGABE);
  const knoepfe = ["schritte-zurueck", "schritte-schritt", "schritte-ausrichtung", "schritte-ende", "schritte-abspielen", "schritte-vonvorn"].map((id) =>
    $<HTMLButtonElement>(id),
  );
  const [zurueck, schritt, ausrichtung, ende, abspielen, vonVorn] = knoepfe;
  let laeuft = false;
  let takt = 0;
  // The algorithm the engine runs, once started.
  let gestartet = -1;

  // q only matters to Rabin-Karp.
  const istRabinKarp = () => familie[Number(auswahl.value)]?.id === "rabin-karp";
  const zeigeModulFeld = () => {
    $("schritte-modul-feld").hidden = !istRabinKarp();
  };
  auswahl.addEventListener("change", zeigeModulFeld);
  zeigeModulFeld();

  const spalten = () => {
    const breite = $("schritte-streifen").clientWidth || 640;
    const zelle = parseFloat(getComputedStyle(document.documentElement).fontSize) * 1.6 + 2;
    return Math.max(8, Math.min(SPALTEN_HOECHSTENS, Math.floor(breite / zelle)));
  };

  let tabellen = sitzung.schrittTabellen();
  const zeige = () => {
    const b = sitzung.schrittBild(spalten());
    const streifen = $("schritte-streifen");
    const textzeile = document.createElement("div");
    textzeile.className = "streifenzeile textzeile";
    const wortzeile = document.createElement("div");
    wortzeile.className = "streifenzeile";
    const n = spalten();
    for (let s = 0; s < n; ++s) {
      const t = document.createElement("span");
      const byte = b.bytes[s];
      t.textContent = byte === undefined ? "" : byte === 32 ? "␣" : byte < 32 ? "·" : seite.zeichen[byte];
      if (b.verschiebeSpalte === s) t.classList.add("verschiebung");
      textzeile.appendChild(t);
      const w = document.createElement("span");
      const k = s - b.wortSpalte;
      if (k >= 0 && k < b.marken.length) {
        w.textContent = Array.from(b.wort)[k] ?? "";
        if (b.marken[k] !== "offen") w.classList.add(b.marken[k]);
        if (b.aktuell === k) w.classList.add("aktuell");
      }
      wortzeile.appendChild(w);
    }
    streifen.replaceChildren(textzeile, wortzeile);
    $("schritte-vergleiche").textContent = modul.Sitzung.gruppiert(b.vergleiche);
    const id = familie[gestartet].id;
    let meldung = "";
    if (b.fertig) {
      meldung = b.position > 0
        ? (sitzung.pi() ? `Treffer an Dezimalstelle ${modul.Sitzung.gruppiert(b.position - 2)}.` : `Treffer an Position ${modul.Sitzung.gruppiert(b.position)}.`)
        : id === "sunday" && b.ausrichtung + Array.from(b.wort).length === sitzung.textLaenge()
          ? "Nicht gefunden: hinter dem Fenster steht kein Zeichen mehr."
          : "Nicht gefunden.";
    } else if (b.schritt) {
      meldung = erklaerung(id, b, seite.zeichen, tabellen, modul.Sitzung.gruppiert);
    }
    $("schritte-meldung").textContent = meldung;
    const hash = $("schritte-hash");
    hash.hidden = id !== "rabin-karp";
    if (id === "rabin-karp") hash.textContent = hashZeile(b, tabellen, modul.Sitzung.gruppiert);
    for (const [i, li] of Array.from($("schritte-pseudocode").children).entries()) {
      li.classList.toggle("jetzt", i === b.zeile);
    }
    zeichneTabellen($("schritte-tabellen"), id, tabellen, b, modul.Sitzung.gruppiert);
    zurueck.disabled = b.amAnfang;
    for (const k of [schritt, ausrichtung, ende]) k.disabled = b.fertig;
    abspielen.disabled = b.fertig && !laeuft;
    vonVorn.disabled = false;
    if (b.fertig && laeuft) halte();
    // While playing, only the end is announced: a sentence per step would
    // swamp a screen reader.
    if (!laeuft || b.fertig) seite.ansage(`Vergleiche bisher: ${$("schritte-vergleiche").textContent}. ${meldung}`);
  };
  const halte = () => {
    laeuft = false;
    clearInterval(takt);
    abspielen.textContent = "Abspielen";
    abspielen.setAttribute("aria-pressed", "false");
  };

  const melde = (text: string) => {
    seite.ansage(text);
    $("schritte-meldung").textContent = text;
  };

  $("schritte-start").addEventListener("click", () => {
    halte();
    if (sitzung.setzeWort(seite.wort()) === 0) {
      melde("Bitte zuerst in der Suche ein Suchwort eingeben.");
      return;
    }
    const i = Number(auswahl.value);
    let q = MODUL_VORGABE;
    if (familie[i].id === "rabin-karp") {
      const eingabe = modulFeld.value.trim();
      q = Number(eingabe);
      if (!/^\d+$/.test(eingabe) || q < 1 || q > maxModul) {
        melde(`Der Modul q muss eine ganze Zahl von 1 bis ${modul.Sitzung.gruppiert(maxModul)} sein.`);
        modulFeld.focus();
        return;
      }
    }
    sitzung.schritteStart(i, 0, q);
    gestartet = i;
    tabellen = sitzung.schrittTabellen();
    const ol = $("schritte-pseudocode");
    ol.replaceChildren(
      ...modul.Sitzung.pseudocode(i).map((z) => {
        const li = document.createElement("li");
        li.textContent = z;
        return li;
      }),
    );
    zeige();
  });
  zurueck.addEventListener("click", () => {
    sitzung.zurueck();
    zeige();
  });
  schritt.addEventListener("click", () => {
    sitzung.schritt();
    zeige();
  });
  ausrichtung.addEventListener("click", () => {
    sitzung.naechsteAusrichtung();
    zeige();
  });
  ende.addEventListener("click", () => {
    sitzung.bisZumEnde();
    zeige();
  });
  vonVorn.addEventListener("click", () => {
    halte();
    sitzung.vonVorn();
    zeige();
  });
  abspielen.addEventListener("click", () => {
    if (laeuft) {
      halte();
      return;
    }
    laeuft = true;
    abspielen.textContent = "Anhalten";
    abspielen.setAttribute("aria-pressed", "true");
    takt = window.setInterval(() => {
      sitzung.schritt();
      zeige();
    }, pause());
  });
  // The pause between two steps while playing, from slow (1) to fast (10).
  const tempo = $<HTMLInputElement>("schritte-tempo");
  const pause = () => [1000, 700, 500, 350, 250, 170, 120, 80, 50, 30][Number(tempo.value) - 1] ?? 350;
  tempo.addEventListener("input", () => {
    if (!laeuft) return;
    clearInterval(takt);
    takt = window.setInterval(() => {
      sitzung.schritt();
      zeige();
    }, pause());
  });
  seite.beiNeuemText.push(() => {
    halte();
    gestartet = -1;
    $("schritte-streifen").replaceChildren();
    $("schritte-tabellen").replaceChildren();
    $("schritte-hash").hidden = true;
    for (const k of knoepfe) k.disabled = true;
  });
}
