/*
 * Turns one search run into either a script CSV row or a translated sentence with grouped numbers.
 * csvKopf and csvZeile must get the same hashVergleiche flag, because it adds a column to both.
 * CSV rows use the algorithm table's names, while sentences use satzName.
 */
#include "cli/ausgabe.h"

#include "format/csv.h"
#include "format/sprache.h"
#include "format/stelle.h"
#include "format/zahl.h"

namespace cli {

namespace {

std::string name(search::Algorithm a) {
    return std::string(search::algorithmInfo(a).name);
}

// The algorithm at the start of a sentence.
std::string satzName(search::Algorithm a) {
    // Linear gets a translated name and horspool the fixed "Boyer-Moore". Every other algorithm
    // falls through to format::verfahrenName.
    switch (a) {
    case search::Algorithm::linear:
        return std::string(format::uebersetzt("Lineare Suche"));
    case search::Algorithm::horspool:
        return "Boyer-Moore";
    case search::Algorithm::knuthMorrisPratt:
    case search::Algorithm::boyerMooreFull:
    case search::Algorithm::sunday:
    case search::Algorithm::rabinKarp:
        break;
    }
    return std::string(format::verfahrenName(a));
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
    // The decimal-place cell is filled only for a pi text with a hit. A miss (position -1) or a
    // non-pi text leaves it empty.
    if (pi && lauf.position > 0) {
        csv.zahl(format::angezeigteStelle(lauf.position, true).zahl);
    } else {
        csv.leer();
    }
    csv.zahl(lauf.vergleiche);
    if (hashVergleiche) {
        // The hash column is filled only for Rabin-Karp runs. Other algorithms leave an empty
        // cell, so every row keeps the same column count.
        if (lauf.algorithmus == search::Algorithm::rabinKarp) {
            csv.zahl(lauf.hashVergleiche);
        } else {
            csv.leer();
        }
    }
    return csv.ende().nimm();
}

std::string satz(const Lauf& lauf, bool pi) {
    using format::gruppiert;
    using format::satzAus;
    // Builds the sentence piece by piece: the name and start, fundArt's words, the displayed place
    // when something was found, the comparisons, and the Rabin-Karp details.
    std::string s = satzAus("{0} ab {1}: ", {satzName(lauf.algorithmus), gruppiert(lauf.start)});
    s += format::fundArt(lauf.position, pi);
    if (lauf.position > 0) {
        s += ' ' + gruppiert(format::angezeigteStelle(lauf.position, pi).zahl);
    }
    // Only a count of exactly 1 takes the singular. Zero and every other count take the plural
    // wording.
    s += lauf.vergleiche == 1 ? satzAus(" nach 1 Vergleich", {})
                              : satzAus(" nach {0} Vergleichen", {gruppiert(lauf.vergleiche)});
    // Only Rabin-Karp runs get the parenthesis. Each of its two counts has its own singular form
    // for 1.
    if (lauf.algorithmus == search::Algorithm::rabinKarp) {
        const std::string hash =
            lauf.hashVergleiche == 1
                ? satzAus("1 Hash-Vergleich", {})
                : satzAus("{0} Hash-Vergleiche", {gruppiert(lauf.hashVergleiche)});
        const std::string falsch =
            lauf.falscheTreffer == 1
                ? satzAus("1 falscher Treffer", {})
                : satzAus("{0} falsche Treffer", {gruppiert(lauf.falscheTreffer)});
        s += " (" + hash + ", " + falsch + ')';
    }
    return s + ".\n";
}

} // namespace cli
