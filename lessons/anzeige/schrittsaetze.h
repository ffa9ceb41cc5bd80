#pragma once
// What "Schritt für Schritt" says in words: the sentence of each step, what
// it added to the counter, where the word stands, the counter line, the
// legend, and the places as the main window reads them. UTF-8. The desktop
// window, the browser page and `trevalo-suche --schritte --erklaerung` take
// their sentences from here, so they say the same for the same step.

#include "format/stelle.h"
#include "search/algorithms.h"
#include "search/count.h"
#include "search/steps.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace anzeige {

// The places as the main window reads them ("Dezimalstelle 763", "ab
// Dezimalstelle 1 (vom Anfang)"): one definition for every face.
using format::abStartText;
using format::stelleText;

// The step window's head line: "Suchwort „1415“ ab Dezimalstelle 1 (vom
// Anfang)", or "Kein Suchwort". `wort` in Windows-1252.
std::string suchwortZeile(std::string_view wort, std::int64_t start, bool pi);

// The sentence for the step that led to the engine's state ("Vergleich (j =
// 3): Text „4“ ≠ Wort „5“  ✗ ungleich", "Verschiebung um 2: Tabelle[„4“] =
// 2", "Treffer an Dezimalstelle 1 nach 5 Vergleichen.", …), or before the
// first step where the search begins. For a word and a text that are not
// empty.
std::string schrittSatz(const search::StepEngine& engine, bool pi);

// What the last step added to the counter, and why; before the first step,
// how the algorithm counts.
std::string zaehlungSatz(const search::StepEngine& engine);

// "Ausrichtung: Wort ab Position 3 (i = 2)", or that no alignment is left.
std::string ausrichtungSatz(const search::StepEngine& engine, bool pi);

// "Vergleiche bisher: 5", for Rabin-Karp with its hash comparisons and false
// hits.
std::string zaehlerZeile(const search::StepEngine& engine);

// Why the window shows no step.
enum class Leer {
    textWirdErsetzt, // the main window is replacing its text
    keinWort,
    keinText,
};
std::string leerSatz(Leer grund);

// The strip's marks and signs and the pseudocode's names, for the legend
// under the strip (two lines).
std::string legende(search::Algorithm algorithm);

// The strip for a screen reader, which sees nothing of the painting: the text
// under the word, the word, and the mark of each of the word's characters,
// in words.
std::string streifenBeschreibung(const search::StepEngine& engine);

// The sentences the step view shows once each alignment is done (after its
// shift, at the match, or at the end of the search), one per call, in the
// order of search::forEachAlignment's rows, which they accompany one to one:
// each call finishes the next alignment as "Nächste Ausrichtung" does.
class AusrichtungsSaetze {
public:
    // `word` and `text` must outlive the object.
    AusrichtungsSaetze(std::string_view word, std::string_view text, std::int64_t start,
                       search::Algorithm algorithm, bool pi,
                       const search::SearchOptions& options = {});
    std::string naechster();

private:
    search::StepEngine engine_;
    bool pi_;
};

} // namespace anzeige
