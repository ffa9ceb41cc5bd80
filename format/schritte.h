#pragma once
// The CSV of `trevalo-suche --schritte`: one row per alignment a routine
// tries (search::forEachAlignment), in the command line's dialect.

#include "search/count.h"
#include "search/steps.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace format {

// The header line "ausrichtung;verglichen;ergebnis;verschiebung;vergleiche\n",
// with a first column "algorithmus" when asked.
std::string schritteKopf(bool mitAlgorithmus);

// Writes one row per alignment tried: `ergebnis` "treffer" or "weiter",
// `verschiebung` empty in the last row; with `algorithmus` given ("linear" or
// "boyer-moore") each row starts with it. Returns the routine's result
// (position -1 and counter 0 for an empty word or text).
search::Count schritteZeilen(std::ostream& out, std::string_view word, std::string_view text,
                             std::int64_t start, search::Algorithm algorithm,
                             std::string_view algorithmus = {});

} // namespace format
