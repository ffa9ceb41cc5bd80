/*
 * Counts overlapping occurrences of a word from offset 0 via search::countOccurrences, and writes
 * that count as script CSV, optionally under an "anzahl" header.
 */
#include "cli/anzahl.h"

#include "format/csv.h"
#include "search/occurrences.h"

namespace cli {

std::int64_t anzahl(std::string_view wort, std::string_view text) {
    return search::countOccurrences(wort, text, 0).count;
}

std::string anzahlAusgabe(std::int64_t anzahl, bool csv) {
    format::Csv aus(format::CsvArt::skript);
    if (csv) {
        aus.zeile({"anzahl"});
    }
    return aus.zahl(anzahl).ende().nimm();
}

} // namespace cli
