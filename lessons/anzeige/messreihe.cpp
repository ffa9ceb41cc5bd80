#include "lessons/anzeige/messreihe.h"

#include "format/csv.h"

#include <algorithm>

namespace anzeige {

std::vector<std::string> messreiheKopf(const std::vector<search::Algorithm>& algorithmen) {
    std::vector<std::string> kopf{"Wortlänge", "Wörter"};
    for (const search::Algorithm a : algorithmen) {
        kopf.push_back("Vergleiche " + std::string(search::algorithmInfo(a).displayName) +
                       " (Mittel)");
    }
    return kopf;
}

std::vector<std::optional<double>>
messreiheMittel(const search::SeriesRow& row, const std::vector<search::Algorithm>& algorithmen) {
    const std::vector<search::AlgorithmSums> summen = search::sumsOf(row);
    std::vector<std::optional<double>> mittel;
    for (const search::Algorithm a : algorithmen) {
        const auto it =
            std::find_if(summen.begin(), summen.end(),
                         [a](const search::AlgorithmSums& s) { return s.algorithm == a; });
        mittel.push_back(it != summen.end() ? search::meanOf(row, *it) : std::nullopt);
    }
    return mittel;
}

std::string messreiheCsvTabelle(const std::vector<search::SeriesRow>& rows,
                                const std::vector<search::Algorithm>& algorithmen) {
    format::Csv csv(format::CsvArt::tabelle);
    fuelleMessreihe(csv, rows, algorithmen);
    return csv.nimm();
}

} // namespace anzeige
