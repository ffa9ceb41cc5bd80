// Where the text comes from: pi.txt, an own file (button or drag and drop)
// or pasted text. Every text goes through the module's text pipeline; each
// new one is announced to the views (Seite.beiNeuemText).
import { $ } from "./dom";
import { piBytes } from "./herkunft";
import { ladeBytes, textBytes } from "./modul";
import { Abgebrochen } from "./rechnerdienst";
import { inAnfuehrung, t, tf, zuUebersetzen } from "./sprache";
import { HOECHSTE_DATEI, type Seite } from "./zustand";

export interface Textquelle {
  ladePi(anfrage?: Promise<Uint8Array>): Promise<void>;
  // Announces a text the caller put into the session itself (name: "" for
  // pi) to the page and the views.
  zeigeNeuenText(name: string): void;
  // Loads `bytes` as an own text (through the pipeline); whether it became the text.
  // `uebersetzt`: the name is a German label (zuUebersetzen), not a file's.
  ladeEigenes(bytes: Uint8Array, name: string, uebersetzt?: boolean): Promise<boolean>;
}

export function richteTextquelleEin(seite: Seite): Textquelle {
  const { modul, sitzung, rechner } = seite;

  // The text's name as shown: a file's name, or a German label marked for
  // the catalogue, which follows the language.
  let name = { text: "", uebersetzt: false };
  const zeigeName = () => {
    $("textlaenge").textContent = sitzung.laengenText();
    $("dateiname").textContent = name.uebersetzt ? t(name.text) : name.text;
  };
  seite.beiSprache.push(zeigeName);
  const neuerText = (neu: string, uebersetzt = false) => {
    name = { text: neu, uebersetzt };
    zeigeName();
    seite.fehler("");
    for (const f of seite.beiNeuemText) f();
    seite.ansage(tf("{0} geladen.", sitzung.laengenText()));
  };

  // The bytes go through the text pipeline in the worker; the page takes
  // the finished text. Returns whether they became the text.
  const uebernimm = async (bytes: Uint8Array, name: string, uebersetzt = false): Promise<boolean> => {
    const text = await dekodiere(seite, bytes, uebersetzt ? t(name) : name);
    if (text === null) return false;
    const ziel = sitzung.puffer(text.length);
    if (ziel === 0 && text.length > 0) {
      seite.fehler(t("Der Arbeitsspeicher reicht für diesen Text nicht; der bisherige Text bleibt."));
      rechner.neuerText(textBytes(modul, sitzung));
      return false;
    }
    modul.HEAPU8.set(text, ziel);
    sitzung.uebernimmRoh();
    seite.eigenerText = bytes;
    neuerText(name, uebersetzt);
    return true;
  };

  const ladeDatei = async (datei: File) => {
    if (datei.size > HOECHSTE_DATEI) {
      seite.fehler(tf("{0} ist größer als 100 MiB. So große Dateien öffnet die Seite nicht; der bisherige Text bleibt.", inAnfuehrung(datei.name)));
      return;
    }
    let bytes: Uint8Array;
    try {
      bytes = new Uint8Array(await datei.arrayBuffer());
    } catch {
      seite.fehler(tf("{0} konnte nicht gelesen werden; der bisherige Text bleibt.", inAnfuehrung(datei.name)));
      return;
    }
    await uebernimm(bytes, datei.name);
  };

  // Pi is plain ASCII, which the pipeline takes as it is: the page decodes
  // it itself and hands the text to the worker.
  const ladePi = async (anfrage = piBytes()) => {
    let bytes: Uint8Array;
    try {
      bytes = await anfrage;
    } catch (e) {
      seite.fehler(t((e as Error).message));
      return;
    }
    rechner.abbrechen();
    const grund = ladeBytes(modul, sitzung, bytes);
    if (grund !== "") {
      seite.fehler(tf("Pi konnte nicht geladen werden: {0}", grund));
      return;
    }
    rechner.neuerText(textBytes(modul, sitzung));
    seite.eigenerText = null;
    seite.piStellen = sitzung.angezeigteLaenge();
    neuerText("");
  };

  richteDateiwegeEin(ladeDatei);
  richteEinfuegenEin(seite, uebernimm);
  $("pi-laden").addEventListener("click", () => void ladePi());
  $("abbrechen").addEventListener("click", () => rechner.abbrechen());
  return {
    ladePi,
    zeigeNeuenText: (neu) => {
      seite.eigenerText = null;
      neuerText(neu);
    },
    ladeEigenes: uebernimm,
  };
}

// "Text einfügen …": a text area that opens, and "Übernehmen".
function richteEinfuegenEin(seite: Seite, uebernimm: (bytes: Uint8Array, name: string, uebersetzt: boolean) => Promise<boolean>): void {
  const zeigen = $("einfuegen-zeigen");
  zeigen.addEventListener("click", () => {
    const bereich = $("einfuegen-bereich");
    bereich.hidden = !bereich.hidden;
    zeigen.setAttribute("aria-expanded", String(!bereich.hidden));
    if (!bereich.hidden) $("einfuegen-text").focus();
  });
  $("einfuegen-uebernehmen").addEventListener("click", () => {
    const bytes = new TextEncoder().encode($<HTMLTextAreaElement>("einfuegen-text").value);
    if (bytes.length === 0) {
      seite.fehler(t("Das Feld „Eigener Text“ ist leer: Es gibt nichts zu übernehmen; der bisherige Text bleibt."));
      $("einfuegen-text").focus();
      return;
    }
    if (bytes.length > HOECHSTE_DATEI) {
      seite.fehler(t("Der eingefügte Text ist größer als 100 MiB; der bisherige Text bleibt."));
      return;
    }
    void uebernimm(bytes, zuUebersetzen("(eingefügter Text)"), true);
  });
}

// The file button, and a file dropped anywhere on the page.
function richteDateiwegeEin(ladeDatei: (datei: File) => Promise<void>): void {
  const datei = $<HTMLInputElement>("datei");
  $("datei-waehlen").addEventListener("click", () => datei.click());
  datei.addEventListener("change", () => {
    if (datei.files && datei.files.length > 0) void ladeDatei(datei.files[0]);
    datei.value = "";
  });
  document.addEventListener("dragover", (e) => e.preventDefault());
  document.addEventListener("drop", (e) => {
    e.preventDefault();
    const f = e.dataTransfer?.files?.[0];
    if (f) void ladeDatei(f);
  });
}

// The bytes through the text pipeline in the worker: the text, or null
// (with the reason said) when they do not become one.
async function dekodiere(seite: Seite, bytes: Uint8Array, name: string): Promise<Uint8Array | null> {
  let grund = "";
  let text: Uint8Array | null = null;
  const kopie = bytes.slice();
  try {
    await seite.beschaeftigt(
      name === "" ? t("Lade Pi …") : tf("Lade {0} …", inAnfuehrung(name)),
      seite.rechner.auftrag(
        { art: "dekodiere", bytes: kopie.buffer },
        (a) => {
          if (a.art === "fehler") grund = a.grund;
          if (a.art === "text") text = new Uint8Array(a.bytes);
          return a.art === "fehler" || a.art === "text";
        },
        [kopie.buffer],
      ),
    );
  } catch (e) {
    if (e instanceof Abgebrochen) {
      seite.ansage(t("Laden abgebrochen; der bisherige Text bleibt."));
      return null;
    }
    grund = String(e);
  }
  if (text === null) seite.fehler(tf("{0} konnte nicht geladen werden: {1}", inAnfuehrung(name || "pi.txt"), grund));
  return text;
}
