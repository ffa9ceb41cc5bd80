// The classic tasks of the "Beispiele" menu show what they say they show.
#include "lessons/anzeige/beispiele.h"
#include "search/algorithms.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using search::Algorithm;

// Runs every routine that search::allAlgorithms lists on the example's word and text from offset
// 0, passing the example's modulus. It keys each Count by its algorithm, so the checks below can
// compare routines with at().
std::map<Algorithm, search::Count> alleZaehler(const anzeige::Beispiel& b) {
    std::map<Algorithm, search::Count> z;
    for (const auto& i : search::allAlgorithms()) {
        z[i.algorithm] = search::countedSearch(i.algorithm, b.wort, b.text, 0, {b.modul});
    }
    return z;
}

// First, each example passes four checks. Its title is unique, because insert's second is false on
// a repeat. Its text has at most 60 characters. Its word and explanation are not empty. Every byte
// of text and word is below 0x80. Then the title's prefix picks the claim the task must show. A
// title matching no prefix fails, so a new example needs its own branch here.
TEST(Beispiele, FitAWorksheetAndShowTheirPoint) {
    std::set<std::string> titel;
    for (const anzeige::Beispiel& b : anzeige::beispiele()) {
        SCOPED_TRACE(b.titel);
        EXPECT_TRUE(titel.insert(b.titel).second);
        EXPECT_LE(b.text.size(), 60u);
        EXPECT_FALSE(b.wort.empty());
        EXPECT_FALSE(b.erklaerung.empty());
        for (char c : b.text + b.wort) {
            EXPECT_LT(static_cast<unsigned char>(c), 0x80);
        }
        const auto z = alleZaehler(b);
        const auto n = static_cast<std::int64_t>(b.text.size());
        const auto m = static_cast<std::int64_t>(b.wort.size());
        const std::string& t = b.titel;
        if (t.starts_with("Lineare Suche")) {
            for (const auto& [a, c] : z) {
                if (a != Algorithm::linear) {
                    EXPECT_LT(c.comparisons, z.at(Algorithm::linear).comparisons);
                }
            }
            // Five comparisons for each of the n - m alignments: with n = 20 and m = 5 the linear
            // search needs at least 75.
            EXPECT_GE(z.at(Algorithm::linear).comparisons, 5 * (n - m));
        } else if (t.starts_with("Boyer-Moore: Zeichen")) {
            // The word is absent, and Horspool stays within about one comparison per shift by the
            // whole word: with n = 40 and m = 8 the bound is 40 / 8 + 1 = 6, using integer
            // division.
            EXPECT_EQ(z.at(Algorithm::horspool).position, -1);
            EXPECT_LE(z.at(Algorithm::horspool).comparisons, n / m + 1);
        } else if (t.starts_with("Boyer-Moore (Horspool)")) {
            EXPECT_EQ(z.at(Algorithm::horspool).comparisons,
                      4 * z.at(Algorithm::linear).comparisons);
        } else if (t.starts_with("Knuth-Morris-Pratt")) {
            // A position above 0 means found; a miss is -1.
            EXPECT_GT(z.at(Algorithm::knuthMorrisPratt).position, 0);
            EXPECT_LT(z.at(Algorithm::knuthMorrisPratt).comparisons, 2 * n);
            EXPECT_GT(z.at(Algorithm::linear).comparisons,
                      2 * z.at(Algorithm::knuthMorrisPratt).comparisons);
        } else if (t.starts_with("Boyer-Moore (vollst")) {
            // The product is taken before the division, so 20 Horspool comparisons give the bound
            // 60 / 4 = 15.
            EXPECT_LT(z.at(Algorithm::boyerMooreFull).comparisons,
                      z.at(Algorithm::horspool).comparisons * 3 / 4);
        } else if (t.starts_with("Sunday")) {
            EXPECT_GT(z.at(Algorithm::sunday).position, 0);
            EXPECT_LT(z.at(Algorithm::sunday).comparisons, z.at(Algorithm::horspool).comparisons);
        } else if (t.starts_with("Rabin-Karp")) {
            EXPECT_GT(z.at(Algorithm::rabinKarp).position, 0);
            // The falseHits counter must reach 2.
            EXPECT_GE(z.at(Algorithm::rabinKarp).falseHits, 2);
        } else {
            ADD_FAILURE() << "a task without a check";
        }
    }
}

} // namespace
