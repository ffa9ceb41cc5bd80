/*
 * Splits a text around one occurrence into the pieces before it, the occurrence itself and the
 * pieces after it.
 */
#include "format/fundstellen.h"

#include <algorithm>

namespace format {

FundstellenTeile fundstellenTeile(std::string_view text, std::int64_t offset,
                                  std::int64_t wortLaenge) {
    const auto n = static_cast<std::int64_t>(text.size());
    // Clamping keeps every piece inside the text, so a bad offset or a negative length only
    // shortens pieces: size 30, offset 25, length 3 give [15,25), [25,28), [28,30).
    const std::int64_t o = std::clamp<std::int64_t>(offset, 0, n);
    const std::int64_t ende = std::min(n, o + std::max<std::int64_t>(wortLaenge, 0));
    const std::int64_t von = std::max<std::int64_t>(0, o - kFundstellenUmfeld);
    const std::int64_t bis = std::min(n, ende + kFundstellenUmfeld);
    const auto teil = [&](std::int64_t a, std::int64_t b) {
        return text.substr(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
    };
    return {teil(von, o), teil(o, ende), teil(ende, bis)};
}

} // namespace format
