#include "cli/anzahl.h"

#include "search/occurrences.h"

namespace cli {

std::int64_t anzahl(std::string_view wort, std::string_view text) {
    return search::countOccurrences(wort, text, 0).count;
}

std::string anzahlAusgabe(std::int64_t anzahl, bool csv) {
    return (csv ? "anzahl\n" : "") + std::to_string(anzahl) + '\n';
}

} // namespace cli
