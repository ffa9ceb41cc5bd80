#pragma once
// Internal to the search library: the linear search's block loop, once per
// instruction set. Each kernel lives in its own file, compiled with that
// instruction set's -m flags, and includes nothing but this header and
// <immintrin.h>: no inline function of the standard library gets compiled
// with wide instructions there and then picked by the linker for code that
// must run on any x86-64. search/fast.cpp chooses the kernel at run time.
// The WebAssembly build has scanSse2 alone, from search/linear_wasm.cpp.

#include <cstdint>

namespace search::detail {

// offset: 0-based start of the first match, or -1; comparisons: the linear
// counter of search/count.h.
struct Found {
    std::int64_t offset;
    std::int64_t comparisons;
};

// Each tries the alignments first, first + 1, ..., n - m of `word` (length m)
// in `text` (length n) and returns what linearPlain returns for them.
// Requires 1 <= m and 0 <= first <= n - m, and a CPU with the instruction set
// (see isaSupported in search/count.h). Reads only text[first .. n - 1] and
// word[0 .. m - 1].
Found scanSse2(const unsigned char* text, std::int64_t n, const unsigned char* word, std::int64_t m,
               std::int64_t first);
Found scanAvx2(const unsigned char* text, std::int64_t n, const unsigned char* word, std::int64_t m,
               std::int64_t first);
Found scanAvx512(const unsigned char* text, std::int64_t n, const unsigned char* word,
                 std::int64_t m, std::int64_t first);

} // namespace search::detail
