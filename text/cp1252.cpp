#include "text/cp1252.h"

#include "text/unicode.h"

#include <array>

namespace {

// 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

} // namespace

char16_t cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHigh[byte - 0x80];
    }
    return byte;
}

char unicodeToCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

std::string utf16ToCp1252(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    appendUtf16AsCp1252(out, s.size(), [s](std::size_t k) { return s[k]; });
    return out;
}

std::string utf8ToCp1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    while (!s.empty()) {
        const std::size_t len = utf8SequenceLength(s);
        if (len == 0) {
            out.push_back('?'); // one per malformed byte, then resynchronise
            s.remove_prefix(1);
            continue;
        }
        const auto lead = static_cast<unsigned char>(s[0]);
        char32_t c = len == 1 ? lead : lead & (0x7F >> len);
        for (std::size_t k = 1; k < len; ++k) {
            c = (c << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
        }
        out.push_back(unicodeToCp1252(c));
        s.remove_prefix(len);
    }
    return out;
}

std::u16string cp1252ToUtf16(std::string_view s) {
    std::u16string out(s.size(), u'\0');
    for (std::size_t i = 0; i < s.size(); ++i) {
        out[i] = cp1252ToUnicode(static_cast<unsigned char>(s[i]));
    }
    return out;
}
