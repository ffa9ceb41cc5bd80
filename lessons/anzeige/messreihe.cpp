/*
 * Builds the measurement-series table's headers, each row's figures and the per-algorithm totals.
 * messreiheKopf and messreiheMittel must produce the same column order: per algorithm a
 * comparisons column and, where vergleichtNurZeichen is false, a hash column right after it.
 * fuelleMessreihe in the header pairs the two lists, and messreiheCsvTabelle runs it into a CSV
 * writer.
 */
#include "lessons/anzeige/messreihe.h"

#include "format/csv.h"
#include "format/sprache.h"

#include <algorithm>

namespace anzeige {

std::vector<std::string> messreiheKopf(const std::vector<search::Algorithm>& algorithmen) {
    std::vector<std::string> kopf{format::uebersetzung("Wortl\u00e4nge"),
                                  format::uebersetzung("W\u00f6rter")};
    for (const search::Algorithm a : algorithmen) {
        const std::string_view name = format::verfahrenName(a);
        kopf.push_back(format::satzAus("Vergleiche {0} (Mittel)", {name}));
        // The same test decides the extra column in messreiheMittel, so headers and figures stay
        // aligned.
        if (!vergleichtNurZeichen(a)) {
            kopf.push_back(format::satzAus("Hash-Vergleiche {0} (Mittel)", {name}));
        }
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
        // An algorithm missing from the row's sums gets an empty cell, not a zero, so it stays
        // distinct from a real mean of 0.
        mittel.push_back(it != summen.end() ? search::meanOf(row, *it) : std::nullopt);
        if (!vergleichtNurZeichen(a)) {
            std::optional<double> hash;
            // Mean hash comparisons per word: for example 30 over 12 words gives 2.5. With no
            // words the cell stays empty instead of dividing by zero.
            if (it != summen.end() && row.words > 0) {
                hash = static_cast<double>(it->hashComparisons) / static_cast<double>(row.words);
            }
            mittel.push_back(hash);
        }
    }
    return mittel;
}

std::vector<Vergleichszeile> messreiheSummen(const std::vector<search::SeriesRow>& rows,
                                             const std::vector<search::Algorithm>& algorithmen) {
    std::vector<Vergleichszeile> zeilen;
    for (const search::Algorithm a : algorithmen) {
        // Every requested algorithm starts at zero, so one absent from all rows still gets a line
        // with 0, 0, in the order of `algorithmen`.
        zeilen.push_back({a, 0, 0});
    }
    for (const search::SeriesRow& row : rows) {
        for (const search::AlgorithmSums& s : search::sumsOf(row)) {
            // Sums of algorithms not in `algorithmen` are dropped. A duplicated algorithm gets the
            // sums on each of its lines.
            for (Vergleichszeile& z : zeilen) {
                if (z.algorithmus == s.algorithm) {
                    z.vergleiche += s.comparisons;
                    z.hashVergleiche += s.hashComparisons;
                }
            }
        }
    }
    return zeilen;
}

std::optional<double> hashJeZeichen(const search::AlgorithmSums& sums) {
    // No characters passed, or a negative count, gives no value instead of a division by zero.
    if (sums.characters <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(sums.hashComparisons) / static_cast<double>(sums.characters);
}

std::string messreiheCsvTabelle(const std::vector<search::SeriesRow>& rows,
                                const std::vector<search::Algorithm>& algorithmen) {
    format::Csv csv(format::CsvArt::tabelle);
    fuelleMessreihe(csv, rows, algorithmen);
    return csv.nimm();
}

} // namespace anzeige
