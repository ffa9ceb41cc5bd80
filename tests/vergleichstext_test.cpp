// How "Algorithmen vergleichen" words a count against the linear search's.

#include "format/sheet.h"
#include "lessons/anzeige/beispiele.h"
#include "lessons/anzeige/messreihe.h"
#include "lessons/anzeige/vergleich.h"
#include "search/algorithms.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AnteilText, WordsEveryShare) {
    struct Fall {
        std::int64_t vergleiche, linear;
        const char* text;
    };
    const Fall faelle[] = {
        {7, 7, "gleich viele"},
        {0, 7, "keine"},
        {50, 100, "die Hälfte"},
        {20, 100, "ein Fünftel"},
        {1, 12, "ein Zwölftel"},
        // Within 5 % of a unit fraction: "etwa".
        {21, 100, "etwa ein Fünftel"},
        {34, 100, "etwa ein Drittel"},
        {48, 100, "etwa die Hälfte"},
        // Between the fractions, and below 1/12: a percentage, with more
        // places as it gets smaller.
        {44, 100, "etwa 44 %"},
        {72, 100, "etwa 72 %"},
        {5, 1000, "etwa 0,50 %"},
        {37, 1000, "etwa 3,7 %"},
        {1, 10'000'000, "unter 0,01 %"},
        {999, 1000, "etwas weniger"},
        // More than linear: a factor, never "x-mal weniger".
        {23, 10, "2,3-mal so viele"},
        {1001, 1000, "etwas mehr"},
        {3'000'000'000, 1'000'000'000, "3,0-mal so viele"},
        // Nothing to compare against.
        {5, 0, ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(anzeige::anteilText(f.vergleiche, f.linear), f.text)
            << f.vergleiche << " / " << f.linear;
    }
}

TEST(WenigsteSatz, NamesTheFewestAgainstLinear) {
    EXPECT_EQ(anzeige::wenigsteSatz("Sunday", 20, 100),
              "Am wenigsten Vergleiche braucht Sunday: ein Fünftel der Vergleiche der linearen "
              "Suche.");
    EXPECT_EQ(anzeige::wenigsteSatz("Rabin-Karp", 44, 100),
              "Am wenigsten Vergleiche braucht Rabin-Karp: etwa 44 % der Vergleiche der linearen "
              "Suche.");
    EXPECT_EQ(anzeige::wenigsteSatz("Rabin-Karp", 0, 100),
              "Am wenigsten Vergleiche braucht Rabin-Karp: keine.");
    EXPECT_EQ(anzeige::wenigsteSatz("Sunday", 999, 1000),
              "Am wenigsten Vergleiche braucht Sunday: etwas weniger als die lineare Suche.");
    for (const auto& [v, l] : {std::pair<std::int64_t, std::int64_t>{7, 7}, {0, 0}}) {
        EXPECT_EQ(anzeige::wenigsteSatz("lineare Suche", v, l),
                  "Die lineare Suche braucht hier die wenigsten Vergleiche.");
    }
}

// The six algorithms' counters on one task, in the family's order.
std::vector<anzeige::Vergleichszeile> alleSechs(const std::string& wort, const std::string& text) {
    std::vector<anzeige::Vergleichszeile> zeilen;
    for (const search::AlgorithmInfo& a : search::allAlgorithms()) {
        const search::Count c = search::plainSearch(a.algorithm, wort, text, 0);
        zeilen.push_back({a.algorithm, c.comparisons, c.hashComparisons});
    }
    return zeilen;
}

// Rabin-Karp compares few characters but a hash at every alignment: it
// never wins, and its hash work is always said.
TEST(Vergleichssatz, RabinKarpNeverWinsAndItsHashesAreSaid) {
    struct Aufgabe {
        std::string wort, text;
    };
    std::vector<Aufgabe> aufgaben;
    for (const anzeige::Beispiel& b : anzeige::beispiele()) {
        aufgaben.push_back({b.wort, b.text});
    }
    const std::string pi = "3.14159265358979323846264338327950288419716939937510582097494459";
    for (const char* wort : {"9", "26", "999", "4459", "0000", "3.14"}) {
        aufgaben.push_back({wort, pi});
    }
    aufgaben.push_back({"Mond", "Der Mond ist aufgegangen, die goldnen Sternlein prangen"});
    for (const Aufgabe& a : aufgaben) {
        const auto zeilen = alleSechs(a.wort, a.text);
        const auto bester = anzeige::sieger(zeilen);
        ASSERT_TRUE(bester.has_value()) << a.wort;
        EXPECT_NE(zeilen[*bester].algorithmus, search::Algorithm::rabinKarp) << a.wort;
        // The winner has the fewest character comparisons of the five.
        for (const anzeige::Vergleichszeile& z : zeilen) {
            if (z.algorithmus != search::Algorithm::rabinKarp) {
                EXPECT_LE(zeilen[*bester].vergleiche, z.vergleiche) << a.wort;
            }
        }
        const std::string satz = anzeige::vergleichsSatz(zeilen);
        EXPECT_EQ(satz.find("braucht Rabin-Karp"), std::string::npos) << satz;
        EXPECT_NE(satz.find(anzeige::hashSatz(zeilen[5].vergleiche, zeilen[5].hashVergleiche,
                                              zeilen[*bester].vergleiche)),
                  std::string::npos)
            << satz;
    }
}

TEST(Vergleichssatz, Words) {
    using search::Algorithm;
    EXPECT_EQ(anzeige::hashSatz(94, 6954, 300),
              "Rabin-Karp vergleicht nur 94 Zeichen, rechnet dafür aber 6.954 Hashwerte nach.");
    EXPECT_EQ(anzeige::hashSatz(1, 1, 5),
              "Rabin-Karp vergleicht nur 1 Zeichen, rechnet dafür aber 1 Hashwert nach.");
    // Not fewer than the winner (many false hits), or nobody to beat.
    EXPECT_EQ(anzeige::hashSatz(400, 1000, 300),
              "Rabin-Karp vergleicht 400 Zeichen und rechnet dazu 1.000 Hashwerte nach.");
    EXPECT_EQ(anzeige::hashSatz(0, 12, std::nullopt),
              "Rabin-Karp vergleicht 0 Zeichen und rechnet dazu 12 Hashwerte nach.");

    // Equal counts: the first in the list wins, here the linear search.
    const std::vector<anzeige::Vergleichszeile> gleich = {
        {Algorithm::linear, 10, 0}, {Algorithm::sunday, 10, 0}, {Algorithm::rabinKarp, 4, 9}};
    EXPECT_EQ(anzeige::sieger(gleich), 0u);
    EXPECT_EQ(anzeige::vergleichsSatz(gleich),
              "Die lineare Suche braucht hier die wenigsten Vergleiche. Rabin-Karp vergleicht nur "
              "4 Zeichen, rechnet dafür aber 9 Hashwerte nach.");
    // Without the linear search to measure against; Rabin-Karp alone.
    const std::vector<anzeige::Vergleichszeile> ohneLinear = {{Algorithm::sunday, 30, 0},
                                                              {Algorithm::knuthMorrisPratt, 20, 0}};
    EXPECT_EQ(anzeige::vergleichsSatz(ohneLinear),
              "Am wenigsten Vergleiche braucht Knuth-Morris-Pratt.");
    const std::vector<anzeige::Vergleichszeile> nurRk = {{Algorithm::rabinKarp, 94, 6954}};
    EXPECT_EQ(anzeige::sieger(nurRk), std::nullopt);
    EXPECT_EQ(anzeige::vergleichsSatz(nurRk),
              "Rabin-Karp vergleicht 94 Zeichen und rechnet dazu 6.954 Hashwerte nach.");
}

TEST(ZeichenBis, UpToTheMatchOrTheEnd) {
    // A match at 5 of a word of 3 passes characters 1..7; from start 2, 5 of them.
    EXPECT_EQ(anzeige::zeichenBis(0, 5, 3, 100), 7);
    EXPECT_EQ(anzeige::zeichenBis(2, 5, 3, 100), 5);
    EXPECT_EQ(anzeige::zeichenBis(2, -1, 3, 100), 98);
    EXPECT_EQ(anzeige::zeichenBis(100, -1, 3, 100), 0);
    EXPECT_EQ(anzeige::zeichenBis(-4, -1, 3, 10), 10);
}

// The spreadsheet table of a series: a mean per chosen algorithm, decimal
// comma without grouping, an empty field where a length had no words.
TEST(MessreiheCsv, ColumnPerAlgorithm) {
    using search::Algorithm;
    search::SeriesRow eins;
    eins.length = 3;
    eins.words = 4;
    eins.algorithms = {{Algorithm::sunday, 10, 40, 0, 0}, {Algorithm::rabinKarp, 4938, 99, 7, 1}};
    search::SeriesRow leer;
    leer.length = 4;
    leer.algorithms = {{Algorithm::sunday, 0, 0, 0, 0}, {Algorithm::rabinKarp, 0, 0, 0, 0}};
    // The default pair keeps its sums in the row's own fields.
    search::SeriesRow paar;
    paar.length = 2;
    paar.words = 3;
    paar.linearComparisons = 10;
    paar.boyerMooreComparisons = 2;
    EXPECT_EQ(anzeige::messreiheCsvTabelle({eins, leer}, {Algorithm::sunday, Algorithm::rabinKarp}),
              "\xEF\xBB\xBFWortlänge;Wörter;Vergleiche Sunday (Quick Search) (Mittel);"
              "Vergleiche Rabin-Karp (Mittel);Hash-Vergleiche Rabin-Karp (Mittel)\r\n"
              "3;4;2,5000;1234,5000;1,7500\r\n"
              "4;0;;;\r\n");
    EXPECT_EQ(anzeige::messreiheCsvTabelle({paar}, {Algorithm::linear, Algorithm::horspool}),
              "\xEF\xBB\xBFWortlänge;Wörter;Vergleiche lineare Suche (Mittel);"
              "Vergleiche Boyer-Moore (Horspool) (Mittel)\r\n"
              "2;3;3,3333;0,6667\r\n");
}

// What the series says of who compares least: the sums over all its words,
// Rabin-Karp's hash comparisons with them.
TEST(MessreiheCsv, SumsForTheSentence) {
    using search::Algorithm;
    search::SeriesRow a;
    a.algorithms = {{Algorithm::sunday, 10, 40, 0, 0}, {Algorithm::rabinKarp, 3, 40, 37, 1}};
    search::SeriesRow b;
    b.algorithms = {{Algorithm::sunday, 5, 20, 0, 0}, {Algorithm::rabinKarp, 2, 20, 18, 0}};
    const auto summen = anzeige::messreiheSummen({a, b}, {Algorithm::sunday, Algorithm::rabinKarp});
    ASSERT_EQ(summen.size(), 2u);
    EXPECT_EQ(summen[0].vergleiche, 15);
    EXPECT_EQ(summen[1].vergleiche, 5);
    EXPECT_EQ(summen[1].hashVergleiche, 55);
    EXPECT_EQ(anzeige::vergleichsSatz(summen),
              "Am wenigsten Vergleiche braucht Sunday (Quick Search). Rabin-Karp vergleicht nur 5 "
              "Zeichen, rechnet dafür aber 55 Hashwerte nach.");
    EXPECT_EQ(anzeige::hashJeZeichen(a.algorithms[1]), 37.0 / 40.0);
    EXPECT_EQ(anzeige::hashJeZeichen(search::AlgorithmSums{}), std::nullopt);
}

// The same table as a worksheet: the header as text, the figures as numbers,
// unrounded, and an empty cell where a length had no words.
TEST(MessreiheCsv, SameTableAsWorksheet) {
    using search::Algorithm;
    search::SeriesRow paar;
    paar.length = 2;
    paar.words = 3;
    paar.linearComparisons = 10;
    paar.boyerMooreComparisons = 2;
    search::SeriesRow leer;
    leer.length = 3;
    format::SheetBuilder blatt("Messreihe");
    anzeige::fuelleMessreihe(blatt, {paar, leer}, {Algorithm::linear, Algorithm::horspool});
    const format::Sheet& s = blatt.sheet();
    EXPECT_EQ(s.header, anzeige::messreiheKopf({Algorithm::linear, Algorithm::horspool}));
    using format::Cell;
    const std::vector<std::vector<Cell>> zeilen = {
        {Cell::number(std::int64_t{2}), Cell::number(std::int64_t{3}), Cell::number(10.0 / 3),
         Cell::number(2.0 / 3)},
        {Cell::number(std::int64_t{3}), Cell::number(std::int64_t{0}), Cell::empty(),
         Cell::empty()}};
    EXPECT_EQ(s.rows, zeilen);
}

} // namespace
