// The linear search's blocks of 32 alignments with AVX2. Compiled with
// -mavx2 -mpopcnt -mbmi (see search/kernels.h and search/CMakeLists.txt).
#include "search/linear_kernel.h"

#include <immintrin.h>

namespace search::detail {
namespace {

struct Avx2 {
    using Vec = __m256i;
    using Mask = __m256i; // 0xff in the lanes that hold
    using Acc = __m256i;  // one byte counter per lane
    static constexpr std::int64_t lanes = 32;
    static constexpr std::uint64_t allLanes = 0xffffffff;

    static Vec broadcast(unsigned char c) { return _mm256_set1_epi8(static_cast<char>(c)); }
    static Vec load(const unsigned char* p) { // p aligned to 32
        return _mm256_load_si256(reinterpret_cast<const __m256i*>(p));
    }
    // The 32 bytes from cur + k on, next following cur.
    template <int k> static Vec shifted(Vec cur, Vec next) {
        return _mm256_alignr_epi8(_mm256_permute2x128_si256(cur, next, 0x21), cur, k);
    }
    static Mask eq(Vec v, Vec w) { return _mm256_cmpeq_epi8(v, w); }
    static Mask andEq(Mask m, Vec v, Vec w) { return _mm256_and_si256(m, eq(v, w)); }
    static bool any(Mask m) { return !_mm256_testz_si256(m, m); }
    static Acc zero() { return _mm256_setzero_si256(); }
    static Acc add(Acc a, Mask m) { return _mm256_sub_epi8(a, m); } // a - (-1)
    static std::int64_t sum(Acc a) {
        const __m256i s = _mm256_sad_epu8(a, _mm256_setzero_si256());
        const __m128i t = _mm_add_epi64(_mm256_castsi256_si128(s), _mm256_extracti128_si256(s, 1));
        return _mm_cvtsi128_si64(t) + _mm_extract_epi64(t, 1);
    }
    // Loads all 32 lanes: only called with every lane in range.
    static std::uint64_t bitsEq(const unsigned char* p, unsigned char c, std::uint64_t) {
        return static_cast<unsigned>(_mm256_movemask_epi8(
            eq(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), broadcast(c))));
    }
};

} // namespace

Found scanAvx2(const unsigned char* text, std::int64_t n, const unsigned char* word, std::int64_t m,
               std::int64_t first) {
    return scan<Avx2>(text, n, word, m, first);
}

} // namespace search::detail
