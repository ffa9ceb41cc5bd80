#pragma once
// The preprocessed tables of the family's searches, computed from the word
// alone. The plain loops, the fast searches and the step engine all take
// their shifts from here, so a table is right or wrong for all of them at
// once (tests check each against its definition by brute force).

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace search {

// Knuth-Morris-Pratt's prefix function: entry k (0 <= k < m) is the length of
// the longest proper prefix of word[0 .. k] that is also its suffix. After a
// mismatch at word index j > 0 the search goes on with j := entry[j - 1].
std::vector<std::int64_t> prefixTable(std::string_view word);

// The last index of each byte in the whole word, -1 where the byte does not
// occur. Boyer-Moore's bad-character rule at a mismatch at word index j under
// text byte c shifts by max(1, j - last[c]); Sunday's shift for the byte c
// just behind the window is m - last[c] (m + 1 when c does not occur).
std::array<std::int64_t, 256> lastOccurrence(std::string_view word);

// The strong good-suffix rule: entry j (0 <= j < m) is the shift after a
// mismatch at word index j, word[j + 1 .. m - 1] having matched: the least
// s >= 1 such that the word moved right by s agrees with every matched
// character still under it and does not put word[j] again under the
// character that mismatched (where any word character stands there at all).
std::vector<std::int64_t> goodSuffixTable(std::string_view word);

// Rabin-Karp's hash: the bytes as digits 0..255 of a number in base 256,
// (sum of s[k] * 256^(len - 1 - k)) mod q. Requires 1 <= q <= kMaxModulus,
// which keeps every intermediate value of the rolling update below 2^40.
constexpr std::uint64_t kDefaultModulus = 101;
constexpr std::uint64_t kMaxModulus = 2147483647; // 2^31 - 1
std::uint64_t rabinKarpHash(std::string_view s, std::uint64_t q);
// 256^(len - 1) mod q: the weight of a window's first byte.
std::uint64_t rabinKarpHighPower(std::int64_t len, std::uint64_t q);
// The hash of the window one to the right: `hash` of the window starting
// with `leaving`, followed by `entering`.
inline std::uint64_t rabinKarpRoll(std::uint64_t hash, unsigned char leaving,
                                   unsigned char entering, std::uint64_t highPower,
                                   std::uint64_t q) {
    const std::uint64_t without = (hash + q - (leaving * highPower) % q) % q;
    return (without * 256 + entering) % q;
}

} // namespace search
