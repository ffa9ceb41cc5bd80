// The step engine against the plain counted loops of all six algorithms:
// stepping to the end, jumping to the next alignment or to the end, and
// stepping back must all agree with the routines' positions and counters and
// with each other's states; and the rows of `trevalo-suche --schritte`.
#include "format/schritte.h"
#include "search/algorithms.h"
#include "search/count.h"
#include "search/steps.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using search::Algorithm;
using search::StepEngine;
using search::StepKind;

const Algorithm kAll[] = {Algorithm::linear,           Algorithm::horspool,
                          Algorithm::knuthMorrisPratt, Algorithm::boyerMooreFull,
                          Algorithm::sunday,           Algorithm::rabinKarp};

search::Count plain(Algorithm a, std::string_view word, std::string_view text, std::int64_t start) {
    return search::plainSearch(a, word, text, start);
}

std::string name(Algorithm a) {
    return std::string(search::algorithmInfo(a).name);
}

// At the start of an alignment: nothing compared there yet, not even
// Rabin-Karp's hashes.
bool atAlignmentStart(const StepEngine& e) {
    const auto s = e.lastStep();
    return !s || s->kind == search::StepKind::shift;
}

// The tables as taught, for the shifts the engine reports: Horspool's entry
// of a byte (m for a byte the word's first m - 1 characters lack) and the
// last index of a byte in the word (-1 for none).
std::int64_t horspoolShift(std::string_view word, unsigned char byte) {
    for (const search::ShiftEntry& e : search::shiftEntries(word)) {
        if (e.byte == byte) {
            return e.shift;
        }
    }
    return static_cast<std::int64_t>(word.size());
}

std::int64_t lastIndex(std::string_view word, unsigned char byte) {
    return search::lastOccurrence(word)[byte];
}

// Everything the engine shows of its state.
struct State {
    std::int64_t alignment = 0;
    std::int64_t known = 0;
    std::int64_t compared = 0;
    bool lastEqual = false;
    std::int64_t comparisons = 0;
    std::int64_t hashComparisons = 0;
    std::int64_t falseHits = 0;
    std::int64_t position = 0;
    std::optional<search::Step> last;
    bool operator==(const State&) const = default;
};

State stateOf(const StepEngine& e) {
    return {e.alignment(),    e.known(),
            e.comparedHere(), e.comparedHere() > 0 && e.lastEqual(),
            e.comparisons(),  e.hashComparisons(),
            e.falseHits(),    e.position(),
            e.lastStep()};
}

std::string describe(const State& s) {
    std::ostringstream o;
    o << "alignment " << s.alignment << ", known " << s.known << ", compared " << s.compared
      << ", counter " << s.comparisons << ", hash comparisons " << s.hashComparisons
      << ", position " << s.position;
    if (s.last) {
        o << ", last step kind " << static_cast<int>(s.last->kind) << " at " << s.last->alignment
          << " word index " << s.last->wordIndex << " shift " << s.last->shift;
    }
    return o.str();
}

// Every state from the start to the end, one step at a time.
std::vector<State> forward(StepEngine& e) {
    std::vector<State> states{stateOf(e)};
    while (e.next()) {
        states.push_back(stateOf(e));
    }
    return states;
}

struct Case {
    std::string alphabet;
    std::string text;
    std::string word;
    std::int64_t start;
};

std::string show(const Case& c) {
    std::string t = c.text.size() > 60 ? c.text.substr(0, 60) + "..." : c.text;
    return "alphabet " + c.alphabet + ", word '" + c.word + "', text '" + t + "' (" +
           std::to_string(c.text.size()) + "), start " + std::to_string(c.start);
}

std::vector<Case> randomCases() {
    std::mt19937_64 rng(15);
    auto between = [&](std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng);
    };
    std::string bytes(256, '\0');
    for (int i = 0; i < 256; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<char>(i);
    }
    const std::pair<std::string, std::string> alphabets[] = {{"{a}", "a"},
                                                             {"{a,b}", "ab"},
                                                             {"{a,b,c}", "abc"},
                                                             {"digits", "0123456789"},
                                                             {"bytes", bytes}};
    auto random = [&](const std::string& alphabet, std::int64_t len) {
        std::string s(static_cast<std::size_t>(len), '\0');
        for (char& ch : s) {
            ch = alphabet[static_cast<std::size_t>(between(0, std::ssize(alphabet) - 1))];
        }
        return s;
    };
    std::vector<Case> cases;
    for (const auto& [alphabetName, alphabet] : alphabets) {
        for (int i = 0; i < 60; ++i) {
            const std::string text = random(alphabet, between(0, i < 50 ? 80 : 400));
            const std::int64_t m = between(1, i % 3 == 0 ? 12 : 5);
            std::string word;
            if (between(0, 1) == 0 && std::ssize(text) >= m) {
                word = text.substr(static_cast<std::size_t>(between(0, std::ssize(text) - m)),
                                   static_cast<std::size_t>(m));
            } else {
                word = random(alphabet, m);
            }
            cases.push_back({alphabetName, text, word, between(0, std::ssize(text) + 2)});
        }
    }
    return cases;
}

// Stepping one step at a time, one alignment at a time, and jumping to the end
// from every state all end where the routine ends.
TEST(StepEngine, EveryWayToTheEndGivesTheRoutinesResult) {
    for (const Case& c : randomCases()) {
        for (Algorithm a : kAll) {
            SCOPED_TRACE(std::string(name(a)) + ": " + show(c));
            const search::Count want = plain(a, c.word, c.text, c.start);
            StepEngine e(c.word, c.text, c.start, a);
            const std::vector<State> states = forward(e);
            ASSERT_TRUE(e.finished());
            // An empty text: the routines do nothing, so there is no result.
            EXPECT_EQ(e.position(), c.text.empty() ? 0 : want.position);
            EXPECT_EQ(e.comparisons(), want.comparisons);
            EXPECT_EQ(e.hashComparisons(), want.hashComparisons);
            EXPECT_EQ(e.falseHits(), want.falseHits);
            for (std::size_t i = 1; i < states.size(); ++i) {
                ASSERT_GE(states[i].comparisons, states[i - 1].comparisons);
            }

            StepEngine byAlignment(c.word, c.text, c.start, a);
            while (!byAlignment.finished()) {
                byAlignment.nextAlignment();
                ASSERT_TRUE(byAlignment.finished() || atAlignmentStart(byAlignment));
            }
            EXPECT_EQ(stateOf(byAlignment), states.back());

            // From every state the jump lands on the same final state.
            StepEngine jumping(c.word, c.text, c.start, a);
            for (std::size_t i = 0; i < states.size(); ++i) {
                StepEngine j = jumping;
                j.toEnd();
                ASSERT_EQ(stateOf(j), states.back()) << "jump from state " << i;
                jumping.next();
            }
        }
    }
}

// Back steps retrace the forward states exactly: from the end after stepping,
// and from the end after a jump (where the history must be found again).
TEST(StepEngine, BackThenForwardGivesTheSameStates) {
    for (const Case& c : randomCases()) {
        for (Algorithm a : kAll) {
            SCOPED_TRACE(std::string(name(a)) + ": " + show(c));
            StepEngine e(c.word, c.text, c.start, a);
            const std::vector<State> states = forward(e);
            for (std::size_t i = states.size(); i-- > 0;) {
                ASSERT_EQ(stateOf(e), states[i]) << "stepping back, state " << i;
                ASSERT_EQ(e.back(), i > 0);
            }
            EXPECT_TRUE(e.atStart());

            StepEngine jumped(c.word, c.text, c.start, a);
            jumped.toEnd();
            for (std::size_t i = states.size(); i-- > 0;) {
                ASSERT_EQ(stateOf(jumped), states[i])
                    << "after a jump, state " << i << ": " << describe(stateOf(jumped));
                jumped.back();
            }
            // and forward again from the start
            for (std::size_t i = 1; i < states.size(); ++i) {
                jumped.next();
                ASSERT_EQ(stateOf(jumped), states[i]);
            }
        }
    }
}

// Texts long enough that a back step after a jump must search for the path
// in a window behind the current alignment, and walks longer than the
// history's bound: periodic texts whose walks never merge, random text,
// and a word that does not occur.
TEST(StepEngine, LongWalksStepBackAfterJumpsAndBeyondTheHistory) {
    std::mt19937_64 rng(3);
    std::string digits(200'000, '0');
    for (char& ch : digits) {
        ch = static_cast<char>('0' + rng() % 10);
    }
    const std::string xs(300'000, 'x');
    std::string abab;
    while (abab.size() < 100'000) {
        abab += "abaab";
    }
    struct Long {
        const char* what;
        std::string_view text;
        std::string word;
        std::int64_t start;
    };
    const Long cases[] = {
        {"digits, word at the end", digits, digits.substr(digits.size() - 6), 5},
        {"digits, absent word", digits, "0123456789x", 0},
        {"x only, word ab (two walks that never meet)", xs, "ab", 1},
        {"x only, word abcxab", xs, "abcxab", 0},
        {"abaab repeated, word baabb", abab, "baabb", 2},
        {"abaab repeated, word abaab from late", abab, "aabab", 90'000},
    };
    for (const Long& c : cases) {
        for (Algorithm a : kAll) {
            SCOPED_TRACE(std::string(name(a)) + ": " + c.what);
            const search::Count want = plain(a, c.word, c.text, c.start);
            // The states at the start of each alignment, by whole alignments.
            StepEngine e(c.word, c.text, c.start, a);
            std::vector<State> starts{stateOf(e)};
            while (!e.finished()) {
                e.nextAlignment();
                starts.push_back(stateOf(e));
            }
            ASSERT_EQ(e.position(), want.position);
            ASSERT_EQ(e.comparisons(), want.comparisons);

            StepEngine jumped(c.word, c.text, c.start, a);
            jumped.toEnd();
            ASSERT_EQ(stateOf(jumped), starts.back());
            // Back over whole alignments: past the end and beyond the history.
            const std::size_t steps =
                std::min<std::size_t>(starts.size(), StepEngine::historyLimit + 5000);
            for (std::size_t i = starts.size() - 1; i + steps >= starts.size(); --i) {
                ASSERT_EQ(stateOf(jumped), starts[i]) << "alignment start " << i;
                if (i == 0) {
                    break;
                }
                do {
                    jumped.back();
                } while (!(atAlignmentStart(jumped) && !jumped.finished()));
            }
        }
    }
}

TEST(StepEngine, StepsOfTheListedCases) {
    // 'ab' in 'xxab' by Horspool: 'x' under the word's end fails at once and
    // shifts by m = 2 ("all others"); then 'b' and 'a' match.
    StepEngine e("ab", "xxab", 0, Algorithm::horspool);
    auto s = e.next();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->kind, StepKind::compare);
    EXPECT_EQ(s->textIndex(), 1);
    EXPECT_EQ(s->wordIndex, 1);
    EXPECT_FALSE(s->equal);
    EXPECT_EQ(s->comparisons, 1);
    s = e.next();
    EXPECT_EQ(s->kind, StepKind::shift);
    EXPECT_EQ(s->shift, 2);
    EXPECT_EQ(s->shiftByte, 'x');
    EXPECT_FALSE(s->ownEntry);
    EXPECT_EQ(e.alignment(), 2);
    e.next();
    s = e.next();
    EXPECT_EQ(s->kind, StepKind::compare);
    EXPECT_EQ(s->textIndex(), 2);
    EXPECT_TRUE(s->equal);
    EXPECT_EQ(s->comparisons, 3);
    s = e.next();
    EXPECT_EQ(s->kind, StepKind::match);
    EXPECT_EQ(e.position(), 3);
    EXPECT_FALSE(e.next());

    // Linear on 'aa' in 'aaaa': the match costs m + 1 = 3 after m compares.
    StepEngine l("aa", "aaaa", 0, Algorithm::linear);
    EXPECT_EQ(l.next()->comparisons, 2); // the alignment's 1 and the equal 'a'
    EXPECT_EQ(l.next()->comparisons, 3);
    EXPECT_EQ(l.next()->kind, StepKind::match);
    EXPECT_EQ(l.comparisons(), 3);

    // An empty word or text: no steps, no result.
    StepEngine empty("", "abc", 0, Algorithm::linear);
    EXPECT_TRUE(empty.finished());
    EXPECT_FALSE(empty.next());
    EXPECT_FALSE(empty.back());
    EXPECT_EQ(empty.position(), 0);

    // Start past the last alignment: one notFound step with counter 0.
    StepEngine past("ab", "xxab", 3, Algorithm::horspool);
    EXPECT_EQ(past.next()->kind, StepKind::notFound);
    EXPECT_EQ(past.position(), -1);
    EXPECT_EQ(past.comparisons(), 0);
}

// What each new algorithm's steps tell the window, on cases worked by hand.
TEST(StepEngine, TheFamilysStepsCarryTheirRules) {
    // Boyer-Moore in full, "abab" in "xbababab": b, a, b equal, x/a unequal at
    // j = 0; bad character max(1, 0 - (-1)) = 1, good suffix 2 -> 2.
    StepEngine bm("abab", "xbababab", 0, Algorithm::boyerMooreFull);
    for (int i = 0; i < 4; ++i) {
        bm.next();
    }
    auto s = bm.next();
    ASSERT_EQ(s->kind, StepKind::shift);
    EXPECT_EQ(s->badCharacter, 1);
    EXPECT_EQ(s->goodSuffix, 2);
    EXPECT_EQ(s->shift, 2);
    EXPECT_EQ(s->shiftByte, 'x');
    EXPECT_FALSE(s->ownEntry);
    EXPECT_EQ(s->comparisons, 4);

    // Knuth-Morris-Pratt, "aab" in "aaab": a, a equal, a/b unequal at j = 2;
    // P[1] = 1: the word moves by 1 with one character known, and compares
    // a = a at j = 1, then b = b.
    StepEngine kmp("aab", "aaab", 0, Algorithm::knuthMorrisPratt);
    kmp.next();
    kmp.next();
    s = kmp.next();
    EXPECT_EQ(s->kind, StepKind::compare);
    EXPECT_EQ(s->wordIndex, 2);
    EXPECT_FALSE(s->equal);
    s = kmp.next();
    ASSERT_EQ(s->kind, StepKind::shift);
    EXPECT_EQ(s->prefixIndex, 1);
    EXPECT_EQ(s->known, 1);
    EXPECT_EQ(s->shift, 1);
    EXPECT_EQ(kmp.alignment(), 1);
    EXPECT_EQ(kmp.known(), 1);
    s = kmp.next();
    EXPECT_EQ(s->wordIndex, 1);
    EXPECT_EQ(s->textIndex(), 2);
    kmp.toEnd();
    EXPECT_EQ(kmp.position(), 2);
    EXPECT_EQ(kmp.comparisons(), 5);

    // Sunday, "ab" in "xxab": x/a unequal; behind the window 'a', m - 0 = 2.
    StepEngine sunday("ab", "xxab", 0, Algorithm::sunday);
    sunday.next();
    s = sunday.next();
    ASSERT_EQ(s->kind, StepKind::shift);
    EXPECT_EQ(s->shiftByte, 'a');
    EXPECT_TRUE(s->ownEntry);
    EXPECT_EQ(s->shift, 2);
    EXPECT_EQ(2 - lastIndex("ab", 'a'), 2);
    EXPECT_EQ(2 - lastIndex("ab", 'x'), 3);
    // ... and with nothing behind the window the search ends there.
    StepEngine end("ab", "xx", 0, Algorithm::sunday);
    end.next();
    s = end.next();
    EXPECT_EQ(s->kind, StepKind::notFound);
    EXPECT_EQ(end.comparisons(), 1);

    // Rabin-Karp with q = 3 (the byte sum mod 3), "ab" in "xbab": "xb"
    // differs, "ba" is a false hit, "ab" the match.
    StepEngine rk("ab", "xbab", 0, Algorithm::rabinKarp, search::SearchOptions{3});
    EXPECT_EQ(rk.wordHash(), 0u);
    s = rk.next();
    ASSERT_EQ(s->kind, StepKind::hashCompare);
    EXPECT_FALSE(s->equal);
    EXPECT_EQ(s->windowHash, (120u + 98u) % 3);
    EXPECT_EQ(rk.next()->kind, StepKind::shift);
    s = rk.next();
    EXPECT_TRUE(s->equal);
    s = rk.next();
    EXPECT_EQ(s->kind, StepKind::compare);
    EXPECT_FALSE(s->equal);
    s = rk.next();
    EXPECT_TRUE(s->falseHit);
    EXPECT_EQ(rk.falseHits(), 1);
    EXPECT_EQ(rk.hashComparisons(), 2);
    rk.toEnd();
    EXPECT_EQ(rk.position(), 3);
    EXPECT_EQ(rk.comparisons(), 3);
    EXPECT_EQ(rk.hashComparisons(), 3);
    EXPECT_EQ(rk.highPower(), 256u % 3);
}

// The data each shift step carries for the window agrees with the rules it
// names, on every shift of the random cases.
TEST(StepEngine, ShiftStepsExplainThemselves) {
    for (const Case& c : randomCases()) {
        for (Algorithm a : kAll) {
            SCOPED_TRACE(name(a) + ": " + show(c));
            StepEngine e(c.word, c.text, c.start, a, search::SearchOptions{5});
            const auto m = static_cast<std::int64_t>(c.word.size());
            std::optional<search::Step> hash;
            while (const auto s = e.next()) {
                if (s->kind == StepKind::hashCompare) {
                    hash = s;
                    ASSERT_EQ(s->wordHash, e.wordHash());
                    ASSERT_EQ(s->equal, s->windowHash == s->wordHash);
                }
                if (s->kind != StepKind::shift) {
                    continue;
                }
                ASSERT_EQ(e.alignment(), s->alignment + s->shift);
                const auto byte = [&](std::int64_t k) {
                    return static_cast<unsigned char>(c.text[static_cast<std::size_t>(k)]);
                };
                switch (a) {
                case Algorithm::boyerMooreFull:
                    ASSERT_EQ(s->shiftByte, byte(s->alignment + s->mismatchIndex));
                    ASSERT_EQ(s->badCharacter,
                              std::max<std::int64_t>(1, s->mismatchIndex -
                                                            lastIndex(c.word, s->shiftByte)));
                    ASSERT_EQ(s->goodSuffix,
                              e.goodSuffix()[static_cast<std::size_t>(s->mismatchIndex)]);
                    ASSERT_EQ(s->shift, std::max(s->badCharacter, s->goodSuffix));
                    break;
                case Algorithm::sunday:
                    ASSERT_EQ(s->shiftByte, byte(s->alignment + m));
                    ASSERT_EQ(s->shift, m - lastIndex(c.word, s->shiftByte));
                    ASSERT_EQ(s->ownEntry, s->shift <= m);
                    break;
                case Algorithm::knuthMorrisPratt:
                    ASSERT_EQ(e.known(), s->known);
                    if (s->prefixIndex >= 0) {
                        ASSERT_EQ(s->prefixIndex, s->mismatchIndex - 1);
                        ASSERT_EQ(s->known, e.prefix()[static_cast<std::size_t>(s->prefixIndex)]);
                        ASSERT_EQ(s->shift, s->mismatchIndex - s->known);
                    } else {
                        ASSERT_EQ(s->mismatchIndex, 0);
                        ASSERT_EQ(s->shift, 1);
                    }
                    break;
                case Algorithm::rabinKarp:
                    ASSERT_TRUE(hash);
                    ASSERT_EQ(s->falseHit, hash->equal);
                    break;
                case Algorithm::horspool:
                    ASSERT_EQ(s->shift, horspoolShift(c.word, byte(s->alignment + m - 1)));
                    break;
                case Algorithm::linear:
                    ASSERT_EQ(s->shift, 1);
                    break;
                }
            }
        }
    }
}

TEST(StepEngine, TablesForTheWindow) {
    using E = search::ShiftEntry;
    EXPECT_EQ(search::sundayEntries("abcab"), (std::vector<E>{{'a', 2}, {'b', 1}, {'c', 3}}));
    EXPECT_EQ(search::lastIndexEntries("abcab"), (std::vector<E>{{'a', 3}, {'b', 4}, {'c', 2}}));
}

TEST(StepEngine, ShiftTableAsTaught) {
    using E = search::ShiftEntry;
    EXPECT_EQ(search::shiftEntries("abcab"), (std::vector<E>{{'a', 1}, {'b', 3}, {'c', 2}}));
    EXPECT_EQ(search::shiftEntries("1415"), (std::vector<E>{{'1', 1}, {'4', 2}}));
    EXPECT_EQ(search::shiftEntries("x"), std::vector<E>{});
    // The engine shifts by them: '5' under the last character is no entry of
    // its own (all others: m = 4).
    StepEngine e("1415", "3.14159", 0, Algorithm::horspool);
    e.nextAlignment();
    const auto s = e.lastStep();
    ASSERT_TRUE(s && s->kind == search::StepKind::shift);
    EXPECT_EQ(s->shiftByte, '4');
    EXPECT_TRUE(s->ownEntry);
    EXPECT_EQ(s->shift, 2);
}

// ------------------------------------------------------------ --schritte

std::string rows(std::string_view word, std::string_view text, std::int64_t start, Algorithm a,
                 std::string_view algorithmus = {}) {
    std::ostringstream o;
    format::schritteZeilen(o, word, text, start, a, algorithmus);
    return o.str();
}

TEST(Schritte, RowsOfTheListedCasesEndWithTheRoutinesResult) {
    struct Listed {
        const char* word;
        const char* text;
        std::int64_t start;
    };
    const Listed listed[] = {
        {"ab", "xxab", 0},
        {"aa", "aaaa", 0},
        {"aa", "aaaa", 2},
        {"abc", "abc", 0},
        {"x", "abc", 0},
        {"abcd", "abc", 0},
        {"ab", "xxab", 3},
        {"1415", "3.14159265358979", 0},
        {"needle", "haystack with a needle inside", 0},
        {"abcab", "abcabcabcab", 0},
        {"abcab", "abcabcabcab", 1},
        {"\xe4\xfc", "a\xe4\xfc\xe4\xfc", 0},
    };
    for (const Listed& c : listed) {
        for (Algorithm a : kAll) {
            SCOPED_TRACE(std::string(name(a)) + ": '" + c.word + "' in '" + c.text + "' from " +
                         std::to_string(c.start));
            const search::Count want = plain(a, c.word, c.text, c.start);
            std::istringstream in(rows(c.word, c.text, c.start, a));
            std::string line;
            std::vector<std::vector<std::string>> table;
            while (std::getline(in, line)) {
                std::vector<std::string> cells;
                std::istringstream l(line);
                std::string cell;
                while (std::getline(l, cell, ';')) {
                    cells.push_back(cell);
                }
                if (line.back() == ';') {
                    cells.emplace_back();
                }
                ASSERT_EQ(cells.size(), 5u) << line;
                table.push_back(cells);
            }
            if (want.comparisons == 0 && want.hashComparisons == 0) {
                EXPECT_TRUE(table.empty());
                continue;
            }
            ASSERT_FALSE(table.empty());
            std::int64_t sum = 0;
            for (std::size_t i = 0; i < table.size(); ++i) {
                const auto& r = table[i];
                const bool lastRow = i + 1 == table.size();
                EXPECT_EQ(r[3].empty(), lastRow);
                if (!lastRow) {
                    EXPECT_EQ(std::stoll(table[i + 1][0]), std::stoll(r[0]) + std::stoll(r[3]));
                    EXPECT_EQ(r[2], "weiter");
                }
                // The counter grows by what was compared, and 1 more at a
                // linear match.
                sum += std::stoll(r[1]) + (a == Algorithm::linear && r[2] == "treffer" ? 1 : 0);
                ASSERT_TRUE(a == Algorithm::rabinKarp || std::stoll(r[1]) > 0)
                    << "only Rabin-Karp tries an alignment without comparing";
                EXPECT_EQ(std::stoll(r[4]), sum);
            }
            EXPECT_EQ(std::stoll(table.back()[4]), want.comparisons);
            EXPECT_EQ(table.back()[2] == "treffer" ? std::stoll(table.back()[0]) + 1 : -1,
                      want.position);
        }
    }
}

TEST(Schritte, ExactRows) {
    EXPECT_EQ(format::schritteKopf(false),
              "ausrichtung;verglichen;ergebnis;verschiebung;vergleiche\n");
    EXPECT_EQ(format::schritteKopf(true),
              "algorithmus;ausrichtung;verglichen;ergebnis;verschiebung;vergleiche\n");
    EXPECT_EQ(rows("ab", "xxab", 0, Algorithm::linear),
              "0;1;weiter;1;1\n1;1;weiter;1;2\n2;2;treffer;;5\n");
    EXPECT_EQ(rows("ab", "xxab", 0, Algorithm::horspool, "boyer-moore"),
              "boyer-moore;0;1;weiter;2;1\nboyer-moore;2;2;treffer;;3\n");
    EXPECT_EQ(rows("x", "abc", 0, Algorithm::horspool),
              "0;1;weiter;1;1\n1;1;weiter;1;2\n2;1;weiter;;3\n");
    EXPECT_EQ(rows("1415", "3.14159265358979", 0, Algorithm::horspool),
              "0;1;weiter;2;1\n2;4;treffer;;5\n");
    // Knuth-Morris-Pratt: a fall-back is a new alignment; it reads on where
    // the word no longer fits.
    EXPECT_EQ(rows("aab", "aaab", 0, Algorithm::knuthMorrisPratt),
              "0;3;weiter;1;3\n1;2;treffer;;5\n");
    EXPECT_EQ(rows("abcd", "abc", 0, Algorithm::knuthMorrisPratt), "0;3;weiter;;3\n");
    // Sunday ends at the last alignment with nothing behind the window.
    EXPECT_EQ(rows("ab", "xbxab", 0, Algorithm::sunday), "0;1;weiter;3;1\n3;2;treffer;;3\n");
    EXPECT_EQ(rows("ab", "xx", 0, Algorithm::sunday, "sunday"), "sunday;0;1;weiter;;1\n");
    // Rabin-Karp: a row per hash comparison, characters only on equal hashes.
    EXPECT_EQ(rows("ab", "xab", 0, Algorithm::rabinKarp), "0;0;weiter;1;0\n1;2;treffer;;2\n");
    EXPECT_EQ(rows("abab", "xbababab", 0, Algorithm::boyerMooreFull),
              "0;4;weiter;2;4\n2;4;treffer;;8\n");
    EXPECT_EQ(rows("abcd", "abc", 0, Algorithm::linear), "");
    EXPECT_EQ(rows("", "abc", 0, Algorithm::linear), "");
}

} // namespace
