// The page's element lookup and a small element maker, shared by every view.

export const $ = <T extends HTMLElement = HTMLElement>(id: string): T => document.getElementById(id) as T;

export function element<K extends keyof HTMLElementTagNameMap>(tag: K, text = "", klasse = ""): HTMLElementTagNameMap[K] {
  const e = document.createElement(tag);
  if (text !== "") e.textContent = text;
  if (klasse !== "") e.className = klasse;
  return e;
}

// Focuses `e`, or when it is switched off or out of sight the control its
// data-sonst names (and so on down that chain).
export function fokussiere(e: Element | null): void {
  for (let i = 0; e instanceof HTMLElement && i < 5; ++i) {
    const aus = (e as HTMLButtonElement).disabled === true || e.offsetParent === null;
    if (!aus) {
      e.focus();
      return;
    }
    const sonst = e.dataset.sonst;
    e = sonst ? document.getElementById(sonst) : null;
  }
}

// When the control that has the focus is switched off (as "Weitersuchen"
// after "nicht gefunden"), the browser would drop the focus to the page's
// start; it goes to the control that control names in data-sonst instead,
// the next sensible one in the same view.
export function richteFokusErsatzEin(): void {
  let zuletzt: Element | null = null;
  document.addEventListener("focusin", (e) => (zuletzt = e.target as Element));
  // Left by the user (not by being switched off): nothing to bring back.
  document.addEventListener("focusout", (e) => {
    if (!(e.target as HTMLButtonElement).disabled) zuletzt = null;
  });
  new MutationObserver((aenderungen) => {
    for (const a of aenderungen) {
      const e = a.target as HTMLButtonElement;
      const fokusWeg = document.activeElement === e || document.activeElement === document.body || document.activeElement === null;
      if (e === zuletzt && e.disabled && fokusWeg && e.dataset.sonst) {
        fokussiere(document.getElementById(e.dataset.sonst));
      }
    }
  }).observe(document.body, { subtree: true, attributes: true, attributeFilter: ["disabled"] });
}
