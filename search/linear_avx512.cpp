// The linear search's blocks of 64 alignments with AVX-512 BW. Compiled with
// -mavx512f -mavx512bw -mpopcnt -mbmi (see search/kernels.h and
// search/CMakeLists.txt). The lane masks live in mask registers, so AND-ing
// the next character's comparison is free (a masked compare), and the last
// block uses masked loads, which do not touch bytes outside the mask.
#include "search/linear_kernel.h"

#include <immintrin.h>

namespace search::detail {
namespace {

struct Avx512 {
    using Vec = __m512i;
    using Mask = __mmask64;
    using Acc = __m512i; // one byte counter per lane
    static constexpr std::int64_t lanes = 64;
    static constexpr std::uint64_t allLanes = ~std::uint64_t{0};

    static Vec broadcast(unsigned char c) { return _mm512_set1_epi8(static_cast<char>(c)); }
    static Mask eq(const unsigned char* p, Vec w) {
        return _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(p), w);
    }
    static Mask andEq(Mask m, const unsigned char* p, Vec w) {
        return _mm512_mask_cmpeq_epi8_mask(m, _mm512_loadu_si512(p), w);
    }
    static bool any(Mask m) { return m != 0; }
    static Acc zero() { return _mm512_setzero_si512(); }
    static Acc add(Acc a, Mask m) { return _mm512_mask_sub_epi8(a, m, a, _mm512_set1_epi8(-1)); }
    static std::int64_t sum(Acc a) {
        // Through memory: GCC 12 warns about _mm512_reduce_add_epi64's
        // undefined upper half. Once per 63 blocks, so the cost is nil.
        alignas(64) std::int64_t part[8];
        _mm512_store_si512(part, _mm512_sad_epu8(a, _mm512_setzero_si512()));
        return part[0] + part[1] + part[2] + part[3] + part[4] + part[5] + part[6] + part[7];
    }
    // Reads only the bytes of the lanes in `lanes`.
    static std::uint64_t bitsEq(const unsigned char* p, unsigned char c, std::uint64_t lanes) {
        return _mm512_mask_cmpeq_epi8_mask(lanes, _mm512_maskz_loadu_epi8(lanes, p), broadcast(c));
    }
    // Fewer than 64 alignments left: one masked block.
    static Found tail(const unsigned char* text, const unsigned char* word, std::int64_t m,
                      std::int64_t i, std::int64_t last, std::int64_t comparisons) {
        if (i > last) {
            return {-1, comparisons};
        }
        const std::uint64_t lanes = (std::uint64_t{1} << (last - i + 1)) - 1;
        const BlockCount b = exactBlock<Avx512>(text, word, m, i, lanes);
        return {b.match >= 0 ? i + b.match : -1, comparisons + b.comparisons};
    }
};

} // namespace

Found scanAvx512(const unsigned char* text, std::int64_t n, const unsigned char* word,
                 std::int64_t m, std::int64_t first) {
    return scan<Avx512>(text, n, word, m, first);
}

} // namespace search::detail
