/*
 * Writes the step CSV of one search: the header line on its own, and the rows streamed to an
 * output stream as forEachAlignment reports each alignment.
 */
#include "format/schritte.h"

#include "format/csv.h"

#include <optional>
#include <ostream>

namespace format {

std::string schritteKopf(bool mitAlgorithmus, bool mitErklaerung) {
    Csv csv(CsvArt::skript);
    if (mitAlgorithmus) {
        csv.text("algorithmus");
    }
    csv.text("ausrichtung").text("verglichen").text("ergebnis").text("verschiebung");
    csv.text("vergleiche");
    if (mitErklaerung) {
        csv.text("erklaerung");
    }
    csv.ende();
    return csv.nimm();
}

search::Count schritteZeilen(std::ostream& out, std::string_view word, std::string_view text,
                             std::int64_t start, search::Algorithm algorithm,
                             std::string_view algorithmus, const search::SearchOptions& options,
                             const std::function<std::string()>& erklaerung) {
    Csv csv(CsvArt::skript);
    // Each row is held back until the next one arrives, because only after the search is it known
    // which row is last and gets an empty shift.
    std::optional<search::AlignmentRow> pending;
    std::string pendingSatz;
    auto write = [&](const search::AlignmentRow& r, bool lastRow) {
        if (!algorithmus.empty()) {
            csv.text(algorithmus);
        }
        csv.zahl(r.alignment).zahl(r.compared).text(r.match ? "treffer" : "weiter");
        if (lastRow) {
            csv.leer();
        } else {
            csv.zahl(r.shift);
        }
        csv.zahl(r.comparisons);
        if (erklaerung) {
            csv.text(pendingSatz);
        }
        csv.ende();
        // nimm empties the builder, so each row goes out as soon as it is complete.
        out << csv.nimm();
    };
    search::forEachAlignment(
        word, text, start, algorithm,
        [&](const search::AlignmentRow& r) {
            if (pending) {
                write(*pending, false);
            }
            pending = r;
            if (erklaerung) {
                // erklaerung is called once per row, in order, and its text travels with the
                // pending row.
                pendingSatz = erklaerung();
            }
        },
        options);
    search::Count result;
    if (pending) {
        write(*pending, true);
        // The result comes from the last row: a match gives its alignment plus one, else -1; with
        // no row at all the Count stays as constructed.
        result.position = pending->match ? pending->alignment + 1 : -1;
        result.comparisons = pending->comparisons;
        result.hashComparisons = pending->hashComparisons;
    }
    return result;
}

} // namespace format
