/*
 * Holds the one table of the six counted searches and maps an Algorithm to its entry, its
 * command-line name or its CSV column name, and a name back to an Algorithm. countedSearch and
 * plainSearch both answer an empty word or text first. They then switch to the fast or the literal
 * function of each algorithm. Only Rabin-Karp takes an option, the modulus, which is clamped here
 * before it is passed on.
 */
#include "search/algorithms.h"

#include "search/family.h"

#include "common/uebersetzen.h"

#include <algorithm>

namespace search {

namespace {

// A modulus out of range is taken as the nearest allowed one rather than
// dividing by zero or overflowing the rolling update.
std::uint64_t modulus(const SearchOptions& options) {
    // Example: a modulus of 0 becomes 1, anything above kMaxModulus becomes kMaxModulus, and
    // values in range pass unchanged.
    return std::clamp<std::uint64_t>(options.modulus, 1, kMaxModulus);
}

} // namespace

const std::array<AlgorithmInfo, 6>& allAlgorithms() {
    // A function-local static, built once on the first call; its order is the order every caller
    // lists and compares the algorithms in.
    static const std::array<AlgorithmInfo, 6> list = {{
        {Algorithm::linear, "linear", trevalo::zuUebersetzen("lineare Suche")},
        {Algorithm::horspool, "boyer-moore", "Boyer-Moore (Horspool)"},
        {Algorithm::knuthMorrisPratt, "knuth-morris-pratt", "Knuth-Morris-Pratt"},
        {Algorithm::boyerMooreFull, "boyer-moore-voll",
         trevalo::zuUebersetzen("Boyer-Moore (vollst\u00e4ndig)")},
        {Algorithm::sunday, "sunday", "Sunday (Quick Search)"},
        {Algorithm::rabinKarp, "rabin-karp", "Rabin-Karp"},
    }};
    return list;
}

const AlgorithmInfo& algorithmInfo(Algorithm algorithm) {
    for (const AlgorithmInfo& i : allAlgorithms()) {
        if (i.algorithm == algorithm) {
            return i;
        }
    }
    // Reached only for a value outside the enumerators; the linear entry is returned so the caller
    // still gets a valid reference.
    return allAlgorithms().front();
}

std::optional<Algorithm> algorithmNamed(std::string_view name) {
    for (const AlgorithmInfo& i : allAlgorithms()) {
        // The match is exact and case-sensitive: "Linear" or "boyer_moore" gives nullopt.
        if (i.name == name) {
            return i.algorithm;
        }
    }
    return std::nullopt;
}

std::string columnName(Algorithm algorithm) {
    std::string s(algorithmInfo(algorithm).name);
    // Example: "boyer-moore-voll" becomes "boyer_moore_voll".
    std::replace(s.begin(), s.end(), '-', '_');
    return s;
}

Count countedSearch(Algorithm algorithm, std::string_view word, std::string_view text,
                    std::int64_t start, const SearchOptions& options) {
    // As the plain loops: no search runs. The vector kernels would say the
    // same, but the portable path of the linear search would match at once.
    if (word.empty() || text.empty()) {
        return {};
    }
    switch (algorithm) {
    case Algorithm::linear:
        return linearFast(word, text, start);
    case Algorithm::horspool:
        return horspoolFast(word, text, start);
    case Algorithm::knuthMorrisPratt:
        return kmpFast(word, text, start);
    case Algorithm::boyerMooreFull:
        return boyerMooreFullFast(word, text, start);
    case Algorithm::sunday:
        return sundayFast(word, text, start);
    case Algorithm::rabinKarp:
        return rabinKarpFast(word, text, start, modulus(options));
    }
    return {};
}

Count plainSearch(Algorithm algorithm, std::string_view word, std::string_view text,
                  std::int64_t start, const SearchOptions& options) {
    // The plain loops require a non-empty word and text, so the empty case is answered here with
    // Count{}, the same result countedSearch gives.
    if (word.empty() || text.empty()) {
        return {};
    }
    switch (algorithm) {
    case Algorithm::linear:
        return linearPlain(word, text, start);
    case Algorithm::horspool:
        return horspoolPlain(word, text, start);
    case Algorithm::knuthMorrisPratt:
        return kmpPlain(word, text, start);
    case Algorithm::boyerMooreFull:
        return boyerMooreFullPlain(word, text, start);
    case Algorithm::sunday:
        return sundayPlain(word, text, start);
    case Algorithm::rabinKarp:
        return rabinKarpPlain(word, text, start, modulus(options));
    }
    return {};
}

} // namespace search
