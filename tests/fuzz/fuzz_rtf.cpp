// Fuzz target: the RTF reader alone on arbitrary documents. It reads up to
// the end or the first fault and returns the program's text (every line
// break CR LF) no longer than its input; it never crashes, recurses without
// bound or reads outside the input; and the reader's shortcuts give exactly
// what the general route (every byte read the slow way, then normalised)
// gives.
#include "text/normalise.h"
#include "text/rtf.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view rtf(reinterpret_cast<const char*>(data), size);
    const std::string text = rtfToText(std::string(rtf));
    if (text.size() > rtf.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) ||
            (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))) {
            std::abort();
        }
    }
    if (text != normaliseToText(rtfToUnicode(rtf))) {
        std::abort();
    }
    return 0;
}
