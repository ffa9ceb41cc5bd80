/*
 * Runs the chosen searches one after another on the same word, text and start. For each it records
 * the Count and how many text characters it passed, and it derives the ratios the comparison
 * window shows. progress is reset, advanced once per finished search and checked for a cancel
 * request before each search.
 */
#include "search/comparison.h"

#include <algorithm>

namespace search {

std::int64_t charactersPassed(std::int64_t start, std::int64_t position, std::int64_t m,
                              std::int64_t n) {
    // Example: start 2, match at 1-based position 5, m 3: bis is 7, so 7 - 2 = 5 characters
    // (0-based 2 to 6). No match gives n - start, and a start beyond the end gives 0.
    const std::int64_t bis = position > 0 ? position + m - 1 : n;
    return std::max<std::int64_t>(0, bis - std::max<std::int64_t>(0, start));
}

std::optional<double> FamilyResult::perCharacter() const {
    if (characters <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(count.comparisons) / static_cast<double>(characters);
}

std::optional<double> timesFewer(std::int64_t linear, std::int64_t other) {
    if (other <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(linear) / static_cast<double>(other);
}

std::vector<FamilyResult> compareFamily(std::string_view word, std::string_view text,
                                        std::int64_t start, const SearchOptions& options,
                                        trevalo::Progress* progress,
                                        const std::vector<Algorithm>& algorithms) {
    std::vector<Algorithm> list = algorithms;
    // An empty list means the whole family, in the table order of allAlgorithms.
    if (list.empty()) {
        for (const AlgorithmInfo& i : allAlgorithms()) {
            list.push_back(i.algorithm);
        }
    }
    if (progress != nullptr) {
        progress->total = static_cast<std::int64_t>(list.size());
        progress->done = 0;
    }
    const auto m = static_cast<std::int64_t>(word.size());
    const auto n = static_cast<std::int64_t>(text.size());
    std::vector<FamilyResult> results;
    for (Algorithm a : list) {
        if (progress != nullptr && progress->cancelled()) {
            break;
        }
        FamilyResult r;
        r.algorithm = a;
        r.count = countedSearch(a, word, text, start, options);
        // Set to 0 for an empty word or text, so perCharacter reports none instead of a ratio over
        // characters no search looked at.
        r.characters =
            word.empty() || text.empty() ? 0 : charactersPassed(start, r.count.position, m, n);
        results.push_back(r);
        if (progress != nullptr) {
            progress->done.fetch_add(1, std::memory_order_relaxed);
        }
    }
    return results;
}

} // namespace search
