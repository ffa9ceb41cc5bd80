#pragma once
// The two counted searches the program lets the user compare, and the digit
// grouping every displayed number passes through.
//
// Both searches take the search word, the text, and a start offset: the number
// of text characters before the first alignment to try (0 = the word's first
// character lies under text position 1; a negative offset counts as 0).
// Characters compare as bytes, exactly.
//
// When the word and the text are both non-empty, a search writes `ergebnis`
// (the 1-based text position where the first match at or after the start
// offset begins, or -1 when there is none) and returns its comparison counter
// as decimal text grouped by punkteEinbauen. When either is empty it returns
// std::nullopt at once and leaves `ergebnis` untouched.
//
// What the counters count (exactly; see search/count.h for the raw numbers):
// - lineareSuche tries the alignments from left to right and compares each
//   from the word's first character on. Each alignment tried adds 1, plus 1
//   for every leading character that matched: k + 1 for an alignment that
//   fails after k matching characters, m + 1 for the matching alignment
//   (although only m comparisons are made there).
// - boyerMooreSuche compares each alignment from the word's last character
//   backwards and counts every character comparison made, the failing one
//   included: k + 1 for an alignment that fails after k matches, m for the
//   matching one. After each alignment the word moves right by the shift
//   table entry of the text byte under its last character (Horspool's rule).
// Neither counter counts anything for alignments that are never tried: a word
// longer than the text, or a start offset past the last alignment, gives -1
// with a counter of 0.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Inserts "." between groups of three digits counted from the right, as German
// writes thousands: "1234567" -> "1.234.567". A leading minus sign stays in
// front of the grouped digits: "-1234" -> "-1.234", "-123" -> "-123".
void punkteEinbauen(std::string& s);

std::optional<std::string> lineareSuche(std::string_view suchwort, std::string_view text,
                                        std::int64_t start, std::int64_t& ergebnis);

std::optional<std::string> boyerMooreSuche(std::string_view suchwort, std::string_view text,
                                           std::int64_t start, std::int64_t& ergebnis);
