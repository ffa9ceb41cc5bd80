// The occurrence count's blocks of 64 alignments with AVX-512 BW. Compiled
// with -mavx512f -mavx512bw -mbmi (see search/CMakeLists.txt).
//
// Unlike the SSE2 and AVX2 loops, the text shifted by k comes from loads at
// text + i + k: the aligned load at i has just brought those bytes into the
// cache, and a byte shift across 64-byte lanes would cost more than the load.
#include "search/occurrences_kernel.h"

#include <immintrin.h>

namespace search::detail {
namespace {

struct Avx512 {
    using Vec = __m512i;
    static constexpr std::int64_t lanes = 64;
    static Vec broadcast(unsigned char c) { return _mm512_set1_epi8(static_cast<char>(c)); }
    static Vec load(const unsigned char* p) { // p aligned to 64
        return _mm512_load_si512(p);
    }
    static std::uint64_t eqAt(const unsigned char* p, Vec w) {
        return _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(p), w);
    }
};

template <int P>
std::int64_t countBlocks512(const unsigned char* text, const unsigned char* word, std::int64_t m,
                            std::int64_t i, std::int64_t last, Sink& sink) {
    constexpr std::int64_t L = Avx512::lanes;
    const auto misalign = static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(text + i) % L);
    if (misalign != 0) {
        const std::int64_t headLast = i + (L - misalign) - 1;
        for (; i <= last && i <= headLast; ++i) {
            if (rest(text, word, m, i, 0)) {
                sink.add(i);
            }
        }
    }
    // Full blocks: alignments i .. i + L - 1 <= last, bytes read up to i + L - 1 + P - 1 <= n - 1.
    const std::int64_t mainEnd = last - (L - 1);
    Avx512::Vec w[P];
    for (int k = 0; k < P; ++k) {
        w[k] = Avx512::broadcast(word[k]);
    }
    for (; i <= mainEnd; i += L) {
        std::uint64_t lanes = _mm512_cmpeq_epi8_mask(Avx512::load(text + i), w[0]);
        if constexpr (P > 1) {
            lanes &= Avx512::eqAt(text + i + 1, w[1]);
        }
        if constexpr (P > 2) {
            lanes &= Avx512::eqAt(text + i + 2, w[2]);
        }
        if constexpr (P > 3) {
            lanes &= Avx512::eqAt(text + i + 3, w[3]);
        }
        while (lanes != 0)
            [[unlikely]] {
                const std::int64_t at = i + __builtin_ctzll(lanes);
                if (rest(text, word, m, at, P)) {
                    sink.add(at);
                }
                lanes &= lanes - 1;
            }
    }
    for (; i <= last; ++i) {
        if (rest(text, word, m, i, 0)) {
            sink.add(i);
        }
    }
    return sink.count;
}

} // namespace

std::int64_t countOccurrencesAvx512(const unsigned char* text, std::int64_t,
                                    const unsigned char* word, std::int64_t m, std::int64_t first,
                                    std::int64_t last, std::int64_t* out, std::int64_t capacity) {
    Sink sink{out, capacity};
    switch (m) {
    case 1:
        return countBlocks512<1>(text, word, m, first, last, sink);
    case 2:
        return countBlocks512<2>(text, word, m, first, last, sink);
    case 3:
        return countBlocks512<3>(text, word, m, first, last, sink);
    default:
        return countBlocks512<4>(text, word, m, first, last, sink);
    }
}

} // namespace search::detail
