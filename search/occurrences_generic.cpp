// The occurrence count without vector instructions, for every CPU: memchr
// finds the next place of the word's first character (the C library's memchr
// is vectorised on every common CPU), memcmp checks the rest there.
#include "search/occurrences_kernels.h"

#include <cstring>

namespace search::detail {

std::int64_t countOccurrencesGeneric(const unsigned char* text, std::int64_t n,
                                     const unsigned char* word, std::int64_t m, std::int64_t first,
                                     std::int64_t last, std::int64_t* out, std::int64_t capacity) {
    (void)n; // every alignment up to last fits, by the caller's promise
    std::int64_t count = 0;
    const auto rest = static_cast<std::size_t>(m - 1);
    std::int64_t i = first;
    while (i <= last) {
        const void* hit = std::memchr(text + i, word[0], static_cast<std::size_t>(last - i + 1));
        if (hit == nullptr) {
            break;
        }
        i = static_cast<const unsigned char*>(hit) - text;
        if (std::memcmp(text + i + 1, word + 1, rest) == 0) {
            if (count < capacity) {
                out[count] = i;
            }
            ++count;
        }
        ++i;
    }
    return count;
}

} // namespace search::detail
