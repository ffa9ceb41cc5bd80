#include "format/messreihe.h"

#include <algorithm>

namespace format {

const std::vector<std::string>& messreiheKopf() {
    static const std::vector<std::string> kopf = {"Wortlänge",
                                                  "Wörter",
                                                  "Vergleiche linear (Mittel)",
                                                  "Vergleiche Boyer-Moore (Mittel)",
                                                  "Verhältnis linear : Boyer-Moore",
                                                  "Vergleiche je Zeichen linear",
                                                  "Vergleiche je Zeichen Boyer-Moore"};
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
    return it != row.algorithms.end() ? search::meanOf(row, *it) : std::nullopt;
}

std::string messreiheCsvAlgorithmen(const std::vector<search::SeriesRow>& rows,
                                    const std::vector<search::Algorithm>& algorithms) {
    Csv csv(CsvArt::skript);
    messreiheTabelleAlgorithmen(csv, false, rows, algorithms);
    return csv.nimm();
}

} // namespace format
