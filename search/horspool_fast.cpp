// Horspool's search with the plain loop's exact counter, by speculative
// chains. Why the counter is exact: see search/count.h.
//
// The plain loop is one chain of dependent steps (load the text byte under
// the word's end, load its shift, add), so it runs at the latency of two
// loads per alignment. Here the text ahead is cut into regions, and a chain
// is started at the first position of each region and run to the region's
// end, all chains in one interleaved loop so their steps overlap. Chain 0
// starts where the true walk is, so it is the true walk. Then the true walk
// enters each later region in turn and steps on, a shadow of that region's
// chain stepping beside it, until both stand on the same position: from
// there the true walk is that chain's walk, so it takes the chain's remaining
// count (its total minus the shadow's count so far) and its end, or its
// match. A true walk that never meets the chain in the region has simply
// walked the region itself.
#include "search/count.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace search {
namespace {

constexpr int kChains = 8;
// Default region length: long enough that the catch-up of a few steps per
// region is lost in the noise, short enough that a match wastes little
// speculative work behind it (at most kChains regions).
constexpr std::int64_t kRegion = 16 * 1024;
// Shadow steps allowed per region before the true walk gives up joining and
// walks the region alone (bounds the cost when chains never meet).
constexpr int kShadowSteps = 256;

// One alignment, identified by p, the 1-based text position under the word's
// last character (m <= p <= n). Its cost, its match and its successor are
// functions of p alone. Long: m >= 8, so p >= 8 and an 8-byte load never
// holds a whole match (the two checks the common step can then skip).
template <bool Long> class Walk {
public:
    Walk(std::string_view word, std::string_view text)
        : t_(reinterpret_cast<const unsigned char*>(text.data()))
        , w_(reinterpret_cast<const unsigned char*>(word.data()))
        , m_(static_cast<std::int64_t>(word.size())) {
        shift_.fill(m_);
        for (std::int64_t k = 0; k + 1 < m_; ++k) {
            shift_[w_[k]] = m_ - 1 - k;
        }
        // Byte j of a little-endian load at p - 8 is text[p - 8 + j]; byte 7
        // lies under the word's last character. tail_ holds the word's last
        // min(m, 8) characters in the same places; for m < 8, pad_ marks the
        // bytes before the word as mismatches so the match length stops at m.
        if (m_ >= 8) {
            std::memcpy(&tail_, w_ + m_ - 8, 8);
        } else {
            for (std::int64_t j = 8 - m_; j < 8; ++j) {
                tail_ |= std::uint64_t{w_[m_ - 8 + j]} << (8 * j);
            }
            pad_ = (std::uint64_t{1} << (8 * (8 - m_))) - 1;
        }
    }

    // Adds alignment p's comparisons (1 + trailing matches, m for a match) to
    // `count`, sets `match`, and returns the next alignment.
    std::int64_t step(std::int64_t p, std::int64_t& count, bool& match) const {
        if (Long || p >= 8) [[likely]] {
            std::uint64_t v;
            std::memcpy(&v, t_ + p - 8, 8);
            const std::uint64_t x = Long ? v ^ tail_ : (v ^ tail_) | pad_;
            if (x != 0) [[likely]] {
                // Trailing matches (<= m): the zero bytes at the top of x.
                // Counted as trailing zeros of the byte-swapped x, which
                // every x86-64 does in one cheap instruction (tzcnt runs as
                // bsf where it is missing; x is not 0).
                const std::int64_t k = __builtin_ctzll(__builtin_bswap64(x)) >> 3;
                match = !Long && k == m_; // only possible for m < 8
                count += k + 1 - static_cast<std::int64_t>(match);
                return p + shift_[v >> 56];
            }
        }
        // Near the text's start, or 8 and more trailing matches: the plain loop.
        std::int64_t j = m_;
        std::int64_t k = p;
        while (j >= 1) {
            ++count;
            if (t_[k - 1] != w_[j - 1]) {
                break;
            }
            --j;
            --k;
        }
        match = j == 0;
        return p + shift_[t_[p - 1]];
    }

    std::int64_t m() const { return m_; }

private:
    const unsigned char* t_;
    const unsigned char* w_;
    std::int64_t m_;
    std::uint64_t tail_ = 0;
    std::uint64_t pad_ = 0;
    std::array<std::int64_t, 256> shift_;
};

struct Chain {
    std::int64_t first; // where it starts: the region's first position
    std::int64_t last;  // the region's last position
    std::int64_t p;     // after the run: the match, else the first position past `last`
    std::int64_t count; // comparisons at the positions it processed
    bool matched;
};

template <bool Long, int K> void runSome(const Walk<Long>& w, Chain* const* chains, int k);

// Runs K unfinished chains interleaved until one finishes, then the rest.
template <bool Long, int K> void runChains(const Walk<Long>& w, Chain* const* chains) {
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
    Chain* rest[K];
    int r = 0;
    for (int c = 0; c < K; ++c) {
        chains[c]->p = p[c];
        chains[c]->count = count[c];
        if (p[c] <= last[c]) {
            rest[r++] = chains[c];
        }
    }
    runSome<Long, K - 1>(w, rest, r);
}

template <bool Long, int K> void runSome(const Walk<Long>& w, Chain* const* chains, int k) {
    if constexpr (K > 0) {
        if (k == K) {
            runChains<Long, K>(w, chains);
        } else {
            runSome<Long, K - 1>(w, chains, k);
        }
    }
}

// Moves the true walk (at a, everything before it counted) through chain s's
// region. Returns true when the true walk matched; a is then the match.
template <bool Long>
bool join(const Walk<Long>& w, const Chain& s, std::int64_t& a, std::int64_t& count) {
    constexpr std::int64_t kNone = INT64_MAX;
    const std::int64_t shadowEnd = s.matched ? s.p : s.last; // last position s processed
    std::int64_t b = s.first;                                // the shadow: s's walk again
    std::int64_t shadowCount = 0;                            // s's count before b
    int budget = kShadowSteps;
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

template <bool Long>
Count walkAll(std::string_view word, std::string_view text, std::int64_t start,
              std::int64_t regionBytes) {
    const auto m = static_cast<std::int64_t>(word.size());
    const auto n = static_cast<std::int64_t>(text.size());
    Count result;
    const std::int64_t region = std::max<std::int64_t>(regionBytes, 1);
    const Walk<Long> w(word, text);
    std::int64_t a = start + m; // the true walk's next alignment
    std::int64_t& count = result.comparisons;
    while (a <= n) {
        const std::int64_t ahead = n - a + 1;
        const int k = static_cast<int>(std::min<std::int64_t>(kChains, ahead / region));
        if (k < 2) {
            // Too little text left to share out: the true walk alone.
            for (; a <= n;) {
                bool match = false;
                const std::int64_t next = w.step(a, count, match);
                if (match) {
                    result.position = a - m + 1;
                    return result;
                }
                a = next;
            }
            break;
        }
        std::array<Chain, kChains> chains;
        std::array<Chain*, kChains> order;
        for (int c = 0; c < k; ++c) {
            const std::int64_t first = a + c * region;
            // With fewer than kChains regions ahead, the last one takes the rest.
            const std::int64_t last = c + 1 == k && k < kChains ? n : first + region - 1;
            chains[c] = Chain{first, last, first, 0, false};
            order[c] = &chains[c];
        }
        runSome<Long, kChains>(w, order.data(), k);
        // Chain 0 started on the true walk.
        count += chains[0].count;
        a = chains[0].p;
        if (chains[0].matched) {
            result.position = a - m + 1;
            return result;
        }
        for (int c = 1; c < k; ++c) {
            if (join(w, chains[c], a, count)) {
                result.position = a - m + 1;
                return result;
            }
        }
    }
    return result;
}

} // namespace

Count horspoolChains(std::string_view word, std::string_view text, std::int64_t start,
                     std::int64_t regionBytes) {
    const auto m = static_cast<std::int64_t>(word.size());
    const auto n = static_cast<std::int64_t>(text.size());
    start = std::max<std::int64_t>(start, 0);
    if (m == 0 || start > n - m) {
        return {}; // no alignment to try; also keeps start + m from overflowing
    }
    return m >= 8 ? walkAll<true>(word, text, start, regionBytes)
                  : walkAll<false>(word, text, start, regionBytes);
}

Count horspoolFast(std::string_view word, std::string_view text, std::int64_t start) {
    return horspoolChains(word, text, start, kRegion);
}

} // namespace search
