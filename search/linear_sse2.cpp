// The linear search's blocks of 16 alignments with SSE2, which every x86-64
// has. Compiled without extra -m flags (see search/kernels.h).
#include "search/linear_kernel.h"

#include <immintrin.h>

namespace search::detail {
namespace {

struct Sse2 {
    using Vec = __m128i;
    using Mask = __m128i; // 0xff in the lanes that hold
    using Acc = __m128i;  // one byte counter per lane
    static constexpr std::int64_t lanes = 16;
    static constexpr std::uint64_t allLanes = 0xffff;

    static Vec broadcast(unsigned char c) { return _mm_set1_epi8(static_cast<char>(c)); }
    static Vec load(const unsigned char* p) { // p aligned to 16
        return _mm_load_si128(reinterpret_cast<const __m128i*>(p));
    }
    // The 16 bytes from cur + k on, next following cur.
    template <int k> static Vec shifted(Vec cur, Vec next) {
        return _mm_or_si128(_mm_srli_si128(cur, k), _mm_slli_si128(next, 16 - k));
    }
    static Mask eq(Vec v, Vec w) { return _mm_cmpeq_epi8(v, w); }
    static Mask andEq(Mask m, Vec v, Vec w) { return _mm_and_si128(m, eq(v, w)); }
    static bool any(Mask m) { return _mm_movemask_epi8(m) != 0; }
    static Acc zero() { return _mm_setzero_si128(); }
    static Acc add(Acc a, Mask m) { return _mm_sub_epi8(a, m); } // a - (-1)
    static std::int64_t sum(Acc a) {
        const __m128i s = _mm_sad_epu8(a, _mm_setzero_si128());
        return _mm_cvtsi128_si64(s) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(s, s));
    }
    // Loads all 16 lanes: only called with every lane in range.
    static std::uint64_t bitsEq(const unsigned char* p, unsigned char c, std::uint64_t) {
        return static_cast<unsigned>(_mm_movemask_epi8(
            eq(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), broadcast(c))));
    }
};

} // namespace

Found scanSse2(const unsigned char* text, std::int64_t n, const unsigned char* word, std::int64_t m,
               std::int64_t first) {
    return scan<Sse2>(text, n, word, m, first);
}

} // namespace search::detail
