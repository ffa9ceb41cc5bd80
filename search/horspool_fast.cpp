// Horspool's search with the plain loop's exact counter, as walks over
// regions (search/walks.h, which says why the counter stays exact). An
// alignment is identified by p, the 1-based text position under the word's
// last character; its cost, its match and its successor are functions of p
// alone.
#include "search/count.h"
#include "search/walks.h"

#include "search/pieces.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace search {
namespace {

// The zero bytes at the top of x, which is not 0.
std::int64_t zeroBytesAtTop(std::uint64_t x) {
#if defined(__wasm__)
    // WebAssembly has no byte swap (it would take a dozen shifts), but counts
    // leading zeros in one instruction.
    return __builtin_clzll(x) >> 3;
#else
    // Trailing zeros of the byte-swapped x, which every x86-64 counts in one
    // cheap instruction (tzcnt runs as bsf where it is missing).
    return __builtin_ctzll(__builtin_bswap64(x)) >> 3;
#endif
}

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
                const std::int64_t k = zeroBytesAtTop(x);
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

} // namespace

Count horspoolChains(std::string_view word, std::string_view text, std::int64_t start,
                     std::int64_t regionBytes) {
    const auto m = static_cast<std::int64_t>(word.size());
    const auto n = static_cast<std::int64_t>(text.size());
    start = std::max<std::int64_t>(start, 0);
    if (m == 0 || start > n - m) {
        return {}; // no alignment to try; also keeps start + m from overflowing
    }
    const detail::WalkEnd e =
        m >= 8 ? detail::walkAll(Walk<true>(word, text), start + m, n, regionBytes)
               : detail::walkAll(Walk<false>(word, text), start + m, n, regionBytes);
    return {e.match >= 0 ? e.match - m + 1 : -1, e.count};
}

Count horspoolInPieces(std::string_view word, std::string_view text, std::int64_t start,
                       trevalo::Progress& progress, std::int64_t piece,
                       std::chrono::steady_clock::time_point until) {
    const auto m = static_cast<std::int64_t>(word.size());
    const auto n = static_cast<std::int64_t>(text.size());
    start = std::max<std::int64_t>(start, 0);
    if (m == 0 || start > n - m) {
        return {};
    }
    // Positions are those of the word's last character, start + m .. n; the
    // walk goes on from where the piece before left it, so it visits the
    // positions of the one walk through the whole text.
    return detail::inPieces(
        start + m, n, progress, piece, until, [&](std::int64_t von, std::int64_t bis) {
            const detail::WalkEnd e =
                m >= 8 ? detail::walkAll(Walk<true>(word, text), von, bis, detail::kWalkRegion)
                       : detail::walkAll(Walk<false>(word, text), von, bis, detail::kWalkRegion);
            return detail::PieceEnd{e.count, e.match, e.match >= 0 ? e.match - m + 1 : -1, e.next};
        });
}

Count horspoolFast(std::string_view word, std::string_view text, std::int64_t start) {
    return horspoolChains(word, text, start, detail::kWalkRegion);
}

} // namespace search
