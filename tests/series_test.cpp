// The measurement series: its words, its sums against a direct computation
// with the plain loops, its figures, its progress and cancel.

#include "format/messreihe.h"
#include "search/count.h"
#include "search/series.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace search;

namespace {

// Three lines with CRLF endings, so the text also holds '\r' and '\n', which random words can
// draw.
const std::string kGedicht = "Der Mond ist aufgegangen,\r\n"
                             "die goldnen Sternlein prangen\r\n"
                             "am Himmel hell und klar.\r\n";

// Digits and one '.': a small alphabet in which short words occur often.
const std::string kPi = "3.14159265358979323846264338327950288419716939937510582097494459";

// The series as its definition states it, with the literal loops.
std::vector<SeriesRow> direkt(std::string_view text, const SeriesOptions& o) {
    std::vector<SeriesRow> rows;
    const auto n = static_cast<std::int64_t>(text.size());
    // One row per length from minLength to maxLength inclusive; each word is searched from start 0
    // with the plain linear and Horspool loops.
    for (std::int64_t m = o.minLength; m <= o.maxLength; ++m) {
        SeriesRow z;
        z.length = m;
        for (const std::string& w : seriesWords(text, m, o.wordsPerLength, o.kind, o.seed)) {
            const Count l = linearPlain(w, text, 0);
            const Count b = horspoolPlain(w, text, 0);
            ++z.words;
            z.linearComparisons += l.comparisons;
            z.boyerMooreComparisons += b.comparisons;
            // Characters passed: on a match, position + m - 1 is the 1-based index of the match's
            // last character, so "aa" found at 1 passes 2; on no match, the whole text of n
            // characters.
            z.linearChars += l.position > 0 ? l.position + m - 1 : n;
            z.boyerMooreChars += b.position > 0 ? b.position + m - 1 : n;
        }
        rows.push_back(z);
    }
    return rows;
}

} // namespace

TEST(SplitMix64, IsSplitmix64) {
    // Two fixed outputs for seed 0 tie the generator to the splitmix64 sequence, so seeded word
    // draws are reproducible.
    SplitMix64 z(0);
    EXPECT_EQ(z.next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(z.next(), 0x6E789E6AA1B965F4ULL);
}

TEST(SeriesWords, DrawnFromTheTextReproducibly) {
    for (const std::string& text : {kGedicht, kPi}) {
        for (std::int64_t m : {1, 5, 20}) {
            // Text words are substrings, so find must locate each one; the same seed must give the
            // same list, and another seed a different one.
            const auto woerter = seriesWords(text, m, 50, WordKind::text, 7);
            ASSERT_EQ(woerter.size(), 50u);
            for (const std::string& w : woerter) {
                EXPECT_EQ(w.size(), static_cast<std::size_t>(m));
                EXPECT_NE(text.find(w), std::string::npos) << w;
            }
            EXPECT_EQ(woerter, seriesWords(text, m, 50, WordKind::text, 7));
            EXPECT_NE(woerter, seriesWords(text, m, 50, WordKind::text, 8));

            // Random words need not occur in the text; they may only use characters that appear in
            // it.
            const std::set<char> zeichen(text.begin(), text.end());
            for (const std::string& w : seriesWords(text, m, 50, WordKind::random, 7)) {
                EXPECT_EQ(w.size(), static_cast<std::size_t>(m));
                for (char c : w) {
                    EXPECT_TRUE(zeichen.count(c)) << w;
                }
            }
        }
    }
    // The first words of a length do not depend on how many are drawn.
    const auto viele = seriesWords(kGedicht, 4, 30, WordKind::random, 3);
    // Drawing fewer words gives a prefix of the longer draw, so wordsPerLength does not shift the
    // sequence.
    const auto wenige = seriesWords(kGedicht, 4, 10, WordKind::random, 3);
    EXPECT_TRUE(std::equal(wenige.begin(), wenige.end(), viele.begin()));
}

TEST(SeriesWords, NoneWhereNoneCanBeDrawn) {
    // An empty text gives no words of either kind, and text words longer than the text cannot be
    // drawn; random words are still drawn from the text's characters, for example length 5 from
    // "abc".
    EXPECT_TRUE(seriesWords("", 1, 5, WordKind::text, 1).empty());
    EXPECT_TRUE(seriesWords("", 1, 5, WordKind::random, 1).empty());
    EXPECT_TRUE(seriesWords("abc", 4, 5, WordKind::text, 1).empty());
    // When the text is exactly the word's length, its only substring is drawn every time.
    EXPECT_EQ(seriesWords("abc", 3, 2, WordKind::text, 1),
              (std::vector<std::string>{"abc", "abc"}));
    EXPECT_EQ(seriesWords("abc", 5, 2, WordKind::random, 1).size(), 2u);
}

TEST(RunSeries, SumsEqualTheDirectComputation) {
    for (const std::string& text : {kGedicht, kPi}) {
        for (WordKind art : {WordKind::text, WordKind::random}) {
            SeriesOptions o;
            o.minLength = 1;
            o.maxLength = 12;
            o.wordsPerLength = 40;
            o.kind = art;
            o.seed = 2024;
            const SeriesResult r = runSeries(text, o);
            EXPECT_FALSE(r.cancelled);
            // runSeries must equal the literal-loop recomputation row for row, for both word
            // kinds.
            EXPECT_EQ(r.rows, direkt(text, o));
        }
    }
}

// A chosen list of algorithms: each one's sums are those of its plain loop
// over the same words, in the order chosen; the CSV has a column each.
TEST(RunSeries, ChosenAlgorithmsSumTheirPlainLoops) {
    SeriesOptions o;
    o.minLength = 1;
    o.maxLength = 6;
    o.wordsPerLength = 25;
    o.kind = WordKind::random;
    // Set to the 7 that the expected sums below pass in SearchOptions.
    o.modulus = 7;
    o.algorithms = {Algorithm::rabinKarp,      Algorithm::knuthMorrisPratt, Algorithm::linear,
                    Algorithm::boyerMooreFull, Algorithm::sunday,           Algorithm::horspool};
    const SeriesResult r = runSeries(kGedicht, o);
    ASSERT_EQ(r.rows.size(), 6u);
    const auto classic = direkt(kGedicht, o);
    const auto n = static_cast<std::int64_t>(kGedicht.size());
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
        const SeriesRow& z = r.rows[i];
        // The classic linear and Boyer-Moore columns are still filled when algorithms are chosen.
        EXPECT_EQ(z.linearComparisons, classic[i].linearComparisons);
        EXPECT_EQ(z.boyerMooreChars, classic[i].boyerMooreChars);
        ASSERT_EQ(z.algorithms.size(), o.algorithms.size());
        for (std::size_t k = 0; k < o.algorithms.size(); ++k) {
            // Expected sums start at zero and add each word's comparisons, passed characters (the
            // same rule as in direkt), hash comparisons and false hits.
            AlgorithmSums want{o.algorithms[k], 0, 0, 0, 0};
            for (const std::string& w :
                 seriesWords(kGedicht, z.length, o.wordsPerLength, o.kind, o.seed)) {
                const Count c = plainSearch(want.algorithm, w, kGedicht, 0, SearchOptions{7});
                want.comparisons += c.comparisons;
                want.characters += c.position > 0 ? c.position + z.length - 1 : n;
                want.hashComparisons += c.hashComparisons;
                want.falseHits += c.falseHits;
            }
            EXPECT_EQ(z.algorithms[k], want);
        }
    }
    // sumsOf turns a row's classic columns into two AlgorithmSums; the second holds the
    // Boyer-Moore comparisons.
    EXPECT_EQ(sumsOf(classic[0]).size(), 2u);
    EXPECT_EQ(sumsOf(classic[0])[1].comparisons, classic[0].boyerMooreComparisons);

    o.minLength = o.maxLength = 2;
    o.wordsPerLength = 3;
    o.algorithms = {Algorithm::knuthMorrisPratt, Algorithm::linear};
    // Random words of length 2 from "aaaa" can only be "aa": KMP costs 2 and linear 3 per word, so
    // the means over three words print as 2.0000 and 3.0000 with ';' separators.
    EXPECT_EQ(format::messreiheCsvAlgorithmen(runSeries("aaaa", o).rows, o.algorithms),
              "laenge;woerter;knuth_morris_pratt_vergleiche;linear_vergleiche\n"
              "2;3;2.0000;3.0000\n");
}

TEST(RunSeries, RowsOfALengthDoNotDependOnTheRange) {
    SeriesOptions alle;
    alle.minLength = 1;
    alle.maxLength = 8;
    alle.wordsPerLength = 20;
    SeriesOptions teil = alle;
    teil.minLength = 5;
    const auto a = runSeries(kGedicht, alle).rows;
    const auto t = runSeries(kGedicht, teil).rows;
    ASSERT_EQ(t.size(), 4u);
    // Lengths 5 to 8 must equal rows 4 to 7 of the full run, so each length's words do not depend
    // on minLength.
    EXPECT_TRUE(std::equal(t.begin(), t.end(), a.begin() + 4));
}

TEST(RunSeries, FiguresByHand) {
    // "aa" in "aaaa": linear 3 comparisons, Boyer-Moore 2, both passing 2
    // characters (position 1 + length 2 - 1).
    SeriesOptions o;
    o.minLength = 2;
    o.maxLength = 2;
    o.wordsPerLength = 3;
    const SeriesRow z = runSeries("aaaa", o).rows.at(0);
    // Length 2, 3 words, then 3 × 3 linear comparisons and 3 × 2 for each of the other sums.
    EXPECT_EQ(z, (SeriesRow{2, 3, 9, 6, 6, 6}));
    EXPECT_DOUBLE_EQ(*z.linearMean(), 3.0);
    EXPECT_DOUBLE_EQ(*z.boyerMooreMean(), 2.0);
    // The ratio is linear over Boyer-Moore comparisons, 9 / 6 = 1.5; per-character figures divide
    // by passed characters, 9 / 6 and 6 / 6.
    EXPECT_DOUBLE_EQ(*z.ratio(), 1.5);
    EXPECT_DOUBLE_EQ(*z.linearPerChar(), 1.5);
    EXPECT_DOUBLE_EQ(*z.boyerMoorePerChar(), 1.0);

    // Random words longer than the text: nothing found, no comparisons, all
    // n characters passed; the ratio has no value.
    o.minLength = 3;
    o.maxLength = 3;
    o.kind = WordKind::random;
    const SeriesRow lang = runSeries("ab", o).rows.at(0);
    // Three words of length 3 against the 2-character text "ab": no comparisons, and each word
    // passes n = 2 characters, giving 6.
    EXPECT_EQ(lang, (SeriesRow{3, 3, 0, 0, 6, 6}));
    EXPECT_FALSE(lang.ratio());
    // Both comparison sums are 0, so the ratio is empty, while the per-character figure is 0 / 6 =
    // 0.
    EXPECT_DOUBLE_EQ(*lang.linearPerChar(), 0.0);

    // Words from a text shorter than them: no words, no figures.
    o.kind = WordKind::text;
    const SeriesRow keine = runSeries("ab", o).rows.at(0);
    // Text words of length 3 cannot come from "ab", so the row has no words and its means and
    // per-character figures are empty.
    EXPECT_EQ(keine, (SeriesRow{3, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(keine.linearMean());
    EXPECT_FALSE(keine.boyerMoorePerChar());
}

TEST(RunSeries, ProgressAndCancel) {
    SeriesOptions o;
    o.minLength = 1;
    o.maxLength = 6;
    o.wordsPerLength = 10;
    trevalo::Progress p;
    std::vector<SeriesRow> gemeldet;
    // Lengths 3..6 draw no words, yet count as done.
    const SeriesResult ganz =
        runSeries("ab", o, &p, [&](const SeriesRow& z) { gemeldet.push_back(z); });
    // The total is lengths times wordsPerLength, 6 × 10 = 60, and done reaches it even though
    // lengths 3 to 6 draw no words from "ab".
    EXPECT_EQ(p.total.load(), 60);
    EXPECT_EQ(p.done.load(), 60);
    // The callback receives the rows in order, the same as the result's rows.
    EXPECT_EQ(gemeldet, ganz.rows); // each row as soon as it is done

    trevalo::Progress abbruch;
    // Cancel is set before the call: runSeries reports cancelled and returns no rows.
    abbruch.cancel = true;
    const SeriesResult r = runSeries(kPi, o, &abbruch);
    EXPECT_TRUE(r.cancelled);
    EXPECT_TRUE(r.rows.empty());
}
