#pragma once
// The rest of the family of counted searches, beside the linear search and
// Horspool of count.h, with the same conventions: a negative start offset
// counts as 0, the result is the 1-based position of the first match at or
// after the start offset (-1 when there is none), an empty word or text gives
// -1 with every counter 0, and "weitersuchen" starts a new search one
// character right of the match's first one, carrying nothing over. One
// comparison is one comparison of a text character with a word character.
// Each has a plain loop (the reference, kept literal) and a fast version that
// returns the identical Count for every input.
//
// Knuth-Morris-Pratt: the text index i never moves back. Text character i is
// compared with word character j (j = 0 at the start); equal: both move on,
// and j = m is a match; unequal with j > 0: j := prefixTable[j - 1] and the
// same text character is compared again; unequal with j = 0: the next text
// character follows. Every comparison counts once. It reads on until the text
// ends, with no early stop when fewer characters remain than the word still
// needs (so it compares even where the word no longer fits).
//
// Boyer-Moore in full: alignments from the start offset while the word fits;
// each is compared from the word's last character backwards, every comparison
// counted, the failing one included (a match costs m). After a mismatch at
// word index j under text character c the word moves right by the larger of
// the bad-character rule, max(1, j - last occurrence of c in the whole word),
// and the strong good-suffix rule, goodSuffixTable[j] (search/tables.h).
//
// Sunday (Quick Search): each alignment is compared from the word's first
// character on, every comparison counted, the failing one included. After a
// mismatch the shift comes from the text character just behind the window:
// m - its last occurrence in the word (m + 1 where it does not occur). When no
// character stands behind the window, the search ends.
//
// Rabin-Karp: at each alignment from the start offset while the word fits,
// the window's hash is compared with the word's (one hash comparison each,
// counted in hashComparisons, not in comparisons); only when they are equal
// are characters compared, from the first on until the first mismatch, and
// those comparisons count (m for a match). Equal hashes without a match are
// false hits. The first window's hash is computed, every later one rolled
// (search/tables.h). q is the modulus, 1 <= q <= kMaxModulus.
//
// Why each fast version counts exactly as its loop: see the file it lives in.

#include "search/count.h"
#include "search/tables.h"

namespace search {

Count kmpPlain(std::string_view word, std::string_view text, std::int64_t start);
Count kmpFast(std::string_view word, std::string_view text, std::int64_t start);

Count boyerMooreFullPlain(std::string_view word, std::string_view text, std::int64_t start);
Count boyerMooreFullFast(std::string_view word, std::string_view text, std::int64_t start);

Count sundayPlain(std::string_view word, std::string_view text, std::int64_t start);
Count sundayFast(std::string_view word, std::string_view text, std::int64_t start);

Count rabinKarpPlain(std::string_view word, std::string_view text, std::int64_t start,
                     std::uint64_t q = kDefaultModulus);
Count rabinKarpFast(std::string_view word, std::string_view text, std::int64_t start,
                    std::uint64_t q = kDefaultModulus);

// Knuth-Morris-Pratt from any state of its loop: text index i, word index
// j < m, with `comparisons` made so far; runs on as kmpPlain would. Besides
// the Count, the last alignment (i - j) and how many of its characters were
// known equal on entering it (the j it began with; for the alignment it was
// started in, the j it was given).
struct KmpEnd {
    Count count;
    std::int64_t lastAlignment = 0;
    std::int64_t lastKnown = 0;
};
KmpEnd kmpFrom(std::string_view word, const std::vector<std::int64_t>& prefix,
               std::string_view text, std::int64_t i, std::int64_t j, std::int64_t comparisons);
// The same, fast (kmpFast is kmpFastFrom from the start offset with j = 0).
KmpEnd kmpFastFrom(std::string_view word, const std::vector<std::int64_t>& prefix,
                   std::string_view text, std::int64_t i, std::int64_t j, std::int64_t comparisons);

// Variants for tests and benchmarks, as linearImplementations: the plain loop
// first, then the fast search (for Boyer-Moore in full and Sunday also the
// walks with tiny regions, which make the walks meet in every possible way).
std::vector<Implementation> kmpImplementations();
std::vector<Implementation> boyerMooreFullImplementations();
std::vector<Implementation> sundayImplementations();
std::vector<Implementation> rabinKarpImplementations(std::uint64_t q = kDefaultModulus);

// The walks of Boyer-Moore in full and Sunday over regions of regionBytes
// positions (the fast versions use 16 KiB).
Count boyerMooreFullChains(std::string_view word, std::string_view text, std::int64_t start,
                           std::int64_t regionBytes);
// Rabin-Karp with its windows rolled together over regions of regionLength
// alignments (the fast version uses at least 32 Ki).
Count rabinKarpRegions(std::string_view word, std::string_view text, std::int64_t start,
                       std::uint64_t q, std::int64_t regionLength);
Count sundayChains(std::string_view word, std::string_view text, std::int64_t start,
                   std::int64_t regionBytes);

} // namespace search
