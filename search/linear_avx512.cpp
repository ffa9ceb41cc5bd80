// The linear search's blocks of 64 alignments with AVX-512 BW. Compiled with
// -mavx512f -mavx512bw -mpopcnt -mbmi (see search/kernels.h and
// search/CMakeLists.txt). The first and last alignments go through exactBlock
// with masked loads, which do not touch bytes outside the mask.
#include "search/linear_kernel.h"

#include <immintrin.h>

namespace search::detail {
namespace {

// What exactBlock needs.
struct Avx512 {
    static std::int64_t sum(__m512i a) {
        // Through memory: GCC 12 warns about _mm512_reduce_add_epi64's
        // undefined upper half. Once per 63 blocks, so the cost is nil.
        alignas(64) std::int64_t part[8];
        _mm512_store_si512(part, _mm512_sad_epu8(a, _mm512_setzero_si512()));
        return part[0] + part[1] + part[2] + part[3] + part[4] + part[5] + part[6] + part[7];
    }
    // Reads only the bytes of the lanes in `lanes`.
    static std::uint64_t bitsEq(const unsigned char* p, unsigned char c, std::uint64_t lanes) {
        return _mm512_mask_cmpeq_epi8_mask(lanes, _mm512_maskz_loadu_epi8(lanes, p),
                                           _mm512_set1_epi8(static_cast<char>(c)));
    }
};

// Not std::min: no standard template gets compiled for AVX-512 here.
std::int64_t smaller(std::int64_t a, std::int64_t b) {
    return a < b ? a : b;
}

// The main loop differs from the other instruction sets' in two ways that
// measured faster here: it loads only aligned 64-byte blocks (a stream of
// loads that straddle cache lines halves the speed from main memory) and
// makes the text shifted by k from two neighbouring blocks; and it counts in
// vector lanes instead of compares into mask registers, of which a core
// retires few per cycle. Lane l of x_k is nonzero where text[i + l + k] !=
// word[k]; o_k = x_0 | ... | x_k is zero exactly where M_k holds, so
// min(o_k, 1) is 1 where M_k fails, and a block without M_{D-1} costs
// 64 * D minus those ones for k < D - 1.
template <int D>
Found scanAligned(const unsigned char* text, std::int64_t n, const unsigned char* word,
                  std::int64_t m, std::int64_t i) {
    const std::int64_t last = n - m;
    std::int64_t comparisons = 0;
    // Alignments i .. i + count - 1 (count <= 64) exactly, with masked loads.
    auto exact = [&](std::int64_t count) {
        const std::uint64_t lanes =
            count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
        const BlockCount b = exactBlock<Avx512>(text, word, m, i, lanes);
        comparisons += b.comparisons;
        return b.match;
    };
    // Up to the first 64-byte boundary.
    const auto misalign =
        static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(text + i) % 64);
    if (misalign != 0) {
        const std::int64_t count = smaller(64 - misalign, last - i + 1);
        if (const int match = exact(count); match >= 0) {
            return {i + match, comparisons};
        }
        i += count;
    }
    // Full blocks: alignments i .. i + 63 <= last, bytes read up to i + 127 <= n - 1.
    const std::int64_t mainEnd = smaller(last - 63, n - 128);
    if (i <= mainEnd) {
        __m512i w[D];
        for (int d = 0; d < D; ++d) {
            w[d] = _mm512_set1_epi8(static_cast<char>(word[d]));
        }
        const __m512i one = _mm512_set1_epi8(1);
        // The block at text + i from it and the next block: returns its lanes'
        // failed M_k (k < D - 1) and sets zero to o_{D-1} (zero lanes: M_{D-1}).
        auto block = [&](__m512i cur, __m512i next, __m512i& zero) {
            const __m512i mid = _mm512_maskz_alignr_epi32(0xffff, next, cur, 4); // text + 16 ...
            __m512i o[D];
            o[0] = _mm512_xor_si512(cur, w[0]);
            if constexpr (D > 1) {
                o[1] = _mm512_ternarylogic_epi32(o[0], _mm512_alignr_epi8(mid, cur, 1), w[1], 0xf6);
            }
            if constexpr (D > 2) {
                o[2] = _mm512_ternarylogic_epi32(o[1], _mm512_alignr_epi8(mid, cur, 2), w[2], 0xf6);
            }
            if constexpr (D > 3) {
                o[3] = _mm512_ternarylogic_epi32(o[2], _mm512_alignr_epi8(mid, cur, 3), w[3], 0xf6);
            }
            zero = o[D - 1];
            __m512i fails = _mm512_setzero_si512();
            for (int d = 0; d < D - 1; ++d) {
                fails = _mm512_add_epi8(fails, _mm512_min_epu8(o[d], one));
            }
            return fails;
        };
        __m512i cur = _mm512_load_si512(text + i);
        while (i <= mainEnd) {
            // Two blocks at a time, one test for both; at most 62 blocks per
            // round, so the byte counters (<= 3 per block) do not overflow.
            std::int64_t pairs = smaller((mainEnd - i) / 128 + 1, 31);
            __m512i acc = _mm512_setzero_si512(); // lanes where an M_k failed, k < D - 1
            for (; pairs > 0; --pairs) {
                const bool two = i + 64 <= mainEnd;
                const __m512i next = _mm512_load_si512(text + i + 64);
                __m512i zero1, zero2 = _mm512_set1_epi8(-1);
                const __m512i fails1 = block(cur, next, zero1);
                __m512i fails2 = _mm512_setzero_si512();
                __m512i after = next;
                if (two) {
                    after = _mm512_load_si512(text + i + 128);
                    fails2 = block(next, after, zero2);
                }
                const __m512i both = _mm512_min_epu8(zero1, zero2);
                if (_mm512_testn_epi8_mask(both, both) != 0) [[unlikely]] {
                    // One of the blocks holds M_{D-1}: take them one by one.
                    for (int k = 0; k < (two ? 2 : 1); ++k) {
                        const __m512i z = k == 0 ? zero1 : zero2;
                        if (_mm512_testn_epi8_mask(z, z) != 0) {
                            if (const int match = exact(64); match >= 0) {
                                return {i + match, comparisons - Avx512::sum(acc)};
                            }
                        } else {
                            comparisons += 64 * D;
                            acc = _mm512_add_epi8(acc, k == 0 ? fails1 : fails2);
                        }
                        i += 64;
                    }
                } else {
                    comparisons += (two ? 128 : 64) * D;
                    acc = _mm512_add_epi8(acc, _mm512_add_epi8(fails1, fails2));
                    i += two ? 128 : 64;
                }
                cur = after;
                if (!two) {
                    break;
                }
            }
            comparisons -= Avx512::sum(acc);
        }
    }
    // The last alignments, 64 at a time with masked loads.
    while (i <= last) {
        const std::int64_t count = smaller(64, last - i + 1);
        if (const int match = exact(count); match >= 0) {
            return {i + match, comparisons};
        }
        i += count;
    }
    return {-1, comparisons};
}

} // namespace

Found scanAvx512(const unsigned char* text, std::int64_t n, const unsigned char* word,
                 std::int64_t m, std::int64_t first) {
    switch (m) {
    case 1:
        return scanAligned<1>(text, n, word, m, first);
    case 2:
        return scanAligned<2>(text, n, word, m, first);
    case 3:
        return scanAligned<3>(text, n, word, m, first);
    default:
        return scanAligned<4>(text, n, word, m, first);
    }
}

} // namespace search::detail
