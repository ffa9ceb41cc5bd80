#include "cli/ausgabe.h"

#include "format/csv.h"
#include "format/stelle.h"
#include "format/zahl.h"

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
    format::Csv csv(format::CsvArt::skript);
    csv.text("algorithmus").text("start").text("position").text("dezimalstelle").text("vergleiche");
    if (hashVergleiche) {
        csv.text("hash_vergleiche");
    }
    return csv.ende().nimm();
}

std::string csvZeile(const Lauf& lauf, bool pi, bool hashVergleiche) {
    format::Csv csv(format::CsvArt::skript);
    csv.text(name(lauf.algorithmus)).zahl(lauf.start).zahl(lauf.position);
    if (pi && lauf.position > 0) {
        csv.zahl(format::angezeigteStelle(lauf.position, true).zahl);
    } else {
        csv.leer();
    }
    csv.zahl(lauf.vergleiche);
    if (hashVergleiche) {
        if (lauf.algorithmus == search::Algorithm::rabinKarp) {
            csv.zahl(lauf.hashVergleiche);
        } else {
            csv.leer();
        }
    }
    return csv.ende().nimm();
}

std::string satz(const Lauf& lauf, bool pi) {
    std::string s = satzName(lauf.algorithmus);
    s += " ab " + format::gruppiert(lauf.start) + ": ";
    s += format::fundArt(lauf.position, pi);
    if (lauf.position > 0) {
        s += ' ' + format::gruppiert(format::angezeigteStelle(lauf.position, pi).zahl);
    }
    s += " nach " + format::gruppiert(lauf.vergleiche) +
         (lauf.vergleiche == 1 ? " Vergleich" : " Vergleichen");
    if (lauf.algorithmus == search::Algorithm::rabinKarp) {
        s += " (" + format::gruppiert(lauf.hashVergleiche) +
             (lauf.hashVergleiche == 1 ? " Hash-Vergleich, " : " Hash-Vergleiche, ") +
             format::gruppiert(lauf.falscheTreffer) +
             (lauf.falscheTreffer == 1 ? " falscher Treffer)" : " falsche Treffer)");
    }
    return s + ".\n";
}

} // namespace cli
