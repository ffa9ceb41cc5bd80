// The page's side of the worker (rechner.ts): one job at a time, and
// "Abbrechen" ends the worker and starts a fresh one with the page's text.

export type Auftrag =
  | { art: "dekodiere"; bytes: ArrayBuffer }
  | { art: "text"; bytes: ArrayBuffer }
  | { art: "messreihe"; von: number; bis: number; woerter: number; zufall: boolean; saat: number };

export type Antwort =
  | { art: "fehler"; grund: string }
  | { art: "text"; bytes: ArrayBuffer }
  | { art: "zeile"; laenge: number; zeile: import("./modul").Messzeile | null; csv: ArrayBuffer }
  | { art: "fertig" };

export class Abgebrochen extends Error {}

export class Rechnerdienst {
  private worker!: Worker;
  private laufend: { abbrechen: () => void } | null = null;

  // `text` gives the page's current text, for a fresh worker.
  constructor(private readonly text: () => Uint8Array) {
    this.starte(false);
  }

  beschaeftigt(): boolean {
    return this.laufend !== null;
  }

  abbrechen(): void {
    if (!this.laufend) return;
    this.worker.terminate();
    const l = this.laufend;
    this.laufend = null;
    this.starte(true);
    l.abbrechen();
  }

  // Sends `auftrag`; `jeAntwort` sees each answer and returns true on the
  // last. Rejects with Abgebrochen when cancelled.
  auftrag(auftrag: Auftrag, jeAntwort: (a: Antwort) => boolean, mit: Transferable[] = []): Promise<void> {
    if (this.laufend) this.abbrechen();
    return new Promise((fertig, fehler) => {
      this.laufend = { abbrechen: () => fehler(new Abgebrochen()) };
      this.worker.onmessage = (e: MessageEvent<Antwort>) => {
        if (jeAntwort(e.data)) {
          this.laufend = null;
          fertig();
        }
      };
      this.worker.onerror = (e) => {
        this.laufend = null;
        fehler(new Error(e.message));
      };
      this.worker.postMessage(auftrag, mit);
    });
  }

  private starte(mitText: boolean): void {
    this.worker = new Worker("rechner.js", { type: "module" });
    if (mitText) {
      const kopie = this.text().slice();
      this.worker.postMessage({ art: "text", bytes: kopie.buffer } satisfies Auftrag, [kopie.buffer]);
    }
  }

  // Hands the page's new text to the worker (after a load it decoded itself
  // it has it already).
  neuerText(bytes: Uint8Array): void {
    const kopie = bytes.slice();
    this.worker.postMessage({ art: "text", bytes: kopie.buffer } satisfies Auftrag, [kopie.buffer]);
  }
}
