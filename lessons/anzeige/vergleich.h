#pragma once
// How "Algorithmen vergleichen" words one algorithm's comparisons against
// those of the linear search on the same task. Qt-free.

#include <cstdint>
#include <string>
#include <string_view>

namespace anzeige {

// Characters a search from `start` passed: up to and including a match at
// 1-based position p (p + m - 1 - start), else the rest of the text (n - start).
std::int64_t zeichenBis(std::int64_t start, std::int64_t position, std::int64_t m, std::int64_t n);

// `vergleiche` as a share of `linear` (UTF-8): "gleich viele", "die Hälfte",
// "etwa ein Fünftel" (within 5 % of 1/2 .. 1/12), "etwa 37 %" otherwise
// below, "2,3-mal so viele" above; "keine" for 0; empty when `linear` is 0.
std::string anteilText(std::int64_t vergleiche, std::int64_t linear);

// The sentence under the table (UTF-8): the algorithm with the fewest
// comparisons (`name` as displayed) against the linear search, e.g.
// "Am wenigsten Vergleiche braucht Sunday: etwa ein Fünftel der Vergleiche
// der linearen Suche."
std::string wenigsteSatz(std::string_view name, std::int64_t vergleiche, std::int64_t linear);

} // namespace anzeige
