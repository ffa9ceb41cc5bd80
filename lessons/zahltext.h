#pragma once
// Numbers as every window of the program shows them: decimal, grouped with
// "." (1.234.567).

#include "search/series.h"

#include <QString>

#include <cstdint>

inline QString gruppiert(std::int64_t zahl) {
    return QString::fromStdString(search::gruppiert(zahl));
}
