/*
 * Checks the thousands grouping of digit strings and the searches. Each search is tested on its
 * 1-based match position and its comparison counter against hand-counted cases, on the grouped
 * display of a large counter, and on match positions against std::string_view::find over random
 * texts. The fast and plain variants of the linear and Horspool searches share one
 * function-pointer type, so one loop can run both members of each pair.
 */
#include "format/zahl.h"
#include "search/count.h"
#include "support/suchfaelle.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The main window's two searches: the fast one it runs and the literal loop
// that defines its counter.
using Search = search::Count (*)(std::string_view, std::string_view, std::int64_t);
// Both pairs run on every hand-counted case; the random sweep uses only element 0, the fast
// variant, of each.
const Search kLinear[] = {search::linearFast, search::linearPlain};
const Search kHorspool[] = {search::horspoolFast, search::horspoolPlain};

// ---------------------------------------------------------------- grouping

TEST(PunkteEinbauen, GroupsThousandsFromTheRight) {
    // Each pair is input, then expected output; groups of three are counted from the last digit,
    // so "1234567" splits as 1|234|567 and a leading '-' stays outside every group.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"7", "7"},
        {"123", "123"},
        {"1234", "1.234"},
        {"12345", "12.345"},
        {"123456", "123.456"},
        {"1234567", "1.234.567"},
        {"1000000", "1.000.000"},
        {"9223372036854775807", "9.223.372.036.854.775.807"},
        {"-1", "-1"},
        {"-1234", "-1.234"},
        // The sign is no digit: it never gets a separator of its own.
        {"-123", "-123"},
        {"-123456", "-123.456"},
    };
    for (const auto& [in, want] : cases) {
        // punkteEinbauen edits its argument in place, so it gets a copy and `in` stays intact for
        // the failure message.
        std::string s = in;
        punkteEinbauen(s);
        EXPECT_EQ(s, want) << "input '" << in << "'";
    }
}

// ------------------------------------------- positions and counters by hand

using testhilfe::Case;
using testhilfe::cases;

TEST(Searches, GiveTheHandCountedPositionsAndCounters) {
    for (const Case& c : cases()) {
        for (Search s : kLinear) {
            // Fast and plain variants are held to the same hand counts, so the fast search's
            // counter must equal the literal loop's exactly.
            const search::Count got = s(c.word, c.text, c.start);
            EXPECT_EQ(got.position, c.linearPos) << "linear: " << c.name;
            EXPECT_EQ(got.comparisons, c.linearCount) << "linear: " << c.name;
        }
        for (Search s : kHorspool) {
            const search::Count got = s(c.word, c.text, c.start);
            // The Horspool searches are checked against the case table's Boyer-Moore columns.
            EXPECT_EQ(got.position, c.bmPos) << "Boyer-Moore: " << c.name;
            EXPECT_EQ(got.comparisons, c.bmCount) << "Boyer-Moore: " << c.name;
        }
    }
}

TEST(Searches, CounterIsShownGrouped) {
    // 1,234,566 failing alignments of cost 1, then a match of cost 2.
    std::string text(1234566, 'b');
    text += 'a';
    const search::Count c = search::linearFast("a", text, 0);
    // With '.' as separator, a counter above a million gets two of them.
    EXPECT_EQ(format::gruppiert(c.comparisons), "1.234.568");
    // The only 'a' is at 0-based index 1234566, so the 1-based position is 1234567.
    EXPECT_EQ(c.position, 1234567);
}

// --------------------------------------------- random sweep against find()

std::string randomString(std::mt19937_64& rng, std::string_view alphabet, std::size_t len) {
    // The alphabet must be non-empty: indices are drawn from 0 to size() - 1 inclusive.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string s(len, '\0');
    for (char& ch : s) {
        ch = alphabet[pick(rng)];
    }
    return s;
}

// Every byte value from 0 to 255 once, so the sweep also covers NUL and bytes that are negative as
// a signed char.
std::string allBytes() {
    std::string s(256, '\0');
    for (int i = 0; i < 256; ++i) {
        s[static_cast<std::size_t>(i)] = static_cast<char>(i);
    }
    return s;
}

TEST(Searches, FindTheSameMatchAsStdFind) {
    const std::vector<std::string> alphabets = {"a", "ab", "abc", "0123456789", allBytes()};
    // A fixed seed makes every run draw the same cases, so a failure can be reproduced.
    std::mt19937_64 rng(20261215);
    for (const std::string& alphabet : alphabets) {
        for (int round = 0; round < 3000; ++round) {
            // Texts are never empty, so the draw of an index inside the text below has a valid
            // range.
            const std::size_t n = std::uniform_int_distribution<std::size_t>(1, 300)(rng);
            const std::string text = randomString(rng, alphabet, n);
            std::string word;
            switch (round % 3) {
            case 0: // random, often absent
                word = randomString(rng, alphabet,
                                    std::uniform_int_distribution<std::size_t>(1, 8)(rng));
                break;
            case 1: { // taken from the text, so it occurs
                const std::size_t at = std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
                // substr stops at the text's end, so a word taken near the end may be shorter than
                // drawn, but it always occurs.
                word = text.substr(at, std::uniform_int_distribution<std::size_t>(1, 12)(rng));
                break;
            }
            default: { // periodic
                // A unit of 1 to 3 characters is repeated until the word is at least 6 long; for
                // example "ab" gives "ababab" and "abc" gives "abcabc".
                const std::string unit = randomString(
                    rng, alphabet, std::uniform_int_distribution<std::size_t>(1, 3)(rng));
                while (word.size() < 6) {
                    word += unit;
                }
            }
            }
            // Starts up to n + 2 are drawn so that starts past the text's end are tested; there,
            // the expected result is no match.
            const auto start = std::uniform_int_distribution<std::int64_t>(
                0, static_cast<std::int64_t>(n) + 2)(rng);
            const std::size_t found =
                start > static_cast<std::int64_t>(n)
                    ? std::string::npos
                    : std::string_view(text).find(word, static_cast<std::size_t>(start));
            // The searches report 1-based positions and -1 for no match: find at index 4 must give
            // 5.
            const std::int64_t want =
                found == std::string::npos ? -1 : static_cast<std::int64_t>(found) + 1;
            // ASSERT stops at the first mismatch, so one wrong case does not flood the log.
            for (Search s : {kLinear[0], kHorspool[0]}) {
                ASSERT_EQ(s(word, text, start).position, want)
                    << "alphabet size " << alphabet.size() << ", word '" << word << "', start "
                    << start << ", text '" << text << "'";
            }
        }
    }
}

} // namespace
