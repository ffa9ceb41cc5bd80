// The measurement series: its words, its sums against a direct computation
// with the plain loops, its figures, its CSV forms and the German numbers
// and sentences shared with the windows.

#include "search/count.h"
#include "search/series.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace search;

namespace {

const std::string kGedicht = "Der Mond ist aufgegangen,\r\n"
                             "die goldnen Sternlein prangen\r\n"
                             "am Himmel hell und klar.\r\n";

const std::string kPi = "3.14159265358979323846264338327950288419716939937510582097494459";

// The series as its definition states it, with the literal loops.
std::vector<SeriesRow> direkt(std::string_view text, const SeriesOptions& o) {
    std::vector<SeriesRow> rows;
    const auto n = static_cast<std::int64_t>(text.size());
    for (std::int64_t m = o.von; m <= o.bis; ++m) {
        SeriesRow z;
        z.laenge = m;
        for (const std::string& w : seriesWords(text, m, o.woerter, o.art, o.saat)) {
            const Count l = linearPlain(w, text, 0);
            const Count b = horspoolPlain(w, text, 0);
            ++z.woerter;
            z.linearVergleiche += l.comparisons;
            z.boyerMooreVergleiche += b.comparisons;
            z.linearZeichen += l.position > 0 ? l.position + m - 1 : n;
            z.boyerMooreZeichen += b.position > 0 ? b.position + m - 1 : n;
        }
        rows.push_back(z);
    }
    return rows;
}

} // namespace

TEST(Zufall, IsSplitmix64) {
    Zufall z(0);
    EXPECT_EQ(z.naechste(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(z.naechste(), 0x6E789E6AA1B965F4ULL);
}

TEST(SeriesWords, DrawnFromTheTextReproducibly) {
    for (const std::string& text : {kGedicht, kPi}) {
        for (std::int64_t m : {1, 5, 20}) {
            const auto woerter = seriesWords(text, m, 50, WortArt::text, 7);
            ASSERT_EQ(woerter.size(), 50u);
            for (const std::string& w : woerter) {
                EXPECT_EQ(w.size(), static_cast<std::size_t>(m));
                EXPECT_NE(text.find(w), std::string::npos) << w;
            }
            EXPECT_EQ(woerter, seriesWords(text, m, 50, WortArt::text, 7));
            EXPECT_NE(woerter, seriesWords(text, m, 50, WortArt::text, 8));

            const std::set<char> zeichen(text.begin(), text.end());
            for (const std::string& w : seriesWords(text, m, 50, WortArt::zufall, 7)) {
                EXPECT_EQ(w.size(), static_cast<std::size_t>(m));
                for (char c : w) {
                    EXPECT_TRUE(zeichen.count(c)) << w;
                }
            }
        }
    }
    // The first words of a length do not depend on how many are drawn.
    const auto viele = seriesWords(kGedicht, 4, 30, WortArt::zufall, 3);
    const auto wenige = seriesWords(kGedicht, 4, 10, WortArt::zufall, 3);
    EXPECT_TRUE(std::equal(wenige.begin(), wenige.end(), viele.begin()));
}

TEST(SeriesWords, NoneWhereNoneCanBeDrawn) {
    EXPECT_TRUE(seriesWords("", 1, 5, WortArt::text, 1).empty());
    EXPECT_TRUE(seriesWords("", 1, 5, WortArt::zufall, 1).empty());
    EXPECT_TRUE(seriesWords("abc", 4, 5, WortArt::text, 1).empty());
    EXPECT_EQ(seriesWords("abc", 3, 2, WortArt::text, 1), (std::vector<std::string>{"abc", "abc"}));
    EXPECT_EQ(seriesWords("abc", 5, 2, WortArt::zufall, 1).size(), 2u);
}

TEST(RunSeries, SumsEqualTheDirectComputation) {
    for (const std::string& text : {kGedicht, kPi}) {
        for (WortArt art : {WortArt::text, WortArt::zufall}) {
            SeriesOptions o;
            o.von = 1;
            o.bis = 12;
            o.woerter = 40;
            o.art = art;
            o.saat = 2024;
            const SeriesResult r = runSeries(text, o);
            EXPECT_FALSE(r.abgebrochen);
            EXPECT_EQ(r.rows, direkt(text, o));
        }
    }
}

// A chosen list of algorithms: each one's sums are those of its plain loop
// over the same words, in the order chosen; the CSV has a column each.
TEST(RunSeries, ChosenAlgorithmsSumTheirPlainLoops) {
    SeriesOptions o;
    o.von = 1;
    o.bis = 6;
    o.woerter = 25;
    o.art = WortArt::zufall;
    o.modulus = 7;
    o.algorithms = {Algorithm::rabinKarp,      Algorithm::knuthMorrisPratt, Algorithm::linear,
                    Algorithm::boyerMooreFull, Algorithm::sunday,           Algorithm::horspool};
    const SeriesResult r = runSeries(kGedicht, o);
    ASSERT_EQ(r.rows.size(), 6u);
    const auto classic = direkt(kGedicht, o);
    const auto n = static_cast<std::int64_t>(kGedicht.size());
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
        const SeriesRow& z = r.rows[i];
        EXPECT_EQ(z.linearVergleiche, classic[i].linearVergleiche);
        EXPECT_EQ(z.boyerMooreZeichen, classic[i].boyerMooreZeichen);
        ASSERT_EQ(z.algorithms.size(), o.algorithms.size());
        for (std::size_t k = 0; k < o.algorithms.size(); ++k) {
            AlgorithmSums want{o.algorithms[k], 0, 0, 0, 0};
            for (const std::string& w : seriesWords(kGedicht, z.laenge, o.woerter, o.art, o.saat)) {
                const Count c = plainSearch(want.algorithm, w, kGedicht, 0, SearchOptions{7});
                want.comparisons += c.comparisons;
                want.characters += c.position > 0 ? c.position + z.laenge - 1 : n;
                want.hashComparisons += c.hashComparisons;
                want.falseHits += c.falseHits;
            }
            EXPECT_EQ(z.algorithms[k], want);
        }
    }
    EXPECT_EQ(summen(classic[0]).size(), 2u);
    EXPECT_EQ(summen(classic[0])[1].comparisons, classic[0].boyerMooreVergleiche);

    o.von = o.bis = 2;
    o.woerter = 3;
    o.algorithms = {Algorithm::knuthMorrisPratt, Algorithm::linear};
    EXPECT_EQ(seriesCsvAlgorithmen(runSeries("aaaa", o).rows, o.algorithms),
              "laenge;woerter;knuth_morris_pratt_vergleiche;linear_vergleiche\n"
              "2;3;2.0000;3.0000\n");
}

TEST(RunSeries, RowsOfALengthDoNotDependOnTheRange) {
    SeriesOptions alle;
    alle.von = 1;
    alle.bis = 8;
    alle.woerter = 20;
    SeriesOptions teil = alle;
    teil.von = 5;
    const auto a = runSeries(kGedicht, alle).rows;
    const auto t = runSeries(kGedicht, teil).rows;
    ASSERT_EQ(t.size(), 4u);
    EXPECT_TRUE(std::equal(t.begin(), t.end(), a.begin() + 4));
}

TEST(RunSeries, FiguresByHand) {
    // "aa" in "aaaa": linear 3 comparisons, Boyer-Moore 2, both passing 2
    // characters (position 1 + length 2 - 1).
    SeriesOptions o;
    o.von = 2;
    o.bis = 2;
    o.woerter = 3;
    const SeriesRow z = runSeries("aaaa", o).rows.at(0);
    EXPECT_EQ(z, (SeriesRow{2, 3, 9, 6, 6, 6}));
    EXPECT_DOUBLE_EQ(*z.linearMittel(), 3.0);
    EXPECT_DOUBLE_EQ(*z.boyerMooreMittel(), 2.0);
    EXPECT_DOUBLE_EQ(*z.verhaeltnis(), 1.5);
    EXPECT_DOUBLE_EQ(*z.linearJeZeichen(), 1.5);
    EXPECT_DOUBLE_EQ(*z.boyerMooreJeZeichen(), 1.0);

    // Random words longer than the text: nothing found, no comparisons, all
    // n characters passed; the ratio has no value.
    o.von = 3;
    o.bis = 3;
    o.art = WortArt::zufall;
    const SeriesRow lang = runSeries("ab", o).rows.at(0);
    EXPECT_EQ(lang, (SeriesRow{3, 3, 0, 0, 6, 6}));
    EXPECT_FALSE(lang.verhaeltnis());
    EXPECT_DOUBLE_EQ(*lang.linearJeZeichen(), 0.0);

    // Words from a text shorter than them: no words, no figures.
    o.art = WortArt::text;
    const SeriesRow keine = runSeries("ab", o).rows.at(0);
    EXPECT_EQ(keine, (SeriesRow{3, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(keine.linearMittel());
    EXPECT_FALSE(keine.boyerMooreJeZeichen());
}

TEST(RunSeries, ProgressAndCancel) {
    SeriesOptions o;
    o.von = 1;
    o.bis = 6;
    o.woerter = 10;
    SeriesProgress p;
    std::vector<SeriesRow> gemeldet;
    // Lengths 3..6 draw no words, yet count as done.
    const SeriesResult ganz =
        runSeries("ab", o, &p, [&](const SeriesRow& z) { gemeldet.push_back(z); });
    EXPECT_EQ(p.total.load(), 60);
    EXPECT_EQ(p.done.load(), 60);
    EXPECT_EQ(gemeldet, ganz.rows); // each row as soon as it is done

    SeriesProgress abbruch;
    abbruch.cancel = true;
    const SeriesResult r = runSeries(kPi, o, &abbruch);
    EXPECT_TRUE(r.abgebrochen);
    EXPECT_TRUE(r.rows.empty());
}

TEST(SeriesCsv, BothForms) {
    const std::vector<SeriesRow> rows = {
        {2, 3, 9, 6, 6, 6}, {3, 3, 0, 0, 6, 6}, {4, 3, 20000, 3, 7, 9}};
    EXPECT_EQ(seriesCsvSkript(rows),
              "laenge;woerter;linear_vergleiche;boyer_moore_vergleiche;verhaeltnis;"
              "linear_je_zeichen;boyer_moore_je_zeichen\n"
              "2;3;3.0000;2.0000;1.5000;1.5000;1.0000\n"
              "3;3;0.0000;0.0000;;0.0000;0.0000\n"
              "4;3;6666.6667;1.0000;6666.6667;2857.1429;0.3333\n");
    EXPECT_EQ(seriesCsvTabelle(rows),
              "\xEF\xBB\xBFWortl\u00e4nge;W\u00f6rter;Vergleiche linear (Mittel);"
              "Vergleiche Boyer-Moore (Mittel);Verh\u00e4ltnis linear : Boyer-Moore;"
              "Vergleiche je Zeichen linear;Vergleiche je Zeichen Boyer-Moore\r\n"
              "2;3;3,0000;2,0000;1,5000;1,5000;1,0000\r\n"
              "3;3;0,0000;0,0000;;0,0000;0,0000\r\n"
              "4;3;6666,6667;1,0000;6666,6667;2857,1429;0,3333\r\n");
}

TEST(DeutscheZahl, GroupedWithDecimalComma) {
    EXPECT_EQ(deutscheZahl(1234567.891, 2), "1.234.567,89");
    EXPECT_EQ(deutscheZahl(0.125, 3), "0,125");
    EXPECT_EQ(deutscheZahl(999.96, 1), "1.000,0");
    EXPECT_EQ(deutscheZahl(-1234.5, 1), "-1.234,5");
    EXPECT_EQ(deutscheZahl(42, 0), "42");
    EXPECT_EQ(festkomma(2.0 / 3.0, 4), "0.6667");
    EXPECT_EQ(gruppiert(1234567), "1.234.567");
}

TEST(VergleichsSatz, NamesTheAlgorithmWithFewerComparisons) {
    EXPECT_EQ(vergleichsSatz(51, 10),
              "Boyer-Moore braucht 5,1-mal weniger Vergleiche als die lineare Suche.");
    EXPECT_EQ(vergleichsSatz(3, 4),
              "Die lineare Suche braucht 1,3-mal weniger Vergleiche als Boyer-Moore.");
    EXPECT_EQ(vergleichsSatz(7, 7), "Beide Algorithmen brauchen gleich viele Vergleiche.");
    EXPECT_EQ(vergleichsSatz(0, 0), "Beide Algorithmen brauchen gleich viele Vergleiche.");
    EXPECT_EQ(vergleichsSatz(101, 100),
              "Boyer-Moore braucht etwas weniger Vergleiche als die lineare Suche.");
    EXPECT_EQ(vergleichsSatz(1234, 0),
              "Boyer-Moore braucht keine Vergleiche, die lineare Suche 1.234.");
}
