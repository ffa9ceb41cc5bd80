#pragma once
// The pieces a screen reader asks for around an offset (word, sentence,
// paragraph), one set of rules for the text view and the one-line fields.
// `at(i)` gives the character at index i in [0, n); no piece reaches more
// than `reach` characters to either side of the offset.

#include <QChar>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace textstuecke {

using Range = std::pair<std::int64_t, std::int64_t>;

// The maximal run around `offset` (< n) of word characters (letters and
// digits) or of other characters, whichever stands at `offset`.
template <class At> Range wortUm(std::int64_t n, std::int64_t offset, std::int64_t reach, At at) {
    auto wortzeichen = [&](std::int64_t i) { return at(i).isLetterOrNumber(); };
    const bool art = wortzeichen(offset);
    std::int64_t start = offset;
    const std::int64_t low = std::max<std::int64_t>(0, offset - reach);
    while (start > low && wortzeichen(start - 1) == art) {
        --start;
    }
    std::int64_t end = offset + 1;
    const std::int64_t high = std::min(n, offset + reach);
    while (end < high && wortzeichen(end) == art) {
        ++end;
    }
    return {start, end};
}

// The paragraph or sentence around `offset` (< n): it begins after the
// previous terminator and ends after the next one. A paragraph ends with its
// line feed; a sentence also after ".", "!" or "?" that a space or line break
// follows, so the "." of "3.14" ends none. White space between two sentences
// belongs to the first.
template <class At>
Range satzUm(std::int64_t n, std::int64_t offset, std::int64_t reach, bool saetze, At at) {
    auto endetNach = [&](std::int64_t i) { // does a piece end right after character i?
        const QChar c = at(i);
        if (c == QLatin1Char('\n')) {
            return true;
        }
        if (!saetze || (c != QLatin1Char('.') && c != QLatin1Char('!') && c != QLatin1Char('?')) ||
            i + 1 >= n) {
            return false;
        }
        const QChar next = at(i + 1);
        return next == QLatin1Char(' ') || next == QLatin1Char('\r') || next == QLatin1Char('\n');
    };
    std::int64_t start = offset;
    const std::int64_t low = std::max<std::int64_t>(0, offset - reach);
    while (start > low && !endetNach(start - 1)) {
        --start;
    }
    std::int64_t end = offset;
    const std::int64_t high = std::min(n, offset + reach);
    while (end < high && !endetNach(end)) {
        ++end;
    }
    if (end < n) {
        ++end; // the terminator belongs to its piece
    }
    auto leer = [&](std::int64_t i) {
        const QChar c = at(i);
        return c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    };
    while (saetze && end < high && leer(end)) {
        ++end;
    }
    while (saetze && start < offset && leer(start)) {
        ++start;
    }
    return {start, end};
}

} // namespace textstuecke
