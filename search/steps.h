#pragma once
// The two counted searches of count.h taken apart into single steps, for
// watching them work at any place of a text of up to 2^31 characters.
//
// A step is one of:
// - compare: text[alignment + wordIndex] against word[wordIndex] (0-based).
//   The linear search compares an alignment from the word's first character
//   on, Horspool from its last character backwards; either stops at the first
//   unequal pair.
// - match: every character of the alignment was equal; the search ends with
//   the position alignment + 1.
// - shift: the alignment failed; the next one lies `shift` characters further
//   right (linear: always 1; Horspool: the shift table's entry of the text
//   byte under the word's last character).
// - notFound: the shift led past the last alignment n - m (or the start
//   offset lay past it); the search ends with -1.
//
// The counter after each step is the routine's counter at that moment, so the
// counter after the last step is exactly the routine's (search/suche.h):
// - linear: the routine adds 1 on entering an alignment and 1 per leading
//   character that matches. So the alignment's first comparison adds 1, plus 1
//   if equal; every later comparison adds 1 if equal, 0 if not. An alignment
//   that fails after k equal characters costs k + 1; a match costs m + 1
//   although only m comparisons are made.
// - Horspool: every comparison adds 1, the failing one included.
// match, shift and notFound add nothing.
//
// The engine keeps O(1) state (the current alignment, the counter on entering
// it, the comparisons made in it) and a bounded history of earlier alignment
// starts, never a record of the whole run, so a single step, a jump to the next
// alignment and a step back cost O(m) at any place of the text. A step back
// into an alignment whose start is no longer in the history (after a jump, or
// beyond the history's bound) finds the path's alignments before it again, see
// StepEngine::back.

#include "search/count.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace search {

enum class Algorithm { linear, horspool };

enum class StepKind { compare, match, shift, notFound };

struct Step {
    StepKind kind = StepKind::compare;
    // The alignment the step belongs to: for a shift the one it leaves; for
    // notFound the first alignment past the last possible one.
    std::int64_t alignment = 0;
    std::int64_t wordIndex = 0; // compare: 0-based index into the word
    bool equal = false;         // compare: whether the pair was equal
    std::int64_t shift = 0;     // shift: distance to the next alignment
    // Horspool's shift: the text byte under the word's last character, and
    // whether it has an entry of its own in the table (occurs among the
    // word's first m - 1 characters) or falls under "all others" (shift m).
    unsigned char shiftByte = 0;
    bool ownEntry = false;
    std::int64_t comparisons = 0; // the counter after this step
    friend bool operator==(const Step&, const Step&) = default;

    std::int64_t textIndex() const { return alignment + wordIndex; }
};

// One row of Horspool's shift table as a teacher writes it: each distinct
// byte among the word's first m - 1 characters (in order of first
// occurrence) with its shift; "all others" is m.
struct ShiftEntry {
    unsigned char byte = 0;
    std::int64_t shift = 0;
    friend bool operator==(const ShiftEntry&, const ShiftEntry&) = default;
};
std::vector<ShiftEntry> shiftEntries(std::string_view word);

class StepEngine {
public:
    // `word` and `text` must outlive the engine. A negative start counts as 0.
    // With an empty word or text the routines do nothing: the engine is then
    // finished from the start, without steps, position 0 and counter 0.
    StepEngine(std::string_view word, std::string_view text, std::int64_t start,
               Algorithm algorithm);

    Algorithm algorithm() const { return algorithm_; }
    std::string_view word() const { return word_; }
    std::string_view text() const { return text_; }
    std::int64_t firstAlignment() const { return first_; }
    // The last possible alignment, n - m (negative when the word is longer).
    std::int64_t lastAlignment() const { return last_; }

    // The current alignment: where the next step compares (past the last
    // possible one once the search has run off the end).
    std::int64_t alignment() const { return a_; }
    // Comparisons made at the current alignment so far (0 .. m).
    std::int64_t comparedHere() const { return c_; }
    // Whether the last comparison made at the current alignment was equal
    // (all earlier ones were; meaningless while comparedHere() is 0).
    bool lastEqual() const { return lastEqual_; }
    // The word indexes compared here so far, in the order compared: the
    // linear search goes 0, 1, ..., Horspool m - 1, m - 2, ...
    std::int64_t wordIndexOf(std::int64_t nthComparison) const;
    std::int64_t comparisons() const;
    bool atStart() const;
    bool finished() const { return phase_ != Phase::running; }
    // 0 while running, else the routine's result: 1-based position or -1.
    std::int64_t position() const;
    // The step that led to the current state; none at the start.
    std::optional<Step> lastStep() const;

    // Takes one step and returns it; none once finished.
    std::optional<Step> next();
    // Finishes the current alignment and takes its shift (or match, or the
    // final notFound step when no alignment is left).
    void nextAlignment();
    // Runs to the end (match or notFound) with the fast counted searches
    // from the current alignment; costs what one fast search from there
    // costs.
    void toEnd();
    // Undoes the last step; false at the start. Stepping back over a shift
    // into the previous alignment re-examines it (O(m)). For Horspool its
    // start comes from the history; when that is empty, the path is found
    // again: walks from every position in a window of m positions some
    // distance back all run forward; once all that can lie on the path have
    // merged into one, that point lies on the true path and the walk from it
    // refills the history (typically O(window) work; the window doubles
    // while the walks have not merged, at worst back to the first alignment).
    bool back();
    // Back to the state at construction.
    void restart();

    // Horspool's table, indexed by unsigned byte.
    std::int64_t shiftOf(unsigned char byte) const { return table_[byte]; }
    bool ownEntry(unsigned char byte) const;

    // How many alignment starts the history keeps at most.
    static constexpr std::size_t historyLimit = 1 << 16;

private:
    enum class Phase { running, matched, notFound };

    struct Examined {
        std::int64_t equalCount = 0; // leading (linear) / trailing (Horspool) matches
        bool match = false;
        std::int64_t cost = 0; // what the routine's counter adds for this alignment
        std::int64_t shift = 0;
    };
    Examined examine(std::int64_t alignment) const;
    std::int64_t partialCost(std::int64_t compared, bool lastEqual) const;
    std::int64_t shiftAt(std::int64_t alignment) const;
    std::optional<std::int64_t> previousAlignment() const;
    std::int64_t recoverHistory(std::int64_t target);
    void pushHistory(std::int64_t alignment);

    std::string_view word_;
    std::string_view text_;
    Algorithm algorithm_;
    std::int64_t m_ = 0;
    std::int64_t n_ = 0;
    std::int64_t first_ = 0;
    std::int64_t last_ = -1;
    std::array<std::int64_t, 256> table_{};
    std::array<bool, 256> own_{};
    bool empty_ = false;

    std::int64_t a_ = 0;
    std::int64_t c_ = 0;
    bool lastEqual_ = false;
    std::int64_t base_ = 0;
    Phase phase_ = Phase::running;
    // An alignment known to lie on the path: the first, or where the last
    // jump to the end began.
    std::int64_t anchor_ = 0;
    // Horspool: the path's alignments just before a_, oldest first; the back
    // is a_'s predecessor. (The linear predecessor is always a_ - 1.)
    std::deque<std::int64_t> history_;
};

// ------------------------------------------------ what the step window shows

// How a character of the word stands at the current alignment.
enum class Mark { notCompared, equal, unequal };

// A strip of `columns` text characters around the current alignment, with the
// word beneath it; computed without a window so that it is tested as data.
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
    // Horspool: the column of the text character whose table entry gives the
    // shift: under the word's last character once an alignment has failed,
    // and still the same character right after the shift (which brings its
    // rightmost occurrence among the word's first m - 1 characters, if any,
    // under it). None for the linear search.
    std::optional<std::int64_t> shiftColumn;
    friend bool operator==(const Strip&, const Strip&) = default;
};

// The strip for the engine's state. The text stays where it was (`keepStart`,
// the previous strip's start) as long as the word lies inside it with one
// column to spare on each side, so that the word visibly moves along the text;
// otherwise the word's first character goes to a quarter of the strip (a word
// longer than the strip: the pair compared last goes to its middle).
Strip stepStrip(const StepEngine& engine, std::int64_t columns,
                std::optional<std::int64_t> keepStart = std::nullopt);

// The algorithms as short German pseudocode (UTF-8), one line per entry, and
// the line that the step that led to the current state carried out.
const std::vector<std::string>& pseudocode(Algorithm algorithm);
int pseudocodeLine(Algorithm algorithm, const std::optional<Step>& step);

// The alignments a routine tries, one row each, as `trevalo-suche --schritte`
// prints them.
struct AlignmentRow {
    std::int64_t alignment = 0; // 0-based offset of the word's first character
    std::int64_t compared = 0;  // comparisons made there
    bool match = false;
    std::int64_t shift = 0;       // to the next alignment (also past the end)
    std::int64_t comparisons = 0; // the routine's counter after this alignment
    friend bool operator==(const AlignmentRow&, const AlignmentRow&) = default;
};

// Calls `row` for each alignment the routine tries, in order; a match ends
// the rows, and the last row's counter is the routine's counter. No rows for
// an empty word or text, or a start past the last alignment.
void forEachAlignment(std::string_view word, std::string_view text, std::int64_t start,
                      Algorithm algorithm, const std::function<void(const AlignmentRow&)>& row);

} // namespace search
