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
    return stellenWort(pi) + QLatin1Char(' ') + stellenZahl(position, pi);
}

// "ab Position 765 (Start 764)", "ab Dezimalstelle 1 (Start 0)": where a
// search from `start` begins (format::ersteStelleAb), and the start itself
// as trevalo-suche takes it with --ab.
inline QString abStartText(std::int64_t start, bool pi) {
    const std::int64_t ab = start < 0 ? 0 : start;
    const format::Stelle stelle = format::ersteStelleAb(ab, pi);
    return QStringLiteral("ab ") +
           QString::fromUtf8(stelle.bezeichnung.data(),
                             static_cast<qsizetype>(stelle.bezeichnung.size())) +
           QLatin1Char(' ') + gruppiert(stelle.zahl) + QStringLiteral(" (Start ") + gruppiert(ab) +
           QStringLiteral(")");
}
