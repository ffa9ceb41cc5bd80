#include "cli/ausgabe.h"

#include "search/series.h"

namespace cli {

namespace {

std::string name(search::Algorithm a) {
    return std::string(search::algorithmInfo(a).name);
}

// The algorithm at the start of a sentence.
std::string satzName(search::Algorithm a) {
    switch (a) {
    case search::Algorithm::linear:
        return "Lineare Suche";
    case search::Algorithm::horspool:
        return "Boyer-Moore";
    case search::Algorithm::knuthMorrisPratt:
    case search::Algorithm::boyerMooreFull:
    case search::Algorithm::sunday:
    case search::Algorithm::rabinKarp:
        break;
    }
    return std::string(search::algorithmInfo(a).displayName);
}

} // namespace

std::string csvKopf(bool hashVergleiche) {
    return std::string("algorithmus;start;position;dezimalstelle;vergleiche") +
           (hashVergleiche ? ";hash_vergleiche\n" : "\n");
}

std::string csvZeile(const Lauf& lauf, bool pi, bool hashVergleiche) {
    std::string zeile = std::string(name(lauf.algorithmus)) + ';' + std::to_string(lauf.start) +
                        ';' + std::to_string(lauf.position) + ';';
    if (pi && lauf.position > 0) {
        zeile += std::to_string(lauf.position - 2);
    }
    zeile += ';' + std::to_string(lauf.vergleiche);
    if (hashVergleiche) {
        zeile += ';';
        if (lauf.algorithmus == search::Algorithm::rabinKarp) {
            zeile += std::to_string(lauf.hashVergleiche);
        }
    }
    return zeile + '\n';
}

std::string satz(const Lauf& lauf, bool pi) {
    std::string s = satzName(lauf.algorithmus);
    s += " ab " + search::gruppiert(lauf.start) + ": ";
    if (lauf.position > 0) {
        s += pi ? "gefunden an Dezimalstelle " + search::gruppiert(lauf.position - 2)
                : "gefunden an Position " + search::gruppiert(lauf.position);
    } else {
        s += "nicht gefunden";
    }
    s += " nach " + search::gruppiert(lauf.vergleiche) +
         (lauf.vergleiche == 1 ? " Vergleich" : " Vergleichen");
    if (lauf.algorithmus == search::Algorithm::rabinKarp) {
        s += " (" + search::gruppiert(lauf.hashVergleiche) +
             (lauf.hashVergleiche == 1 ? " Hash-Vergleich, " : " Hash-Vergleiche, ") +
             search::gruppiert(lauf.falscheTreffer) +
             (lauf.falscheTreffer == 1 ? " falscher Treffer)" : " falsche Treffer)");
    }
    return s + ".\n";
}

} // namespace cli
