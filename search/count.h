#pragma once
// The raw results of the two counted searches, for the benchmarks, tests and
// tools; the program itself uses search/suche.h.
//
// Every function here requires a non-empty word and a non-empty text (the
// callers in suche.cpp handle the empty cases) and treats a negative start
// offset as 0. They return the 1-based position of the first match at or
// after the start offset (-1 when there is none) and the exact comparison
// counter of suche.h. The "plain" functions are the literal loops, kept as
// the reference every faster variant is tested against; the "fast" ones give
// identical results for every input.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace trevalo {
struct Progress;
}

namespace search {

struct Count {
    std::int64_t position = -1; // 1-based start of the match, or -1
    std::int64_t comparisons = 0;
    // Rabin-Karp only (0 for the others): the hash comparisons, one per
    // alignment tried, and the false hits among them (equal hashes, but the
    // window is not the word).
    std::int64_t hashComparisons = 0;
    std::int64_t falseHits = 0;
    friend bool operator==(const Count&, const Count&) = default;
};

Count linearPlain(std::string_view word, std::string_view text, std::int64_t start);
Count horspoolPlain(std::string_view word, std::string_view text, std::int64_t start);

// The fast searches below also accept an empty word or text (result -1,
// counter 0), and allocate nothing.
//
// linearFast: why its counter is the plain loop's. The plain loop charges
// each alignment i it tries 1 + (number of leading characters that match),
// and the leading characters that match are exactly the k (0 <= k < m) for
// which text[i .. i + k] equals word[0 .. k]: call that M_k(i). So the
// counter is (alignments tried) + sum over k of (alignments tried with
// M_k). The vector kernels take 16, 32 or 64 consecutive alignments at once:
// M_0 is one byte compare of the text against word[0] in every lane, M_k is
// M_{k-1} AND the compare of the text shifted by k against word[k], and the
// lanes set in each mask are added up. The plain loop stops at the first
// match, so in the block that holds it only the lanes up to that match are
// counted; the match itself costs 1 + m there as in the plain loop. The
// kernels load aligned blocks only while the whole block lies in the text;
// the alignments before the first aligned block and after the last full one
// are done by the literal loop (SSE2, AVX2) or with masked loads (AVX-512),
// so no byte before or after the text is read. (AVX-512 adds up the lanes
// where M_k fails and subtracts them from the block's most, 64 per M_k:
// the same number.)
Count linearFast(std::string_view word, std::string_view text, std::int64_t start);

// horspoolFast: why its counter is the plain loop's. Identify an alignment
// by p, the position under the word's last character. Everything the plain
// loop does at p is a function of p alone: its cost (1 + the number of
// trailing characters that match, or m for a match), whether it matches,
// and the next alignment p + shift[text[p]] (1-based). So the plain loop's path from
// start + m, and the path of a walk started at any other position, coincide
// from the first position they share, and the plain counter is the sum of
// the costs along the path up to the first match. horspoolChains runs walks
// from several later positions at once (independent, so their loads
// overlap); the true walk, on reaching such a walk's region, steps on until
// it stands where that walk stood, then adds that walk's remaining cost
// instead of repeating it. Which positions are visited, what each costs and
// where the first match lies are unchanged; only the order in which the
// costs are added differs. The cost of one alignment is read from one 8-byte
// load: the number of equal bytes at the top of (text bytes before p) XOR
// (the word's last 8 characters) is its number of trailing matches; 8 and
// more matches, and positions within 8 bytes of the text's start, use the
// plain loop's inner loop. Where walks never meet, the true walk simply
// walks every region itself: slower, never different.
Count horspoolFast(std::string_view word, std::string_view text, std::int64_t start);

// Instruction sets with a linear search kernel. `generic` is portable C++
// without vector instructions (for the linear search, linearPlain itself),
// supported everywhere; the others exist on x86 builds, and `sse2`, the
// 128-bit kernel, also in the WebAssembly build, where it runs on WebAssembly
// SIMD (isaName "SIMD128"). Elsewhere they are unsupported.
enum class Isa { generic, sse2, avx2, avx512 };
bool isaSupported(Isa isa); // by this build, CPU and operating system
const char* isaName(Isa isa);
// The linear search on one instruction set, which must be supported;
// linearFast uses the widest supported one.
Count linearOn(Isa isa, std::string_view word, std::string_view text, std::int64_t start);

// Horspool by walks over regions of regionBytes (>= 1) positions;
// horspoolFast uses 16 KiB. Tests use tiny regions to reach every way the
// walks can meet.
Count horspoolChains(std::string_view word, std::string_view text, std::int64_t start,
                     std::int64_t regionBytes);

// The two counted searches in pieces of `piece` (>= 1) alignments, for a
// window that shows how far a long search has come and lets it be stopped:
// the same result as linearFast and horspoolFast. `progress.total` is the
// number of alignments from the start to the text's end, `progress.done`
// how many of them lie behind. Between two pieces a set `progress.cancel`
// ends the search; its result is then meaningless. Between two pieces past
// `until` the search pauses: its result counts the alignments behind it,
// and the same search from `start + progress.done` counts the rest (the
// linear search tries that alignment next, Horspool puts the word's end
// there plus the word's length), so the two counts add up to the whole.
// It has ended where it found a match or progress.done == progress.total.
Count linearInPieces(
    std::string_view word, std::string_view text, std::int64_t start, trevalo::Progress& progress,
    std::int64_t piece = std::int64_t{1} << 24,
    std::chrono::steady_clock::time_point until = std::chrono::steady_clock::time_point::max());
Count horspoolInPieces(
    std::string_view word, std::string_view text, std::int64_t start, trevalo::Progress& progress,
    std::int64_t piece = std::int64_t{1} << 24,
    std::chrono::steady_clock::time_point until = std::chrono::steady_clock::time_point::max());

using SearchFunction = std::function<Count(std::string_view, std::string_view, std::int64_t)>;
struct Implementation {
    std::string name;
    SearchFunction search;
};
// For tests and benchmarks: the plain loop first, then each fast variant this
// machine can run, then the dispatched fast search.
std::vector<Implementation> linearImplementations();
std::vector<Implementation> horspoolImplementations();

} // namespace search
