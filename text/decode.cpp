#include "text/decode.h"

#include "text/cp1252.h"
#include "text/linebreaks.h"
#include "text/load.h"
#include "text/rtf.h"
#include "text/unicode.h"

#include <algorithm>

namespace {

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool hasNonAscii(std::string_view s) {
    return std::any_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Frees a string's memory now rather than at the end of the scope.
void release(std::string& s) {
    std::string().swap(s);
}

} // namespace

bool isAsciiWithoutBreaks(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    // Branch once per block; inside, only ORs that map to vector instructions.
    constexpr std::size_t kBlock = 128;
    std::size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        unsigned char bad = 0;
        for (std::size_t k = 0; k < kBlock; ++k) {
            const unsigned char c = p[i + k];
            bad |= static_cast<unsigned char>((c >> 7) | (c == '\r') | (c == '\n'));
        }
        if (bad != 0) {
            return false;
        }
    }
    for (; i < n; ++i) {
        if (p[i] >= 0x80 || p[i] == '\r' || p[i] == '\n') {
            return false;
        }
    }
    return true;
}

std::string decodeText(std::string bytes) {
    if (startsWith(bytes, "{\\rtf")) {
        if (auto text = rtfToText(bytes)) {
            release(bytes);
            return normaliseLineBreaks(std::move(*text), kMaxTextLength);
        }
    }
    if (isAsciiWithoutBreaks(bytes)) {
        return bytes;
    }
    std::string text;
    if (startsWith(bytes, "\xEF\xBB\xBF")) {
        text = utf8ToCp1252(std::string_view(bytes).substr(3));
    } else if (startsWith(bytes, "\xFF\xFE")) {
        text = utf16BytesToCp1252(std::string_view(bytes).substr(2), false);
    } else if (startsWith(bytes, "\xFE\xFF")) {
        text = utf16BytesToCp1252(std::string_view(bytes).substr(2), true);
    } else if (hasNonAscii(bytes) && isValidUtf8(bytes)) {
        text = utf8ToCp1252(bytes);
    } else {
        text = std::move(bytes);
    }
    release(bytes);
    return normaliseLineBreaks(std::move(text), kMaxTextLength);
}
