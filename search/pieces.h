#pragma once
// Internal to the search library: a counted search run in pieces, with its
// progress, cancelling and pausing (linearInPieces, horspoolInPieces).

#include "common/progress.h"
#include "search/count.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace search::detail {

// What one piece found: its comparisons, and the position it matched at
// (in the caller's position space, -1 for none) with the search's result
// for it, or else the first position after the piece.
struct PieceEnd {
    std::int64_t comparisons = 0;
    std::int64_t matchedAt = -1;
    std::int64_t result = -1; // the 1-based start of the match
    std::int64_t next = 0;
};

// Runs `piece(from, to)` over the positions first .. last in pieces of
// `length`, each from where the one before ended. progress.done counts the
// positions behind, up to and with a match.
template <class Piece>
Count inPieces(std::int64_t first, std::int64_t last, trevalo::Progress& progress,
               std::int64_t length, std::chrono::steady_clock::time_point until,
               const Piece& piece) {
    length = std::max<std::int64_t>(length, 1);
    progress.total = last - first + 1;
    Count c;
    for (std::int64_t p = first; p <= last && !progress.cancelled();) {
        if (p > first && std::chrono::steady_clock::now() >= until) {
            break; // paused; the caller goes on from start + done
        }
        const PieceEnd e = piece(p, last - p < length ? last : p + length - 1);
        c.comparisons += e.comparisons;
        if (e.matchedAt >= 0) {
            c.position = e.result;
            progress.done = e.matchedAt - first + 1;
            break;
        }
        p = e.next;
        progress.done = std::min(p, last + 1) - first;
    }
    return c;
}

} // namespace search::detail
