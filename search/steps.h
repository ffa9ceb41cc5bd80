#pragma once
// The family's counted searches (search/algorithms.h) taken apart into single
// steps, for watching them work at any place of a text of up to 2^31
// characters.
//
// An alignment is a start of the word in the text. A step is one of:
// - compare: text[alignment + wordIndex] against word[wordIndex] (0-based).
//   Linear, Sunday, Rabin-Karp and Knuth-Morris-Pratt compare from left to
//   right, Horspool and Boyer-Moore in full from the word's last character
//   backwards; each stops at the first unequal pair. Knuth-Morris-Pratt
//   begins an alignment at word index known(): the characters before it are
//   known to match from the prefix table.
// - hashCompare (Rabin-Karp): the window's hash against the word's; only when
//   they are equal do character comparisons follow.
// - match: every character of the alignment was equal; the search ends with
//   the position alignment + 1.
// - shift: the alignment failed; the next one lies `shift` characters further
//   right. For Knuth-Morris-Pratt a fall-back (j := prefix[j - 1]) moves to a
//   new alignment as well, with prefix[j - 1] characters known there.
// - notFound: no alignment is left (the shift led past the last one, Sunday
//   found no character behind the window, Knuth-Morris-Pratt reached the
//   text's end); the search ends with -1.
//
// The counter after each step is the routine's counter at that moment, so the
// counter after the last step is exactly the routine's (search/suche.h,
// search/family.h): the linear search adds 1 on entering an alignment and 1
// per leading character that matches (an alignment failing after k equal
// characters costs k + 1, a match m + 1); every other algorithm adds 1 per
// comparison, the failing one included. Hash comparisons count apart.
//
// The engine keeps O(1) state and a bounded history of earlier alignments,
// never a record of the whole run, so a single step, a jump to the next
// alignment and a step back cost O(m) at any place of the text. A step back
// into an alignment whose predecessor is no longer in the history (after a
// jump, or beyond the history's bound) finds the path's alignments before it
// again, see StepEngine::back.

#include "search/algorithms.h"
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

enum class StepKind { compare, match, shift, notFound, hashCompare };

struct Step {
    StepKind kind = StepKind::compare;
    // The alignment the step belongs to: for a shift the one it leaves; for
    // notFound the current one (past the last possible one after a shift).
    std::int64_t alignment = 0;
    std::int64_t wordIndex = 0; // compare: 0-based index into the word
    bool equal = false;         // compare, hashCompare: whether the pair (the hashes) was equal
    std::int64_t shift = 0;     // shift: distance to the next alignment
    // The text byte whose table entry gave the shift, and whether it has an
    // entry of its own: Horspool, the byte under the word's last character
    // (own entry: among the word's first m - 1 characters; else "all others",
    // m); Sunday, the byte just behind the window (own entry: in the word;
    // else m + 1); Boyer-Moore in full, the byte that mismatched.
    unsigned char shiftByte = 0;
    bool ownEntry = false;
    // Boyer-Moore in full: the two rules' shifts at the mismatch; `shift` is
    // the larger.
    std::int64_t badCharacter = 0;
    std::int64_t goodSuffix = 0;
    std::int64_t mismatchIndex = 0; // Boyer-Moore in full, Knuth-Morris-Pratt: word index j
    // Knuth-Morris-Pratt: the prefix table entry used (index j - 1, or -1 when
    // j was 0 and the word simply moves on by 1), and the characters known to
    // match at the new alignment.
    std::int64_t prefixIndex = -1;
    std::int64_t known = 0;
    // Rabin-Karp: hashCompare's hashes; on a shift, whether the alignment
    // left was a false hit.
    std::uint64_t windowHash = 0;
    std::uint64_t wordHash = 0;
    bool falseHit = false;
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
// The same for Sunday's table: each distinct byte of the whole word with
// m - its last index; "all others" is m + 1.
std::vector<ShiftEntry> sundayEntries(std::string_view word);
// And the bad-character rule's table of Boyer-Moore in full: each distinct
// byte of the word with its last index (the rule shifts by
// max(1, j - last index), -1 for bytes not in the word).
std::vector<ShiftEntry> lastIndexEntries(std::string_view word);

class StepEngine {
public:
    // `word` and `text` must outlive the engine. A negative start counts as 0.
    // With an empty word or text the routines do nothing: the engine is then
    // finished from the start, without steps, position 0 and counter 0.
    StepEngine(std::string_view word, std::string_view text, std::int64_t start,
               Algorithm algorithm, const SearchOptions& options = {});

    Algorithm algorithm() const { return algorithm_; }
    std::string_view word() const { return word_; }
    std::string_view text() const { return text_; }
    std::int64_t firstAlignment() const { return first_; }
    // The last alignment where the word fits, n - m (negative when the word
    // is longer). Knuth-Morris-Pratt compares beyond it until the text ends.
    std::int64_t lastAlignment() const { return last_; }

    // The current alignment: where the next step compares (past the last
    // possible one once the search has run off the end).
    std::int64_t alignment() const { return a_; }
    // Knuth-Morris-Pratt: word characters known to match on entering the
    // current alignment (its comparisons begin at this word index); else 0.
    std::int64_t known() const { return known_; }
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
    // from the current state; costs what one fast search from there costs.
    void toEnd();
    // Undoes the last step; false at the start. Stepping back over a shift
    // into the previous alignment re-examines it (O(m)). Its start comes from
    // the history (linear and Rabin-Karp need none: the predecessor of a is
    // a - 1). When the history is empty, the path is found again. Horspool,
    // Boyer-Moore in full, Sunday: walks from every position in a window of
    // (largest shift) positions some distance back all run forward; once all
    // that can lie on the path have merged into one, that point lies on the
    // path and the walk from it refills the history (typically O(window)
    // work; the window doubles while the walks have not merged, at worst back
    // to the first alignment). Knuth-Morris-Pratt: its state at a text index
    // x (the word index j when the text index first reaches x) is the
    // longest prefix of the word that ends at x, found by running the loop
    // from x - m + 1; the loop run on from there refills the history.
    bool back();
    // Back to the state at construction.
    void restart();

    // The family's tables (search/tables.h).
    const std::vector<std::int64_t>& prefix() const { return prefix_; }
    const std::vector<std::int64_t>& goodSuffix() const { return good_; }

    // Rabin-Karp: the modulus, the word's hash, the hash of the window at an
    // alignment (0 <= alignment <= n - m; O(m)), 256^(m - 1) mod q (the first
    // byte's weight, which the rolling update takes away).
    std::uint64_t modulus() const { return q_; }
    std::uint64_t wordHash() const { return wordHash_; }
    std::uint64_t windowHash(std::int64_t alignment) const;
    std::uint64_t highPower() const { return highPower_; }
    // Rabin-Karp's further counters so far: hash comparisons and false hits.
    std::int64_t hashComparisons() const;
    std::int64_t falseHits() const;

    // How many alignment starts the history keeps at most.
    static constexpr std::size_t historyLimit = 1 << 16;

private:
    enum class Phase { running, matched, notFound };

    struct Entry {
        std::int64_t alignment = 0;
        std::int64_t known = 0; // Knuth-Morris-Pratt
    };
    // One alignment done from its start.
    struct Examined {
        std::int64_t compared = 0; // comparisons made there
        bool match = false;
        bool textEnd = false;      // Knuth-Morris-Pratt: the text ended, all equal
        bool hashEqual = false;    // Rabin-Karp
        std::int64_t cost = 0;     // what the routine's counter adds for it
        std::int64_t mismatch = 0; // word index of the unequal pair
    };
    struct Shift {
        std::int64_t to = 0;    // the next alignment
        std::int64_t known = 0; // Knuth-Morris-Pratt: known there
        bool exit = false;      // Sunday: nothing behind the window
    };
    bool usesHistory() const;
    bool kmp() const { return algorithm_ == Algorithm::knuthMorrisPratt; }
    bool rabinKarp() const { return algorithm_ == Algorithm::rabinKarp; }
    Examined examine(std::int64_t alignment, std::int64_t known) const;
    Shift shiftAfter(std::int64_t alignment, const Examined& e) const;
    // Whether the current alignment is over: a mismatch, or unequal hashes.
    bool failedHere() const;
    std::int64_t partialCost(std::int64_t compared, bool lastEqual) const;
    Step shiftStep(const Entry& from) const;
    std::optional<Entry> previousAlignment() const;
    std::int64_t walkShift(std::int64_t alignment) const;
    std::int64_t recoverHistory(std::int64_t target);
    void recoverKmpHistory();
    void pushHistory(const Entry& e);
    void enterExamined(std::int64_t alignment, std::int64_t known, std::int64_t total);

    std::string_view word_;
    std::string_view text_;
    Algorithm algorithm_;
    std::int64_t m_ = 0;
    std::int64_t n_ = 0;
    std::int64_t first_ = 0;
    std::int64_t last_ = -1;
    std::array<std::int64_t, 256> table_{};
    std::array<bool, 256> own_{};
    std::array<std::int64_t, 256> lastIndex_{};
    std::vector<std::int64_t> prefix_;
    std::vector<std::int64_t> good_;
    std::uint64_t q_ = kDefaultModulus;
    std::uint64_t wordHash_ = 0;
    std::uint64_t highPower_ = 0;
    bool empty_ = false;

    std::int64_t a_ = 0;
    std::int64_t known_ = 0;
    std::int64_t c_ = 0;
    bool lastEqual_ = false;
    bool hashDone_ = false;
    bool hashEqual_ = false;
    std::int64_t base_ = 0;      // the counter on entering a_
    std::int64_t falseBase_ = 0; // false hits before a_
    Phase phase_ = Phase::running;
    // An alignment known to lie on the path: the first, or where the last
    // jump to the end began.
    std::int64_t anchor_ = 0;
    // The path's alignments just before a_, oldest first; the back is a_'s
    // predecessor.
    std::deque<Entry> history_;
};

// The alignments a routine tries, one row each, as `trevalo-suche --schritte`
// prints them.
struct AlignmentRow {
    std::int64_t alignment = 0; // 0-based offset of the word's first character
    std::int64_t compared = 0;  // comparisons made there
    bool match = false;
    std::int64_t shift = 0;           // to the next alignment (also past the end)
    std::int64_t comparisons = 0;     // the routine's counter after this alignment
    std::int64_t hashComparisons = 0; // Rabin-Karp: its hash counter after it
    friend bool operator==(const AlignmentRow&, const AlignmentRow&) = default;
};

// Calls `row` for each alignment where the routine made a step, in order; a
// match ends the rows, and the last row's counter is the routine's counter.
// No rows for an empty word or text, or a start past the last alignment.
void forEachAlignment(std::string_view word, std::string_view text, std::int64_t start,
                      Algorithm algorithm, const std::function<void(const AlignmentRow&)>& row,
                      const SearchOptions& options = {});

} // namespace search
