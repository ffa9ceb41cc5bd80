// How the page fits small screens: the wide tables turn into cards on a
// phone (seite.css), each cell named after its column here, and the
// worksheet, a page of fixed-size boxes, is scaled to the phone's width.
const KARTENTABELLEN = ["ergebnisse", "familie-tabelle", "messreihe-tabelle", "geburtstag-tabelle", "fundstellen-tabelle"];
const TELEFON = "screen and (max-width: 40rem)";

export function richteAussehenEin(): void {
  for (const id of KARTENTABELLEN) {
    const tabelle = document.getElementById(id) as HTMLTableElement | null;
    if (!tabelle) continue;
    tabelle.classList.add("karten");
    benenneZellen(tabelle);
    new MutationObserver(() => benenneZellen(tabelle)).observe(tabelle, { childList: true, subtree: true });
  }
  const blatt = document.getElementById("arbeitsblatt-blatt");
  if (blatt) richteBlattbreiteEin(blatt);
}

// Gives each body cell its column's name (data-name) from the header's last
// row, colspans counted; a row header names its row and keeps no label.
function benenneZellen(tabelle: HTMLTableElement): void {
  const kopf = tabelle.tHead?.rows[tabelle.tHead.rows.length - 1];
  if (!kopf) return;
  const namen: string[] = [];
  for (const th of Array.from(kopf.cells)) {
    for (let i = 0; i < th.colSpan; ++i) namen.push(th.textContent?.trim() ?? "");
  }
  for (const koerper of Array.from(tabelle.tBodies)) {
    for (const zeile of Array.from(koerper.rows)) {
      let spalte = 0;
      for (const zelle of Array.from(zeile.cells)) {
        const name = namen[spalte] ?? "";
        if (zelle.tagName === "TD" && name !== "" && zelle.dataset.name !== name) zelle.dataset.name = name;
        spalte += zelle.colSpan;
      }
    }
  }
}

// On a phone each worksheet page is zoomed down to the view's width (the
// boxes keep their proportions, and pinch zoom still enlarges them); on
// wider screens and on paper it keeps its own size.
function richteBlattbreiteEin(blatt: HTMLElement): void {
  const telefon = window.matchMedia(TELEFON);
  const passe = () => {
    for (const seite of Array.from(blatt.querySelectorAll<HTMLElement>(".blatt-seite"))) {
      seite.style.zoom = "";
      if (!telefon.matches) continue;
      const breite = seite.getBoundingClientRect().width;
      const platz = blatt.clientWidth;
      if (breite > platz && platz > 0) seite.style.zoom = String(Math.floor((platz / breite) * 1000) / 1000);
    }
  };
  new ResizeObserver(passe).observe(blatt);
  new MutationObserver(passe).observe(blatt, { childList: true });
  telefon.addEventListener("change", passe);
}
