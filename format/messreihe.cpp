#include "format/messreihe.h"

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

} // namespace format
