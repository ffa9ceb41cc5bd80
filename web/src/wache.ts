// The page's watch, a classic script inlined at the end of the body: it runs
// where a module never would (an old browser, a module sent with the wrong
// type, a page opened from a file), before the page's module. Until that
// module says it is ready the controls are off, a form never sends the page
// away, and Enter in the search line is remembered; when the module cannot
// run, the message line says why and what helps.
declare const EINZELN: boolean;

export type Startgrund = "datei" | "modul" | "keinModul" | "wasm" | "rechner" | "start";

export interface Start {
  // The module began to run (set by its first line).
  gestartet: boolean;
  // Enter was pressed in the search line before the page was ready.
  enter: boolean;
  // The controls it switched off until the page is ready.
  bereit(): void;
  // Shows why the page cannot work; the first reason stays.
  melde(grund: Startgrund, naeher?: string): void;
}

const HILFE = "Abhilfe: den Ordner mit einem Webserver bereitstellen, der .js und .mjs als text/javascript schickt (etwa „python3 -m http.server“ im Ordner), oder die Datei trevalo.html öffnen, die die ganze Lektion enthält.";

const SAETZE: Record<Startgrund, string> = {
  datei:
    "Trevalo startet nicht: Die Seite wurde als Datei geöffnet (file://), und aus einer Datei lädt der Browser ihre Programmteile (JavaScript-Module) nicht. Abhilfe: die Datei trevalo.html öffnen, die die ganze Lektion enthält, oder den Ordner mit einem Webserver bereitstellen.",
  modul: `Trevalo startet nicht: Das Programm der Seite (seite.js, trevalo.mjs) wurde nicht geladen. Meist schickt der Webserver es mit falschem MIME-Typ (etwa .mjs als application/octet-stream), oder der Browser sperrt Module. ${HILFE}`,
  keinModul: "Trevalo startet nicht: Dieser Browser führt keine JavaScript-Module aus. Abhilfe: einen aktuellen Browser verwenden (Chrome, Edge, Firefox oder Safari).",
  wasm: "Trevalo startet nicht: Dieser Browser führt kein WebAssembly aus (abgeschaltet oder zu alt), und ohne WebAssembly rechnet Trevalo nicht. Abhilfe: WebAssembly erlauben (Einstellungen des Browsers oder der Schulverwaltung) oder einen aktuellen Browser verwenden.",
  rechner: `Trevalo startet nicht: Der Hintergrundrechner der Seite (rechner.js mit trevalo.mjs) wurde nicht geladen. Meist schickt der Webserver ihn mit falschem MIME-Typ, oder der Browser sperrt Module in Web Workern. ${HILFE}`,
  start: `Trevalo startet nicht: Ein Teil der Seite fehlt oder ist beschädigt. ${HILFE}`,
};

(() => {
  const w = window as unknown as { trevaloStart: Start };
  const gesperrt: (HTMLButtonElement | HTMLInputElement | HTMLSelectElement | HTMLTextAreaElement)[] = [];
  let gescheitert = false;
  let bereit = false;
  const start: Start = {
    gestartet: false,
    enter: false,
    bereit: () => {
      if (gescheitert) return;
      bereit = true;
      for (const e of gesperrt) e.disabled = false;
    },
    melde: (grund, naeher) => {
      if (gescheitert) return;
      gescheitert = true;
      for (const e of gesperrt) e.disabled = true;
      const fehler = document.getElementById("fehler");
      const satz = SAETZE[grund] + (naeher ? ` (${naeher})` : "");
      if (fehler) fehler.textContent = satz;
      const laenge = document.getElementById("textlaenge");
      if (laenge) laenge.textContent = "Trevalo konnte nicht starten.";
      const ansage = document.getElementById("ansage");
      if (ansage) ansage.textContent = satz;
    },
  };
  w.trevaloStart = start;

  // Every control but the search line, and only those not off already:
  // those the page switches itself.
  document.querySelectorAll<HTMLButtonElement>("button, select, input, textarea").forEach((e) => {
    if (e.id !== "suchwort" && !e.disabled) {
      e.disabled = true;
      gesperrt.push(e);
    }
  });
  // The page's forms only ever run its own code.
  document.addEventListener("submit", (e) => e.preventDefault(), true);
  document.addEventListener(
    "keydown",
    (e) => {
      if (!bereit && e.key === "Enter" && (e.target as HTMLElement).id === "suchwort") start.enter = true;
    },
    true,
  );

  if (typeof WebAssembly !== "object") {
    start.melde("wasm");
    return;
  }
  if (EINZELN) return;
  if (!("noModule" in document.createElement("script"))) {
    start.melde("keinModul");
    return;
  }
  const modulFehlt = () => start.melde(location.protocol === "file:" ? "datei" : "modul");
  // A module that fails to load fires error at its element, and runs nothing.
  document.addEventListener(
    "error",
    (e) => {
      const s = e.target as HTMLScriptElement;
      if (s instanceof HTMLScriptElement && s.type === "module") modulFehlt();
    },
    true,
  );
  // Module scripts run before DOMContentLoaded: one that has not begun by
  // then never will (blocked without an error event).
  document.addEventListener("DOMContentLoaded", () => {
    if (!start.gestartet) modulFehlt();
  });
})();
