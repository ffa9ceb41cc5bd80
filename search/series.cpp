/*
 * Runs a measurement series by drawing words of each length from a seeded splitmix64 stream and
 * searching each once from offset 0 with every counted search in use. The counters and characters
 * passed are summed into one SeriesRow per length. WordSource hands out one word at a time, and
 * runSeries builds the rows, reports progress and stops on cancel. The SeriesRow figures, sumsOf,
 * meanOf and perCharacterOf turn the sums into table values, which are empty wherever the
 * denominator is zero.
 */
#include "search/series.h"

#include "search/count.h"

#include <algorithm>

namespace search {

std::uint64_t SplitMix64::next() {
    // The state advances before mixing, so even the first number is mixed, and unsigned arithmetic
    // wraps modulo 2^64.
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

namespace {

// The generator of one length: the seed and the length mixed, so that each
// length has its own stream whatever range it is part of.
SplitMix64 generatorFor(std::uint64_t seed, std::int64_t length) {
    // One mixing step spreads (seed, length) apart, so that neighbouring lengths under one seed do
    // not start from neighbouring states; the cast and the product wrap.
    SplitMix64 mixer(seed ^ (static_cast<std::uint64_t>(length) * 0xD1B54A32D192ED03ULL));
    return SplitMix64(mixer.next());
}

// Characters a search from offset 0 has passed: p + m - 1 up to and
// including a match at position p, all n when there is none.
std::int64_t charsPassed(std::int64_t position, std::int64_t m, std::int64_t n) {
    // Position is 1-based, and values of 0 or below mean not found. For example, m = 3 and a match
    // at position 5 give 5 + 3 - 1 = 7 characters passed.
    return position > 0 ? position + m - 1 : n;
}

// An empty result lets the tables show no figure instead of dividing by zero.
std::optional<double> quotient(double numerator, std::int64_t denominator) {
    if (denominator == 0) {
        return std::nullopt;
    }
    return numerator / static_cast<double>(denominator);
}

// The words of one length, one at a time, so that a series holds one word
// at a time whatever the count and the length are.
class WordSource {
public:
    WordSource(std::string_view text, std::int64_t length, WordKind kind, std::uint64_t seed)
        : text_(text)
        , length_(length)
        , kind_(kind)
        , random_(generatorFor(seed, length)) {}

    // No word of this length can be drawn from the text.
    bool empty() const {
        const auto n = static_cast<std::int64_t>(text_.size());
        // A random word may be longer than the text, since its characters are drawn one by one;
        // only a text word needs the whole substring to fit.
        return n == 0 || length_ < 1 || (kind_ == WordKind::text && length_ > n);
    }

    // The next word into `word` (reusing its storage); requires !empty().
    void next(std::string& word) {
        const auto n = static_cast<std::uint64_t>(text_.size());
        const auto m = static_cast<std::size_t>(length_);
        if (kind_ == WordKind::text) {
            // The offset lies in [0, n - m]. For example, n = 10 and m = 3 give below(8), so the
            // offset is 0..7 and the last possible word ends at index 9.
            word.assign(text_.substr(random_.below(n - m + 1), m));
        } else {
            word.resize(m);
            for (char& c : word) {
                // Each character is drawn independently, so characters appear with their frequency
                // in the text.
                c = text_[random_.below(n)];
            }
        }
    }

private:
    std::string_view text_;
    std::int64_t length_;
    WordKind kind_;
    SplitMix64 random_;
};

} // namespace

std::vector<std::string> seriesWords(std::string_view text, std::int64_t length, std::int64_t count,
                                     WordKind kind, std::uint64_t seed) {
    std::vector<std::string> words;
    WordSource source(text, length, kind, seed);
    if (source.empty()) {
        return words;
    }
    for (std::int64_t w = 0; w < count; ++w) {
        // emplace_back gives an empty string that next fills in place; a count of zero or less
        // leaves the vector empty.
        source.next(words.emplace_back());
    }
    return words;
}

std::optional<double> SeriesRow::linearMean() const {
    return quotient(static_cast<double>(linearComparisons), words);
}
std::optional<double> SeriesRow::boyerMooreMean() const {
    return quotient(static_cast<double>(boyerMooreComparisons), words);
}
std::optional<double> SeriesRow::ratio() const {
    if (words == 0) {
        return std::nullopt;
    }
    // Both means share the denominator words, so the ratio of the sums equals the ratio of the
    // means.
    return quotient(static_cast<double>(linearComparisons), boyerMooreComparisons);
}
std::optional<double> SeriesRow::linearPerChar() const {
    return quotient(static_cast<double>(linearComparisons), linearChars);
}
std::optional<double> SeriesRow::boyerMoorePerChar() const {
    return quotient(static_cast<double>(boyerMooreComparisons), boyerMooreChars);
}

std::vector<Algorithm> seriesAlgorithms(const SeriesOptions& options) {
    if (options.algorithms.empty()) {
        return {Algorithm::linear, Algorithm::horspool};
    }
    return options.algorithms;
}

std::vector<AlgorithmSums> sumsOf(const SeriesRow& row) {
    if (!row.algorithms.empty()) {
        return row.algorithms;
    }
    // Default rows keep no hash counters, so both are rebuilt as 0.
    return {{Algorithm::linear, row.linearComparisons, row.linearChars, 0, 0},
            {Algorithm::horspool, row.boyerMooreComparisons, row.boyerMooreChars, 0, 0}};
}

std::optional<double> meanOf(const SeriesRow& row, const AlgorithmSums& sums) {
    return quotient(static_cast<double>(sums.comparisons), row.words);
}

std::optional<double> perCharacterOf(const AlgorithmSums& sums) {
    return quotient(static_cast<double>(sums.comparisons), sums.characters);
}

SeriesResult runSeries(std::string_view text, const SeriesOptions& options,
                       trevalo::Progress* progress,
                       const std::function<void(const SeriesRow&)>& onRow) {
    SeriesResult result;
    const auto n = static_cast<std::int64_t>(text.size());
    if (progress != nullptr) {
        const std::int64_t lengths =
            std::max<std::int64_t>(0, options.maxLength - options.minLength + 1);
        progress->total = lengths * options.wordsPerLength;
        progress->done = 0;
    }
    const std::vector<Algorithm> algorithms = seriesAlgorithms(options);
    const bool chosen = !options.algorithms.empty();
    const SearchOptions searchOptions{options.modulus};
    for (std::int64_t m = options.minLength; m <= options.maxLength; ++m) {
        SeriesRow row;
        row.length = m;
        for (Algorithm a : algorithms) {
            row.algorithms.push_back({a, 0, 0, 0, 0});
        }
        WordSource source(text, m, options.kind, options.seed);
        std::string word;
        // For a source that cannot draw a word, the row is still emitted with words = 0, so its
        // figures are empty.
        for (std::int64_t w = 0; !source.empty() && w < options.wordsPerLength; ++w) {
            source.next(word);
            // The cancel check sits between drawing and searching, and the partial row is dropped,
            // so rows holds only completed lengths.
            if (progress != nullptr && progress->cancelled()) {
                result.cancelled = true;
                return result;
            }
            ++row.words;
            for (AlgorithmSums& sums : row.algorithms) {
                const Count c = countedSearch(sums.algorithm, word, text, 0, searchOptions);
                const std::int64_t passed = charsPassed(c.position, m, n);
                sums.comparisons += c.comparisons;
                sums.characters += passed;
                sums.hashComparisons += c.hashComparisons;
                sums.falseHits += c.falseHits;
                // Linear and Horspool also feed the two-column fields when they are chosen, as the
                // header promises.
                if (sums.algorithm == Algorithm::linear) {
                    row.linearComparisons += c.comparisons;
                    row.linearChars += passed;
                } else if (sums.algorithm == Algorithm::horspool) {
                    row.boyerMooreComparisons += c.comparisons;
                    row.boyerMooreChars += passed;
                }
            }
            if (progress != nullptr) {
                progress->done.fetch_add(1, std::memory_order_relaxed);
            }
        }
        if (!chosen) {
            // sumsOf rebuilds the pair from the fields, so only the two-column fields carry it.
            row.algorithms.clear(); // the default pair: in the fields of its own
        }
        result.rows.push_back(row);
        if (onRow) {
            onRow(row);
        }
        if (progress != nullptr) {
            // Also counts the words a length could not draw from a short text.
            progress->done = (m - options.minLength + 1) * options.wordsPerLength;
        }
    }
    return result;
}

} // namespace search
