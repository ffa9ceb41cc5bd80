#include "search/steps.h"

#include "search/count.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace search {

namespace {

// Marks a recovery that must end where the search runs off the last alignment.
constexpr std::int64_t toExit = std::numeric_limits<std::int64_t>::max();

} // namespace

std::vector<ShiftEntry> shiftEntries(std::string_view word) {
    const auto m = static_cast<std::int64_t>(word.size());
    std::vector<ShiftEntry> list;
    for (std::int64_t k = 0; k + 1 < m; ++k) {
        const auto b = static_cast<unsigned char>(word[static_cast<std::size_t>(k)]);
        auto it = std::find_if(list.begin(), list.end(),
                               [b](const ShiftEntry& e) { return e.byte == b; });
        if (it == list.end()) {
            list.push_back({b, m - 1 - k});
        } else {
            it->shift = m - 1 - k; // the rightmost occurrence wins
        }
    }
    return list;
}

StepEngine::StepEngine(std::string_view word, std::string_view text, std::int64_t start,
                       Algorithm algorithm)
    : word_(word)
    , text_(text)
    , algorithm_(algorithm)
    , m_(static_cast<std::int64_t>(word.size()))
    , n_(static_cast<std::int64_t>(text.size()))
    , first_(std::max<std::int64_t>(start, 0))
    , last_(n_ - m_)
    , empty_(word.empty() || text.empty()) {
    table_.fill(m_);
    for (std::int64_t k = 0; k + 1 < m_; ++k) {
        const auto b = static_cast<unsigned char>(word_[static_cast<std::size_t>(k)]);
        table_[b] = m_ - 1 - k;
        own_[b] = true;
    }
    restart();
}

void StepEngine::restart() {
    a_ = first_;
    c_ = 0;
    lastEqual_ = false;
    base_ = 0;
    phase_ = empty_ ? Phase::notFound : Phase::running;
    anchor_ = first_;
    history_.clear();
}

bool StepEngine::ownEntry(unsigned char byte) const {
    return own_[byte];
}

std::int64_t StepEngine::wordIndexOf(std::int64_t nthComparison) const {
    return algorithm_ == Algorithm::linear ? nthComparison : m_ - 1 - nthComparison;
}

std::int64_t StepEngine::partialCost(std::int64_t compared, bool lastEqual) const {
    if (algorithm_ == Algorithm::horspool || compared == 0) {
        return compared;
    }
    // Linear: 1 for the alignment, 1 per equal character.
    return 1 + (lastEqual ? compared : compared - 1);
}

std::int64_t StepEngine::comparisons() const {
    return base_ + partialCost(c_, lastEqual_);
}

bool StepEngine::atStart() const {
    return empty_ || (phase_ == Phase::running && a_ == first_ && c_ == 0);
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

std::int64_t StepEngine::shiftAt(std::int64_t alignment) const {
    if (algorithm_ == Algorithm::linear) {
        return 1;
    }
    return table_[static_cast<unsigned char>(text_[static_cast<std::size_t>(alignment + m_ - 1)])];
}

StepEngine::Examined StepEngine::examine(std::int64_t alignment) const {
    Examined e;
    const char* t = text_.data() + alignment;
    std::int64_t k = 0;
    if (algorithm_ == Algorithm::linear) {
        while (k < m_ && t[k] == word_[static_cast<std::size_t>(k)]) {
            ++k;
        }
    } else {
        while (k < m_ && t[m_ - 1 - k] == word_[static_cast<std::size_t>(m_ - 1 - k)]) {
            ++k;
        }
    }
    e.equalCount = k;
    e.match = k == m_;
    e.cost = e.match ? (algorithm_ == Algorithm::linear ? m_ + 1 : m_) : k + 1;
    e.shift = shiftAt(alignment);
    return e;
}

std::optional<std::int64_t> StepEngine::previousAlignment() const {
    if (a_ == first_) {
        return std::nullopt;
    }
    if (algorithm_ == Algorithm::linear) {
        return a_ - 1;
    }
    assert(!history_.empty());
    return history_.back();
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
    const auto prev = previousAlignment();
    if (!prev) {
        return std::nullopt;
    }
    s.kind = StepKind::shift;
    s.alignment = *prev;
    s.shift = a_ - *prev;
    s.shiftByte = static_cast<unsigned char>(text_[static_cast<std::size_t>(*prev + m_ - 1)]);
    s.ownEntry = own_[s.shiftByte];
    return s;
}

void StepEngine::pushHistory(std::int64_t alignment) {
    if (algorithm_ != Algorithm::horspool) {
        return;
    }
    history_.push_back(alignment);
    if (history_.size() > historyLimit) {
        history_.pop_front();
    }
}

std::optional<Step> StepEngine::next() {
    if (finished()) {
        return std::nullopt;
    }
    if (a_ > last_) {
        phase_ = Phase::notFound;
    } else if (c_ > 0 && !lastEqual_) {
        const std::int64_t counter = comparisons();
        pushHistory(a_);
        a_ += shiftAt(a_);
        c_ = 0;
        base_ = counter;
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
    if (a_ <= last_ && !(c_ > 0 && !lastEqual_) && c_ < m_) {
        // The comparisons made so far were all equal; the rest follow from the
        // text alone.
        const Examined e = examine(a_);
        c_ = e.match ? m_ : e.equalCount + 1;
        lastEqual_ = e.match;
    }
    next();
}

void StepEngine::toEnd() {
    if (finished()) {
        return;
    }
    if (a_ > last_) {
        next();
        return;
    }
    // The fast search from a_ costs exactly what the routine's counter adds
    // from entering a_ on (the path from a_ is the routine's path), so it
    // composes with the counter on entering a_, whatever was compared here.
    const Count r = algorithm_ == Algorithm::linear ? linearFast(word_, text_, a_)
                                                    : horspoolFast(word_, text_, a_);
    const std::int64_t total = base_ + r.comparisons;
    if (r.position > 0) {
        const std::int64_t p = r.position - 1;
        if (p != a_) {
            anchor_ = a_;
            history_.clear();
            a_ = p;
        }
        c_ = m_;
        lastEqual_ = true;
        base_ = total - (algorithm_ == Algorithm::linear ? m_ + 1 : m_);
        phase_ = Phase::matched;
        return;
    }
    if (algorithm_ == Algorithm::linear) {
        a_ = last_ + 1;
    } else {
        anchor_ = a_;
        a_ = recoverHistory(toExit);
    }
    c_ = 0;
    lastEqual_ = false;
    base_ = total;
    phase_ = Phase::notFound;
}

bool StepEngine::back() {
    if (empty_) {
        return false;
    }
    if (phase_ != Phase::running) {
        phase_ = Phase::running;
        return true;
    }
    if (c_ > 0) {
        --c_;
        lastEqual_ = true; // every comparison before the last one was equal
        if (c_ == 0 && a_ != first_ && algorithm_ == Algorithm::horspool && history_.empty()) {
            recoverHistory(a_);
        }
        return true;
    }
    const auto prev = previousAlignment();
    if (!prev) {
        return false;
    }
    if (algorithm_ == Algorithm::horspool) {
        history_.pop_back();
    }
    const Examined e = examine(*prev);
    assert(!e.match);
    a_ = *prev;
    base_ -= e.cost;
    c_ = e.equalCount + 1;
    lastEqual_ = false;
    return true;
}

// Horspool only. The routine's path is the walk p -> p + shift(p) from the
// first alignment; every step is at most m. `target` is an alignment on the
// path (or toExit: the first alignment past the last one). Finds a point q on
// the path before the target and refills the history with the walk from q up
// to the target; returns where that walk ends (the target, or the exit).
//
// Why a window of m starts finds the path: if the path has a point before x,
// its first point at or after x lies in [x, x + m - 1], so the walk from one
// of those m starts is the path from there on. Walks that jump over the target
// are not the path; a walk landing where another stands continues as that one.
// When a single walk remains before the target, it is the path's.
std::int64_t StepEngine::recoverHistory(std::int64_t target) {
    const std::int64_t end = target == toExit ? last_ + 1 : target;
    // The latest alignment known to lie on the path before `end`.
    const std::int64_t known = anchor_ < end ? anchor_ : first_;
    std::int64_t q = known;
    std::vector<char> at(static_cast<std::size_t>(m_ + 1));
    for (std::int64_t width = std::max<std::int64_t>(4096, 16 * m_);; width *= 2) {
        if (end - known <= width) {
            break;
        }
        const std::int64_t x = end - width;
        std::fill(at.begin(), at.end(), 0);
        std::int64_t count = 0;
        // Every walk stands in [lowest, lowest + m]: slot p % (m + 1) is unique.
        auto slot = [&](std::int64_t p) -> char& {
            return at[static_cast<std::size_t>(p % (m_ + 1))];
        };
        for (std::int64_t y = x; y < x + m_ && y < end; ++y) {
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
            const std::int64_t np = p + shiftAt(p);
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
        pushHistory(p);
        p += shiftAt(p);
    }
    assert(target == toExit || p == target);
    return p;
}

Strip stepStrip(const StepEngine& e, std::int64_t columns, std::optional<std::int64_t> keepStart) {
    columns = std::max<std::int64_t>(columns, 1);
    const std::int64_t m = static_cast<std::int64_t>(e.word().size());
    const std::int64_t n = static_cast<std::int64_t>(e.text().size());
    const std::int64_t a = e.alignment();
    Strip s;
    s.marks.assign(static_cast<std::size_t>(m), Mark::notCompared);
    const std::int64_t c = e.comparedHere();
    for (std::int64_t t = 0; t < c; ++t) {
        s.marks[static_cast<std::size_t>(e.wordIndexOf(t))] =
            t + 1 < c || e.lastEqual() ? Mark::equal : Mark::unequal;
    }
    if (c > 0) {
        s.current = e.wordIndexOf(c - 1);
    }
    std::int64_t start = 0;
    if (m + 2 <= columns) {
        if (keepStart && *keepStart >= 0 && a - 1 >= *keepStart &&
            a + m + 1 <= *keepStart + columns) {
            start = *keepStart;
        } else {
            start = a - columns / 4;
        }
    } else {
        const std::int64_t focus = s.current ? a + *s.current : a;
        start = focus - columns / 2;
    }
    start = std::max<std::int64_t>(0, std::min(start, n - 1));
    s.start = start;
    s.text = std::string(
        e.text().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(columns)));
    s.wordColumn = a - start;
    if (e.algorithm() == Algorithm::horspool && !e.finished()) {
        if (c > 0 && !e.lastEqual()) {
            s.shiftColumn = a + m - 1 - start; // its entry gives the coming shift
        } else if (const auto last = e.lastStep(); last && last->kind == StepKind::shift) {
            s.shiftColumn = last->alignment + m - 1 - start; // it gave the shift just made
        }
    }
    return s;
}

const std::vector<std::string>& pseudocode(Algorithm algorithm) {
    static const std::vector<std::string> linear = {
        "i := Start",
        "solange i \u2264 n \u2212 m:",
        "    Z\u00e4hler := Z\u00e4hler + 1",
        "    j := 0",
        "    solange j < m und Text[i + j] = Wort[j]:",
        "        j := j + 1;  Z\u00e4hler := Z\u00e4hler + 1",
        "    wenn j = m: Treffer an Position i + 1, fertig",
        "    i := i + 1",
        "nicht gefunden: Ergebnis \u22121",
    };
    static const std::vector<std::string> horspool = {
        "Tabelle: Zeichen des Wortes ohne das letzte \u2192 Abstand zum Wortende, "
        "alle anderen \u2192 m",
        "i := Start",
        "solange i \u2264 n \u2212 m:",
        "    j := m \u2212 1",
        "    solange j \u2265 0:",
        "        Z\u00e4hler := Z\u00e4hler + 1",
        "        wenn Text[i + j] \u2260 Wort[j]: Schleife verlassen",
        "        j := j \u2212 1",
        "    wenn j < 0: Treffer an Position i + 1, fertig",
        "    i := i + Tabelle[Text[i + m \u2212 1]]",
        "nicht gefunden: Ergebnis \u22121",
    };
    return algorithm == Algorithm::linear ? linear : horspool;
}

int pseudocodeLine(Algorithm algorithm, const std::optional<Step>& step) {
    const bool linear = algorithm == Algorithm::linear;
    if (!step) {
        return linear ? 0 : 1;
    }
    switch (step->kind) {
    case StepKind::compare:
        if (linear) {
            return step->equal ? 5 : 4;
        }
        return step->equal ? 7 : 6;
    case StepKind::match:
        return linear ? 6 : 8;
    case StepKind::shift:
        return linear ? 7 : 9;
    case StepKind::notFound:
        return linear ? 8 : 10;
    }
    return 0;
}

void forEachAlignment(std::string_view word, std::string_view text, std::int64_t start,
                      Algorithm algorithm, const std::function<void(const AlignmentRow&)>& row) {
    StepEngine e(word, text, start, algorithm);
    AlignmentRow r;
    r.alignment = e.alignment();
    while (const auto s = e.next()) {
        switch (s->kind) {
        case StepKind::compare:
            ++r.compared;
            break;
        case StepKind::match:
            r.match = true;
            r.comparisons = s->comparisons;
            row(r);
            return;
        case StepKind::shift:
            r.shift = s->shift;
            r.comparisons = s->comparisons;
            row(r);
            r = AlignmentRow{};
            r.alignment = e.alignment();
            break;
        case StepKind::notFound:
            return;
        }
    }
}

} // namespace search
