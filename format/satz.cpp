/*
 * Composes the sentences about comparison counts, text length, occurrence counts and list length,
 * each through satzAus, so the pattern is translated before the values go in.
 */
#include "format/satz.h"

#include "format/sprache.h"
#include "format/stelle.h"
#include "format/zahl.h"

#include <array>
#include <cmath>

namespace format {

namespace {

// The sentences of the fraction 1/k, k = 2..10: "{0}" is the routine that
// needs fewer comparisons, "{1}" the other, "{2}" "etwa " or nothing.
constexpr std::array<const char*, 11> kBruchSatz = {
    "",
    "",
    zuUebersetzen("{0} braucht {2}die H\u00e4lfte der Vergleiche {1}."),
    zuUebersetzen("{0} braucht {2}ein Drittel der Vergleiche {1}."),
    zuUebersetzen("{0} braucht {2}ein Viertel der Vergleiche {1}."),
    zuUebersetzen("{0} braucht {2}ein F\u00fcnftel der Vergleiche {1}."),
    zuUebersetzen("{0} braucht {2}ein Sechstel der Vergleiche {1}."),
    zuUebersetzen("{0} braucht {2}ein Siebtel der Vergleiche {1}."),
    zuUebersetzen("{0} braucht {2}ein Achtel der Vergleiche {1}."),
    zuUebersetzen("{0} braucht {2}ein Neuntel der Vergleiche {1}."),
    zuUebersetzen("{0} braucht {2}ein Zehntel der Vergleiche {1}."),
};

} // namespace

std::string vergleichsSatz(std::int64_t linear, std::int64_t boyerMoore) {
    if (linear == boyerMoore) {
        return std::string(uebersetzt("Beide Algorithmen brauchen gleich viele Vergleiche."));
    }
    const bool bmBesser = boyerMoore < linear;
    const std::string_view lineareSuche = uebersetzt("die lineare Suche");
    // The linear search at the start of a sentence.
    const std::string_view lineareSucheGross = uebersetzt("Die lineare Suche");
    const std::string_view besser = bmBesser ? "Boyer-Moore" : lineareSucheGross;
    const std::string_view andere = bmBesser ? lineareSuche : "Boyer-Moore";
    const std::int64_t wenig = bmBesser ? boyerMoore : linear;
    const std::int64_t viel = bmBesser ? linear : boyerMoore;
    // A zero count leaves no ratio to take, so the sentence states the other count instead.
    if (wenig == 0) {
        return satzAus("{0} braucht keine Vergleiche, {1} {2}.", {besser, andere, gruppiert(viel)});
    }
    const double verhaeltnis = static_cast<double>(viel) / static_cast<double>(wenig);
    const std::string faktor = festkomma(verhaeltnis, 1);
    // The case where the ratio, written to one place, is 1.0, e.g. 103 against 100.
    if (faktor == "1.0") {
        return satzAus("{0} braucht etwas weniger Vergleiche als {1}.", {besser, andere});
    }
    const double k = std::round(verhaeltnis);
    // The nearest whole k must lie in 2..10 and within a tenth of itself: 100 against 20 gives 5,
    // exact, without etwa; 105 against 50 gives 2.1, within 0.2 of 2, so etwa die Hälfte; 150
    // against 100 gives 1.5, 0.5 from 2, so the -mal sentence.
    if (k >= 2 && k <= 10 && std::abs(verhaeltnis - k) <= k / 10) {
        // ganz is 2..10 here, so the two empty patterns at the start of kBruchSatz are never
        // chosen.
        const auto ganz = static_cast<std::size_t>(k);
        // Exactness is checked in integers, not on the floating-point ratio.
        const bool genau = viel == static_cast<std::int64_t>(ganz) * wenig;
        const std::string_view von =
            bmBesser ? uebersetzt("der linearen Suche") : uebersetzt("von Boyer-Moore");
        return satzAus(kBruchSatz[ganz], {besser, von, genau ? "" : uebersetzt("etwa ")});
    }
    // Outside the fractions the subject turns round to the routine with more comparisons.
    const std::string_view mehr = bmBesser ? lineareSucheGross : "Boyer-Moore";
    const std::string_view weniger = bmBesser ? "Boyer-Moore" : lineareSuche;
    return satzAus("{0} braucht {1}-mal so viele Vergleiche wie {2}.",
                   {mehr, dezimalZahl(verhaeltnis, 1), weniger});
}

std::string laengenText(std::string_view text, bool piModus, std::string_view umbruch) {
    // The number is grouped, and umbruch stands directly before it.
    const std::string zahl = gruppiert(angezeigteLaenge(text, piModus));
    return piModus ? satzAus("Pi mit {0}{1} Stellen", {umbruch, zahl})
                   : satzAus("Textl\u00e4nge: {0}{1} Zeichen", {umbruch, zahl});
}

std::string anzahlSatz(std::string_view wort, std::int64_t anzahl) {
    const std::string w = inAnfuehrung(wort);
    // Zero and one have sentences of their own; every other count is given as a grouped number.
    if (anzahl == 0) {
        return satzAus("{0} steht nicht im Text.", {w});
    }
    if (anzahl == 1) {
        return satzAus("{0} steht einmal im Text.", {w});
    }
    return satzAus("{0} steht {1}-mal im Text.", {w, gruppiert(anzahl)});
}

std::string listenSatz(std::int64_t anzahl, std::int64_t gelistet) {
    // Empty when gelistet is not below anzahl, that is, when the list holds every occurrence.
    return anzahl > gelistet ? satzAus("Die Liste zeigt die ersten {0}.", {gruppiert(gelistet)})
                             : std::string();
}

} // namespace format
