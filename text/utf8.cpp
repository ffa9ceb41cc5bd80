/*
 * Checks and writes UTF-8. utf8SequenceLength reads the lead byte to learn how many continuation
 * bytes must follow and what range the first one may take, and returns 0 for anything malformed.
 * appendUtf8 encodes a code point in one to four bytes, after first turning surrogates and values
 * past U+10FFFF into U+FFFD.
 */
#include "text/utf8.h"

std::size_t utf8SequenceLength(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    if (n == 0) {
        return 0;
    }
    const unsigned char b = p[0];
    if (b < 0x80) {
        return 1;
    }
    // Lead byte: number of continuation bytes and the allowed range of the
    // first one, which rules out overlong forms, surrogates and > U+10FFFF.
    std::size_t more = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    // Lead bytes 0xC0 and 0xC1 could only start overlong two-byte forms, so the two-byte range
    // starts at 0xC2. Lead bytes 0xF5 and above, and continuation bytes 0x80 to 0xBF used as a
    // lead, reach the final else and give 0.
    if (b >= 0xC2 && b <= 0xDF) {
        more = 1;
    } else if (b == 0xE0) {
        more = 2;
        lo = 0xA0;
    } else if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) {
        more = 2;
    } else if (b == 0xED) {
        more = 2;
        hi = 0x9F;
    } else if (b == 0xF0) {
        more = 3;
        lo = 0x90;
    } else if (b >= 0xF1 && b <= 0xF3) {
        more = 3;
    } else if (b == 0xF4) {
        more = 3;
        hi = 0x8F;
    } else {
        return 0;
    }
    // The test n - 1 < more catches a sequence cut off at the end before any byte past the lead is
    // read. For example, E2 82 at the end gives n = 2 and more = 2, so the result is 0.
    if (n - 1 < more || p[1] < lo || p[1] > hi) {
        return 0;
    }
    // Only the first continuation byte has a narrowed range. The later ones need only the 10xxxxxx
    // pattern.
    for (std::size_t k = 2; k <= more; ++k) {
        if ((p[k] & 0xC0) != 0x80) {
            return 0;
        }
    }
    return more + 1;
}

void appendUtf8(std::string& out, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        c = 0xFFFD;
    }
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        const char s[2] = {static_cast<char>(0xC0 | (c >> 6)),
                           static_cast<char>(0x80 | (c & 0x3F))};
        out.append(s, 2);
    } else if (c < 0x10000) {
        const char s[3] = {static_cast<char>(0xE0 | (c >> 12)),
                           static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                           static_cast<char>(0x80 | (c & 0x3F))};
        out.append(s, 3);
    } else {
        const char s[4] = {
            static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
            static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
        out.append(s, 4);
    }
}
