#pragma once
// The CSV of `trevalo-suche --schritte`: one row per alignment a routine
// tries (search::forEachAlignment), in the command line's dialect.

#include "search/count.h"
#include "search/steps.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace format {

// The header line "ausrichtung;verglichen;ergebnis;verschiebung;vergleiche\n",
// with a first column "algorithmus" and a last column "erklaerung" when asked.
std::string schritteKopf(bool mitAlgorithmus, bool mitErklaerung = false);

// Writes one row per alignment tried: `ergebnis` "treffer" or "weiter",
// `verschiebung` empty in the last row; with `algorithmus` given (the
// algorithm's command-line name) each row starts with it. Returns the
// routine's result (position -1 and counters 0 for an empty word or text).
// With `erklaerung` given, each row ends with the text it returns, called
// once per row in order (the step view's sentence for that alignment).
search::Count schritteZeilen(std::ostream& out, std::string_view word, std::string_view text,
                             std::int64_t start, search::Algorithm algorithm,
                             std::string_view algorithmus = {},
                             const search::SearchOptions& options = {},
                             const std::function<std::string()>& erklaerung = {});

} // namespace format
