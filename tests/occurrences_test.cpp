// The occurrence count against the literal loop.

#include "search/occurrences.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using search::Occurrences;

// One table row: the word, the text, and the count the plain loop must give; the test checks that
// count before comparing any kernel against the loop.
struct Case {
    std::string word;
    std::string text;
    std::int64_t count;
};

// Every kernel this CPU runs, with the dispatched count last.
std::vector<std::pair<std::string, std::function<Occurrences(std::string_view, std::string_view,
                                                             std::int64_t, std::int64_t)>>>
kernels() {
    std::vector<std::pair<std::string, std::function<Occurrences(std::string_view, std::string_view,
                                                                 std::int64_t, std::int64_t)>>>
        list;
    // Only instruction sets the running CPU supports are added, so an unsupported kernel is never
    // called; the dispatched count is appended after them.
    for (search::Isa isa : {search::Isa::sse2, search::Isa::avx2, search::Isa::avx512}) {
        if (search::isaSupported(isa)) {
            // The lambda captures isa by value, so each entry keeps its own instruction set after
            // the loop moves on; it passes no progress object and forwards the chunk size.
            list.emplace_back(search::isaName(isa), [isa](std::string_view w, std::string_view t,
                                                          std::int64_t max, std::int64_t chunk) {
                return search::countOccurrencesOn(isa, w, t, max, nullptr, chunk);
            });
        }
    }
    // The dispatched entry ignores the chunk argument, so in the chunk loops below it simply runs
    // again with the same inputs.
    list.emplace_back("dispatched",
                      [](std::string_view w, std::string_view t, std::int64_t max, std::int64_t) {
                          return search::countOccurrences(w, t, max);
                      });
    return list;
}

void expectSame(const Occurrences& got, const Occurrences& want, const std::string& what) {
    EXPECT_EQ(got.count, want.count) << what;
    EXPECT_EQ(got.offsets, want.offsets) << what;
    // No progress object is given to any kernel here, so a run must never come back marked
    // cancelled.
    EXPECT_FALSE(got.cancelled) << what;
}

TEST(Occurrences, TableAgainstThePlainLoop) {
    // Long texts put the word at the edges of vector blocks and chunks.
    const std::string lang = std::string(100, 'a') + "b" + std::string(100, 'a');
    const std::vector<Case> cases = {
        {"aa", "aaaa", 3},                  // overlapping
        {"aba", "ababababa", 4},            // overlapping, longer
        {"9", "3.1415926535", 1},           // single byte
        {"35", "3.1415926535", 1},          // the word at the very end
        {"3.", "3.1415926535", 1},          // at the very start
        {"77", "3.1415926535", 0},          // none
        {"", "abc", 0},                     // empty word
        {"abc", "", 0},                     // empty text
        {"abcd", "abc", 0},                 // word longer than the text
        {"abc", "abc", 1},                  // word equals the text
        {"a", lang, 200},                   // every byte but one
        {"aab", lang, 1},                   // match across a block seam
        {"ba", lang, 1},                    //
        {std::string(100, 'a'), lang, 2},   // long word, two places
        {"aaaab", std::string(64, 'a'), 0}, // four-byte prefix everywhere, no match
        {std::string("\0x", 2), std::string("\0x\0x", 4), 2}, // NUL bytes are characters
        {"\xff", "\xfe\xff\xff", 2},                          // high bytes
    };
    for (const Case& c : cases) {
        // The plain loop is the reference; the assert against the hand count stops a wrong table
        // row before any kernel is blamed.
        const Occurrences want = search::occurrencesPlain(c.word, c.text);
        ASSERT_EQ(want.count, c.count) << c.word;
        for (const auto& [name, count] : kernels()) {
            // Chunks of 1 and 3 bytes put a chunk seam inside nearly every match, while 1 << 24 is
            // larger than every text here and leaves it whole.
            for (std::int64_t chunk : {1, 3, 64, 1 << 24}) {
                expectSame(count(c.word, c.text, search::kMaxOccurrencePositions, chunk), want,
                           name + " '" + c.word + "' chunk " + std::to_string(chunk));
            }
        }
    }
}

TEST(Occurrences, RandomDigitsEveryOffsetAndLength) {
    // The fixed seed gives the same text on every run, so a failure reproduces.
    std::mt19937_64 random(16);
    std::string text(20'000, '0');
    for (char& c : text) {
        // With three symbols an m-digit word matches at about one place in 3^m, e.g. one in 27 for
        // m = 3, so matches and long shared prefixes are frequent.
        c = static_cast<char>('0' + random() % 3); // few digits: many prefixes match
    }
    for (std::size_t m = 1; m <= 9; ++m) {
        for (std::size_t start : {0u, 1u, 17u, 31u, 19'990u}) {
            const std::string word = text.substr(start, m);
            // Texts starting at every alignment mod 64 exercise the head loops.
            for (std::size_t skip = 0; skip < 64; skip += 7) {
                const std::string_view t = std::string_view(text).substr(skip);
                // A cap of 50 offsets: with many matches the count goes on past it, and every
                // kernel must keep the same first 50 offsets.
                const Occurrences want = search::occurrencesPlain(word, t, 50);
                for (const auto& [name, count] : kernels()) {
                    expectSame(count(word, t, 50, 4096), want,
                               name + " m=" + std::to_string(m) + " skip=" + std::to_string(skip));
                }
            }
        }
    }
}

TEST(Occurrences, KeepsTheFirstOffsetsAndCountsOn) {
    const std::string text(1000, '7');
    // 1000 sevens hold "77" at offsets 0 to 998, 999 places; only the first 10 offsets are kept,
    // and a cap of 0 below keeps none.
    const Occurrences r = search::countOccurrences("77", text, 10);
    EXPECT_EQ(r.count, 999);
    EXPECT_EQ(r.offsets, (std::vector<std::int64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(search::countOccurrences("7", text, 0).offsets.empty());
}

TEST(Occurrences, FirstOccurrenceAndProgress) {
    std::string text(3'000'000, '1');
    // '2' and '3' occur nowhere else in the text, so 2'500'000 is the only place of "123".
    text.replace(2'500'000, 3, "123");
    trevalo::Progress progress;
    EXPECT_EQ(search::firstOccurrence("123", text, &progress), 2'500'000);
    EXPECT_EQ(search::firstOccurrence("9", text), -1);
    // The empty word is never found, as its count is 0 in the table above.
    EXPECT_EQ(search::firstOccurrence("", text), -1);

    trevalo::Progress fertig;
    search::countOccurrences("123", text, 10, &fertig);
    // A complete count leaves done and total both at the text length in bytes.
    EXPECT_EQ(fertig.done.load(), 3'000'000);
    EXPECT_EQ(fertig.total.load(), 3'000'000);

    trevalo::Progress abbruch;
    // Cancel is set before the call, so the count stops with nothing counted out of the 3'000'000
    // possible matches.
    abbruch.cancel = true;
    const Occurrences r = search::countOccurrences("1", text, 10, &abbruch);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.count, 0);
}

} // namespace
