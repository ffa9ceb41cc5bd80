#include "search/suche.h"

void punkteEinbauen(std::string& s) {
    // The sign is no digit: group only what follows it, so that "-123" does
    // not become "-.123".
    const std::size_t first = (!s.empty() && s.front() == '-') ? 1 : 0;
    const std::size_t digits = s.size() - first;
    if (digits <= 3) {
        return;
    }
    std::size_t lead = digits % 3;
    if (lead == 0) {
        lead = 3;
    }
    const std::size_t separators = (digits - lead) / 3;
    std::string grouped;
    grouped.reserve(s.size() + separators);
    grouped.append(s, 0, first + lead);
    for (std::size_t at = first + lead; at < s.size(); at += 3) {
        grouped.push_back('.');
        grouped.append(s, at, 3);
    }
    s = std::move(grouped);
}
