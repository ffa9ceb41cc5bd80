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
    if (art == CsvArt::tabelle) {
        for (const std::string& k : messreiheKopf()) {
            csv.text(k);
        }
        csv.ende();
    } else {
        csv.zeile({"laenge", "woerter", "linear_vergleiche", "boyer_moore_vergleiche",
                   "verhaeltnis", "linear_je_zeichen", "boyer_moore_je_zeichen"});
    }
    for (const search::SeriesRow& z : rows) {
        csv.zahl(z.length)
            .zahl(z.words)
            .zahl(z.linearMean(), 4)
            .zahl(z.boyerMooreMean(), 4)
            .zahl(z.ratio(), 4)
            .zahl(z.linearPerChar(), 4)
            .zahl(z.boyerMoorePerChar(), 4)
            .ende();
    }
    return csv.nimm();
}

std::string messreiheCsvAlgorithmen(const std::vector<search::SeriesRow>& rows,
                                    const std::vector<search::Algorithm>& algorithms) {
    Csv csv(CsvArt::skript);
    csv.text("laenge").text("woerter");
    for (search::Algorithm a : algorithms) {
        csv.text(search::columnName(a) + "_vergleiche");
    }
    csv.ende();
    for (const search::SeriesRow& z : rows) {
        csv.zahl(z.length).zahl(z.words);
        for (search::Algorithm a : algorithms) {
            const auto it =
                std::find_if(z.algorithms.begin(), z.algorithms.end(),
                             [a](const search::AlgorithmSums& s) { return s.algorithm == a; });
            csv.zahl(it != z.algorithms.end() ? search::mittel(z, *it) : std::nullopt, 4);
        }
        csv.ende();
    }
    return csv.nimm();
}

} // namespace format
