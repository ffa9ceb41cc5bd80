// Boyer-Moore in full and Sunday with their plain loops' exact counters, as
// walks over regions (search/walks.h: why the count stays exact). Both are
// such walks: an alignment's comparisons, whether it matches and the next
// alignment depend only on the text under and behind it.
//
// One alignment's comparisons come from one 8-byte load: XOR with the word's
// last (Boyer-Moore) or first (Sunday) eight characters, and the number of
// equal bytes at that end is the number of matching characters before the
// mismatch. Eight and more matches, and alignments where the load would
// leave the text, use the plain loop's inner loop.
#include "search/family.h"
#include "search/walks.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace search {

namespace {

// Positions: alignments s (0-based), 0 <= s <= n - m. Long: m >= 8.
template <bool Long> class FullWalk {
public:
    FullWalk(std::string_view word, std::string_view text)
        : t_(reinterpret_cast<const unsigned char*>(text.data()))
        , w_(reinterpret_cast<const unsigned char*>(word.data()))
        , m_(static_cast<std::int64_t>(word.size()))
        , last_(lastOccurrence(word))
        , good_(goodSuffixTable(word)) {
        // Byte b of a little-endian load at s + m - 8 is text[s + m - 8 + b];
        // byte 7 lies under the word's last character. For m < 8, pad_ marks
        // the bytes before the word as mismatches.
        if (m_ >= 8) {
            std::memcpy(&tail_, w_ + m_ - 8, 8);
        } else {
            for (std::int64_t b = 8 - m_; b < 8; ++b) {
                tail_ |= std::uint64_t{w_[m_ - 8 + b]} << (8 * b);
            }
            pad_ = (std::uint64_t{1} << (8 * (8 - m_))) - 1;
        }
        // shift_[k][c]: the shift after k trailing matches and a mismatch
        // under text byte c, for the k an 8-byte load can show.
        for (std::int64_t k = 0; k < std::min<std::int64_t>(m_, 8); ++k) {
            const std::int64_t j = m_ - 1 - k;
            for (int c = 0; c < 256; ++c) {
                shift_[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)] =
                    shiftAt(j, static_cast<unsigned char>(c));
            }
        }
    }

    std::int64_t step(std::int64_t s, std::int64_t& count, bool& match) const {
        if (Long || s + m_ >= 8) [[likely]] {
            std::uint64_t v;
            std::memcpy(&v, t_ + s + m_ - 8, 8);
            const std::uint64_t x = Long ? v ^ tail_ : (v ^ tail_) | pad_;
            if (x != 0) [[likely]] {
                const std::int64_t k = __builtin_ctzll(__builtin_bswap64(x)) >> 3;
                if (!Long && k == m_) {
                    match = true;
                    count += m_;
                    return s + 1;
                }
                count += k + 1;
                const auto c = static_cast<unsigned char>(v >> (8 * (7 - k)));
                return s + shift_[static_cast<std::size_t>(k)][c];
            }
        }
        std::int64_t j = m_ - 1;
        while (j >= 0) {
            ++count;
            if (t_[s + j] != w_[j]) {
                break;
            }
            --j;
        }
        if (j < 0) {
            match = true;
            return s + 1;
        }
        return s + shiftAt(j, t_[s + j]);
    }

private:
    std::int64_t shiftAt(std::int64_t j, unsigned char c) const {
        return std::max({std::int64_t{1}, j - last_[c], good_[static_cast<std::size_t>(j)]});
    }

    const unsigned char* t_;
    const unsigned char* w_;
    std::int64_t m_;
    std::array<std::int64_t, 256> last_;
    std::vector<std::int64_t> good_;
    std::uint64_t tail_ = 0;
    std::uint64_t pad_ = 0;
    std::array<std::array<std::int64_t, 256>, 8> shift_{};
};

template <bool Long> class SundayWalk {
public:
    SundayWalk(std::string_view word, std::string_view text)
        : t_(reinterpret_cast<const unsigned char*>(text.data()))
        , w_(reinterpret_cast<const unsigned char*>(word.data()))
        , m_(static_cast<std::int64_t>(word.size()))
        , n_(static_cast<std::int64_t>(text.size())) {
        const auto last = lastOccurrence(word);
        for (int c = 0; c < 256; ++c) {
            shift_[static_cast<std::size_t>(c)] = m_ - last[static_cast<std::size_t>(c)];
        }
        // Byte b of a load at s is text[s + b], under word[b]; for m < 8,
        // pad_ marks the bytes behind the word as mismatches.
        if (m_ >= 8) {
            std::memcpy(&head_, w_, 8);
        } else {
            for (std::int64_t b = 0; b < m_; ++b) {
                head_ |= std::uint64_t{w_[b]} << (8 * b);
            }
            pad_ = ~((std::uint64_t{1} << (8 * m_)) - 1);
        }
    }

    std::int64_t step(std::int64_t s, std::int64_t& count, bool& match) const {
        std::int64_t k = 0;
        bool known = false;
        if (s + 8 <= n_) [[likely]] {
            std::uint64_t v;
            std::memcpy(&v, t_ + s, 8);
            const std::uint64_t x = Long ? v ^ head_ : (v ^ head_) | pad_;
            if (x != 0) [[likely]] {
                k = __builtin_ctzll(x) >> 3;
                known = true;
            }
        }
        if (!known) {
            while (k < m_ && t_[s + k] == w_[k]) {
                ++k;
            }
        }
        if (k == m_) {
            match = true;
            count += m_;
            return s + 1;
        }
        count += k + 1;
        if (s + m_ >= n_) {
            return n_; // nothing behind the window: past the last alignment
        }
        return s + shift_[t_[s + m_]];
    }

private:
    const unsigned char* t_;
    const unsigned char* w_;
    std::int64_t m_;
    std::int64_t n_;
    std::uint64_t head_ = 0;
    std::uint64_t pad_ = 0;
    std::array<std::int64_t, 256> shift_{};
};

template <template <bool> class Walk>
Count walkSearch(std::string_view word, std::string_view text, std::int64_t start,
                 std::int64_t regionBytes) {
    const auto m = static_cast<std::int64_t>(word.size());
    const auto n = static_cast<std::int64_t>(text.size());
    start = std::max<std::int64_t>(start, 0);
    if (m == 0 || n == 0 || start > n - m) {
        return {};
    }
    const detail::WalkEnd e =
        m >= 8 ? detail::walkAll(Walk<true>(word, text), start, n - m, regionBytes)
               : detail::walkAll(Walk<false>(word, text), start, n - m, regionBytes);
    return {e.match >= 0 ? e.match + 1 : -1, e.count};
}

} // namespace

Count boyerMooreFullChains(std::string_view word, std::string_view text, std::int64_t start,
                           std::int64_t regionBytes) {
    return walkSearch<FullWalk>(word, text, start, regionBytes);
}

Count boyerMooreFullFast(std::string_view word, std::string_view text, std::int64_t start) {
    return boyerMooreFullChains(word, text, start, detail::kWalkRegion);
}

Count sundayChains(std::string_view word, std::string_view text, std::int64_t start,
                   std::int64_t regionBytes) {
    return walkSearch<SundayWalk>(word, text, start, regionBytes);
}

Count sundayFast(std::string_view word, std::string_view text, std::int64_t start) {
    return sundayChains(word, text, start, detail::kWalkRegion);
}

} // namespace search
