// A read-only view of the text that draws only the rows in sight. Lines
// (ended by CR LF) wrap at the view's width; the row layout is arithmetic
// per line, so one line of 10^7 digits costs nothing to lay out.

// Browsers cap an element's height; taller texts scroll proportionally.
const HOECHSTE_HOEHE = 8_000_000;

export class Textansicht {
  private zeilenStart = new Float64Array([0]); // offset of each line
  private zeilenEnde = new Float64Array([0]); // offset after each line's last character
  private reihenVor = new Float64Array([0, 0]); // rows before each line; last: all rows
  private spalten = 80;
  private reihenHoehe = 20;
  private auswahl = { start: 0, laenge: 0 };
  private readonly hoehe: HTMLElement;
  private readonly zeilen: HTMLElement;

  constructor(
    private readonly element: HTMLElement,
    private readonly bytes: (von: number, bis: number) => Uint8Array,
    // How each byte shows (the module's zeichentabelle).
    private readonly zeichen: string[],
  ) {
    this.hoehe = element.querySelector(".hoehe") as HTMLElement;
    this.zeilen = element.querySelector(".zeilen") as HTMLElement;
    element.addEventListener("scroll", () => this.zeichne());
    new ResizeObserver(() => this.layout()).observe(element);
  }

  // Takes a new text of `laenge` characters: finds its lines once.
  neuerText(laenge: number): void {
    const alle = this.bytes(0, laenge);
    const starts: number[] = [0];
    const enden: number[] = [];
    let i = alle.indexOf(10);
    while (i >= 0) {
      enden.push(i > 0 && alle[i - 1] === 13 ? i - 1 : i);
      starts.push(i + 1);
      i = alle.indexOf(10, i + 1);
    }
    enden.push(laenge);
    this.zeilenStart = Float64Array.from(starts);
    this.zeilenEnde = Float64Array.from(enden);
    this.auswahl = { start: 0, laenge: 0 };
    this.element.scrollTop = 0;
    this.layout();
  }

  markiere(start: number, laenge: number): void {
    this.auswahl = { start, laenge };
    if (laenge > 0) {
      const reihe = this.reiheVon(start);
      const sichtbar = Math.floor(this.element.clientHeight / this.reihenHoehe);
      this.scrolleZuReihe(Math.max(0, reihe - Math.floor(sichtbar / 3)));
    }
    this.zeichne();
  }

  private layout(): void {
    const probe = document.createElement("div");
    probe.textContent = "0".repeat(100);
    probe.style.cssText = "position:absolute;visibility:hidden;white-space:pre";
    this.zeilen.appendChild(probe);
    const zeichenBreite = probe.getBoundingClientRect().width / 100 || 8;
    this.reihenHoehe = probe.getBoundingClientRect().height || 20;
    probe.remove();
    const breite = this.element.clientWidth - 8;
    this.spalten = Math.max(10, Math.floor(breite / zeichenBreite));
    const n = this.zeilenStart.length;
    const vor = new Float64Array(n + 1);
    for (let z = 0; z < n; ++z) {
      const laenge = this.zeilenEnde[z] - this.zeilenStart[z];
      vor[z + 1] = vor[z] + Math.max(1, Math.ceil(laenge / this.spalten));
    }
    this.reihenVor = vor;
    this.hoehe.style.height = `${Math.min(HOECHSTE_HOEHE, this.reihen() * this.reihenHoehe)}px`;
    this.zeichne();
  }

  private reihen(): number {
    return this.reihenVor[this.reihenVor.length - 1];
  }

  // The first row in sight, from the scroll position.
  private ersteReihe(): number {
    const max = this.element.scrollHeight - this.element.clientHeight;
    const sichtbar = Math.floor(this.element.clientHeight / this.reihenHoehe);
    if (this.reihen() * this.reihenHoehe <= HOECHSTE_HOEHE || max <= 0) {
      return Math.floor(this.element.scrollTop / this.reihenHoehe);
    }
    return Math.round((this.element.scrollTop / max) * Math.max(0, this.reihen() - sichtbar));
  }

  private scrolleZuReihe(reihe: number): void {
    const max = this.element.scrollHeight - this.element.clientHeight;
    const sichtbar = Math.floor(this.element.clientHeight / this.reihenHoehe);
    if (this.reihen() * this.reihenHoehe <= HOECHSTE_HOEHE) {
      this.element.scrollTop = reihe * this.reihenHoehe;
    } else {
      this.element.scrollTop = (reihe / Math.max(1, this.reihen() - sichtbar)) * max;
    }
  }

  // The line holding `reihe` (binary search over reihenVor).
  private zeileVonReihe(reihe: number): number {
    let lo = 0;
    let hi = this.zeilenStart.length - 1;
    while (lo < hi) {
      const mitte = (lo + hi + 1) >> 1;
      if (this.reihenVor[mitte] <= reihe) lo = mitte;
      else hi = mitte - 1;
    }
    return lo;
  }

  private reiheVon(offset: number): number {
    let lo = 0;
    let hi = this.zeilenStart.length - 1;
    while (lo < hi) {
      const mitte = (lo + hi + 1) >> 1;
      if (this.zeilenStart[mitte] <= offset) lo = mitte;
      else hi = mitte - 1;
    }
    return this.reihenVor[lo] + Math.floor((offset - this.zeilenStart[lo]) / this.spalten);
  }

  private zeichne(): void {
    const erste = this.ersteReihe();
    const anzahl = Math.ceil(this.element.clientHeight / this.reihenHoehe) + 1;
    const oben = this.element.scrollTop;
    this.zeilen.style.top = `${oben - (this.reihen() * this.reihenHoehe <= HOECHSTE_HOEHE ? oben % this.reihenHoehe : 0)}px`;
    const teile: Node[] = [];
    let zeile = this.zeileVonReihe(erste);
    for (let r = erste; r < Math.min(erste + anzahl, this.reihen()); ++r) {
      while (zeile + 1 < this.zeilenStart.length && this.reihenVor[zeile + 1] <= r) ++zeile;
      const von = this.zeilenStart[zeile] + (r - this.reihenVor[zeile]) * this.spalten;
      const bis = Math.min(von + this.spalten, this.zeilenEnde[zeile]);
      teile.push(this.reihe(von, bis));
    }
    this.zeilen.replaceChildren(...teile);
  }

  private text(von: number, bis: number): string {
    if (bis <= von) return "";
    const b = this.bytes(von, bis);
    let s = "";
    for (let i = 0; i < b.length; ++i) s += this.zeichen[b[i]];
    return s;
  }

  private reihe(von: number, bis: number): HTMLElement {
    const div = document.createElement("div");
    const a = Math.max(von, this.auswahl.start);
    const e = Math.min(bis, this.auswahl.start + this.auswahl.laenge);
    if (this.auswahl.laenge > 0 && a < e) {
      const mark = document.createElement("mark");
      mark.textContent = this.text(a, e);
      div.append(this.text(von, a), mark, this.text(e, bis));
    } else {
      div.textContent = this.text(von, bis);
    }
    return div;
  }
}
