#pragma once
// Internal to the search library: a search whose every alignment is a
// function of its position alone, run as speculative walks over regions.
//
// A walk type W identifies an alignment by a position p and provides
//     std::int64_t step(std::int64_t p, std::int64_t& count, bool& match) const;
// which adds alignment p's comparisons to `count`, sets `match`, and returns
// the next position (greater than p). Horspool, Boyer-Moore in full and
// Sunday are such searches: what happens at an alignment depends on the text
// under it and nothing else.
//
// Why the count is the plain loop's: the plain loop's path from the first
// position and a walk started at any later position coincide from the first
// position they share, and the plain count is the sum of the costs along the
// path up to the first match. The text ahead is cut into regions; a walk is
// started at the first position of each and run to the region's end, all
// walks interleaved in one loop so that their loads overlap. Walk 0 starts
// where the true walk is, so it is the true walk. Then the true walk enters
// each later region in turn and steps on, a shadow of that region's walk
// stepping beside it, until both stand on the same position: from there the
// true walk is that walk, so it takes the walk's remaining count (its total
// minus the shadow's count so far) and its end, or its match. A true walk
// that never meets the region's walk has simply walked the region itself:
// slower, never different.

#include "search/count.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

namespace search::detail {

// Walks run side by side. A WebAssembly engine keeps the state of four in
// registers; with eight it spills them to memory and the walks run at half
// the speed, where x86-64 code still gains from eight.
#if defined(__wasm__)
constexpr int kWalkChains = 4;
#else
constexpr int kWalkChains = 8;
#endif
// Default region length: long enough that the catch-up of a few steps per
// region is lost in the noise, short enough that a match wastes little
// speculative work behind it (at most kWalkChains regions).
constexpr std::int64_t kWalkRegion = 16 * 1024;
// Shadow steps allowed per region before the true walk gives up joining and
// walks the region alone (bounds the cost when walks never meet).
constexpr int kWalkShadowSteps = 256;

struct WalkChain {
    std::int64_t first; // where it starts: the region's first position
    std::int64_t last;  // the region's last position
    std::int64_t p;     // after the run: the match, else the first position past `last`
    std::int64_t count; // comparisons at the positions it processed
    bool matched;
};

template <class W, int K> void walkSome(const W& w, WalkChain* const* chains, int k);

// Runs K unfinished chains interleaved until one finishes, then the rest.
template <class W, int K> void walkChains(const W& w, WalkChain* const* chains) {
    std::int64_t p[K], last[K], count[K];
    for (int c = 0; c < K; ++c) {
        p[c] = chains[c]->p;
        last[c] = chains[c]->last;
        count[c] = chains[c]->count;
    }
    for (;;) {
        bool all = true;
        for (int c = 0; c < K; ++c) {
            all &= p[c] <= last[c];
        }
        if (!all) {
            break;
        }
        for (int c = 0; c < K; ++c) {
            bool match = false;
            const std::int64_t next = w.step(p[c], count[c], match);
            if (match) [[unlikely]] {
                chains[c]->matched = true;
                last[c] = p[c] - 1; // finished, p stays on the match
            } else {
                p[c] = next;
            }
        }
    }
    WalkChain* rest[K];
    int r = 0;
    for (int c = 0; c < K; ++c) {
        chains[c]->p = p[c];
        chains[c]->count = count[c];
        if (p[c] <= last[c]) {
            rest[r++] = chains[c];
        }
    }
    walkSome<W, K - 1>(w, rest, r);
}

template <class W, int K> void walkSome(const W& w, WalkChain* const* chains, int k) {
    if constexpr (K > 0) {
        if (k == K) {
            walkChains<W, K>(w, chains);
        } else {
            walkSome<W, K - 1>(w, chains, k);
        }
    }
}

// Moves the true walk (at a, everything before it counted) through chain s's
// region. Returns true when the true walk matched; a is then the match.
template <class W>
bool walkJoin(const W& w, const WalkChain& s, std::int64_t& a, std::int64_t& count) {
    constexpr std::int64_t kNone = INT64_MAX;
    const std::int64_t shadowEnd = s.matched ? s.p : s.last; // last position s processed
    std::int64_t b = s.first;                                // the shadow: s's walk again
    std::int64_t shadowCount = 0;                            // s's count before b
    int budget = kWalkShadowSteps;
    while (a <= s.last) {
        if (a == b) {
            count += s.count - shadowCount;
            a = s.p;
            return s.matched;
        }
        bool match = false;
        if (b < a) {
            b = w.step(b, shadowCount, match);
            if (b > shadowEnd || --budget == 0) {
                b = kNone;
            }
        } else {
            const std::int64_t next = w.step(a, count, match);
            if (match) {
                return true;
            }
            a = next;
        }
    }
    return false;
}

struct WalkEnd {
    std::int64_t match = -1; // the position that matched, or -1
    std::int64_t count = 0;
    std::int64_t next = 0; // without a match: the walk's first position past lastPos
};

// The walk from `first` over the positions up to `lastPos`, ending at the
// first match.
template <class W>
WalkEnd walkAll(const W& w, std::int64_t first, std::int64_t lastPos, std::int64_t regionBytes) {
    WalkEnd result;
    const std::int64_t region = std::max<std::int64_t>(regionBytes, 1);
    std::int64_t a = first; // the true walk's next position
    std::int64_t& count = result.count;
    while (a <= lastPos) {
        const std::int64_t ahead = lastPos - a + 1;
        const int k = static_cast<int>(std::min<std::int64_t>(kWalkChains, ahead / region));
        if (k < 2) {
            // Too little text left to share out: the true walk alone.
            while (a <= lastPos) {
                bool match = false;
                const std::int64_t next = w.step(a, count, match);
                if (match) {
                    result.match = a;
                    return result;
                }
                a = next;
            }
            break;
        }
        std::array<WalkChain, kWalkChains> chains;
        std::array<WalkChain*, kWalkChains> order;
        for (int c = 0; c < k; ++c) {
            const std::int64_t from = a + c * region;
            // With fewer than kWalkChains regions ahead, the last takes the rest.
            const std::int64_t last = c + 1 == k && k < kWalkChains ? lastPos : from + region - 1;
            chains[c] = WalkChain{from, last, from, 0, false};
            order[c] = &chains[c];
        }
        walkSome<W, kWalkChains>(w, order.data(), k);
        // Chain 0 started on the true walk.
        count += chains[0].count;
        a = chains[0].p;
        if (chains[0].matched) {
            result.match = a;
            return result;
        }
        for (int c = 1; c < k; ++c) {
            if (walkJoin(w, chains[c], a, count)) {
                result.match = a;
                return result;
            }
        }
    }
    result.next = a;
    return result;
}

} // namespace search::detail
