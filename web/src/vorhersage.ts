// "Vorhersagen" in the step view: switched on, the view stops where the
// lesson model asks (before a shift, before Rabin-Karp's hash comparison),
// the pupil answers, and the model's verdict and tally are shown. Every
// question, verdict and tally comes from the model; this file lays them out.
import { $ } from "./dom";
import type { Seite } from "./zustand";

export class Vorhersage {
  private readonly schalter = $<HTMLInputElement>("vorhersage");
  private readonly antwort = $<HTMLInputElement>("vorhersage-antwort");
  private readonly ergebnis = $("vorhersage-ergebnis");
  // Whether the question of the state shown is answered (counted).
  private beantwortet = false;

  constructor(
    private readonly seite: Seite,
    private readonly geaendert: () => void,
  ) {
    this.schalter.addEventListener("change", () => {
      this.neuerStand();
      this.geaendert();
      this.fokussiere();
    });
    $("vorhersage-formular").addEventListener("submit", (e) => {
      e.preventDefault();
      this.pruefe();
    });
    $("vorhersage-zuruecksetzen").addEventListener("click", () => {
      this.seite.sitzung.vorhersageZuruecksetzen();
      $("vorhersage-stand").textContent = this.seite.sitzung.vorhersageStand();
      this.antwort.focus();
    });
  }

  an(): boolean {
    return this.schalter.checked;
  }

  // Whether the view must stop here: on, and a question not yet answered.
  haelt(): boolean {
    return this.an() && !this.beantwortet && this.seite.sitzung.vorhersageFrage() !== "";
  }

  // The engine moved (or started): a new state, a new question.
  neuerStand(): void {
    this.beantwortet = false;
    this.ergebnis.textContent = "";
    delete this.ergebnis.dataset.richtig;
    this.antwort.value = "";
  }

  // The question of the state shown (none when nothing is started), or the
  // area hidden.
  zeige(gestartet: boolean): void {
    const frage = gestartet && this.an() ? this.seite.sitzung.vorhersageFrage() : "";
    $("vorhersage-bereich").hidden = !this.an();
    $("vorhersage-frage").textContent = frage;
    $("vorhersage-eingabe").hidden = frage === "";
    $("vorhersage-stand").textContent = this.seite.sitzung.vorhersageStand();
  }

  // Focuses the answer field when the view stops at a question.
  fokussiere(): void {
    if (this.haelt()) this.antwort.focus();
  }

  private pruefe(): void {
    const u = this.seite.sitzung.vorhersagePruefe(this.antwort.value);
    this.ergebnis.textContent = [u.satz, u.eintrag, u.begruendung].filter((s) => s !== "").join(" · ");
    if (u.gezaehlt) {
      this.ergebnis.dataset.richtig = u.richtig ? "ja" : "nein";
      this.beantwortet = true;
    } else {
      delete this.ergebnis.dataset.richtig;
    }
    $("vorhersage-stand").textContent = u.stand;
    this.seite.ansage(this.seite.modul.Sitzung.gesprochen([u.satz, u.eintrag, u.begruendung, u.gezaehlt ? u.stand : ""].filter((s) => s !== "").join(". ")));
    this.geaendert();
  }
}
