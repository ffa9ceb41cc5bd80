#pragma once
// What trevalo-suche prints for one search: a CSV row or a German sentence.

#include "cli/optionen.h"

#include <cstdint>
#include <string>

namespace cli {

// One run of one routine.
struct Lauf {
    Algorithmus algorithmus = Algorithmus::linear; // linear or boyerMoore
    std::int64_t start = 0;                        // the start offset handed to the routine
    std::int64_t position = -1;                    // 1-based, -1 when nothing was found
    std::int64_t vergleiche = 0;                   // the routine's counter
};

// "algorithmus;start;position;dezimalstelle;vergleiche\n"
std::string csvKopf();
// "linear;0;3;1;7\n": numbers ungrouped; dezimalstelle is the displayed
// place (format/stelle.h) for a pi text when position > 0, else empty.
std::string csvZeile(const Lauf& lauf, bool pi);
// "Lineare Suche ab 0: gefunden an Dezimalstelle 1 nach 7 Vergleichen.\n"
// (UTF-8, numbers grouped with ".", as the window shows them).
std::string satz(const Lauf& lauf, bool pi);

} // namespace cli
