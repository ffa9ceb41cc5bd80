#pragma once
// trevalo-suche --datum DATUM [DATEI]: where the digit forms of a date first
// stand in pi.

#include "pi/datum.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct DatumsFund {
    pi::Datumsform form;
    std::int64_t dezimalstelle = -1; // of the first occurrence; -1 when absent
};

// Each form of pi::datumsformen with the decimal place where it first stands
// in `piText` ("3." and the places).
std::vector<DatumsFund> findeDatum(const pi::Datum& datum, std::string_view piText);

// "form;ziffern;dezimalstelle\n" and a row per form, e.g.
// "TTMMJJJJ;14031879;\n" (absent) or "TMJJJJ;1431879;123\n".
std::string datumCsv(const std::vector<DatumsFund>& funde);

} // namespace cli
