#pragma once
// Classic tasks that show an algorithm of the family at its best or worst,
// for the "Beispiele" menu of the lesson windows: each is loaded as the text,
// with its word. Every text is ASCII and at most 60 characters long, so it
// also fits a worksheet.

#include "search/algorithms.h"

#include <string>
#include <vector>

namespace anzeige {

struct Beispiel {
    std::string titel;                             // the menu entry (German, UTF-8)
    std::string text;                              // ASCII
    std::string wort;                              // ASCII
    search::Algorithm algorithmus;                 // the algorithm the task is about
    std::uint64_t modul = search::kDefaultModulus; // Rabin-Karp's q for it
    std::string erklaerung;                        // what to watch, in one or two German sentences
};

const std::vector<Beispiel>& beispiele();

} // namespace anzeige
