#pragma once
// "Vorhersagen": the step view stops where a pupil can tell what comes next
// and asks. At the end of an alignment, before its shift: how far the word
// moves (Knuth-Morris-Pratt: with which j it goes on); Rabin-Karp, before the
// window's hash is compared: whether the hashes are equal. The answer is
// checked against the step the engine really takes next, and explained with
// the step view's own sentence and the table entry the step uses.

#include "search/steps.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace anzeige {

struct Urteil {
    // False when the answer could not be read; then it does not count.
    bool gezaehlt = false;
    bool richtig = false;
    // "richtig", "falsch: richtig ist 3", or what to type instead ("Bitte
    // eine Zahl eingeben.").
    std::string satz;
    // The table entries the step uses ("Verschiebungstabelle: „4“ → 2"),
    // "; "-separated; empty when it uses none.
    std::string eintrag;
    // The step view's sentence for the step ("Verschiebung um 2: …").
    std::string begruendung;
};

class Vorhersage {
public:
    // The question for the engine's state (copied; the engine itself takes
    // no step). `pi` as for schrittSatz.
    Vorhersage(const search::StepEngine& engine, bool pi);

    // Whether this state asks: the next step is a shift, or (Rabin-Karp) a
    // hash comparison.
    bool fragt() const { return fragt_; }
    // "Um wie viele Zeichen verschiebt sich das Wort?", "Mit welchem j geht
    // es weiter?", "Sind die Hashwerte gleich?"; empty when it does not ask.
    std::string frage() const;
    // The right answer as a pupil types it: "3", "ja", "nein" ("yes", "no"
    // in English).
    std::string antwort() const;
    // The answer typed, whitespace around it ignored; "ja" and "nein" are
    // read in either language, besides the language's own words.
    Urteil pruefe(std::string_view antwort) const;

private:
    bool fragt_ = false;
    bool hash_ = false;
    bool kmp_ = false;
    std::int64_t zahl_ = 0; // the shift, or j
    bool gleich_ = false;   // Rabin-Karp
    std::string eintrag_;
    std::string begruendung_;
};

// The tally of answers that counted: "7 von 9 richtig" ("7 of 9 right").
class Strichliste {
public:
    void zaehle(const Urteil& urteil);
    int richtig() const { return richtig_; }
    int gesamt() const { return gesamt_; }
    std::string text() const;
    void zuruecksetzen();

private:
    int richtig_ = 0;
    int gesamt_ = 0;
};

} // namespace anzeige
