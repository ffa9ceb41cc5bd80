#pragma once
// Numbers and places as every window of the program shows them, through the
// one definition in format/: decimal numbers grouped as the reader's
// language writes them (1.234.567, 1,234,567), and a match's place as
// "Dezimalstelle" in pi, "Position" otherwise.

#include "format/sprache.h"
#include "format/stelle.h"
#include "format/zahl.h"

#include <QLocale>
#include <QString>

#include <cstdint>

inline QString gruppiert(std::int64_t zahl) {
    return QString::fromStdString(format::gruppiert(zahl));
}

// x with `stellen` places, grouped, with the language's decimal separator.
inline QString dezimalZahl(double x, int stellen) {
    return QString::fromStdString(format::dezimalZahl(x, stellen));
}

// "Dezimalstelle" or "Position", the word before a place.
inline QString stellenWort(bool piModus) {
    const std::string_view wort = format::stellenBezeichnung(piModus);
    return QString::fromUtf8(wort.data(), static_cast<qsizetype>(wort.size()));
}

// The number of the place of a match at the 1-based text position, grouped.
inline QString stellenZahl(std::int64_t position, bool piModus) {
    return gruppiert(format::angezeigteStelle(position, piModus).zahl);
}

// The locale of Qt's own number writing (chart axes, spin boxes), so that it
// groups as the program's texts do.
inline QLocale zahlenLocale() {
    return format::sprache() == format::Sprache::englisch
               ? QLocale(QLocale::English, QLocale::UnitedKingdom)
               : QLocale(QLocale::German, QLocale::Germany);
}
