// The occurrence count's blocks of 16 alignments with SSE2, which every x86-64
// has. Compiled without extra -m flags.
#include "search/occurrences_kernel.h"

#include <immintrin.h>

namespace search::detail {
namespace {

struct Sse2 {
    using Vec = __m128i;
    static constexpr std::int64_t lanes = 16;
    static Vec broadcast(unsigned char c) { return _mm_set1_epi8(static_cast<char>(c)); }
    static Vec load(const unsigned char* p) { // p aligned to 16
        return _mm_load_si128(reinterpret_cast<const __m128i*>(p));
    }
    // The 16 bytes from cur + k on, next following cur.
    template <int k> static Vec shifted(Vec cur, Vec next) {
        return _mm_or_si128(_mm_srli_si128(cur, k), _mm_slli_si128(next, 16 - k));
    }
    static Vec eq(Vec v, Vec w) { return _mm_cmpeq_epi8(v, w); }
    static Vec andEq(Vec m, Vec v, Vec w) { return _mm_and_si128(m, eq(v, w)); }
    static std::uint64_t bits(Vec m) { return static_cast<unsigned>(_mm_movemask_epi8(m)); }
};

} // namespace

std::int64_t countOccurrencesSse2(const unsigned char* text, std::int64_t n,
                                  const unsigned char* word, std::int64_t m, std::int64_t first,
                                  std::int64_t last, std::int64_t* out, std::int64_t capacity) {
    return countAll<Sse2>(text, n, word, m, first, last, out, capacity);
}

} // namespace search::detail
