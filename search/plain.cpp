// The literal counted loops: the reference that every faster search is
// checked against. Keep them obviously correct rather than quick.
#include "search/count.h"

#include <algorithm>
#include <array>

namespace search {

Count linearPlain(std::string_view word, std::string_view text, std::int64_t start) {
    const auto m = static_cast<std::int64_t>(word.size());
    const auto n = static_cast<std::int64_t>(text.size());
    Count c;
    for (std::int64_t i = std::max<std::int64_t>(start, 0); i <= n - m; ++i) {
        ++c.comparisons; // one for the alignment
        std::int64_t j = 0;
        while (j < m && text[i + j] == word[j]) {
            ++j;
            ++c.comparisons;
        }
        if (j == m) {
            c.position = i + 1;
            return c;
        }
    }
    return c;
}

Count horspoolPlain(std::string_view word, std::string_view text, std::int64_t start) {
    const auto m = static_cast<std::int64_t>(word.size());
    const auto n = static_cast<std::int64_t>(text.size());
    start = std::max<std::int64_t>(start, 0);
    Count c;
    if (start > n - m) {
        return c; // no alignment to try; also keeps start + m from overflowing
    }
    // shift[b]: distance from the rightmost occurrence of byte b among the
    // word's first m - 1 characters to the word's end; m if b is not there.
    std::array<std::int64_t, 256> shift;
    shift.fill(m);
    for (std::int64_t k = 0; k + 1 < m; ++k) {
        shift[static_cast<unsigned char>(word[k])] = m - 1 - k;
    }
    // pos: 1-based text position under the word's last character.
    for (std::int64_t pos = start + m; pos <= n;
         pos += shift[static_cast<unsigned char>(text[pos - 1])]) {
        std::int64_t j = m; // 1-based index into the word
        std::int64_t k = pos;
        while (j >= 1) {
            ++c.comparisons;
            if (text[k - 1] != word[j - 1]) {
                break;
            }
            --j;
            --k;
        }
        if (j == 0) {
            c.position = k + 1;
            return c;
        }
    }
    return c;
}

} // namespace search
