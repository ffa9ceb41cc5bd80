/*
 * Builds the headers and CSV texts of a measurement series from the table templates and picks one
 * algorithm's mean out of a row.
 */
#include "format/messreihe.h"

#include <algorithm>

namespace format {

std::vector<std::string> messreiheKopf() {
    std::vector<std::string> kopf;
    for (const char* k : {zuUebersetzen("Wortlänge"), zuUebersetzen("Wörter"),
                          zuUebersetzen("Vergleiche linear (Mittel)"),
                          zuUebersetzen("Vergleiche Boyer-Moore (Mittel)"),
                          zuUebersetzen("Verhältnis linear : Boyer-Moore"),
                          zuUebersetzen("Vergleiche je Zeichen linear"),
                          zuUebersetzen("Vergleiche je Zeichen Boyer-Moore")}) {
        // The marked German headers are translated on each call, so the header follows the
        // language set at that moment.
        kopf.push_back(uebersetzung(k));
    }
    return kopf;
}

std::string messreiheCsv(CsvArt art, const std::vector<search::SeriesRow>& rows) {
    Csv csv(art);
    messreiheTabelle(csv, art == CsvArt::tabelle, rows);
    return csv.nimm();
}

std::optional<double> mittelVon(const search::SeriesRow& row, search::Algorithm algorithm) {
    const auto it = std::find_if(
        row.algorithms.begin(), row.algorithms.end(),
        [algorithm](const search::AlgorithmSums& s) { return s.algorithm == algorithm; });
    // An algorithm absent from the row gives no value, which the tables write as an empty field.
    return it != row.algorithms.end() ? search::meanOf(row, *it) : std::nullopt;
}

std::string messreiheCsvAlgorithmen(const std::vector<search::SeriesRow>& rows,
                                    const std::vector<search::Algorithm>& algorithms) {
    Csv csv(CsvArt::skript);
    // lesbar false selects the fixed command-line column names.
    messreiheTabelleAlgorithmen(csv, false, rows, algorithms);
    return csv.nimm();
}

} // namespace format
