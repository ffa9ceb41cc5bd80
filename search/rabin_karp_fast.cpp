// Rabin-Karp with the plain loop's exact counters, several windows rolled at
// once.
//
// Why the counters are exact: what happens at an alignment (one hash
// comparison; on equal hashes the character comparisons up to the first
// mismatch, a match or a false hit) depends only on the window's hash and the
// text under it, and the hash is a function of the window alone, however it
// was reached. So the alignments can be taken in any order and their
// counters added up, as long as exactly those up to the first match are
// counted. The fast loop cuts the text ahead into regions, starts a window
// at the first alignment of each (its hash computed afresh) and rolls all of
// them in one interleaved loop, so that the long chain of dependent
// multiplications of one rolling window overlaps with the others'. Then the
// regions are added up in order, up to the first that holds a match, and in
// that one only up to the match.
//
// The rolled hash is the plain loop's: (256 * h + D[leaving byte] + entering
// byte) mod q, with D[c] = -c * 256^m mod q, is (h - c * 256^(m - 1)) * 256 +
// entering mod q; the remainder is taken by Barrett's method (a multiply by
// floor(2^64 / q) and one correction), exact for the values below 2^40 that
// occur here.
#include "search/family.h"

#include <algorithm>
#include <array>

namespace search {

namespace {

constexpr int kWindows = 8;

__extension__ typedef unsigned __int128 Wide;

class Roller {
public:
    Roller(std::string_view word, std::string_view text, std::uint64_t q)
        : t_(reinterpret_cast<const unsigned char*>(text.data()))
        , w_(reinterpret_cast<const unsigned char*>(word.data()))
        , m_(static_cast<std::int64_t>(word.size()))
        , q_(q)
        , barrett_(~std::uint64_t{0} / q)
        , wordHash_(rabinKarpHash(word, q)) {
        const std::uint64_t highTimes256 = rabinKarpHighPower(m_, q) * 256 % q;
        for (std::uint64_t c = 0; c < 256; ++c) {
            d_[c] = (q - c * highTimes256 % q) % q;
        }
    }

    std::uint64_t mod(std::uint64_t y) const {
        const auto estimate = static_cast<std::uint64_t>((static_cast<Wide>(y) * barrett_) >> 64);
        std::uint64_t r = y - estimate * q_;
        return r >= q_ ? r - q_ : r;
    }
    std::uint64_t hashAt(std::int64_t s) const {
        std::uint64_t h = 0;
        for (std::int64_t k = 0; k < m_; ++k) {
            h = mod(h * 256 + t_[s + k]);
        }
        return h;
    }
    // The hash of window s + 1 from that of window s.
    std::uint64_t roll(std::uint64_t h, std::int64_t s) const {
        return mod(h * 256 + d_[t_[s]] + t_[s + m_]);
    }
    std::uint64_t wordHash() const { return wordHash_; }
    // Equal hashes at s: the character comparisons, and whether it matched.
    bool compare(std::int64_t s, std::int64_t& comparisons) const {
        std::int64_t j = 0;
        while (j < m_) {
            ++comparisons;
            if (t_[s + j] != w_[j]) {
                return false;
            }
            ++j;
        }
        return true;
    }

private:
    const unsigned char* t_;
    const unsigned char* w_;
    std::int64_t m_;
    std::uint64_t q_;
    std::uint64_t barrett_;
    std::uint64_t wordHash_;
    std::array<std::uint64_t, 256> d_{};
};

// The counters of a run of alignments, stopped at its first match.
struct Run {
    Count count;
    bool matched = false;
};

// Alignments from .. to (inclusive), one window rolled.
Run runOne(const Roller& r, std::int64_t from, std::int64_t to) {
    Run run;
    std::uint64_t h = r.hashAt(from);
    for (std::int64_t s = from;; ++s) {
        ++run.count.hashComparisons;
        if (h == r.wordHash()) [[unlikely]] {
            if (r.compare(s, run.count.comparisons)) {
                run.count.position = s + 1;
                run.matched = true;
                return run;
            }
            ++run.count.falseHits;
        }
        if (s == to) {
            return run;
        }
        h = r.roll(h, s);
    }
}

// kWindows regions of `region` alignments from `from` on, rolled together.
std::array<Run, kWindows> runMany(const Roller& r, std::int64_t from, std::int64_t region) {
    std::array<Run, kWindows> runs;
    std::array<std::uint64_t, kWindows> h;
    for (int c = 0; c < kWindows; ++c) {
        h[static_cast<std::size_t>(c)] = r.hashAt(from + c * region);
    }
    const std::uint64_t target = r.wordHash();
    for (std::int64_t k = 0; k < region; ++k) {
        for (int c = 0; c < kWindows; ++c) {
            const auto cc = static_cast<std::size_t>(c);
            const std::int64_t s = from + c * region + k;
            if (h[cc] == target) [[unlikely]] {
                Run& run = runs[cc];
                if (!run.matched) {
                    if (r.compare(s, run.count.comparisons)) {
                        run.matched = true;
                        run.count.position = s + 1;
                        run.count.hashComparisons = k + 1;
                    } else {
                        ++run.count.falseHits;
                    }
                }
            }
            // Rolling past the region's last alignment reads at most
            // text[s + m] with s + 1 inside the next region or at the
            // alignment after it, which the caller keeps inside the text.
            h[cc] = r.roll(h[cc], s);
        }
    }
    for (Run& run : runs) {
        if (!run.matched) {
            run.count.hashComparisons = region;
        }
    }
    return runs;
}

void add(Count& total, const Count& part) {
    total.comparisons += part.comparisons;
    total.hashComparisons += part.hashComparisons;
    total.falseHits += part.falseHits;
}

} // namespace

Count rabinKarpRegions(std::string_view word, std::string_view text, std::int64_t start,
                       std::uint64_t q, std::int64_t regionLength) {
    const auto m = static_cast<std::int64_t>(word.size());
    const auto n = static_cast<std::int64_t>(text.size());
    start = std::max<std::int64_t>(start, 0);
    Count total;
    if (m == 0 || n == 0 || start > n - m) {
        return total;
    }
    const Roller r(word, text, q);
    const std::int64_t last = n - m;
    const std::int64_t region = std::max<std::int64_t>(regionLength, 1);
    std::int64_t s = start;
    // Each batch rolls its last window once past its region: to alignment
    // s + kWindows * region, which must exist.
    while (last - s >= kWindows * region) {
        for (const Run& run : runMany(r, s, region)) {
            add(total, run.count);
            if (run.matched) {
                total.position = run.count.position;
                return total;
            }
        }
        s += kWindows * region;
    }
    const Run run = runOne(r, s, last);
    add(total, run.count);
    total.position = run.count.position;
    return total;
}

} // namespace search

namespace search {

Count rabinKarpFast(std::string_view word, std::string_view text, std::int64_t start,
                    std::uint64_t q) {
    // Regions long enough that computing each window's first hash (m steps)
    // is lost in the region's rolling.
    const auto m = static_cast<std::int64_t>(word.size());
    return rabinKarpRegions(word, text, start, q,
                            std::max<std::int64_t>(std::int64_t{1} << 15, 8 * m));
}

} // namespace search
