// The literal loops of the family's searches: the reference every faster
// version is checked against. Keep them obviously correct rather than quick.
#include "search/family.h"

#include <algorithm>

namespace search {

namespace {

// Reads the byte as unsigned char, so bytes above 127 compare consistently and index the
// lastOccurrence tables with a non-negative value.
unsigned char at(std::string_view s, std::int64_t k) {
    return static_cast<unsigned char>(s[static_cast<std::size_t>(k)]);
}

} // namespace

Count kmpPlain(std::string_view word, std::string_view text, std::int64_t start) {
    if (word.empty() || text.empty()) {
        return {};
    }
    // A negative start is taken as 0, and the loop begins in state j = 0 with no comparison made.
    return kmpFrom(word, prefixTable(word), text, std::max<std::int64_t>(start, 0), 0, 0).count;
}

KmpEnd kmpFrom(std::string_view word, const std::vector<std::int64_t>& prefix,
               std::string_view text, std::int64_t i, std::int64_t j, std::int64_t comparisons) {
    const auto m = static_cast<std::int64_t>(word.size());
    const auto n = static_cast<std::int64_t>(text.size());
    KmpEnd e;
    e.count.comparisons = comparisons;
    // Both fields describe the alignment current on entry, so a call resumed mid-alignment reports
    // the j it was given.
    e.lastAlignment = i - j;
    e.lastKnown = j;
    while (i < n) {
        ++e.count.comparisons;
        if (at(text, i) == at(word, j)) {
            ++i;
            ++j;
            if (j == m) {
                // i has just moved past the word's last character, so the match begins at 0-based
                // i - m; the + 1 makes it 1-based.
                e.count.position = i - m + 1;
                return e;
            }
        } else if (j > 0) {
            // Example: word "abac" in "ababac": text[3] 'b' fails against 'c' at j 3. prefix[2] is
            // 1, so the alignment becomes 2 and the same 'b' is compared with word[1], which leads
            // to the match at position 3.
            j = prefix[static_cast<std::size_t>(j - 1)]; // the same character again
            e.lastAlignment = i - j;
            e.lastKnown = j;
        } else {
            ++i; // the next character
            e.lastAlignment = i;
            e.lastKnown = 0;
        }
    }
    return e;
}

Count boyerMooreFullPlain(std::string_view word, std::string_view text, std::int64_t start) {
    const auto m = static_cast<std::int64_t>(word.size());
    const auto n = static_cast<std::int64_t>(text.size());
    Count c;
    if (m == 0 || n == 0) {
        return c;
    }
    const auto last = lastOccurrence(word);
    const auto good = goodSuffixTable(word);
    // When the word is longer than the text, or start lies past n - m, no alignment is tried and
    // the Count stays at -1 with 0 comparisons.
    for (std::int64_t s = std::max<std::int64_t>(start, 0); s <= n - m;) {
        std::int64_t j = m - 1;
        while (j >= 0) {
            ++c.comparisons;
            if (at(text, s + j) != at(word, j)) {
                break;
            }
            --j;
        }
        if (j < 0) {
            c.position = s + 1;
            return c;
        }
        // The max with 1 keeps the bad-character shift positive when c's last occurrence lies
        // right of j. Example: word "abc", mismatch at j 2 under 'a' (last 0) gives a shift of 2.
        const std::int64_t badCharacter = std::max<std::int64_t>(1, j - last[at(text, s + j)]);
        s += std::max(badCharacter, good[static_cast<std::size_t>(j)]);
    }
    return c;
}

Count sundayPlain(std::string_view word, std::string_view text, std::int64_t start) {
    const auto m = static_cast<std::int64_t>(word.size());
    const auto n = static_cast<std::int64_t>(text.size());
    Count c;
    if (m == 0 || n == 0) {
        return c;
    }
    const auto last = lastOccurrence(word);
    for (std::int64_t s = std::max<std::int64_t>(start, 0); s <= n - m;) {
        std::int64_t j = 0;
        while (j < m) {
            ++c.comparisons;
            if (at(text, s + j) != at(word, j)) {
                break;
            }
            ++j;
        }
        if (j == m) {
            c.position = s + 1;
            return c;
        }
        // At s = n - m the window ends the text: there is no character to read, and no later
        // alignment would fit anyway.
        if (s + m >= n) {
            break; // no character behind the window
        }
        // The shift puts text[s + m] under its last occurrence in the word. Example: with m 3 and
        // that character last at word index 1, s grows by 2.
        s += m - last[at(text, s + m)];
    }
    return c;
}

Count rabinKarpPlain(std::string_view word, std::string_view text, std::int64_t start,
                     std::uint64_t q) {
    const auto m = static_cast<std::int64_t>(word.size());
    const auto n = static_cast<std::int64_t>(text.size());
    start = std::max<std::int64_t>(start, 0);
    Count c;
    // This return also covers a word longer than the text, so the first window's substr below
    // always holds m characters.
    if (m == 0 || n == 0 || start > n - m) {
        return c;
    }
    const std::uint64_t wordHash = rabinKarpHash(word, q);
    const std::uint64_t high = rabinKarpHighPower(m, q);
    std::uint64_t hash =
        rabinKarpHash(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(m)), q);
    for (std::int64_t s = start;; ++s) {
        ++c.hashComparisons;
        if (hash == wordHash) {
            std::int64_t j = 0;
            while (j < m) {
                ++c.comparisons;
                if (at(text, s + j) != at(word, j)) {
                    break;
                }
                ++j;
            }
            if (j == m) {
                c.position = s + 1;
                return c;
            }
            ++c.falseHits;
        }
        // Returning at the last alignment before rolling keeps the read of text[s + m] inside the
        // text.
        if (s == n - m) {
            return c;
        }
        hash = rabinKarpRoll(hash, at(text, s), at(text, s + m), high, q);
    }
}

} // namespace search
