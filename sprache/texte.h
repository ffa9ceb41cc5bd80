#pragma once
// A German text of the windows in the reader's language, as a QString: every
// caption, label and message the Qt code writes goes through tx(), so that
// the catalogue (po/en.po) has it and a switch of language reaches it.

#include "format/sprache.h"

#include <QString>

inline QString tx(const char* deutsch) {
    const std::string_view s = format::uebersetzt(deutsch);
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
