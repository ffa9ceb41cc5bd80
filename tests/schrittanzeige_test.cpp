// What the step window shows of the engine's state, as data: the strip of
// text with the word beneath it, and the pseudocode line of each step.
#include "lessons/anzeige/schrittanzeige.h"
#include "search/steps.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using search::Algorithm;
using search::StepEngine;

TEST(StepStrip, FollowsTheWordAlongTheText) {
    using anzeige::Mark;
    const std::string pi = "3.14159265358979";
    StepEngine e("1415", pi, 0, Algorithm::horspool);
    anzeige::Strip s = anzeige::stepStrip(e, 12);
    EXPECT_EQ(s.start, 0);
    EXPECT_EQ(s.text, "3.1415926535");
    EXPECT_EQ(s.wordColumn, 0);
    EXPECT_EQ(s.marks, std::vector<Mark>(4, Mark::notCompared));
    EXPECT_FALSE(s.current);
    EXPECT_FALSE(s.shiftColumn);

    e.next(); // '4' under the word's '5': unequal, its entry (2) gives the shift
    s = anzeige::stepStrip(e, 12, s.start);
    EXPECT_EQ(s.marks, (std::vector<Mark>{Mark::notCompared, Mark::notCompared, Mark::notCompared,
                                          Mark::unequal}));
    EXPECT_EQ(s.current, 3);
    EXPECT_EQ(s.shiftColumn, 3);

    e.next(); // shifted by 2: the same '4' now stands under the word's '4'
    s = anzeige::stepStrip(e, 12, s.start);
    EXPECT_EQ(s.start, 0);
    EXPECT_EQ(s.wordColumn, 2);
    EXPECT_EQ(s.shiftColumn, 3);
    EXPECT_EQ(pi[static_cast<std::size_t>(s.start + *s.shiftColumn)],
              e.word()[static_cast<std::size_t>(*s.shiftColumn - s.wordColumn)]);
    EXPECT_EQ(s.marks, std::vector<Mark>(4, Mark::notCompared));

    e.next();
    e.next();
    s = anzeige::stepStrip(e, 12, s.start);
    EXPECT_EQ(s.marks,
              (std::vector<Mark>{Mark::notCompared, Mark::notCompared, Mark::equal, Mark::equal}));
    EXPECT_EQ(s.current, 2);
    EXPECT_FALSE(s.shiftColumn);

    // The linear search walking off the strip's right edge: the text moves so
    // that the word starts a quarter into the strip.
    const std::string text(100, 'x');
    StepEngine l("ab", text, 0, Algorithm::linear);
    s = anzeige::stepStrip(l, 12);
    for (int i = 0; i < 9 * 2; ++i) { // nine alignments
        l.next();
        s = anzeige::stepStrip(l, 12, s.start);
    }
    EXPECT_EQ(l.alignment(), 9);
    EXPECT_EQ(s.start, 0);
    EXPECT_EQ(s.wordColumn, 9);
    l.next();
    l.next();
    s = anzeige::stepStrip(l, 12, s.start);
    EXPECT_EQ(s.start, 10 - 3);
    EXPECT_EQ(s.wordColumn, 3);

    // A word longer than the strip: the pair compared last is in the middle.
    const std::string word(30, 'x');
    StepEngine w(word, text, 50, Algorithm::horspool);
    w.next();
    s = anzeige::stepStrip(w, 10);
    EXPECT_EQ(s.start + 5, 50 + 29);
    EXPECT_EQ(s.text.size(), 10u);
}

TEST(StepStrip, MarksWhatEachAlgorithmKnowsAndUses) {
    using anzeige::Mark;
    // Knuth-Morris-Pratt after its fall-back: the first character known.
    StepEngine kmp("aab", "aaab", 0, Algorithm::knuthMorrisPratt);
    for (int i = 0; i < 4; ++i) {
        kmp.next();
    }
    anzeige::Strip s = anzeige::stepStrip(kmp, 12);
    EXPECT_EQ(s.marks, (std::vector<Mark>{Mark::known, Mark::notCompared, Mark::notCompared}));
    kmp.next();
    s = anzeige::stepStrip(kmp, 12);
    EXPECT_EQ(s.marks, (std::vector<Mark>{Mark::known, Mark::equal, Mark::notCompared}));
    EXPECT_FALSE(s.shiftColumn);

    // Sunday: the character behind the window, before and after the shift.
    StepEngine sunday("ab", "xxab", 0, Algorithm::sunday);
    sunday.next();
    s = anzeige::stepStrip(sunday, 12);
    EXPECT_EQ(s.shiftColumn, 2);
    sunday.next();
    s = anzeige::stepStrip(sunday, 12, s.start);
    EXPECT_EQ(s.shiftColumn, 2);
    EXPECT_EQ(s.wordColumn, 2);

    // Boyer-Moore in full: the character that mismatched.
    StepEngine bm("abab", "xbababab", 0, Algorithm::boyerMooreFull);
    for (int i = 0; i < 4; ++i) {
        bm.next();
    }
    s = anzeige::stepStrip(bm, 12);
    EXPECT_EQ(s.shiftColumn, 0);
}

// Every step's line exists in its algorithm's pseudocode, each kind of line
// once; the lines of a whole search, by kind.
TEST(StepStrip, PseudocodeLineOfEachStep) {
    using Z = anzeige::Zeile;
    for (Algorithm a : {Algorithm::linear, Algorithm::horspool, Algorithm::knuthMorrisPratt,
                        Algorithm::boyerMooreFull, Algorithm::sunday, Algorithm::rabinKarp}) {
        const auto& code = anzeige::pseudocode(a);
        std::set<Z> kinds;
        for (const auto& line : code) {
            EXPECT_TRUE(kinds.insert(line.zeile).second) << "a kind of line twice";
        }
        StepEngine e("aab", "aaab", 0, a, search::SearchOptions{1});
        std::vector<Z> lines{anzeige::pseudocodeZeile(a, e.lastStep())};
        while (const auto s = e.next()) {
            lines.push_back(anzeige::pseudocodeZeile(a, s));
            const int index = anzeige::pseudocodeIndex(a, s);
            ASSERT_EQ(code[static_cast<std::size_t>(index)].zeile, lines.back());
        }
        for (Z z : lines) {
            EXPECT_TRUE(kinds.contains(z)) << "line " << static_cast<int>(z) << " missing";
        }
        switch (a) {
        case Algorithm::linear:
            // start; a=a, a=a, a!=b; shift; a=a, a=a, b=b; match
            EXPECT_EQ(lines,
                      (std::vector<Z>{Z::start, Z::gleich, Z::gleich, Z::vergleich, Z::verschiebung,
                                      Z::gleich, Z::gleich, Z::gleich, Z::treffer}));
            break;
        case Algorithm::horspool:
            // start; b!=a; shift by 1; b=b, a=a, a=a; match
            EXPECT_EQ(lines, (std::vector<Z>{Z::start, Z::vergleich, Z::verschiebung, Z::gleich,
                                             Z::gleich, Z::gleich, Z::treffer}));
            break;
        case Algorithm::knuthMorrisPratt:
            // start; a=a, a=a, a!=b; fall-back to j = 1; a=a, b=b; match
            EXPECT_EQ(lines, (std::vector<Z>{Z::start, Z::gleich, Z::gleich, Z::vergleich,
                                             Z::rueckfall, Z::gleich, Z::gleich, Z::treffer}));
            break;
        case Algorithm::rabinKarp:
            // q = 1: every hash equal. start; hashes; a=a, a=a, a!=b; shift;
            // hashes; a=a, a=a, b=b; match
            EXPECT_EQ(lines, (std::vector<Z>{Z::start, Z::hashVergleich, Z::gleich, Z::gleich,
                                             Z::vergleich, Z::verschiebung, Z::hashVergleich,
                                             Z::gleich, Z::gleich, Z::gleich, Z::treffer}));
            break;
        case Algorithm::boyerMooreFull:
        case Algorithm::sunday:
            break;
        }
    }
}

} // namespace
