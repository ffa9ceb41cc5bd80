// Knuth-Morris-Pratt with the plain loop's exact counter, skipping quickly
// over the text while no prefix of the word is pending.
//
// Why the counter is exact: with j = 0, the plain loop compares text[i] with
// word[0]; unequal, it counts 1 and moves to i + 1 with j still 0. So a run
// of r text characters that all differ from word[0] costs exactly r
// comparisons and leaves j = 0 at the first character that equals word[0]
// (or at the text's end). The fast loop finds that character eight bytes at
// a time and adds r at once; everywhere else it takes the plain loop's steps.
#include "search/family.h"

#include <algorithm>
#include <cstring>

namespace search {

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

// The first index k >= i with t[k] == c, or n.
std::int64_t nextEqual(const unsigned char* t, std::int64_t i, std::int64_t n, unsigned char c) {
    const std::uint64_t pattern = kOnes * c;
    while (i + 8 <= n) {
        std::uint64_t v;
        std::memcpy(&v, t + i, 8);
        const std::uint64_t x = v ^ pattern; // zero bytes where t[k] == c
        // The lowest byte flagged here is the lowest zero byte of x exactly
        // (higher flags may be false, after a borrow).
        const std::uint64_t zero = (x - kOnes) & ~x & kHighs;
        if (zero != 0) {
            return i + (__builtin_ctzll(zero) >> 3);
        }
        i += 8;
    }
    while (i < n && t[i] != c) {
        ++i;
    }
    return i;
}

} // namespace

KmpEnd kmpFastFrom(std::string_view word, const std::vector<std::int64_t>& prefix,
                   std::string_view text, std::int64_t i, std::int64_t j,
                   std::int64_t comparisons) {
    const auto m = static_cast<std::int64_t>(word.size());
    const auto n = static_cast<std::int64_t>(text.size());
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const auto* w = reinterpret_cast<const unsigned char*>(word.data());
    const std::int64_t* pi = prefix.data();
    KmpEnd e;
    std::int64_t count = comparisons;
    std::int64_t alignment = i - j;
    std::int64_t known = j;
    while (i < n) {
        if (j == 0) {
            const std::int64_t k = nextEqual(t, i, n, w[0]);
            count += k - i;
            i = k;
            alignment = i;
            known = 0;
            if (i == n) {
                break;
            }
            // text[i] == word[0]: the comparison that finds it.
            ++count;
            ++i;
            j = 1;
            if (m == 1) {
                e.count = {i, count};
                e.lastAlignment = alignment;
                e.lastKnown = known;
                return e;
            }
            continue;
        }
        ++count;
        if (t[i] == w[j]) {
            ++i;
            if (++j == m) {
                e.count = {i - m + 1, count};
                e.lastAlignment = alignment;
                e.lastKnown = known;
                return e;
            }
        } else {
            j = pi[j - 1]; // j = 0: text[i] is the next skip's first character
            alignment = i - j;
            known = j;
        }
    }
    e.count.comparisons = count;
    e.lastAlignment = alignment;
    e.lastKnown = known;
    return e;
}

Count kmpFast(std::string_view word, std::string_view text, std::int64_t start) {
    if (word.empty() || text.empty()) {
        return {};
    }
    return kmpFastFrom(word, prefixTable(word), text, std::max<std::int64_t>(start, 0), 0, 0).count;
}

} // namespace search
