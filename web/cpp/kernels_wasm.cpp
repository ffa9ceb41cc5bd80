// WebAssembly has one vector width: the 128-bit kernels (SSE2 intrinsics,
// which the compiler maps onto WebAssembly SIMD) stand in for the wider
// ones, which the dispatch never picks there anyway.
#include "search/kernels.h"
#include "search/occurrences_kernels.h"

namespace search::detail {

Found scanAvx2(const unsigned char* text, std::int64_t n, const unsigned char* word, std::int64_t m,
               std::int64_t first) {
    return scanSse2(text, n, word, m, first);
}

Found scanAvx512(const unsigned char* text, std::int64_t n, const unsigned char* word,
                 std::int64_t m, std::int64_t first) {
    return scanSse2(text, n, word, m, first);
}

std::int64_t countOccurrencesAvx2(const unsigned char* text, std::int64_t n,
                                  const unsigned char* word, std::int64_t m, std::int64_t first,
                                  std::int64_t last, std::int64_t* out, std::int64_t capacity) {
    return countOccurrencesSse2(text, n, word, m, first, last, out, capacity);
}

std::int64_t countOccurrencesAvx512(const unsigned char* text, std::int64_t n,
                                    const unsigned char* word, std::int64_t m, std::int64_t first,
                                    std::int64_t last, std::int64_t* out, std::int64_t capacity) {
    return countOccurrencesSse2(text, n, word, m, first, last, out, capacity);
}

} // namespace search::detail
