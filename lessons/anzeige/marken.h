#pragma once
// The marks of the word's letters at the current alignment: one definition of
// each state's colour, sign and name, which the step strip, its legend, the
// worksheet and its legend all take. Each state has a sign of its own (none
// for "not yet compared"), so that a black-and-white print and a screen
// reader tell them apart as well as the colours do.

#include "search/algorithms.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace anzeige {

// How a character of the word stands at the current alignment. `known`:
// Knuth-Morris-Pratt knows it matches from the prefix table, uncompared.
enum class Mark { notCompared, equal, unequal, known };

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct MarkenStil {
    Mark mark;
    Rgb grund;                  // the cell's background
    Rgb zeichenFarbe;           // the sign's colour
    std::string_view zeichen;   // UTF-8; empty for "not yet compared"
    std::string_view name;      // spoken and in legends: "gleich", "ungleich", …
    std::string_view farbName;  // "grün", …
    std::string_view bedeutung; // what the mark says, for a legend
};

const MarkenStil& markenStil(Mark mark);

// The marks a walk of `algorithm` can show, in the order a legend lists
// them: equal, unequal, known (Knuth-Morris-Pratt only), not yet compared.
std::vector<Mark> markenVon(search::Algorithm algorithm);

// "✓ gleich (grün)": a mark in a legend; with its meaning where the name
// alone does not say it ("○ bekannt (hellgrün): aus der Präfixtabelle …").
std::string markenLegende(Mark mark);

} // namespace anzeige
