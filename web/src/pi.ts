// "Geburtstag" (a date's digit forms in pi) and "Alle Fundstellen". Both
// search the whole text, up to 100 MiB of it, so they run in the worker
// with the busy line's "Abbrechen"; their sentences come from the module.
import { $ } from "./dom";
import type { Datum, Fundstellen } from "./modul";
import { Abgebrochen, type Auftrag } from "./rechnerdienst";
import { t, tf } from "./sprache";
import type { Ansicht, Seite } from "./zustand";

const LISTE = 1000;

// Runs `auftrag` in the worker (`was` on the busy line) and gives its
// answer; null when cancelled (`abgebrochen` said) or failed, in the view's
// message line.
async function imRechner<T>(seite: Seite, ansicht: Ansicht, [was, abgebrochen]: [string, string], auftrag: Auftrag, art: string): Promise<T | null> {
  let ergebnis: T | null = null;
  try {
    await seite.beschaeftigt(
      was,
      seite.rechner.auftrag(auftrag, (a) => {
        if (a.art !== art) return false;
        ergebnis = (a as unknown as Record<string, T>)[art];
        return true;
      }),
    );
  } catch (e) {
    seite.meldung(ansicht, e instanceof Abgebrochen ? abgebrochen : tf("Die Suche ist gescheitert: {0}", String(e)));
    return null;
  }
  return ergebnis;
}

// Runs `neu` after a change of language: at once if `ansicht` is shown,
// else when it is next shown.
function wennSichtbar(seite: Seite, ansicht: Ansicht, neu: () => void): void {
  let faellig = false;
  seite.beiSprache.push(() => {
    faellig = $(`ansicht-${ansicht}`).hidden === true;
    if (!faellig) neu();
  });
  $(`reiter-${ansicht}`).addEventListener("gewaehlt", () => {
    if (faellig) neu();
    faellig = false;
  });
}

export function richteGeburtstagEin(seite: Seite): void {
  const { modul, sitzung } = seite;
  $("geburtstag-formular").addEventListener("submit", async (e) => {
    e.preventDefault();
    const koerper = $("geburtstag-tabelle").querySelector("tbody")!;
    koerper.replaceChildren();
    seite.meldung("geburtstag", "");
    if (!sitzung.pi()) {
      seite.meldung("geburtstag", t("Ein Datum wird nur in Pi gesucht: bitte „Pi laden“."));
      return;
    }
    const eingabe = $<HTMLInputElement>("geburtstag-datum").value;
    const r = await imRechner<Datum>(seite, "geburtstag", [t("Suche die Datumsformen …"), t("Die Suche nach dem Datum wurde abgebrochen.")], { art: "datum", eingabe, jahr: new Date().getFullYear() }, "datum");
    if (!r) return;
    if (r.fehler) {
      seite.meldung("geburtstag", r.fehler);
      return;
    }
    const saetze: string[] = [];
    for (const f of r.formen ?? []) {
      const tr = document.createElement("tr");
      const stelle = f.stelle?.zahl ?? sitzung.nichtInDenErsten();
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
  const kopf = () => ($("geburtstag-stellenkopf").textContent = tf("erste {0}", sitzung.stellenBezeichnung()));
  // Forms and chances written in the other language: asked again when the
  // view is shown (the worker does one job at a time).
  seite.beiSprache.push(kopf);
  wennSichtbar(seite, "geburtstag", () => {
    if ($("geburtstag-tabelle").querySelector("tbody")!.rows.length > 0) $<HTMLFormElement>("geburtstag-formular").requestSubmit();
  });
  seite.beiNeuemText.push(() => {
    kopf();
    $("geburtstag-tabelle").querySelector("tbody")!.replaceChildren();
  });
}

// The occurrences of the search word: the count, and the first LISTE with
// the text around each, as the desktop's list shows them.
export function richteFundstellenEin(seite: Seite): void {
  const { sitzung } = seite;
  $("fundstellen-zaehlen").addEventListener("click", async () => {
    const koerper = $("fundstellen-tabelle").querySelector("tbody")!;
    koerper.replaceChildren();
    $("fundstellen-anzahl").textContent = "";
    seite.meldung("fundstellen", "");
    const wort = seite.wort();
    if (sitzung.setzeWort(wort) === 0) {
      seite.meldung("fundstellen", t("Kein Suchwort: Bitte in der Suche eines eingeben."));
      return;
    }
    const r = await imRechner<Fundstellen>(seite, "fundstellen", [t("Zähle die Fundstellen …"), t("Das Zählen wurde abgebrochen.")], { art: "fundstellen", wort, hoechstens: LISTE }, "fundstellen");
    if (!r) return;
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
  seite.beiSprache.push(() => ($("fundstellen-stellenkopf").textContent = sitzung.stellenBezeichnung()));
  wennSichtbar(seite, "fundstellen", () => {
    if ($("fundstellen-anzahl").textContent !== "") $("fundstellen-zaehlen").click();
  });
  seite.beiNeuemText.push(() => {
    $("fundstellen-stellenkopf").textContent = sitzung.stellenBezeichnung();
    $("fundstellen-tabelle").querySelector("tbody")!.replaceChildren();
    $("fundstellen-anzahl").textContent = "";
  });
}
