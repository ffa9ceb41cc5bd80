#pragma once
// How "Algorithmen vergleichen" and the Messreihe word the algorithms'
// comparisons on the same task, and who of them "wins". Qt-free.
//
// A comparison is fair: the winner is named by character comparisons among
// the algorithms that compare characters only. Rabin-Karp compares hash
// values too, one per alignment tried, and those stand beside its few
// character comparisons in a sentence of their own, never left out.

#include "search/algorithms.h"

#include <cstdint>
#include <optional>
#include <span>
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

// Whether an algorithm's only work is comparing characters: every one but
// Rabin-Karp.
bool vergleichtNurZeichen(search::Algorithm algorithmus);

// One algorithm's counters on the task compared (for a series: summed over
// its words).
struct Vergleichszeile {
    search::Algorithm algorithmus = search::Algorithm::linear;
    std::int64_t vergleiche = 0;     // character comparisons
    std::int64_t hashVergleiche = 0; // Rabin-Karp's hash comparisons, else 0
};

// The index in `zeilen` of the winner: the fewest character comparisons
// among the algorithms that compare characters only, the first of equals.
// Empty when no such algorithm is among them.
std::optional<std::size_t> sieger(std::span<const Vergleichszeile> zeilen);

// The sentence on Rabin-Karp's hash work (UTF-8), numbers grouped:
// "Rabin-Karp vergleicht nur 94 Zeichen, rechnet dafür aber 6.954 Hashwerte
// nach." "nur … aber" when it compares fewer characters than `sieger`
// (the winner's comparisons, if there is one), else "… und rechnet dazu …".
std::string hashSatz(std::int64_t vergleiche, std::int64_t hashVergleiche,
                     std::optional<std::int64_t> sieger);

// What the comparison says under its table (UTF-8): the winner against the
// linear search (wenigsteSatz; without the linear search among `zeilen`,
// just "Am wenigsten Vergleiche braucht NAME."), then, when Rabin-Karp is
// among them, hashSatz. Never names Rabin-Karp as the winner.
std::string vergleichsSatz(std::span<const Vergleichszeile> zeilen);

} // namespace anzeige
