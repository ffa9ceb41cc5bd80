// The step view's tables of each algorithm, with the entry the last shift
// used marked, and the sentence that explains the last step.
// Characters come from the module as the strip shows them (a space as "␣",
// control characters by name).
import { element } from "./dom";
import type { SchrittBild, SchrittTabellen, Zeichentabelle } from "./modul";

type Gruppiert = (z: number) => string;

const inAnfuehrung = (z: string) => `„${z}“`;

// The explanation of the step that led to the state `b`.
export function erklaerung(id: string, b: SchrittBild, t: SchrittTabellen, g: Gruppiert): string {
  const s = b.schritt;
  if (!s) return "";
  switch (s.art) {
    case "vergleich": {
      const textZeichen = b.zeichen[s.ausrichtung + s.wortIndex - b.start] ?? "";
      const gleich = s.gleich;
      return `Vergleich j = ${g(s.wortIndex)}: Text ${inAnfuehrung(textZeichen)} ${gleich ? "=" : "≠"} Wort ${inAnfuehrung(b.wort[s.wortIndex] ?? "")}: ${gleich ? "gleich" : "ungleich"}.`;
    }
    case "hashVergleich":
      return s.gleich
        ? `Hash-Vergleich: Fenster-Hash ${g(s.fensterHash)} = Wort-Hash ${g(s.wortHash)}, also werden die Zeichen verglichen.`
        : `Hash-Vergleich: Fenster-Hash ${g(s.fensterHash)} ≠ Wort-Hash ${g(s.wortHash)}, also kein Zeichenvergleich.`;
    case "verschiebung":
      return verschiebung(id, b, t, g);
    default:
      return "";
  }
}

function verschiebung(id: string, b: SchrittBild, t: SchrittTabellen, g: Gruppiert): string {
  const s = b.schritt!;
  const um = `Verschiebung um ${g(s.verschiebung)}`;
  const c = inAnfuehrung(s.zeichen);
  switch (id) {
    case "boyer-moore":
      return s.eigenerEintrag
        ? `${um}: Tabelle[${c}] = ${g(s.verschiebung)}.`
        : `${um}: ${c} steht nicht in der Tabelle, alle anderen = ${g(s.verschiebung)}.`;
    case "sunday":
      return s.eigenerEintrag
        ? `${um}: Zeichen hinter dem Fenster ${c}, Tabelle[${c}] = ${g(s.verschiebung)}.`
        : `${um}: Zeichen hinter dem Fenster ${c} steht nicht im Wort, m + 1 = ${g(s.verschiebung)}.`;
    case "boyer-moore-voll":
      return `${um}: Regel des schlechten Zeichens: ${g(s.schlechtesZeichen)}, Regel des guten Endes: ${g(s.gutesEnde)} → ${g(s.verschiebung)}.`;
    case "knuth-morris-pratt":
      if (s.praefixIndex < 0) {
        return `Ungleich bei j = 0: weiter mit dem nächsten Textzeichen, ${um}.`;
      }
      {
        const weiter = `Rückfall: j = P[${g(s.praefixIndex)}] = ${g(s.bekannt)}, ${um}`;
        if (s.bekannt === 0) return `${weiter}; der Vergleich beginnt wieder bei j = 0.`;
        const bekannt = s.bekannt === 1 ? "1 Zeichen ist" : `${g(s.bekannt)} Zeichen sind`;
        return `${weiter}; ${bekannt} schon als gleich bekannt, weiter bei j = ${g(s.bekannt)}.`;
      }
    case "rabin-karp":
      return s.falscherTreffer
        ? `${um}. Falscher Treffer: die Hashes waren gleich, aber das Fenster ist nicht das Wort.`
        : `${um}.`;
    default:
      return `${um}.`;
  }
}

// Rabin-Karp's hashes and counters for the line under the strip.
export function hashZeile(b: SchrittBild, t: SchrittTabellen, g: Gruppiert): string {
  const teile = [`Wort-Hash ${g(t.wortHash ?? 0)}`];
  if (b.hash?.fenster != null) teile.push(`Fenster-Hash ${g(b.hash.fenster)}`);
  let satz = `${teile.join(", ")} (q = ${g(t.modul ?? 0)}).`;
  const r = b.hash?.rollend;
  if (r && b.hash?.fenster != null) {
    satz += ` Rollend: ((${g(r.alt)} − ${r.raus} · ${g(t.hochPotenz ?? 0)}) · 256 + ${r.rein}) mod ${g(t.modul ?? 0)} = ${g(b.hash.fenster)}; ${inAnfuehrung(r.rausZeichen)} (${r.raus}) fällt heraus, ${inAnfuehrung(r.reinZeichen)} (${r.rein}) kommt hinzu.`;
  }
  return `${satz} Hash-Vergleiche: ${g(b.hashVergleiche)}, falsche Treffer: ${g(b.falscheTreffer)}.`;
}

function markiere(e: HTMLElement, an: boolean): void {
  if (!an) return;
  e.classList.add("benutzt");
  e.setAttribute("aria-current", "true");
}

// A table per character: rows of (character, value), then "alle anderen".
function zeichenTabelle(titel: string, wertKopf: string, z: Zeichentabelle, benutzt: string | null, g: Gruppiert): HTMLTableElement {
  const tabelle = element("table", "", "tabelle");
  tabelle.appendChild(element("caption", titel));
  const kopf = tabelle.createTHead().insertRow();
  kopf.append(element("th", "Zeichen"), element("th", wertKopf));
  for (const th of kopf.children) th.setAttribute("scope", "col");
  const koerper = tabelle.createTBody();
  let gefunden = false;
  for (const e of z.zeilen) {
    const tr = koerper.insertRow();
    tr.append(element("td", e.zeichen), element("td", g(e.wert), "zahl"));
    const an = benutzt !== null && e.zeichen === benutzt;
    gefunden ||= an;
    markiere(tr, an);
  }
  const rest = koerper.insertRow();
  rest.append(element("td", "alle anderen"), element("td", g(z.andere), "zahl"));
  markiere(rest, benutzt !== null && !gefunden);
  return tabelle;
}

// A table per word index, laid out across: j, the word's character, the
// value; in a region of its own that scrolls for long words.
function indexTabelle(titel: string, wertKopf: string, wort: string[], werte: number[], benutzt: number | null, g: Gruppiert): HTMLElement {
  const tabelle = element("table", "", "tabelle quer");
  tabelle.appendChild(element("caption", titel));
  const koerper = tabelle.createTBody();
  const zeilen: [string, (j: number) => string][] = [
    ["j", (j) => g(j)],
    ["Wort", (j) => wort[j] ?? ""],
    [wertKopf, (j) => g(werte[j])],
  ];
  for (const [kopf, wert] of zeilen) {
    const tr = koerper.insertRow();
    const th = element("th", kopf);
    th.setAttribute("scope", "row");
    tr.appendChild(th);
    werte.forEach((_, j) => {
      const td = element("td", wert(j), "zahl");
      markiere(td, benutzt === j);
      tr.appendChild(td);
    });
  }
  const rahmen = element("div", "", "rollbar");
  rahmen.tabIndex = 0;
  rahmen.setAttribute("role", "region");
  rahmen.setAttribute("aria-label", titel);
  rahmen.appendChild(tabelle);
  return rahmen;
}

// Draws the tables of algorithm `id` into `ziel`.
export function zeichneTabellen(ziel: HTMLElement, id: string, t: SchrittTabellen, b: SchrittBild, g: Gruppiert): void {
  const s = b.schritt?.art === "verschiebung" ? b.schritt : null;
  const wort = b.wort;
  const teile: HTMLElement[] = [];
  switch (id) {
    case "boyer-moore":
      if (t.verschiebung) teile.push(zeichenTabelle("Verschiebetabelle", "Verschiebung", t.verschiebung, s ? s.zeichen : null, g));
      break;
    case "sunday":
      if (t.verschiebung) teile.push(zeichenTabelle("Verschiebetabelle (Zeichen hinter dem Fenster)", "Verschiebung", t.verschiebung, s ? s.zeichen : null, g));
      break;
    case "boyer-moore-voll":
      if (t.letzte) teile.push(zeichenTabelle("Letztes Vorkommen im Wort", "letzte Stelle", t.letzte, s ? s.zeichen : null, g));
      if (t.gutesEnde) teile.push(indexTabelle("Regel des guten Endes", "Verschiebung", wort, t.gutesEnde, s ? s.fehlstelle : null, g));
      break;
    case "knuth-morris-pratt":
      if (t.praefix) teile.push(indexTabelle("Präfixtabelle P", "P[j]", wort, t.praefix, s && s.praefixIndex >= 0 ? s.praefixIndex : null, g));
      break;
    case "rabin-karp": {
      const tabelle = element("table", "", "tabelle");
      tabelle.appendChild(element("caption", "Hashwerte"));
      const koerper = tabelle.createTBody();
      const zeilen: [string, string][] = [
        ["Modul q", g(t.modul ?? 0)],
        ["Wort-Hash", g(t.wortHash ?? 0)],
        ["256^(m − 1) mod q", g(t.hochPotenz ?? 0)],
        ["Fenster-Hash", b.hash?.fenster != null ? g(b.hash.fenster) : "–"],
      ];
      for (const [name, wert] of zeilen) {
        const tr = koerper.insertRow();
        const th = element("th", name);
        th.setAttribute("scope", "row");
        tr.append(th, element("td", wert, "zahl"));
      }
      teile.push(tabelle);
      break;
    }
  }
  ziel.replaceChildren(...teile);
}
