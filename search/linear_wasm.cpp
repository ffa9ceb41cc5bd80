// The linear search's block loop on WebAssembly SIMD: the kernel template
// of the x86 builds over blocks of P 128-bit vectors (16 * P alignments). The
// shift of a block by k bytes is one two-input byte shuffle per vector, which
// engines turn into a single instruction on x86 (palignr) and ARM (ext).
// It is the WebAssembly build's scanSse2, the dispatch's 128-bit kernel.
#include "search/linear_kernel.h"

#include <wasm_simd128.h>

namespace search::detail {
namespace {

template <int P> struct Wasm {
    struct Vec {
        v128_t v[P];
    };
    using Mask = Vec;
    using Acc = Vec;
    static constexpr std::int64_t lanes = 16 * P;
    static constexpr std::uint64_t allLanes =
        P == 4 ? ~std::uint64_t{0} : (std::uint64_t{1} << lanes) - 1;

    static Vec broadcast(unsigned char c) {
        Vec r;
        for (int j = 0; j < P; ++j) {
            r.v[j] = wasm_i8x16_splat(static_cast<signed char>(c));
        }
        return r;
    }
    static Vec load(const unsigned char* p) {
        Vec r;
        for (int j = 0; j < P; ++j) {
            r.v[j] = wasm_v128_load(p + 16 * j);
        }
        return r;
    }
    template <int k> static v128_t concat(v128_t a, v128_t b) {
        return wasm_i8x16_shuffle(a, b, k, k + 1, k + 2, k + 3, k + 4, k + 5, k + 6, k + 7, k + 8,
                                  k + 9, k + 10, k + 11, k + 12, k + 13, k + 14, k + 15);
    }
    // The 16 * P bytes from cur + k on, next following cur.
    template <int k> static Vec shifted(const Vec& cur, const Vec& next) {
        Vec r;
        for (int j = 0; j + 1 < P; ++j) {
            r.v[j] = concat<k>(cur.v[j], cur.v[j + 1]);
        }
        r.v[P - 1] = concat<k>(cur.v[P - 1], next.v[0]);
        return r;
    }
    static Mask eq(const Vec& a, const Vec& b) {
        Mask r;
        for (int j = 0; j < P; ++j) {
            r.v[j] = wasm_i8x16_eq(a.v[j], b.v[j]);
        }
        return r;
    }
    static Mask andEq(const Mask& m, const Vec& a, const Vec& b) {
        Mask r;
        for (int j = 0; j < P; ++j) {
            r.v[j] = wasm_v128_and(m.v[j], wasm_i8x16_eq(a.v[j], b.v[j]));
        }
        return r;
    }
    static bool any(const Mask& m) {
        v128_t o = m.v[0];
        for (int j = 1; j < P; ++j) {
            o = wasm_v128_or(o, m.v[j]);
        }
        return wasm_v128_any_true(o);
    }
    static Acc zero() {
        Acc r;
        for (int j = 0; j < P; ++j) {
            r.v[j] = wasm_i64x2_const(0, 0);
        }
        return r;
    }
    static Acc add(const Acc& a, const Mask& m) { // a - (-1) per lane
        Acc r;
        for (int j = 0; j < P; ++j) {
            r.v[j] = wasm_i8x16_sub(a.v[j], m.v[j]);
        }
        return r;
    }
    static std::int64_t sum(const Acc& a) {
        std::int64_t s = 0;
        for (int j = 0; j < P; ++j) {
            const v128_t w =
                wasm_u32x4_extadd_pairwise_u16x8(wasm_u16x8_extadd_pairwise_u8x16(a.v[j]));
            s += wasm_u32x4_extract_lane(w, 0) + wasm_u32x4_extract_lane(w, 1) +
                 wasm_u32x4_extract_lane(w, 2) + wasm_u32x4_extract_lane(w, 3);
        }
        return s;
    }
    // Loads all lanes: only called with every lane in range.
    static std::uint64_t bitsEq(const unsigned char* p, unsigned char c, std::uint64_t) {
        const v128_t w = wasm_i8x16_splat(static_cast<signed char>(c));
        std::uint64_t bits = 0;
        for (int j = 0; j < P; ++j) {
            bits |= static_cast<std::uint64_t>(
                        wasm_i8x16_bitmask(wasm_i8x16_eq(wasm_v128_load(p + 16 * j), w)))
                    << (16 * j);
        }
        return bits;
    }
};

} // namespace

Found scanSse2(const unsigned char* text, std::int64_t n, const unsigned char* word, std::int64_t m,
               std::int64_t first) {
    return scan<Wasm<TREVALO_WASM_VEKTOREN>>(text, n, word, m, first);
}

} // namespace search::detail
