#pragma once
// A measurement series: for each word length in minLength..maxLength,
// wordsPerLength words are searched once from offset 0 with each chosen
// counted search (by default the linear search and Boyer-Moore (Horspool)),
// and the counters are summed per length.
//
// Words. `text`: each word is the text's substring at a random offset in
// [0, n - length], so it occurs. `random`: each character of the word is the
// text's character at a random offset in [0, n - 1], i.e. random words over
// the text's own characters, drawn with their frequency in the text. The
// random numbers come from splitmix64, seeded per length with
// (seed, length): the same seed gives the same words for a length whatever
// range it is part of, on every platform and standard library.
//
// Characters passed: a search that finds the word (length m) at position p
// has passed p + m - 1 text characters, one that finds nothing all n. A
// length's "comparisons per character" is the sum of its counters divided by
// the sum of its characters passed.

#include "common/progress.h"
#include "search/algorithms.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace search {

enum class WordKind { text, random };

struct SeriesOptions {
    std::int64_t minLength = 1;        // shortest word length, >= 1
    std::int64_t maxLength = 20;       // longest word length, >= minLength
    std::int64_t wordsPerLength = 100; // >= 1
    WordKind kind = WordKind::text;
    std::uint64_t seed = 1;
    // The algorithms to run, in the order of their columns; empty: linear and
    // Boyer-Moore (Horspool).
    std::vector<Algorithm> algorithms;
    std::uint64_t modulus = kDefaultModulus; // Rabin-Karp's q
};

// The algorithms a series with these options runs.
std::vector<Algorithm> seriesAlgorithms(const SeriesOptions& options);

// One algorithm's sums over the words of one length.
struct AlgorithmSums {
    Algorithm algorithm = Algorithm::linear;
    std::int64_t comparisons = 0;
    std::int64_t characters = 0; // characters passed
    std::int64_t hashComparisons = 0;
    std::int64_t falseHits = 0;
    friend bool operator==(const AlgorithmSums&, const AlgorithmSums&) = default;
};

// splitmix64 (Steele, Lea, Flood): a 64-bit state advanced by a constant and
// mixed by two multiply-xorshift rounds; integer arithmetic only, so its
// numbers are the same on every platform.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed)
        : state_(seed) {}
    std::uint64_t next();
    // A number in [0, bound), bound >= 1, by the remainder: the bias is
    // below bound / 2^64, nothing for texts of at most 2^31 characters.
    std::uint64_t below(std::uint64_t bound) { return next() % bound; }

private:
    std::uint64_t state_;
};

// The words of one length, in the order they are searched. Empty when the
// text is empty, and for `text` when the length exceeds the text.
std::vector<std::string> seriesWords(std::string_view text, std::int64_t length, std::int64_t count,
                                     WordKind kind, std::uint64_t seed);

struct SeriesRow {
    std::int64_t length = 0;
    std::int64_t words = 0;             // words searched
    std::int64_t linearComparisons = 0; // sums of the counters
    std::int64_t boyerMooreComparisons = 0;
    std::int64_t linearChars = 0; // sums of the characters passed
    std::int64_t boyerMooreChars = 0;
    // With SeriesOptions::algorithms chosen: every algorithm run, in that
    // order (the two above are filled as well when they ran); empty for the
    // default pair, which only the fields above carry (see sumsOf).
    std::vector<AlgorithmSums> algorithms{};

    // The figures of the table; empty where the denominator is 0.
    std::optional<double> linearMean() const; // mean comparisons per word
    std::optional<double> boyerMooreMean() const;
    std::optional<double> ratio() const;         // linearMean / boyerMooreMean
    std::optional<double> linearPerChar() const; // comparisons per character passed
    std::optional<double> boyerMoorePerChar() const;
    friend bool operator==(const SeriesRow&, const SeriesRow&) = default;
};

struct SeriesResult {
    std::vector<SeriesRow> rows; // one per length finished, in increasing length
    bool cancelled = false;      // stopped through `cancel`: rows holds the lengths done
};

// Runs the series over `text`. `progress`, if given, counts words: runSeries
// writes `done` and `total` and reads `cancel`, between two words, so that a
// cancel takes effect within one search. `onRow`, if given, receives each row
// as soon as its length is done (on the calling thread).
SeriesResult runSeries(std::string_view text, const SeriesOptions& options,
                       trevalo::Progress* progress = nullptr,
                       const std::function<void(const SeriesRow&)>& onRow = {});

// The row's sums per algorithm, for either kind of series.
std::vector<AlgorithmSums> sumsOf(const SeriesRow& row);

// Mean comparisons per word and per character passed of one algorithm's sums
// in a row; empty where the denominator is 0.
std::optional<double> meanOf(const SeriesRow& row, const AlgorithmSums& sums);
std::optional<double> perCharacterOf(const AlgorithmSums& sums);

} // namespace search
