#pragma once
// trevalo-suche --anzahl WORT [DATEI]: how often WORT stands in the text,
// overlapping occurrences counted.

#include <cstdint>
#include <string>
#include <string_view>

namespace cli {

// The count of `wort` in `text` (search/occurrences.h).
std::int64_t anzahl(std::string_view wort, std::string_view text);

// "3\n", with --csv "anzahl\n3\n": the number ungrouped, for scripts.
std::string anzahlAusgabe(std::int64_t anzahl, bool csv);

} // namespace cli
