#include "lessons/anzeige/messreihe.h"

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
    const std::vector<search::AlgorithmSums> summen = search::summen(row);
    std::vector<std::optional<double>> mittel;
    for (const search::Algorithm a : algorithmen) {
        const auto it =
            std::find_if(summen.begin(), summen.end(),
                         [a](const search::AlgorithmSums& s) { return s.algorithm == a; });
        mittel.push_back(it != summen.end() ? search::mittel(row, *it) : std::nullopt);
    }
    return mittel;
}

std::string messreiheCsvTabelle(const std::vector<search::SeriesRow>& rows,
                                const std::vector<search::Algorithm>& algorithmen) {
    std::string aus = "\xEF\xBB\xBF";
    const std::vector<std::string> kopf = messreiheKopf(algorithmen);
    for (std::size_t i = 0; i < kopf.size(); ++i) {
        aus += (i > 0 ? ";" : "") + kopf[i];
    }
    aus += "\r\n";
    for (const search::SeriesRow& z : rows) {
        aus += std::to_string(z.laenge) + ';' + std::to_string(z.woerter);
        for (const std::optional<double>& wert : messreiheMittel(z, algorithmen)) {
            aus += ';';
            if (wert) {
                // Not grouped: a spreadsheet reads "1234,5" as a number in
                // every locale, "1.234,5" not.
                std::string s = search::festkomma(*wert, 4);
                std::replace(s.begin(), s.end(), '.', ',');
                aus += s;
            }
        }
        aus += "\r\n";
    }
    return aus;
}

} // namespace anzeige
