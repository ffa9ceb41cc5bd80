#include "format/schritte.h"

#include "format/csv.h"

#include <optional>
#include <ostream>

namespace format {

std::string schritteKopf(bool mitAlgorithmus) {
    Csv csv(CsvArt::skript);
    if (mitAlgorithmus) {
        csv.text("algorithmus");
    }
    csv.zeile({"ausrichtung", "verglichen", "ergebnis", "verschiebung", "vergleiche"});
    return csv.nimm();
}

search::Count schritteZeilen(std::ostream& out, std::string_view word, std::string_view text,
                             std::int64_t start, search::Algorithm algorithm,
                             std::string_view algorithmus) {
    Csv csv(CsvArt::skript);
    std::optional<search::AlignmentRow> pending;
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
        csv.zahl(r.comparisons).ende();
        out << csv.nimm();
    };
    search::forEachAlignment(word, text, start, algorithm, [&](const search::AlignmentRow& r) {
        if (pending) {
            write(*pending, false);
        }
        pending = r;
    });
    search::Count result;
    if (pending) {
        write(*pending, true);
        result.position = pending->match ? pending->alignment + 1 : -1;
        result.comparisons = pending->comparisons;
    }
    return result;
}

} // namespace format
