#pragma once
// What "Schritt für Schritt" shows of a step engine's state, computed without
// a window so that it is tested as data: the strip of text with the word
// beneath it, and each algorithm's pseudocode with the line the last step
// carried out.

#include "lessons/anzeige/marken.h"
#include "search/steps.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace anzeige {

// A strip of `columns` text characters around the current alignment, with the
// word beneath it.
struct Strip {
    std::int64_t start = 0; // text offset of the first column
    std::string text;       // the text's bytes from `start`, at most `columns` (fewer at the end)
    // Column of the word's first character; the word may run past the text's
    // end (after the last shift) or, when longer than the strip, past either
    // edge of the strip: only columns 0 .. columns - 1 are drawn.
    std::int64_t wordColumn = 0;
    std::vector<Mark> marks; // one per word character
    // The word index of the pair compared last at this alignment, if any.
    std::optional<std::int64_t> current;
    // The column of verschiebungsZeichen, if any.
    std::optional<std::int64_t> shiftColumn;
    friend bool operator==(const Strip&, const Strip&) = default;
};

// The text index of the character whose table entry picks the shift, once
// an alignment has failed and still right after the shift: Horspool, the
// character under the word's last one (the shift brings its rightmost
// occurrence among the word's first m - 1 characters, if any, under it);
// Sunday, the character just behind the window; Boyer-Moore in full, the
// character that mismatched (the bad-character rule's). None for the others
// and once the search is over.
std::optional<std::int64_t> verschiebungsZeichen(const search::StepEngine& engine);

// The strip for the engine's state. The text stays where it was (`keepStart`,
// the previous strip's start) as long as the word lies inside it with one
// column to spare on each side, so that the word visibly moves along the text;
// otherwise the word's first character goes to a quarter of the strip (a word
// longer than the strip: the pair compared last goes to its middle).
Strip stepStrip(const search::StepEngine& engine, std::int64_t columns,
                std::optional<std::int64_t> keepStart = std::nullopt);

// The kinds of pseudocode line. Each algorithm's pseudocode uses some of
// them, each at most once.
enum class Zeile {
    tabelle,            // the tables made from the word before the search
    start,              // i := Start
    schleife,           // the loop over the alignments (text positions)
    ausrichtungZaehlen, // linear: the counter's 1 for an alignment
    wortAnfang,         // j := the word index compared first
    innereSchleife,     // the loop over the word's characters
    zaehlen,            // the counter's 1 for a comparison
    vergleich,          // the comparison; an unequal pair ends here
    gleich,             // an equal pair: on to the next word index
    hashVergleich,      // Rabin-Karp: the window's hash against the word's
    treffer,
    verschiebung,        // the shift to the next alignment
    rueckfall,           // Knuth-Morris-Pratt: j := P[j - 1]
    naechstesZeichen,    // Knuth-Morris-Pratt with j = 0: i := i + 1
    keinZeichenDahinter, // Sunday: nothing behind the window
    nichtGefunden,
};

struct PseudoZeile {
    Zeile zeile;
    std::string text; // German, UTF-8, indented by four spaces per level
};

// The algorithm as short German pseudocode, one entry per line.
const std::vector<PseudoZeile>& pseudocode(search::Algorithm algorithm);
// The line that the step that led to the current state carried out (the
// start line before the first step).
Zeile pseudocodeZeile(search::Algorithm algorithm, const std::optional<search::Step>& step);
// Its index in pseudocode(algorithm).
int pseudocodeIndex(search::Algorithm algorithm, const std::optional<search::Step>& step);

} // namespace anzeige
