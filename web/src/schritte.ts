// "Schritt für Schritt": the step engine of the module, drawn as a strip of
// the text with the word beneath it, the pseudocode and the shift table.
import { $, type Seite } from "./seite";

const SPALTEN_HOECHSTENS = 40;

export function richteSchritteEin(seite: Seite): void {
  const { modul, sitzung } = seite;
  const auswahl = $<HTMLSelectElement>("schritte-verfahren");
  modul.Sitzung.algorithmen().forEach((a, i) => {
    auswahl.add(new Option(a.name, String(i)));
  });
  const knoepfe = ["schritte-zurueck", "schritte-schritt", "schritte-ausrichtung", "schritte-ende", "schritte-abspielen", "schritte-vonvorn"].map((id) =>
    $<HTMLButtonElement>(id),
  );
  const [zurueck, schritt, ausrichtung, ende, abspielen, vonVorn] = knoepfe;
  let laeuft = false;
  let takt = 0;

  const spalten = () => {
    const breite = $("schritte-streifen").clientWidth || 640;
    const zelle = parseFloat(getComputedStyle(document.documentElement).fontSize) * 1.6 + 2;
    return Math.max(8, Math.min(SPALTEN_HOECHSTENS, Math.floor(breite / zelle)));
  };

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
    let meldung = "";
    if (b.fertig) {
      meldung = b.position > 0
        ? (sitzung.pi() ? `Treffer an Dezimalstelle ${modul.Sitzung.gruppiert(b.position - 2)}.` : `Treffer an Position ${modul.Sitzung.gruppiert(b.position)}.`)
        : "Nicht gefunden.";
    } else if (b.schritt?.art === "vergleich") {
      const k = b.schritt.wortIndex;
      const t = b.bytes[b.wortSpalte + k];
      const textZeichen = t === undefined ? "" : seite.zeichen[t];
      const wortZeichen = Array.from(b.wort)[k] ?? "";
      meldung = `Text „${textZeichen}“ ${b.schritt.gleich ? "=" : "≠"} Wort „${wortZeichen}“: ${b.schritt.gleich ? "gleich" : "ungleich"}.`;
    } else if (b.schritt?.art === "verschiebung") {
      meldung = `Verschiebung um ${b.schritt.verschiebung}.`;
    }
    $("schritte-meldung").textContent = meldung;
    for (const [i, li] of Array.from($("schritte-pseudocode").children).entries()) {
      li.classList.toggle("jetzt", i === b.zeile);
    }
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

  $("schritte-start").addEventListener("click", () => {
    halte();
    if (sitzung.setzeWort(seite.wort()) === 0) {
      seite.ansage("Bitte zuerst in der Suche ein Suchwort eingeben.");
      $("schritte-meldung").textContent = "Bitte zuerst in der Suche ein Suchwort eingeben.";
      return;
    }
    const i = Number(auswahl.value);
    sitzung.schritteStart(i, 0);
    const ol = $("schritte-pseudocode");
    ol.replaceChildren(
      ...modul.Sitzung.pseudocode(i).map((z) => {
        const li = document.createElement("li");
        li.textContent = z;
        return li;
      }),
    );
    const tabelle = $("schritte-tabelle");
    const koerper = tabelle.querySelector("tbody")!;
    const eintraege = sitzung.verschiebeTabelle();
    tabelle.hidden = !modul.Sitzung.algorithmen()[i].verschiebetabelle;
    koerper.replaceChildren(
      ...eintraege.map((e) => {
        const tr = document.createElement("tr");
        tr.innerHTML = "<td></td><td class=zahl></td>";
        tr.children[0].textContent = e.zeichen === " " ? "␣" : e.zeichen;
        tr.children[1].textContent = String(e.verschiebung);
        return tr;
      }),
    );
    const rest = document.createElement("tr");
    rest.innerHTML = "<td>alle anderen</td><td class=zahl></td>";
    // "All others" shift by the word's length in the text's characters.
    rest.children[1].textContent = String(Array.from(sitzung.schrittBild(spalten()).wort).length);
    koerper.appendChild(rest);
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
    $("schritte-streifen").replaceChildren();
    for (const k of knoepfe) k.disabled = true;
  });
}
