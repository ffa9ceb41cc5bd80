// The page's side of the worker (rechner.ts): one job at a time, and
// "Abbrechen" ends the worker and starts a fresh one with the page's text.
import { neuerRechner } from "./herkunft";
import type { Datum, Fundstellen, Messzeile } from "./modul";
import type { Kuerzel } from "./sprache";

export type Auftrag =
  | { art: "wasm"; bytes: ArrayBuffer }
  | { art: "dekodiere"; bytes: ArrayBuffer }
  | { art: "text"; bytes: ArrayBuffer }
  | { art: "sprache"; kuerzel: Kuerzel }
  | { art: "messreihe"; von: number; bis: number; woerter: number; zufall: boolean; saat: number; algorithmen: number[] }
  | { art: "fundstellen"; wort: string; hoechstens: number }
  | { art: "datum"; eingabe: string; jahr: number };

export type Antwort =
  | { art: "bereit" }
  | { art: "fehler"; grund: string }
  | { art: "text"; bytes: ArrayBuffer }
  | { art: "kopf"; kopf: string[] }
  // Each length's row, and the series so far as both CSV files.
  | { art: "zeile"; laenge: number; zeile: Messzeile | null; csv: ArrayBuffer; skript: string }
  | { art: "fertig" }
  | { art: "fundstellen"; fundstellen: Fundstellen }
  | { art: "datum"; datum: Datum };

export class Abgebrochen extends Error {}

export class Rechnerdienst {
  private worker: Worker | null = null;
  private laufend: { abbrechen: () => void } | null = null;
  // Whether a worker ever said it runs: until then an error means it could
  // not load.
  private liefSchon = false;
  // The page's language, which each worker is told first.
  private sprache: Kuerzel = "de";

  // `text` gives the page's current text, for a fresh worker;
  // `ladeFehler` is told when the first worker cannot load. The worker
  // starts on first use or with vorbereiten(), so that compiling its copy of
  // the module does not slow down the page's first view.
  constructor(
    private readonly text: () => Uint8Array,
    private readonly ladeFehler: (grund: string) => void = () => undefined,
  ) {}

  vorbereiten(): void {
    try {
      this.sicher();
    } catch (e) {
      // A browser that forbids the worker outright (a policy of the school).
      this.ladeFehler(String(e));
    }
  }

  beschaeftigt(): boolean {
    return this.laufend !== null;
  }

  abbrechen(): void {
    if (!this.laufend) return;
    this.worker?.terminate();
    this.worker = null;
    const l = this.laufend;
    this.laufend = null;
    l.abbrechen();
  }

  // Sends `auftrag`; `jeAntwort` sees each answer and returns true on the
  // last. Rejects with Abgebrochen when cancelled.
  auftrag(auftrag: Auftrag, jeAntwort: (a: Antwort) => boolean, mit: Transferable[] = []): Promise<void> {
    if (this.laufend) this.abbrechen();
    const worker = this.sicher();
    return new Promise((fertig, fehler) => {
      this.laufend = { abbrechen: () => fehler(new Abgebrochen()) };
      worker.onmessage = (e: MessageEvent<Antwort>) => {
        if (e.data.art === "bereit") {
          this.liefSchon = true;
          return;
        }
        if (jeAntwort(e.data)) {
          this.laufend = null;
          fertig();
        }
      };
      worker.onerror = (e) => {
        this.laufend = null;
        this.pruefeStart(e);
        fehler(new Error(e.message));
      };
      worker.postMessage(auftrag, mit);
    });
  }

  // The worker, started with the page's text if there is none.
  private sicher(): Worker {
    if (!this.worker) {
      this.worker = neuerRechner();
      this.worker.onmessage = (e: MessageEvent<Antwort>) => {
        if (e.data.art === "bereit") this.liefSchon = true;
      };
      this.worker.onerror = (e) => this.pruefeStart(e);
      this.worker.postMessage({ art: "sprache", kuerzel: this.sprache } satisfies Auftrag);
      this.neuerText(this.text());
    }
    return this.worker;
  }

  private pruefeStart(e: ErrorEvent): void {
    if (!this.liefSchon) this.ladeFehler(e.message ?? "");
  }

  // The worker's sentences (series table, dates, counts) in this language
  // from its next job on.
  setzeSprache(kuerzel: Kuerzel): void {
    this.sprache = kuerzel;
    this.worker?.postMessage({ art: "sprache", kuerzel } satisfies Auftrag);
  }

  // Hands the page's new text to the worker (after a load it decoded itself
  // it has it already); a worker not yet started takes it when it starts.
  neuerText(bytes: Uint8Array): void {
    if (!this.worker) return;
    const kopie = bytes.slice();
    this.worker.postMessage({ art: "text", bytes: kopie.buffer } satisfies Auftrag, [kopie.buffer]);
  }
}
