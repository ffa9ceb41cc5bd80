#pragma once
// The table of a measurement series over chosen algorithms, as the window
// shows it and as it is saved for spreadsheets: word length, words, and a
// column per algorithm with its mean comparisons per word; Rabin-Karp's mean
// hash comparisons in a column right beside its character comparisons.
// Qt-free.

#include "lessons/anzeige/vergleich.h"
#include "search/series.h"

#include <optional>
#include <string>
#include <vector>

namespace anzeige {

// The headers (UTF-8): "Wortlänge", "Wörter", then
// "Vergleiche NAME (Mittel)" per algorithm, NAME as displayed, and after
// Rabin-Karp's "Hash-Vergleiche Rabin-Karp (Mittel)".
std::vector<std::string> messreiheKopf(const std::vector<search::Algorithm>& algorithmen);

// The figures of `row` under the headers after "Wörter": each algorithm's
// mean comparisons per word in the order of `algorithmen`, after
// Rabin-Karp's its mean hash comparisons per word; empty where the row has
// no words or lacks the algorithm.
std::vector<std::optional<double>>
messreiheMittel(const search::SeriesRow& row, const std::vector<search::Algorithm>& algorithmen);

// Each algorithm's counters summed over every word of `rows`, in the order
// of `algorithmen`: what the series says of who compares least.
std::vector<Vergleichszeile> messreiheSummen(const std::vector<search::SeriesRow>& rows,
                                             const std::vector<search::Algorithm>& algorithmen);

// Rabin-Karp's hash comparisons per character passed in a row's sums, the
// second line it gets in the chart; empty where no character was passed.
std::optional<double> hashJeZeichen(const search::AlgorithmSums& sums);

// Fills `ziel` (format::Csv or format::SheetBuilder) with the table: the
// headers above, then a row per length with the means to 4 places, empty
// where a figure has no value.
template <class Ziel>
void fuelleMessreihe(Ziel& ziel, const std::vector<search::SeriesRow>& rows,
                     const std::vector<search::Algorithm>& algorithmen) {
    for (const std::string& k : messreiheKopf(algorithmen)) {
        ziel.text(k);
    }
    ziel.ende();
    for (const search::SeriesRow& z : rows) {
        ziel.zahl(z.length).zahl(z.words);
        for (const std::optional<double>& wert : messreiheMittel(z, algorithmen)) {
            ziel.zahl(wert, 4);
        }
        ziel.ende();
    }
}

// The table for spreadsheets: the headers above, ";" separator, decimal
// comma, figures to 4 places, empty fields where a figure has no value,
// CR LF, UTF-8 with byte order mark.
std::string messreiheCsvTabelle(const std::vector<search::SeriesRow>& rows,
                                const std::vector<search::Algorithm>& algorithmen);

} // namespace anzeige
