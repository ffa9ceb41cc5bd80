#include "lessons/anzeige/marken.h"

#include <string>

namespace anzeige {

const MarkenStil& markenStil(Mark mark) {
    // The known letters are lighter than the compared equal ones, and their
    // ring is no tick: the counter did not rise for them.
    static const MarkenStil gleich{
        Mark::equal, {0xb8, 0xe8, 0xb8},     {0x10, 0x70, 0x10}, "\u2713", "gleich",
        "grün",      "verglichen und gleich"};
    static const MarkenStil ungleich{
        Mark::unequal, {0xf4, 0xb4, 0xb4},       {0xb0, 0x10, 0x10}, "\u2717", "ungleich",
        "rot",         "verglichen und ungleich"};
    static const MarkenStil bekannt{Mark::known,
                                    {0xe4, 0xf6, 0xe4},
                                    {0x30, 0x70, 0x30},
                                    "\u25CB",
                                    "bekannt",
                                    "hellgrün",
                                    "aus der Präfixtabelle bekannt, nicht noch einmal verglichen"};
    static const MarkenStil offen{Mark::notCompared,      {0xdd, 0xdd, 0xdd},
                                  {0x60, 0x60, 0x60},     "",
                                  "nicht verglichen",     "grau",
                                  "noch nicht verglichen"};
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
