/*
 * Wraps the fast counted searches for callers that want the 1-based position in `ergebnis` and the
 * comparison counter as a string, which is passed through punkteEinbauen before it is returned.
 */
#include "search/suche.h"

#include "search/count.h"

namespace {

template <search::Count (*Search)(std::string_view, std::string_view, std::int64_t)>
std::optional<std::string> counted(std::string_view suchwort, std::string_view text,
                                   std::int64_t start, std::int64_t& ergebnis) {
    // With an empty word or text no search runs: the result is nullopt and `ergebnis` is left
    // unchanged.
    if (suchwort.empty() || text.empty()) {
        return std::nullopt;
    }
    const search::Count c = Search(suchwort, text, start);
    ergebnis = c.position;
    std::string zaehler = std::to_string(c.comparisons);
    punkteEinbauen(zaehler);
    return zaehler;
}

} // namespace

std::optional<std::string> lineareSuche(std::string_view suchwort, std::string_view text,
                                        std::int64_t start, std::int64_t& ergebnis) {
    return counted<search::linearFast>(suchwort, text, start, ergebnis);
}

std::optional<std::string> boyerMooreSuche(std::string_view suchwort, std::string_view text,
                                           std::int64_t start, std::int64_t& ergebnis) {
    // Runs Horspool's counted search, not Boyer-Moore in full.
    return counted<search::horspoolFast>(suchwort, text, start, ergebnis);
}
