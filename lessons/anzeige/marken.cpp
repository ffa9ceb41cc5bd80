#include "lessons/anzeige/marken.h"

#include <string>

namespace anzeige {

const MarkenStil& markenStil(Mark mark) {
    static const MarkenStil gleich{.mark = Mark::equal,
                                   .grund = {0xb8, 0xe8, 0xb8},
                                   .zeichenFarbe = {0x10, 0x70, 0x10},
                                   .zeichen = "\u2713",
                                   .name = "gleich",
                                   .farbName = "grün",
                                   .bedeutung = "verglichen und gleich"};
    static const MarkenStil ungleich{.mark = Mark::unequal,
                                     .grund = {0xf4, 0xb4, 0xb4},
                                     .zeichenFarbe = {0xb0, 0x10, 0x10},
                                     .zeichen = "\u2717",
                                     .name = "ungleich",
                                     .farbName = "rot",
                                     .bedeutung = "verglichen und ungleich"};
    // Lighter than the compared equal letters, and a ring, no tick: the
    // counter did not rise for them.
    static const MarkenStil bekannt{
        .mark = Mark::known,
        .grund = {0xd8, 0xf0, 0xd8},
        .zeichenFarbe = {0x30, 0x70, 0x30},
        .zeichen = "\u25CB",
        .name = "bekannt",
        .farbName = "hellgrün",
        .bedeutung = "aus der Präfixtabelle bekannt, nicht noch einmal verglichen"};
    static const MarkenStil offen{.mark = Mark::notCompared,
                                  .grund = {0xdd, 0xdd, 0xdd},
                                  .zeichenFarbe = {0x60, 0x60, 0x60},
                                  .zeichen = "",
                                  .name = "nicht verglichen",
                                  .farbName = "grau",
                                  .bedeutung = "noch nicht verglichen"};
    switch (mark) {
    case Mark::equal:
        return gleich;
    case Mark::unequal:
        return ungleich;
    case Mark::known:
        return bekannt;
    case Mark::notCompared:
        break;
    }
    return offen;
}

std::vector<Mark> markenVon(search::Algorithm algorithm) {
    if (algorithm == search::Algorithm::knuthMorrisPratt) {
        return {Mark::equal, Mark::unequal, Mark::known, Mark::notCompared};
    }
    return {Mark::equal, Mark::unequal, Mark::notCompared};
}

std::string markenLegende(Mark mark) {
    const MarkenStil& s = markenStil(mark);
    std::string text;
    if (s.zeichen.empty()) {
        text = std::string(s.farbName) + " ohne Zeichen: " + std::string(s.bedeutung);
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
