#pragma once
// The family of counted searches as one list: the command line, the lesson
// windows and the web page take their names, their order and the search to
// run from here.

#include "search/count.h"
#include "search/tables.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace search {

// horspool is the main window's "Boyer-Moore".
enum class Algorithm { linear, horspool, knuthMorrisPratt, boyerMooreFull, sunday, rabinKarp };

struct AlgorithmInfo {
    Algorithm algorithm;
    std::string_view name;        // on the command line and in CSV: "knuth-morris-pratt"
    std::string_view displayName; // German, UTF-8: "Knuth-Morris-Pratt" (format::verfahrenName
                                  // gives it in the reader's language)
};

// Every algorithm, in the order they are listed everywhere: linear,
// boyer-moore, knuth-morris-pratt, boyer-moore-voll, sunday, rabin-karp.
const std::array<AlgorithmInfo, 6>& allAlgorithms();
const AlgorithmInfo& algorithmInfo(Algorithm algorithm);
// The algorithm of a command-line name, exactly as listed.
std::optional<Algorithm> algorithmNamed(std::string_view name);
// The name with its dashes as underscores, for CSV column names:
// "knuth_morris_pratt".
std::string columnName(Algorithm algorithm);

struct SearchOptions {
    // Rabin-Karp's q, 1 .. kMaxModulus; the searches below take a value
    // outside as the nearest bound.
    std::uint64_t modulus = kDefaultModulus;
};

// The fast counted search of an algorithm (the plain loop's results). With
// an empty word or text no search runs: Count{}, as from plainSearch.
Count countedSearch(Algorithm algorithm, std::string_view word, std::string_view text,
                    std::int64_t start, const SearchOptions& options = {});
// The plain loop itself, the reference.
Count plainSearch(Algorithm algorithm, std::string_view word, std::string_view text,
                  std::int64_t start, const SearchOptions& options = {});

} // namespace search
