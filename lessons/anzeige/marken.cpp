/*
 * Supplies, for each comparison mark, its colours, sign and words in German and English, plus the
 * marks and legend lines that an algorithm's view uses. stile builds the four styles for one
 * language. markenStil keeps both languages in statics and picks one by format::sprache() and
 * index. markenLegende turns one style into a legend line.
 */
#include "lessons/anzeige/marken.h"

#include "format/sprache.h"

#include <array>
#include <string>

namespace anzeige {

namespace {

using format::Sprache;
using format::uebersetzt;
using format::zuUebersetzen;

// The four styles in the order of Mark's index below, their words in `sp`.
std::array<MarkenStil, 4> stile(Sprache sp) {
    const auto t = [sp](const char* deutsch) { return uebersetzt(deutsch, sp); };
    return {{
        {.mark = Mark::equal,
         .grund = {0xb8, 0xe8, 0xb8},
         .zeichenFarbe = {0x10, 0x70, 0x10},
         .zeichen = "\u2713",
         .name = t(zuUebersetzen("gleich")),
         .farbName = t(zuUebersetzen("gr\u00fcn")),
         .bedeutung = t(zuUebersetzen("verglichen und gleich"))},
        {.mark = Mark::unequal,
         .grund = {0xf4, 0xb4, 0xb4},
         .zeichenFarbe = {0xb0, 0x10, 0x10},
         .zeichen = "\u2717",
         .name = t(zuUebersetzen("ungleich")),
         .farbName = t(zuUebersetzen("rot")),
         .bedeutung = t(zuUebersetzen("verglichen und ungleich"))},
        // Lighter than the compared equal letters, and a ring, no tick: the
        // counter did not rise for them.
        {.mark = Mark::known,
         .grund = {0xd8, 0xf0, 0xd8},
         .zeichenFarbe = {0x30, 0x70, 0x30},
         .zeichen = "\u25CB",
         .name = t(zuUebersetzen("bekannt")),
         .farbName = t(zuUebersetzen("hellgr\u00fcn")),
         .bedeutung =
             t(zuUebersetzen("aus der Pr\u00e4fixtabelle bekannt, nicht noch einmal verglichen"))},
        {.mark = Mark::notCompared,
         .grund = {0xdd, 0xdd, 0xdd},
         .zeichenFarbe = {0x60, 0x60, 0x60},
         .zeichen = "",
         .name = t(zuUebersetzen("nicht verglichen")),
         .farbName = t(zuUebersetzen("grau")),
         .bedeutung = t(zuUebersetzen("noch nicht verglichen"))},
    }};
}

// Maps each mark to its slot in the array from stile; notCompared, and any value not listed here,
// gets slot 3.
std::size_t index(Mark mark) {
    switch (mark) {
    case Mark::equal:
        return 0;
    case Mark::unequal:
        return 1;
    case Mark::known:
        return 2;
    case Mark::notCompared:
        break;
    }
    return 3;
}

} // namespace

const MarkenStil& markenStil(Mark mark) {
    static const std::array<MarkenStil, 4> deutsch = stile(Sprache::deutsch);
    static const std::array<MarkenStil, 4> englisch = stile(Sprache::englisch);
    return (format::sprache() == Sprache::englisch ? englisch : deutsch)[index(mark)];
}

// Only Knuth-Morris-Pratt lists the known mark. Every other algorithm gets the other three, in the
// same order.
std::vector<Mark> markenVon(search::Algorithm algorithm) {
    if (algorithm == search::Algorithm::knuthMorrisPratt) {
        return {Mark::equal, Mark::unequal, Mark::known, Mark::notCompared};
    }
    return {Mark::equal, Mark::unequal, Mark::notCompared};
}

// A mark without a sign is described by its colour name and its meaning. The other marks show
// sign, name and colour, and only known also adds its meaning.
std::string markenLegende(Mark mark) {
    const MarkenStil& s = markenStil(mark);
    std::string text;
    if (s.zeichen.empty()) {
        text = format::satzAus("{0} ohne Zeichen: {1}", {s.farbName, s.bedeutung});
    } else {
        text = std::string(s.zeichen) + " " + std::string(s.name) + " (" + std::string(s.farbName) +
               ")";
        if (mark == Mark::known) {
            text += ": " + std::string(s.bedeutung);
        }
    }
    return text;
}

} // namespace anzeige
