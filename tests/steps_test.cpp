// The step engine against the plain counted loops: stepping to the end, jumping
// to the next alignment or to the end, and stepping back must all agree with
// the routines' positions and counters and with each other's states; and the
// rows of `trevalo-suche --schritte`.
#include "format/schritte.h"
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

search::Count plain(Algorithm a, std::string_view word, std::string_view text, std::int64_t start) {
    return a == Algorithm::linear ? search::linearPlain(word, text, start)
                                  : search::horspoolPlain(word, text, start);
}

const char* name(Algorithm a) {
    return a == Algorithm::linear ? "linear" : "horspool";
}

// Everything the engine shows of its state.
struct State {
    std::int64_t alignment = 0;
    std::int64_t compared = 0;
    bool lastEqual = false;
    std::int64_t comparisons = 0;
    std::int64_t position = 0;
    std::optional<search::Step> last;
    bool operator==(const State&) const = default;
};

State stateOf(const StepEngine& e) {
    return {e.alignment(),   e.comparedHere(), e.comparedHere() > 0 && e.lastEqual(),
            e.comparisons(), e.position(),     e.lastStep()};
}

std::string describe(const State& s) {
    std::ostringstream o;
    o << "alignment " << s.alignment << ", compared " << s.compared << ", counter " << s.comparisons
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
        for (Algorithm a : {Algorithm::linear, Algorithm::horspool}) {
            SCOPED_TRACE(std::string(name(a)) + ": " + show(c));
            const search::Count want = plain(a, c.word, c.text, c.start);
            StepEngine e(c.word, c.text, c.start, a);
            const std::vector<State> states = forward(e);
            ASSERT_TRUE(e.finished());
            // An empty text: the routines do nothing, so there is no result.
            EXPECT_EQ(e.position(), c.text.empty() ? 0 : want.position);
            EXPECT_EQ(e.comparisons(), want.comparisons);
            for (std::size_t i = 1; i < states.size(); ++i) {
                ASSERT_GE(states[i].comparisons, states[i - 1].comparisons);
            }

            StepEngine byAlignment(c.word, c.text, c.start, a);
            while (!byAlignment.finished()) {
                byAlignment.nextAlignment();
                ASSERT_TRUE(byAlignment.finished() || byAlignment.comparedHere() == 0);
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
        for (Algorithm a : {Algorithm::linear, Algorithm::horspool}) {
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
        for (Algorithm a : {Algorithm::linear, Algorithm::horspool}) {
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
                } while (!(jumped.comparedHere() == 0 && !jumped.finished()));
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

TEST(StepEngine, ShiftTableAsTaught) {
    using E = search::ShiftEntry;
    EXPECT_EQ(search::shiftEntries("abcab"), (std::vector<E>{{'a', 1}, {'b', 3}, {'c', 2}}));
    EXPECT_EQ(search::shiftEntries("1415"), (std::vector<E>{{'1', 1}, {'4', 2}}));
    EXPECT_EQ(search::shiftEntries("x"), std::vector<E>{});
    StepEngine e("1415", "3.14159", 0, Algorithm::horspool);
    EXPECT_EQ(e.shiftOf('1'), 1);
    EXPECT_EQ(e.shiftOf('5'), 4);
    EXPECT_FALSE(e.ownEntry('5'));
    EXPECT_TRUE(e.ownEntry('4'));
}

// ------------------------------------------------------------ the strip

TEST(StepStrip, FollowsTheWordAlongTheText) {
    using search::Mark;
    const std::string pi = "3.14159265358979";
    StepEngine e("1415", pi, 0, Algorithm::horspool);
    search::Strip s = search::stepStrip(e, 12);
    EXPECT_EQ(s.start, 0);
    EXPECT_EQ(s.text, "3.1415926535");
    EXPECT_EQ(s.wordColumn, 0);
    EXPECT_EQ(s.marks, std::vector<Mark>(4, Mark::notCompared));
    EXPECT_FALSE(s.current);
    EXPECT_FALSE(s.shiftColumn);

    e.next(); // '4' under the word's '5': unequal, its entry (2) gives the shift
    s = search::stepStrip(e, 12, s.start);
    EXPECT_EQ(s.marks, (std::vector<Mark>{Mark::notCompared, Mark::notCompared, Mark::notCompared,
                                          Mark::unequal}));
    EXPECT_EQ(s.current, 3);
    EXPECT_EQ(s.shiftColumn, 3);

    e.next(); // shifted by 2: the same '4' now stands under the word's '4'
    s = search::stepStrip(e, 12, s.start);
    EXPECT_EQ(s.start, 0);
    EXPECT_EQ(s.wordColumn, 2);
    EXPECT_EQ(s.shiftColumn, 3);
    EXPECT_EQ(pi[static_cast<std::size_t>(s.start + *s.shiftColumn)],
              e.word()[static_cast<std::size_t>(*s.shiftColumn - s.wordColumn)]);
    EXPECT_EQ(s.marks, std::vector<Mark>(4, Mark::notCompared));

    e.next();
    e.next();
    s = search::stepStrip(e, 12, s.start);
    EXPECT_EQ(s.marks,
              (std::vector<Mark>{Mark::notCompared, Mark::notCompared, Mark::equal, Mark::equal}));
    EXPECT_EQ(s.current, 2);
    EXPECT_FALSE(s.shiftColumn);

    // The linear search walking off the strip's right edge: the text moves so
    // that the word starts a quarter into the strip.
    const std::string text(100, 'x');
    StepEngine l("ab", text, 0, Algorithm::linear);
    s = search::stepStrip(l, 12);
    for (int i = 0; i < 9 * 2; ++i) { // nine alignments
        l.next();
        s = search::stepStrip(l, 12, s.start);
    }
    EXPECT_EQ(l.alignment(), 9);
    EXPECT_EQ(s.start, 0);
    EXPECT_EQ(s.wordColumn, 9);
    l.next();
    l.next();
    s = search::stepStrip(l, 12, s.start);
    EXPECT_EQ(s.start, 10 - 3);
    EXPECT_EQ(s.wordColumn, 3);

    // A word longer than the strip: the pair compared last is in the middle.
    const std::string word(30, 'x');
    StepEngine w(word, text, 50, Algorithm::horspool);
    w.next();
    s = search::stepStrip(w, 10);
    EXPECT_EQ(s.start + 5, 50 + 29);
    EXPECT_EQ(s.text.size(), 10u);
}

TEST(StepStrip, PseudocodeLineOfEachStep) {
    for (Algorithm a : {Algorithm::linear, Algorithm::horspool}) {
        StepEngine e("aab", "aaab", 0, a);
        std::vector<int> lines{search::pseudocodeLine(a, e.lastStep())};
        while (const auto s = e.next()) {
            lines.push_back(search::pseudocodeLine(a, s));
        }
        for (int line : lines) {
            ASSERT_LT(line, std::ssize(search::pseudocode(a)));
        }
        if (a == Algorithm::linear) {
            // start; a=a, a=a, a!=b; shift; a=a, a=a, b=b; match
            EXPECT_EQ(lines, (std::vector<int>{0, 5, 5, 4, 7, 5, 5, 5, 6}));
        } else {
            // start; b!=a; shift by 1; b=b, a=a, a=a; match
            EXPECT_EQ(lines, (std::vector<int>{1, 6, 9, 7, 7, 7, 8}));
        }
    }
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
        for (Algorithm a : {Algorithm::linear, Algorithm::horspool}) {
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
            if (want.comparisons == 0) {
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
    EXPECT_EQ(rows("abcd", "abc", 0, Algorithm::linear), "");
    EXPECT_EQ(rows("", "abc", 0, Algorithm::linear), "");
}

} // namespace
