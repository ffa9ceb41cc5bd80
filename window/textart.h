#pragma once
// The two kinds of text the program knows, pi and normal text, and the length
// display that depends on the kind. Free of Qt, so it is tested on its own.

#include "search/pitext.h" // istPi

#include <cstdint>
#include <string>
#include <string_view>

// The number the length display shows: the text's length without at most two
// trailing line-break characters (CR or LF, in any combination), and in pi mode
// without the leading "3" and the decimal separator, so it counts decimal places.
std::int64_t angezeigteLaenge(std::string_view text, bool piModus);

// The caption of the length label, two lines joined by CR LF, in UTF-8:
// "Pi mit \r\n1.000.000 Stellen" or "Textlänge: \r\n5 Zeichen".
std::string laengenText(std::string_view text, bool piModus);

// The application title and window caption for the text kind.
inline const char* fensterTitel(bool piModus) {
    return piModus ? "Korvinth" : "Lamendra";
}
