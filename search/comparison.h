#pragma once
// Every algorithm of the family on one task (word, text, start offset), for
// the window that compares them: each one's counters, the characters it
// passed, its comparisons per character and how many times fewer comparisons
// it needs than the linear search.

#include "common/progress.h"
#include "search/algorithms.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace search {

// Text characters a search from `start` has passed: up to and including the
// match at 1-based `position` (word length m), or to the end of a text of n
// characters when it found nothing.
std::int64_t charactersPassed(std::int64_t start, std::int64_t position, std::int64_t m,
                              std::int64_t n);

struct FamilyResult {
    Algorithm algorithm = Algorithm::linear;
    Count count; // position, comparisons, and Rabin-Karp's hash comparisons and false hits
    std::int64_t characters = 0;
    // comparisons / characters; none when no character was passed.
    std::optional<double> perCharacter() const;
    friend bool operator==(const FamilyResult&, const FamilyResult&) = default;
};

// linear / other: how many times fewer comparisons than the linear search;
// none when `other` is 0.
std::optional<double> timesFewer(std::int64_t linear, std::int64_t other);

// The fast search of each algorithm in `algorithms` (every one by default),
// in that order. With `progress`: total is the number of algorithms, done
// counts those finished, and a cancel request stops before the next one; the
// results then hold the algorithms done.
std::vector<FamilyResult> compareFamily(std::string_view word, std::string_view text,
                                        std::int64_t start, const SearchOptions& options = {},
                                        trevalo::Progress* progress = nullptr,
                                        const std::vector<Algorithm>& algorithms = {});

} // namespace search
