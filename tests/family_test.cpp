// The family's tables against their definitions, worked by brute force; small
// cases counted by hand; and the one list of algorithms.
#include "search/algorithms.h"
#include "search/family.h"
#include "search/tables.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using search::Algorithm;
using search::Count;

std::vector<std::string> everyWord(const std::string& alphabet, std::size_t maxLength) {
    std::vector<std::string> words{""};
    std::vector<std::string> all;
    for (std::size_t len = 1; len <= maxLength; ++len) {
        std::vector<std::string> longer;
        for (const std::string& w : words) {
            for (char c : alphabet) {
                longer.push_back(w + c);
            }
        }
        words = longer;
        all.insert(all.end(), words.begin(), words.end());
    }
    return all;
}

// The strong good-suffix shift as defined: the least s >= 1 that keeps every
// matched character under an equal one and does not bring word[j] back.
std::int64_t goodSuffixByDefinition(const std::string& w, std::int64_t j) {
    const auto m = static_cast<std::int64_t>(w.size());
    for (std::int64_t s = 1;; ++s) {
        bool ok = j - s < 0 || w[static_cast<std::size_t>(j - s)] != w[static_cast<std::size_t>(j)];
        for (std::int64_t k = j + 1; ok && k < m; ++k) {
            ok = k - s < 0 || w[static_cast<std::size_t>(k - s)] == w[static_cast<std::size_t>(k)];
        }
        if (ok) {
            return s;
        }
    }
}

std::int64_t borderByDefinition(const std::string& w, std::size_t k) {
    for (std::size_t len = k + 1; len-- > 0;) {
        if (w.compare(0, len, w, k + 1 - len, len) == 0) {
            return static_cast<std::int64_t>(len);
        }
    }
    return 0;
}

TEST(FamilyTables, AgreeWithTheirDefinitionsForEveryShortWord) {
    for (const std::string alphabet : {"ab", "abc"}) {
        for (const std::string& w : everyWord(alphabet, alphabet.size() == 2 ? 10 : 6)) {
            const auto good = search::goodSuffixTable(w);
            const auto prefix = search::prefixTable(w);
            for (std::size_t j = 0; j < w.size(); ++j) {
                ASSERT_EQ(good[j], goodSuffixByDefinition(w, static_cast<std::int64_t>(j)))
                    << "good suffix of '" << w << "' at " << j;
                ASSERT_EQ(prefix[j], borderByDefinition(w, j))
                    << "prefix of '" << w << "' at " << j;
            }
        }
    }
    EXPECT_EQ(search::goodSuffixTable("abab"), (std::vector<std::int64_t>{2, 2, 4, 1}));
    EXPECT_EQ(search::prefixTable("abacab"), (std::vector<std::int64_t>{0, 0, 1, 0, 1, 2}));
    const auto last = search::lastOccurrence("abca");
    EXPECT_EQ(last['a'], 3);
    EXPECT_EQ(last['c'], 2);
    EXPECT_EQ(last['x'], -1);
}

TEST(FamilyTables, RollingHashEqualsTheHashOfEveryWindow) {
    std::mt19937_64 rng(5);
    std::string text(300, '\0');
    for (char& c : text) {
        c = static_cast<char>(rng() % 256);
    }
    for (std::uint64_t q : {std::uint64_t{1}, std::uint64_t{3}, search::kDefaultModulus,
                            std::uint64_t{65521}, search::kMaxModulus}) {
        for (std::int64_t m : {1, 2, 7, 40}) {
            const std::uint64_t high = search::rabinKarpHighPower(m, q);
            std::uint64_t h = search::rabinKarpHash(std::string_view(text).substr(0, m), q);
            for (std::size_t s = 0; s + static_cast<std::size_t>(m) < text.size(); ++s) {
                h = search::rabinKarpRoll(h, static_cast<unsigned char>(text[s]),
                                          static_cast<unsigned char>(text[s + m]), high, q);
                ASSERT_EQ(h, search::rabinKarpHash(std::string_view(text).substr(s + 1, m), q))
                    << "q " << q << ", m " << m << ", window " << s + 1;
            }
        }
    }
    // (97 * 256 + 98) mod 101
    EXPECT_EQ(search::rabinKarpHash("ab", 101), 84u);
}

// Worked by hand, so that the counting rules are pinned to numbers a teacher
// can redo on paper; plain loop and fast version alike.
TEST(FamilyCounts, SmallCasesCountedByHand) {
    struct Worked {
        Algorithm algorithm;
        const char* word;
        const char* text;
        std::int64_t start;
        Count want;
    };
    const Worked cases[] = {
        // a=a; a/b fails, j := 0; a=a; b=b.
        {Algorithm::knuthMorrisPratt, "ab", "aab", 0, {2, 4}},
        // a=a, a=a; a/b fails, j := 1; a=a; b=b.
        {Algorithm::knuthMorrisPratt, "aab", "aaab", 0, {2, 5}},
        // No early stop: it compares even where the word no longer fits.
        {Algorithm::knuthMorrisPratt, "abcd", "abc", 0, {-1, 3}},
        {Algorithm::knuthMorrisPratt, "abc", "xyab", 1, {-1, 3}},
        // From the start offset: "aab" at 2 found again from offset 2.
        {Algorithm::knuthMorrisPratt, "ab", "abab", 1, {3, 3}},
        // x/c fails: bad character 3 (x not in the word), good suffix 1 -> 3;
        // then c, b, a equal.
        {Algorithm::boyerMooreFull, "abc", "xxxabc", 0, {4, 4}},
        // b, a, b equal, x/a fails at j = 0: bad character 1, good suffix 2
        // -> 2; then the match.
        {Algorithm::boyerMooreFull, "abab", "xbababab", 0, {3, 8}},
        {Algorithm::boyerMooreFull, "abcd", "abc", 0, {-1, 0}},
        // x/a fails; behind the window 'a': shift 2 - 0 = 2; a, b equal.
        {Algorithm::sunday, "ab", "xxab", 0, {3, 3}},
        // x/a fails; behind the window 'x': shift 3, past the end.
        {Algorithm::sunday, "ab", "xxxx", 0, {-1, 1}},
        // x/a fails; nothing behind the window: the end.
        {Algorithm::sunday, "ab", "xx", 0, {-1, 1}},
        // q = 101: the word's hash 84; "xa" 70, "ab" 84.
        {Algorithm::rabinKarp, "ab", "xab", 0, {2, 2, 2, 0}},
    };
    for (const Worked& c : cases) {
        const auto& name = search::algorithmInfo(c.algorithm).name;
        SCOPED_TRACE(std::string(name) + ": '" + c.word + "' in '" + c.text + "' from " +
                     std::to_string(c.start));
        EXPECT_EQ(search::plainSearch(c.algorithm, c.word, c.text, c.start), c.want);
        EXPECT_EQ(search::countedSearch(c.algorithm, c.word, c.text, c.start), c.want);
    }
    // q = 3: 256 = 1 mod 3, so a window's hash is its byte sum mod 3, and
    // "ba" is a false hit for "ab": one character compared there.
    // A modulus out of range counts as the nearest allowed one.
    EXPECT_EQ(search::countedSearch(Algorithm::rabinKarp, "ab", "xbab", 0, {0}),
              search::countedSearch(Algorithm::rabinKarp, "ab", "xbab", 0, {1}));
    EXPECT_EQ(search::plainSearch(Algorithm::rabinKarp, "ab", "xbab", 0, {UINT64_MAX}),
              search::plainSearch(Algorithm::rabinKarp, "ab", "xbab", 0, {search::kMaxModulus}));
    const search::SearchOptions q3{3};
    const Count want{3, 3, 3, 1};
    EXPECT_EQ(search::plainSearch(Algorithm::rabinKarp, "ab", "xbab", 0, q3), want);
    EXPECT_EQ(search::countedSearch(Algorithm::rabinKarp, "ab", "xbab", 0, q3), want);
}

TEST(FamilyList, NamesOrderAndColumns) {
    std::vector<std::string> names;
    for (const auto& i : search::allAlgorithms()) {
        names.emplace_back(i.name);
        EXPECT_EQ(search::algorithmNamed(i.name), i.algorithm);
        EXPECT_EQ(search::algorithmInfo(i.algorithm).displayName, i.displayName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"linear", "boyer-moore", "knuth-morris-pratt",
                                               "boyer-moore-voll", "sunday", "rabin-karp"}));
    EXPECT_EQ(search::algorithmInfo(Algorithm::horspool).displayName, "Boyer-Moore (Horspool)");
    EXPECT_EQ(search::columnName(Algorithm::knuthMorrisPratt), "knuth_morris_pratt");
    EXPECT_FALSE(search::algorithmNamed("beide"));
    EXPECT_FALSE(search::algorithmNamed("Linear"));
}

} // namespace
