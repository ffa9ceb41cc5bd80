#pragma once
// Every occurrence of a word in a text: how many there are and where the
// first ones stand. No comparison counter, so the count may use any exact
// method; occurrencesPlain is the literal loop it is tested against.
//
// An occurrence is an alignment where all of the word's bytes equal the
// text's. Overlapping occurrences count each ("aa" stands three times in
// "aaaa"), as the search command's "Weitersuchen" finds them one after
// another. An empty word or a word longer than the text has none.

#include "common/progress.h"
#include "search/count.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace search {

// The list of places keeps at most this many (the count goes on).
inline constexpr std::int64_t kMaxOccurrencePositions = 100'000;

struct Occurrences {
    std::int64_t count = 0;
    std::vector<std::int64_t> offsets; // 0-based starts of the first occurrences, ascending
    bool cancelled = false;            // stopped early: count and offsets are partial
};

// A `progress` given to the functions below counts text bytes; setting its
// `cancel` stops the count within a few milliseconds.

// Counts the occurrences and keeps the offsets of the first `maxOffsets`.
// Uses the widest vector kernel the CPU supports; reads the text once.
Occurrences countOccurrences(std::string_view word, std::string_view text,
                             std::int64_t maxOffsets = kMaxOccurrencePositions,
                             trevalo::Progress* progress = nullptr);

// The 0-based offset of the first occurrence, or -1; stops there.
std::int64_t firstOccurrence(std::string_view word, std::string_view text,
                             trevalo::Progress* progress = nullptr);

// The literal loop over every alignment: the reference for the tests.
Occurrences occurrencesPlain(std::string_view word, std::string_view text,
                             std::int64_t maxOffsets = kMaxOccurrencePositions);

// For tests and benchmarks: the count on one instruction set, which must be
// supported (isaSupported in search/count.h), in chunks of chunkBytes.
Occurrences countOccurrencesOn(Isa isa, std::string_view word, std::string_view text,
                               std::int64_t maxOffsets = kMaxOccurrencePositions,
                               trevalo::Progress* progress = nullptr,
                               std::int64_t chunkBytes = std::int64_t{1} << 24);

} // namespace search
