#include "search/tables.h"

#include <algorithm>

namespace search {

std::vector<std::int64_t> prefixTable(std::string_view word) {
    const auto m = static_cast<std::int64_t>(word.size());
    std::vector<std::int64_t> table(word.size(), 0);
    std::int64_t k = 0;
    for (std::int64_t i = 1; i < m; ++i) {
        while (k > 0 && word[static_cast<std::size_t>(i)] != word[static_cast<std::size_t>(k)]) {
            k = table[static_cast<std::size_t>(k - 1)];
        }
        if (word[static_cast<std::size_t>(i)] == word[static_cast<std::size_t>(k)]) {
            ++k;
        }
        table[static_cast<std::size_t>(i)] = k;
    }
    return table;
}

std::array<std::int64_t, 256> lastOccurrence(std::string_view word) {
    std::array<std::int64_t, 256> last;
    last.fill(-1);
    for (std::size_t k = 0; k < word.size(); ++k) {
        last[static_cast<unsigned char>(word[k])] = static_cast<std::int64_t>(k);
    }
    return last;
}

std::vector<std::int64_t> goodSuffixTable(std::string_view word) {
    const auto m = static_cast<std::int64_t>(word.size());
    const auto w = [&](std::int64_t k) { return word[static_cast<std::size_t>(k)]; };
    // suffix[i]: length of the longest common suffix of word[0 .. i] and word.
    std::vector<std::int64_t> suffix(word.size(), 0);
    if (m > 0) {
        suffix[static_cast<std::size_t>(m - 1)] = m;
    }
    std::int64_t f = 0;
    std::int64_t g = m - 1;
    for (std::int64_t i = m - 2; i >= 0; --i) {
        if (i > g && suffix[static_cast<std::size_t>(i + m - 1 - f)] < i - g) {
            suffix[static_cast<std::size_t>(i)] = suffix[static_cast<std::size_t>(i + m - 1 - f)];
        } else {
            g = std::min(g, i);
            f = i;
            while (g >= 0 && w(g) == w(g + m - 1 - f)) {
                --g;
            }
            suffix[static_cast<std::size_t>(i)] = f - g;
        }
    }
    std::vector<std::int64_t> shift(word.size(), m);
    // Shifts that leave only a prefix of the word under the matched suffix:
    // the prefix word[0 .. i] that is also a suffix, for every j left of it.
    std::int64_t j = 0;
    for (std::int64_t i = m - 1; i >= 0; --i) {
        if (suffix[static_cast<std::size_t>(i)] == i + 1) {
            for (; j < m - 1 - i; ++j) {
                if (shift[static_cast<std::size_t>(j)] == m) {
                    shift[static_cast<std::size_t>(j)] = m - 1 - i;
                }
            }
        }
    }
    // Shifts that bring another occurrence of the matched suffix, preceded by
    // a different character, under it; the rightmost (smallest shift) wins.
    for (std::int64_t i = 0; i + 2 <= m; ++i) {
        shift[static_cast<std::size_t>(m - 1 - suffix[static_cast<std::size_t>(i)])] = m - 1 - i;
    }
    return shift;
}

std::uint64_t rabinKarpHash(std::string_view s, std::uint64_t q) {
    std::uint64_t h = 0;
    for (unsigned char c : s) {
        h = (h * 256 + c) % q;
    }
    return h;
}

std::uint64_t rabinKarpHighPower(std::int64_t len, std::uint64_t q) {
    std::uint64_t p = 1 % q;
    for (std::int64_t k = 1; k < len; ++k) {
        p = p * 256 % q;
    }
    return p;
}

} // namespace search
