#pragma once
// Internal to the search library: the block loop of the occurrence count,
// written once over a vector type V. Include it only from a kernel file
// (occurrences_sse2.cpp, occurrences_avx2.cpp) that defines V; everything here
// has internal linkage, so each copy is compiled for its own instruction set
// only, and nothing of the standard library is instantiated with wide
// instructions.
//
// A block of L alignments i .. i + L - 1 is screened by its first P = min(m, 4)
// characters: lane l survives when text[i + l + k] == word[k] for every k < P,
// one compare per k on the text shifted by k (made from two neighbouring
// aligned blocks, as the linear search does). In digits a lane survives with
// probability 10^-4, so the rest of the word is compared for almost no lane
// and the loop runs at the speed of reading the text.

#include "search/occurrences_kernels.h"

#include <cstdint>

namespace search::detail {
namespace {

struct Sink {
    std::int64_t* out;
    std::int64_t capacity;
    std::int64_t count = 0;
    void add(std::int64_t offset) {
        if (count < capacity) {
            out[count] = offset;
        }
        ++count;
    }
};

// Whether alignment i matches from character `from` on.
inline bool rest(const unsigned char* text, const unsigned char* word, std::int64_t m,
                 std::int64_t i, std::int64_t from) {
    for (std::int64_t k = from; k < m; ++k) {
        if (text[i + k] != word[k]) {
            return false;
        }
    }
    return true;
}

template <class V, int P>
std::int64_t countBlocks(const unsigned char* text, std::int64_t n, const unsigned char* word,
                         std::int64_t m, std::int64_t i, std::int64_t last, Sink& sink) {
    constexpr std::int64_t L = V::lanes;
    // Alignments up to the first aligned block one by one.
    const auto misalign = static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(text + i) % L);
    if (misalign != 0) {
        const std::int64_t headLast = i + (L - misalign) - 1;
        for (; i <= last && i <= headLast; ++i) {
            if (rest(text, word, m, i, 0)) {
                sink.add(i);
            }
        }
    }
    // Full blocks: alignments i .. i + L - 1 <= last, bytes read up to i + 2L - 1 <= n - 1.
    const std::int64_t mainEnd = last - (L - 1) < n - 2 * L ? last - (L - 1) : n - 2 * L;
    if (i <= mainEnd) {
        typename V::Vec w[P];
        for (int k = 0; k < P; ++k) {
            w[k] = V::broadcast(word[k]);
        }
        typename V::Vec cur = V::load(text + i);
        for (; i <= mainEnd; i += L) {
            const typename V::Vec next = V::load(text + i + L);
            typename V::Vec hit = V::eq(cur, w[0]);
            if constexpr (P > 1) {
                hit = V::andEq(hit, V::template shifted<1>(cur, next), w[1]);
            }
            if constexpr (P > 2) {
                hit = V::andEq(hit, V::template shifted<2>(cur, next), w[2]);
            }
            if constexpr (P > 3) {
                hit = V::andEq(hit, V::template shifted<3>(cur, next), w[3]);
            }
            cur = next;
            std::uint64_t lanes = V::bits(hit);
            while (lanes != 0)
                [[unlikely]] {
                    const std::int64_t at = i + __builtin_ctzll(lanes);
                    if (rest(text, word, m, at, P)) {
                        sink.add(at);
                    }
                    lanes &= lanes - 1;
                }
        }
    }
    for (; i <= last; ++i) {
        if (rest(text, word, m, i, 0)) {
            sink.add(i);
        }
    }
    return sink.count;
}

template <class V>
std::int64_t countAll(const unsigned char* text, std::int64_t n, const unsigned char* word,
                      std::int64_t m, std::int64_t first, std::int64_t last, std::int64_t* out,
                      std::int64_t capacity) {
    Sink sink{out, capacity};
    switch (m) {
    case 1:
        return countBlocks<V, 1>(text, n, word, m, first, last, sink);
    case 2:
        return countBlocks<V, 2>(text, n, word, m, first, last, sink);
    case 3:
        return countBlocks<V, 3>(text, n, word, m, first, last, sink);
    default:
        return countBlocks<V, 4>(text, n, word, m, first, last, sink);
    }
}

} // namespace
} // namespace search::detail
