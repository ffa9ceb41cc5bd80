/*
 * Counts the stray control characters in the first kLookSample characters and judges the text by
 * their share.
 */
#include "text/look.h"

#include <algorithm>

std::int64_t strayControls(std::string_view text) {
    const std::string_view probe = text.substr(0, kLookSample);
    return std::count_if(probe.begin(), probe.end(),
                         [](char c) { return isStrayControl(static_cast<unsigned char>(c)); });
}

TextLook lookOf(std::string_view text) {
    if (text.empty()) {
        return TextLook::empty;
    }
    const auto judged = static_cast<std::int64_t>(std::min(text.size(), kLookSample));
    // For example, with 1000 characters judged and 50 stray, 1000 >= 1000 gives notText.
    return 20 * strayControls(text) >= judged ? TextLook::notText : TextLook::text;
}
