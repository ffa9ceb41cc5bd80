#pragma once
// The raw results of the two counted searches, for the benchmarks, tests and
// tools; the program itself uses search/suche.h.
//
// Every function here requires a non-empty word and a non-empty text (the
// callers in suche.cpp handle the empty cases) and treats a negative start
// offset as 0. They return the 1-based position of the first match at or
// after the start offset (-1 when there is none) and the exact comparison
// counter of suche.h. The "plain" functions are the literal loops, kept as
// the reference every faster variant is tested against; the "fast" ones give
// identical results for every input.

#include <cstdint>
#include <string_view>

namespace search {

struct Count {
    std::int64_t position = -1; // 1-based start of the match, or -1
    std::int64_t comparisons = 0;
    friend bool operator==(const Count&, const Count&) = default;
};

Count linearPlain(std::string_view word, std::string_view text, std::int64_t start);
Count horspoolPlain(std::string_view word, std::string_view text, std::int64_t start);

Count linearFast(std::string_view word, std::string_view text, std::int64_t start);
Count horspoolFast(std::string_view word, std::string_view text, std::int64_t start);

} // namespace search
