#pragma once
// How the lesson windows name places in the text, in the main window's words:
// a position counts characters from 1, in pi from the first decimal place
// ("Dezimalstelle"); the start of a search is the number of characters it
// skips, as the main window hands it to the routine and as trevalo-suche
// takes it with --ab.

#include "lessons/zahltext.h"

#include <QString>

#include <cstdint>

// "Position 765", or "Dezimalstelle 763" for position 765 of pi: the place
// format::angezeigteStelle gives, with its word.
inline QString stelleText(std::int64_t position, bool pi) {
    return QString::fromStdString(format::stelleText(position, pi));
}

// "ab Position 765 (Start 764)", "ab Dezimalstelle 1 (vom Anfang)": where a
// search from `start` begins, and the start itself as trevalo-suche takes it
// with --ab.
inline QString abStartText(std::int64_t start, bool pi) {
    return QString::fromStdString(format::abStartText(start, pi));
}
