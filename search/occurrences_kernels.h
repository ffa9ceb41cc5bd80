#pragma once
// Internal to the search library: the occurrence count's block loop, once per
// instruction set (see search/occurrences_kernel.h and
// search/occurrences_avx512.cpp); search/occurrences.cpp
// chooses one at run time.

#include <cstdint>

namespace search::detail {

// Counts the alignments first .. last (0 <= first, last <= n - m, m >= 1) at
// which `word` (length m) stands in `text` (length n), and writes the 0-based
// offsets of the first `capacity` of them, in order, to out. Reads only
// text[first .. n - 1] and word[0 .. m - 1].
// Portable C++, for CPUs without a vector kernel here.
std::int64_t countOccurrencesGeneric(const unsigned char* text, std::int64_t n,
                                     const unsigned char* word, std::int64_t m, std::int64_t first,
                                     std::int64_t last, std::int64_t* out, std::int64_t capacity);
std::int64_t countOccurrencesSse2(const unsigned char* text, std::int64_t n,
                                  const unsigned char* word, std::int64_t m, std::int64_t first,
                                  std::int64_t last, std::int64_t* out, std::int64_t capacity);
std::int64_t countOccurrencesAvx2(const unsigned char* text, std::int64_t n,
                                  const unsigned char* word, std::int64_t m, std::int64_t first,
                                  std::int64_t last, std::int64_t* out, std::int64_t capacity);
std::int64_t countOccurrencesAvx512(const unsigned char* text, std::int64_t n,
                                    const unsigned char* word, std::int64_t m, std::int64_t first,
                                    std::int64_t last, std::int64_t* out, std::int64_t capacity);

} // namespace search::detail
