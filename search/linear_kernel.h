#pragma once
// The linear search's block loop, written once over a vector type V. Include
// it only from a kernel file (linear_sse2.cpp, linear_avx2.cpp,
// linear_avx512.cpp) that defines V; everything here has internal linkage, so
// each copy is compiled for its own instruction set only.
//
// Counting. Write M_k(i) for "alignment i matches the word's first k + 1
// characters" (k = 0 .. m - 1). The plain loop charges alignment i one for
// trying it plus one per leading character that matched, and the number of
// leading matches is the number of k with M_k(i) true, because M_k(i) implies
// M_{k-1}(i). So a block of L consecutive alignments without a match costs
//     L + sum over k of |{lanes l : M_k(i + l)}|,
// and M_k is the lane mask of M_{k-1} AND "text[i + l + k] == word[k]". The
// loop computes M_0 .. M_{D-1} (D = min(m, 4)) for every block and adds their
// lanes in byte counters; a block where M_{D-1} has a lane set (a match when
// m = D, else a prefix of four that needs the longer look) goes through
// exactBlock, which follows its masks to the end and charges only the
// alignments up to and including the first match, as the plain loop stops
// there. Lane l of the load at text + i + k reads text[i + l + k]; a full
// block only runs while i + L - 1 <= n - m, so it reads at most text[n - 1].

#include "search/kernels.h"

#include <cstdint>

namespace search::detail {
namespace {

// The literal loop over alignments first .. last, continuing `comparisons`.
// Unused by kernels whose masked loads cover the head and tail themselves.
[[maybe_unused]] Found scanScalar(const unsigned char* text, const unsigned char* word,
                                  std::int64_t m, std::int64_t first, std::int64_t last,
                                  std::int64_t comparisons) {
    for (std::int64_t i = first; i <= last; ++i) {
        ++comparisons;
        std::int64_t j = 0;
        while (j < m && text[i + j] == word[j]) {
            ++j;
            ++comparisons;
        }
        if (j == m) {
            return {i, comparisons};
        }
    }
    return {-1, comparisons};
}

struct BlockCount {
    std::int64_t comparisons;
    int match; // lane of the first match, or -1
};

// The exact cost of the alignments i + l for the lanes l set in `lanes` (a run
// from lane 0), up to and including the first that matches. V::bitsEq reads
// only the lanes in `lanes` where the instruction set can mask its loads; the
// others are only called with every lane in range.
template <class V>
BlockCount exactBlock(const unsigned char* text, const unsigned char* word, std::int64_t m,
                      std::int64_t i, std::uint64_t lanes) {
    std::uint64_t alive = lanes;
    for (std::int64_t k = 0; k < m && alive != 0; ++k) {
        alive &= V::bitsEq(text + i + k, word[k], lanes);
    }
    // Lanes up to the first match; all lanes when none matched. The lowest
    // set bit times two wraps to 0 for lane 63, giving all 64 lanes.
    const std::uint64_t tried = alive == 0 ? lanes : (alive & (~alive + 1)) * 2 - 1;
    std::int64_t comparisons = __builtin_popcountll(tried);
    alive = tried;
    for (std::int64_t k = 0; k < m; ++k) {
        alive &= V::bitsEq(text + i + k, word[k], tried);
        if (alive == 0) {
            return {comparisons, -1};
        }
        comparisons += __builtin_popcountll(alive);
    }
    return {comparisons, __builtin_ctzll(alive)};
}

// Loads only aligned blocks (a stream of loads that straddle cache lines is
// much slower from main memory) and makes the text shifted by d from two
// neighbouring blocks. The alignments before the first aligned block and
// after the last full one go through the literal loop.
template <class V, int D>
Found scanBlocks(const unsigned char* text, std::int64_t n, const unsigned char* word,
                 std::int64_t m, std::int64_t i) {
    constexpr std::int64_t L = V::lanes;
    const std::int64_t last = n - m;
    std::int64_t comparisons = 0;
    const auto misalign = static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(text + i) % L);
    if (misalign != 0) {
        const std::int64_t headLast = i + (L - misalign) - 1;
        const Found f = scanScalar(text, word, m, i, headLast < last ? headLast : last, 0);
        if (f.offset >= 0 || headLast >= last) {
            return f;
        }
        comparisons = f.comparisons;
        i = headLast + 1;
    }
    // Full blocks: alignments i .. i + L - 1 <= last, bytes read up to i + 2L - 1 <= n - 1.
    const std::int64_t mainEnd = last - (L - 1) < n - 2 * L ? last - (L - 1) : n - 2 * L;
    if (i <= mainEnd) {
        typename V::Vec w[D];
        for (int d = 0; d < D; ++d) {
            w[d] = V::broadcast(word[d]);
        }
        typename V::Vec cur = V::load(text + i);
        while (i <= mainEnd) {
            // Byte counters take at most D <= 4 per block: 63 blocks fit.
            std::int64_t blocks = (mainEnd - i) / L + 1;
            blocks = blocks < 63 ? blocks : 63;
            typename V::Acc acc = V::zero();
            for (; blocks > 0; --blocks, i += L) {
                const typename V::Vec next = V::load(text + i + L);
                typename V::Mask mk[D];
                mk[0] = V::eq(cur, w[0]);
                if constexpr (D > 1) {
                    mk[1] = V::andEq(mk[0], V::template shifted<1>(cur, next), w[1]);
                }
                if constexpr (D > 2) {
                    mk[2] = V::andEq(mk[1], V::template shifted<2>(cur, next), w[2]);
                }
                if constexpr (D > 3) {
                    mk[3] = V::andEq(mk[2], V::template shifted<3>(cur, next), w[3]);
                }
                cur = next;
                if (V::any(mk[D - 1])) [[unlikely]] {
                    const BlockCount b = exactBlock<V>(text, word, m, i, V::allLanes);
                    comparisons += b.comparisons;
                    if (b.match >= 0) {
                        return {i + b.match, comparisons + V::sum(acc)};
                    }
                    continue;
                }
                comparisons += L;
#pragma GCC unroll 4
                for (int d = 0; d < D - 1; ++d) { // M_{D-1} is empty here
                    acc = V::add(acc, mk[d]);
                }
            }
            comparisons += V::sum(acc);
        }
    }
    return scanScalar(text, word, m, i, last, comparisons);
}

template <class V>
Found scan(const unsigned char* text, std::int64_t n, const unsigned char* word, std::int64_t m,
           std::int64_t first) {
    switch (m) {
    case 1:
        return scanBlocks<V, 1>(text, n, word, m, first);
    case 2:
        return scanBlocks<V, 2>(text, n, word, m, first);
    case 3:
        return scanBlocks<V, 3>(text, n, word, m, first);
    default:
        return scanBlocks<V, 4>(text, n, word, m, first);
    }
}

} // namespace
} // namespace search::detail
