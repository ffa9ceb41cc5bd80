#pragma once
// The two kinds of text the program knows, pi and normal text, and the length
// display that depends on the kind. Free of Qt, so it is tested on its own.

#include "format/stelle.h"

#include <cstdint>
#include <string>
#include <string_view>

// The text kind and the length are defined once, beside the displayed place
// of a match; the window uses them by these names.
using format::angezeigteLaenge;
using format::istPi;

// The caption of the length label, two lines joined by CR LF, in UTF-8:
// "Pi mit \r\n1.000.000 Stellen" or "Textlänge: \r\n5 Zeichen".
std::string laengenText(std::string_view text, bool piModus);

// The application title and window caption for the text kind.
inline const char* fensterTitel(bool piModus) {
    return piModus ? "Korvinth" : "Lamendra";
}
