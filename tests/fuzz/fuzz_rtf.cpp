// Fuzz target: the RTF reader alone on arbitrary documents. It either
// declines (malformed) or returns text no longer than its input; it never
// crashes, recurses without bound or reads outside the input.
#include "text/rtf.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view rtf(reinterpret_cast<const char*>(data), size);
    const auto text = rtfToText(rtf);
    if (text && text->size() > rtf.size()) {
        std::abort();
    }
    return 0;
}
