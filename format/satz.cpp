#include "format/satz.h"

#include "format/stelle.h"
#include "format/zahl.h"

#include <array>
#include <cmath>

namespace format {

namespace {

// The fraction 1/k as a German phrase, k = 2..10.
const char* bruch(int k) {
    static constexpr std::array<const char*, 11> woerter = {"",
                                                            "",
                                                            "die H\u00e4lfte",
                                                            "ein Drittel",
                                                            "ein Viertel",
                                                            "ein F\u00fcnftel",
                                                            "ein Sechstel",
                                                            "ein Siebtel",
                                                            "ein Achtel",
                                                            "ein Neuntel",
                                                            "ein Zehntel"};
    return woerter[static_cast<std::size_t>(k)];
}

} // namespace

std::string vergleichsSatz(std::int64_t linear, std::int64_t boyerMoore) {
    if (linear == boyerMoore) {
        return "Beide Algorithmen brauchen gleich viele Vergleiche.";
    }
    const bool bmBesser = boyerMoore < linear;
    const std::string besser = bmBesser ? "Boyer-Moore" : "Die lineare Suche";
    const std::string andere = bmBesser ? "die lineare Suche" : "Boyer-Moore";
    const std::int64_t wenig = bmBesser ? boyerMoore : linear;
    const std::int64_t viel = bmBesser ? linear : boyerMoore;
    if (wenig == 0) {
        return besser + " braucht keine Vergleiche, " + andere + ' ' + gruppiert(viel) + '.';
    }
    const double verhaeltnis = static_cast<double>(viel) / static_cast<double>(wenig);
    const std::string faktor = deutscheZahl(verhaeltnis, 1);
    if (faktor == "1,0") {
        return besser + " braucht etwas weniger Vergleiche als " + andere + '.';
    }
    const double k = std::round(verhaeltnis);
    if (k >= 2 && k <= 10 && std::abs(verhaeltnis - k) <= k / 10) {
        const auto ganz = static_cast<std::int64_t>(k);
        const bool genau = viel == ganz * wenig;
        const std::string von = bmBesser ? "der linearen Suche" : "von Boyer-Moore";
        return besser + " braucht " + (genau ? "" : "etwa ") + bruch(static_cast<int>(ganz)) +
               " der Vergleiche " + von + '.';
    }
    const std::string mehr = bmBesser ? "Die lineare Suche" : "Boyer-Moore";
    const std::string weniger = bmBesser ? "Boyer-Moore" : "die lineare Suche";
    return mehr + " braucht " + faktor + "-mal so viele Vergleiche wie " + weniger + '.';
}

std::string laengenText(std::string_view text, bool piModus, std::string_view umbruch) {
    const std::string zahl = gruppiert(angezeigteLaenge(text, piModus));
    const std::string_view vorn = piModus ? "Pi mit " : "Textl\u00e4nge: ";
    return std::string(vorn).append(umbruch) + zahl + (piModus ? " Stellen" : " Zeichen");
}

std::string anzahlSatz(std::string_view wort, std::int64_t anzahl) {
    const std::string wie = anzahl == 0   ? "nicht"
                            : anzahl == 1 ? "einmal"
                                          : gruppiert(anzahl) + "-mal";
    return "\u201E" + std::string(wort) + "\u201C steht " + wie + " im Text.";
}

std::string listenSatz(std::int64_t anzahl, std::int64_t gelistet) {
    return anzahl > gelistet ? "Die Liste zeigt die ersten " + gruppiert(gelistet) + '.'
                             : std::string();
}

} // namespace format
