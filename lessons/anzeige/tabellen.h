#pragma once
// The tables an algorithm computes from the word before it searches, as the
// step window and the worksheet show them, each with its own column names,
// and which of their entries the current step uses.

#include "search/algorithms.h"
#include "search/count.h"
#include "search/steps.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One table of the algorithm, in two columns (the step window) or two rows
// (the worksheet): `kopf` the keys (the word's characters, j), `werte` what
// belongs under each. UTF-8.
struct BlattTabelle {
    std::string titel;
    std::string kopfName;  // the keys' column header: "Zeichen", "j", "Fenster", …
    std::string werteName; // the values' column header: "Verschiebung", "Präfix[j]", …
    std::vector<std::string> kopf;
    std::vector<std::string> werte;
    // The keys are characters of the word (anzeige::zeichenText), the last
    // one "sonst", the entry of every other character.
    bool zeichen = false;
    friend bool operator==(const BlattTabelle&, const BlattTabelle&) = default;
};

// The tables an algorithm computes from the word before it searches, as a
// teacher writes them: Horspool's and Sunday's shift tables, Boyer-Moore's
// last occurrences and good-suffix shifts, the prefix table of
// Knuth-Morris-Pratt, Rabin-Karp's word hash and first-byte weight. None for
// the linear search or an empty word.
std::vector<BlattTabelle> algorithmusTabellen(search::Algorithm algorithmus, std::string_view wort,
                                              std::uint64_t modul = search::kDefaultModulus);

namespace anzeige {

// Rabin-Karp: the row of the window at `alignment` with its hash, appended
// to the first table (Fenster | Hashwert).
void fensterZeile(BlattTabelle& hashwerte, std::int64_t alignment, std::uint64_t hash);

// The tables of the step window for the engine's state: algorithmusTabellen,
// and for Rabin-Karp the current window's hash beside the word's.
std::vector<BlattTabelle> schrittTabellen(const search::StepEngine& engine);

// What the step window writes for a key: a character in quotation marks,
// "alle anderen" for "sonst", anything else as it is.
std::string schluesselText(const BlattTabelle& tabelle, std::size_t k);

struct TabellenEintrag {
    std::size_t tabelle = 0; // index into schrittTabellen
    std::size_t zeile = 0;   // index into its keys
    friend bool operator==(const TabellenEintrag&, const TabellenEintrag&) = default;
};

// The entries of schrittTabellen(engine) the search uses at this state: the
// character whose entry gives (or gave) the shift (Horspool, Sunday,
// Boyer-Moore's last occurrences), Boyer-Moore's good-suffix entry of the
// mismatch, Knuth-Morris-Pratt's prefix entry of the fall-back, Rabin-Karp's
// hashes while they are compared and the window's hash with the weight
// after a shift rolled it. From the mismatch that fixes the coming shift to
// the step after it.
std::vector<TabellenEintrag> eintraegeInGebrauch(const search::StepEngine& engine);

} // namespace anzeige
