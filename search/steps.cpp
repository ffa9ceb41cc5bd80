#include "search/steps.h"

#include "search/family.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace search {

namespace {

// Marks a recovery that must end where the search runs off the last alignment.
constexpr std::int64_t toExit = std::numeric_limits<std::int64_t>::max();

unsigned char byteAt(std::string_view s, std::int64_t k) {
    return static_cast<unsigned char>(s[static_cast<std::size_t>(k)]);
}

// Distinct bytes of word[0 .. count - 1] in order of first occurrence, each
// with value(index of its last occurrence).
template <class Value>
std::vector<ShiftEntry> entries(std::string_view word, std::int64_t count, Value value) {
    std::vector<ShiftEntry> list;
    for (std::int64_t k = 0; k < count; ++k) {
        const unsigned char b = byteAt(word, k);
        auto it = std::find_if(list.begin(), list.end(),
                               [b](const ShiftEntry& e) { return e.byte == b; });
        if (it == list.end()) {
            list.push_back({b, value(k)});
        } else {
            it->shift = value(k); // the rightmost occurrence wins
        }
    }
    return list;
}

} // namespace

std::vector<ShiftEntry> shiftEntries(std::string_view word) {
    const auto m = static_cast<std::int64_t>(word.size());
    return entries(word, m - 1, [m](std::int64_t k) { return m - 1 - k; });
}

std::vector<ShiftEntry> sundayEntries(std::string_view word) {
    const auto m = static_cast<std::int64_t>(word.size());
    return entries(word, m, [m](std::int64_t k) { return m - k; });
}

std::vector<ShiftEntry> lastIndexEntries(std::string_view word) {
    return entries(word, static_cast<std::int64_t>(word.size()), [](std::int64_t k) { return k; });
}

StepEngine::StepEngine(std::string_view word, std::string_view text, std::int64_t start,
                       Algorithm algorithm, const SearchOptions& options)
    : word_(word)
    , text_(text)
    , algorithm_(algorithm)
    , m_(static_cast<std::int64_t>(word.size()))
    , n_(static_cast<std::int64_t>(text.size()))
    , first_(std::max<std::int64_t>(start, 0))
    , last_(n_ - m_)
    , q_(std::clamp<std::uint64_t>(options.modulus, 1, kMaxModulus))
    , empty_(word.empty() || text.empty()) {
    table_.fill(m_);
    for (std::int64_t k = 0; k + 1 < m_; ++k) {
        table_[byteAt(word_, k)] = m_ - 1 - k;
        own_[byteAt(word_, k)] = true;
    }
    lastIndex_ = lastOccurrence(word_);
    prefix_ = prefixTable(word_);
    good_ = goodSuffixTable(word_);
    wordHash_ = rabinKarpHash(word_, q_);
    highPower_ = rabinKarpHighPower(m_, q_);
    restart();
}

void StepEngine::restart() {
    a_ = first_;
    known_ = 0;
    c_ = 0;
    lastEqual_ = false;
    hashDone_ = false;
    hashEqual_ = false;
    base_ = 0;
    falseBase_ = 0;
    phase_ = empty_ ? Phase::notFound : Phase::running;
    anchor_ = first_;
    history_.clear();
}

bool StepEngine::usesHistory() const {
    return algorithm_ != Algorithm::linear && algorithm_ != Algorithm::rabinKarp;
}

std::int64_t StepEngine::wordIndexOf(std::int64_t nthComparison) const {
    switch (algorithm_) {
    case Algorithm::horspool:
    case Algorithm::boyerMooreFull:
        return m_ - 1 - nthComparison;
    case Algorithm::knuthMorrisPratt:
        return known_ + nthComparison;
    case Algorithm::linear:
    case Algorithm::sunday:
    case Algorithm::rabinKarp:
        break;
    }
    return nthComparison;
}

std::int64_t StepEngine::partialCost(std::int64_t compared, bool lastEqual) const {
    if (algorithm_ != Algorithm::linear || compared == 0) {
        return compared;
    }
    // Linear: 1 for the alignment, 1 per equal character.
    return 1 + (lastEqual ? compared : compared - 1);
}

std::int64_t StepEngine::comparisons() const {
    return base_ + partialCost(c_, lastEqual_);
}

std::int64_t StepEngine::hashComparisons() const {
    if (!rabinKarp() || empty_) {
        return 0;
    }
    return std::max<std::int64_t>(0, std::min(a_, last_ + 1) - first_) + (hashDone_ ? 1 : 0);
}

std::int64_t StepEngine::falseHits() const {
    return falseBase_;
}

std::uint64_t StepEngine::windowHash(std::int64_t alignment) const {
    if (alignment < 0 || alignment > last_) {
        return 0;
    }
    return rabinKarpHash(
        text_.substr(static_cast<std::size_t>(alignment), static_cast<std::size_t>(m_)), q_);
}

bool StepEngine::atStart() const {
    return empty_ || (phase_ == Phase::running && a_ == first_ && c_ == 0 && !hashDone_);
}

std::int64_t StepEngine::position() const {
    if (empty_) {
        return 0;
    }
    switch (phase_) {
    case Phase::matched:
        return a_ + 1;
    case Phase::notFound:
        return -1;
    case Phase::running:
        break;
    }
    return 0;
}

StepEngine::Examined StepEngine::examine(std::int64_t alignment, std::int64_t known) const {
    Examined e;
    const char* t = text_.data() + alignment;
    std::int64_t k = 0; // equal pairs
    switch (algorithm_) {
    case Algorithm::horspool:
    case Algorithm::boyerMooreFull:
        while (k < m_ && t[m_ - 1 - k] == word_[static_cast<std::size_t>(m_ - 1 - k)]) {
            ++k;
        }
        e.mismatch = m_ - 1 - k;
        break;
    case Algorithm::knuthMorrisPratt: {
        std::int64_t j = known;
        while (j < m_ && alignment + j < n_ && t[j] == word_[static_cast<std::size_t>(j)]) {
            ++j;
        }
        k = j - known;
        e.mismatch = j;
        e.textEnd = j < m_ && alignment + j >= n_;
        e.match = j == m_;
        e.compared = e.match || e.textEnd ? k : k + 1;
        e.cost = e.compared;
        return e;
    }
    case Algorithm::rabinKarp:
        e.hashEqual = windowHash(alignment) == wordHash_;
        if (!e.hashEqual) {
            return e; // nothing compared
        }
        [[fallthrough]];
    case Algorithm::linear:
    case Algorithm::sunday:
        while (k < m_ && t[k] == word_[static_cast<std::size_t>(k)]) {
            ++k;
        }
        e.mismatch = k;
        break;
    }
    e.match = k == m_;
    e.compared = e.match ? m_ : k + 1;
    e.cost = algorithm_ == Algorithm::linear ? k + 1 : e.compared;
    return e;
}

StepEngine::Shift StepEngine::shiftAfter(std::int64_t alignment, const Examined& e) const {
    Shift s;
    switch (algorithm_) {
    case Algorithm::linear:
    case Algorithm::rabinKarp:
        s.to = alignment + 1;
        break;
    case Algorithm::horspool:
        s.to = alignment + table_[byteAt(text_, alignment + m_ - 1)];
        break;
    case Algorithm::boyerMooreFull: {
        const std::int64_t j = e.mismatch;
        const std::int64_t bad =
            std::max<std::int64_t>(1, j - lastIndex_[byteAt(text_, alignment + j)]);
        s.to = alignment + std::max(bad, good_[static_cast<std::size_t>(j)]);
        break;
    }
    case Algorithm::sunday:
        if (alignment + m_ >= n_) {
            s.exit = true;
            s.to = alignment + 1;
        } else {
            s.to = alignment + m_ - lastIndex_[byteAt(text_, alignment + m_)];
        }
        break;
    case Algorithm::knuthMorrisPratt: {
        const std::int64_t j = e.mismatch; // >= known
        s.known = j > 0 ? prefix_[static_cast<std::size_t>(j - 1)] : 0;
        s.to = j > 0 ? alignment + j - s.known : alignment + 1;
        break;
    }
    }
    return s;
}

bool StepEngine::failedHere() const {
    return (c_ > 0 && !lastEqual_) || (rabinKarp() && hashDone_ && !hashEqual_);
}

std::optional<StepEngine::Entry> StepEngine::previousAlignment() const {
    if (a_ == first_) {
        return std::nullopt;
    }
    if (!usesHistory()) {
        return Entry{a_ - 1, 0};
    }
    assert(!history_.empty());
    return history_.back();
}

Step StepEngine::shiftStep(const Entry& from) const {
    Step s;
    s.kind = StepKind::shift;
    s.alignment = from.alignment;
    s.shift = a_ - from.alignment;
    s.comparisons = base_;
    const Examined e = examine(from.alignment, from.known);
    switch (algorithm_) {
    case Algorithm::horspool:
        s.shiftByte = byteAt(text_, from.alignment + m_ - 1);
        s.ownEntry = own_[s.shiftByte];
        break;
    case Algorithm::boyerMooreFull:
        s.mismatchIndex = e.mismatch;
        s.shiftByte = byteAt(text_, from.alignment + e.mismatch);
        s.ownEntry = lastIndex_[s.shiftByte] >= 0;
        s.badCharacter = std::max<std::int64_t>(1, e.mismatch - lastIndex_[s.shiftByte]);
        s.goodSuffix = good_[static_cast<std::size_t>(e.mismatch)];
        break;
    case Algorithm::sunday:
        s.shiftByte = byteAt(text_, from.alignment + m_);
        s.ownEntry = lastIndex_[s.shiftByte] >= 0;
        break;
    case Algorithm::knuthMorrisPratt:
        s.mismatchIndex = e.mismatch;
        s.prefixIndex = e.mismatch > 0 ? e.mismatch - 1 : -1;
        s.known = known_;
        break;
    case Algorithm::rabinKarp:
        s.falseHit = e.hashEqual;
        break;
    case Algorithm::linear:
        break;
    }
    return s;
}

std::optional<Step> StepEngine::lastStep() const {
    if (empty_) {
        return std::nullopt;
    }
    Step s;
    s.alignment = a_;
    s.comparisons = comparisons();
    if (phase_ == Phase::matched) {
        s.kind = StepKind::match;
        return s;
    }
    if (phase_ == Phase::notFound) {
        s.kind = StepKind::notFound;
        return s;
    }
    if (c_ > 0) {
        s.kind = StepKind::compare;
        s.wordIndex = wordIndexOf(c_ - 1);
        s.equal = lastEqual_;
        return s;
    }
    if (hashDone_) {
        s.kind = StepKind::hashCompare;
        s.equal = hashEqual_;
        s.windowHash = windowHash(a_);
        s.wordHash = wordHash_;
        return s;
    }
    const auto prev = previousAlignment();
    if (!prev) {
        return std::nullopt;
    }
    return shiftStep(*prev);
}

void StepEngine::pushHistory(const Entry& e) {
    if (!usesHistory()) {
        return;
    }
    history_.push_back(e);
    if (history_.size() > historyLimit) {
        history_.pop_front();
    }
}

std::optional<Step> StepEngine::next() {
    if (finished()) {
        return std::nullopt;
    }
    if (kmp()) {
        if (failedHere()) {
            const Examined e = examine(a_, known_);
            const Shift s = shiftAfter(a_, e);
            const std::int64_t counter = comparisons();
            pushHistory({a_, known_});
            a_ = s.to;
            known_ = s.known;
            c_ = 0;
            base_ = counter;
        } else if (known_ + c_ == m_) {
            phase_ = Phase::matched;
        } else if (a_ + known_ + c_ >= n_) {
            phase_ = Phase::notFound;
        } else {
            const std::int64_t j = known_ + c_;
            lastEqual_ =
                text_[static_cast<std::size_t>(a_ + j)] == word_[static_cast<std::size_t>(j)];
            ++c_;
        }
        return lastStep();
    }
    if (a_ > last_) {
        phase_ = Phase::notFound;
    } else if (rabinKarp() && !hashDone_) {
        hashDone_ = true;
        hashEqual_ = windowHash(a_) == wordHash_;
    } else if (failedHere()) {
        const Examined e = examine(a_, 0);
        const Shift s = shiftAfter(a_, e);
        if (s.exit) {
            phase_ = Phase::notFound;
        } else {
            const std::int64_t counter = comparisons();
            falseBase_ += rabinKarp() && hashEqual_ ? 1 : 0;
            pushHistory({a_, 0});
            a_ = s.to;
            c_ = 0;
            hashDone_ = false;
            hashEqual_ = false;
            base_ = counter;
        }
    } else if (c_ == m_) {
        phase_ = Phase::matched;
    } else {
        const std::int64_t j = wordIndexOf(c_);
        lastEqual_ = text_[static_cast<std::size_t>(a_ + j)] == word_[static_cast<std::size_t>(j)];
        ++c_;
    }
    return lastStep();
}

void StepEngine::nextAlignment() {
    if (finished()) {
        return;
    }
    const bool open = kmp() ? a_ + known_ < n_ : a_ <= last_;
    if (open && !failedHere() && known_ + c_ < m_) {
        // The comparisons made so far were all equal; the rest follow from the
        // text alone.
        const Examined e = examine(a_, known_);
        c_ = e.compared;
        lastEqual_ = e.match || e.textEnd;
        if (rabinKarp()) {
            hashDone_ = true;
            hashEqual_ = e.hashEqual;
        }
    }
    next();
}

// Sets the state at the end of `alignment`'s comparisons (a match, Sunday's
// last alignment, the text's end under Knuth-Morris-Pratt), with the counter
// `total` after them.
void StepEngine::enterExamined(std::int64_t alignment, std::int64_t known, std::int64_t total) {
    const Examined e = examine(alignment, known);
    a_ = alignment;
    known_ = known;
    c_ = e.compared;
    lastEqual_ = c_ > 0 && (e.match || e.textEnd);
    base_ = total - e.cost;
}

void StepEngine::toEnd() {
    if (finished()) {
        return;
    }
    if (kmp()) {
        // The fast loop goes on from the state of the next comparison.
        std::int64_t i = a_ + known_ + c_;
        std::int64_t j = known_ + c_;
        if (failedHere()) {
            const Shift s = shiftAfter(a_, examine(a_, known_));
            i = s.to + s.known;
            j = s.known;
        }
        const KmpEnd end = j == m_ ? KmpEnd{{a_ + 1, comparisons()}, a_, known_}
                                   : kmpFastFrom(word_, prefix_, text_, i, j, comparisons());
        // Alignments only grow: the same one means none was entered since.
        const std::int64_t lastKnown = end.lastAlignment == a_ ? known_ : end.lastKnown;
        if (end.lastAlignment != a_) {
            anchor_ = a_;
            history_.clear();
        }
        enterExamined(end.lastAlignment, lastKnown, end.count.comparisons);
        phase_ = end.count.position > 0 ? Phase::matched : Phase::notFound;
        return;
    }
    if (a_ > last_) {
        next();
        return;
    }
    // The fast search from a_ costs exactly what the routine's counters add
    // from entering a_ on (the path from a_ is the routine's path), so it
    // composes with the counters on entering a_, whatever was compared here.
    const Count r = countedSearch(algorithm_, word_, text_, a_, SearchOptions{q_});
    const std::int64_t total = base_ + r.comparisons;
    falseBase_ += r.falseHits;
    if (r.position > 0) {
        const std::int64_t p = r.position - 1;
        if (p != a_) {
            anchor_ = a_;
            history_.clear();
            a_ = p;
        }
        c_ = m_;
        lastEqual_ = true;
        hashDone_ = rabinKarp();
        hashEqual_ = rabinKarp();
        base_ = total - (algorithm_ == Algorithm::linear ? m_ + 1 : m_);
        phase_ = Phase::matched;
        return;
    }
    phase_ = Phase::notFound;
    hashDone_ = false;
    hashEqual_ = false;
    if (!usesHistory()) {
        a_ = last_ + 1;
    } else {
        anchor_ = a_;
        a_ = recoverHistory(toExit);
        if (algorithm_ == Algorithm::sunday && !history_.empty() &&
            history_.back().alignment == last_) {
            // It ended at the last alignment, with nothing behind the window.
            history_.pop_back();
            enterExamined(last_, 0, total);
            return;
        }
    }
    c_ = 0;
    lastEqual_ = false;
    base_ = total;
}

bool StepEngine::back() {
    if (empty_) {
        return false;
    }
    if (phase_ != Phase::running) {
        phase_ = Phase::running;
    } else if (c_ > 0) {
        --c_;
        lastEqual_ = true; // every comparison before the last one was equal
    } else if (hashDone_) {
        hashDone_ = false;
    } else {
        const auto prev = previousAlignment();
        if (!prev) {
            return false;
        }
        if (usesHistory()) {
            history_.pop_back();
        }
        const Examined e = examine(prev->alignment, prev->known);
        assert(!e.match);
        a_ = prev->alignment;
        known_ = prev->known;
        base_ -= e.cost;
        c_ = e.compared;
        lastEqual_ = e.textEnd;
        hashDone_ = rabinKarp();
        hashEqual_ = e.hashEqual;
        falseBase_ -= rabinKarp() && e.hashEqual ? 1 : 0;
    }
    if (c_ == 0 && !hashDone_ && a_ != first_ && usesHistory() && history_.empty()) {
        if (kmp()) {
            recoverKmpHistory();
        } else {
            recoverHistory(a_);
        }
    }
    return true;
}

// The shift at an alignment of a walk (Horspool, Boyer-Moore in full,
// Sunday), as a function of the alignment alone; Sunday's exit counts as 1.
std::int64_t StepEngine::walkShift(std::int64_t alignment) const {
    if (algorithm_ == Algorithm::horspool) {
        return table_[byteAt(text_, alignment + m_ - 1)];
    }
    return shiftAfter(alignment, examine(alignment, 0)).to - alignment;
}

// Walks only. The routine's path is the walk p -> p + shift(p) from the first
// alignment; every step is at most `most` (m, Sunday m + 1). `target` is an
// alignment on the path (or toExit: the first alignment past the last one).
// Finds a point q on the path before the target and refills the history with
// the walk from q up to the target; returns where that walk ends (the target,
// or the exit).
//
// Why a window of `most` starts finds the path: if the path has a point
// before x, its first point at or after x lies in [x, x + most - 1], so the
// walk from one of those starts is the path from there on. Walks that jump
// over the target are not the path; a walk landing where another stands
// continues as that one. When a single walk remains before the target, it is
// the path's.
std::int64_t StepEngine::recoverHistory(std::int64_t target) {
    const std::int64_t most = algorithm_ == Algorithm::sunday ? m_ + 1 : m_;
    const std::int64_t end = target == toExit ? last_ + 1 : target;
    // The latest alignment known to lie on the path before `end`.
    const std::int64_t known = anchor_ < end ? anchor_ : first_;
    std::int64_t q = known;
    std::vector<char> at(static_cast<std::size_t>(most + 1));
    for (std::int64_t width = std::max<std::int64_t>(4096, 16 * m_);; width *= 2) {
        if (end - known <= width) {
            break;
        }
        const std::int64_t x = end - width;
        std::fill(at.begin(), at.end(), 0);
        std::int64_t count = 0;
        // Every walk stands in [lowest, lowest + most]: slot p % (most + 1) is unique.
        auto slot = [&](std::int64_t p) -> char& {
            return at[static_cast<std::size_t>(p % (most + 1))];
        };
        for (std::int64_t y = x; y < x + most && y < end; ++y) {
            slot(y) = 1;
            ++count;
        }
        std::int64_t p = x;
        std::int64_t found = -1;
        while (count > 0) {
            while (slot(p) == 0) {
                ++p;
            }
            if (p >= end) {
                break; // every remaining walk has arrived without merging
            }
            if (count == 1) {
                found = p;
                break;
            }
            slot(p) = 0;
            --count;
            const std::int64_t np = p + walkShift(p);
            if ((target != toExit && np > end) || slot(np) != 0) {
                continue; // jumped over the target, or merged with another walk
            }
            slot(np) = 1;
            ++count;
        }
        if (found >= 0) {
            q = found;
            break;
        }
    }
    history_.clear();
    std::int64_t p = q;
    while (p < end) {
        pushHistory({p, 0});
        p += walkShift(p);
    }
    assert(target == toExit || p == target);
    return p;
}

// Knuth-Morris-Pratt: refills the history with the alignments entered before
// the current one, from some text index x on. When the text index first
// reaches x, the loop's word index is the length of the longest prefix of the
// word that ends just before x (shorter than m, as no match lies before the
// current alignment), so the loop run from x - m + 1 with j = 0 reaches x in
// the same state; from there the true loop's alignments follow.
void StepEngine::recoverKmpHistory() {
    const std::int64_t target = a_ + known_; // where the current alignment was entered
    const std::int64_t x = std::max(first_, target - 4096 - 2 * m_);
    std::int64_t j = 0;
    for (std::int64_t i = std::max(first_, x - m_ + 1); i < x;) {
        if (byteAt(text_, i) == byteAt(word_, j)) {
            ++i;
            if (++j == m_) {
                j = prefix_[static_cast<std::size_t>(m_ - 1)]; // cannot happen before a_
            }
        } else if (j > 0) {
            j = prefix_[static_cast<std::size_t>(j - 1)];
        } else {
            ++i;
        }
    }
    history_.clear();
    std::int64_t i = x;
    if (j == 0) {
        pushHistory({x, 0}); // entered just as the text index reached x
    }
    while (!(i - j == a_ && j == known_)) {
        if (byteAt(text_, i) == byteAt(word_, j)) {
            ++i;
            ++j;
            continue;
        }
        if (j > 0) {
            j = prefix_[static_cast<std::size_t>(j - 1)];
        } else {
            ++i;
        }
        if (!(i - j == a_ && j == known_)) {
            pushHistory({i - j, j});
        }
    }
    // The loop stops on entering the current alignment, whose start is the
    // last pushed only if it was entered at x itself.
    if (!history_.empty() && history_.back().alignment == a_) {
        history_.pop_back();
    }
}

void forEachAlignment(std::string_view word, std::string_view text, std::int64_t start,
                      Algorithm algorithm, const std::function<void(const AlignmentRow&)>& row,
                      const SearchOptions& options) {
    StepEngine e(word, text, start, algorithm, options);
    AlignmentRow r;
    r.alignment = e.alignment();
    bool stepped = false; // a step was made at r's alignment
    while (const auto s = e.next()) {
        switch (s->kind) {
        case StepKind::compare:
            ++r.compared;
            stepped = true;
            break;
        case StepKind::hashCompare:
            stepped = true;
            break;
        case StepKind::match:
            r.match = true;
            r.comparisons = s->comparisons;
            r.hashComparisons = e.hashComparisons();
            row(r);
            return;
        case StepKind::shift:
            r.shift = s->shift;
            r.comparisons = s->comparisons;
            r.hashComparisons = e.hashComparisons();
            row(r);
            r = AlignmentRow{};
            r.alignment = e.alignment();
            stepped = false;
            break;
        case StepKind::notFound:
            if (stepped) {
                // Sunday with nothing behind the window, or the text ended
                // under Knuth-Morris-Pratt's alignment: it is the last row.
                r.comparisons = s->comparisons;
                r.hashComparisons = e.hashComparisons();
                row(r);
            }
            return;
        }
    }
}

} // namespace search
