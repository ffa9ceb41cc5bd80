/*
 * Maps Unicode to and from Windows-1252 bytes; the two single-character mappings use kHigh for
 * 0x80..0x9F and identity elsewhere, and the string conversions build on them.
 */
#include "text/cp1252.h"

#include "text/bytes.h"
#include "text/utf8.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// 0x80..0x9F; the rest of the code page equals Latin-1. The undefined bytes
// are U+FFFD.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, //
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178, //
};

} // namespace

char16_t cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHigh[byte - 0x80];
    }
    return byte;
}

int cp1252ByteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<int>(c);
    }
    // C1 code points other than these five are not handled above and fall through to -1: for
    // example, U+0085 is below 0x152, so the next test returns -1 for it.
    if (c == 0xFFFD || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) {
        return static_cast<unsigned char>(kReplacement);
    }
    if (c < 0x152 || c > 0x2122) {
        return -1;
    }
    // U+FFFD has already returned above, so this search can only match a defined entry; entry i
    // stands for byte 0x80 + i.
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == c) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

char unicodeToCp1252(char32_t c) {
    const int byte = cp1252ByteOf(c);
    return byte < 0 ? kReplacement : static_cast<char>(byte);
}

void utf8ToCp1252InPlace(std::string& text) {
    char* const p = text.data();
    const std::size_t n = text.size();
    std::size_t r = 0;
    std::size_t w = 0;
    // Converting in place works because the write index never passes the read index: each step
    // writes at most as many bytes as it reads.
    while (r < n) {
        // ASCII eight bytes at a time: the common case.
        if (r + 8 <= n) {
            const std::uint64_t block = textbytes::load8(p + r);
            if (textbytes::bytesHigh(block) == 0) {
                std::memcpy(p + w, &block, 8);
                r += 8;
                w += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(p[r]) < 0x80) {
            p[w++] = p[r++];
            continue;
        }
        const Utf8Char c = nextUtf8(std::string_view(p + r, n - r));
        // A zero length counts as no valid sequence: one kReplacement is written and one byte is
        // skipped, so the loop always advances.
        p[w++] = c.length == 0 ? kReplacement : unicodeToCp1252(c.code);
        r += c.length == 0 ? 1 : c.length;
    }
    text.resize(w);
}

std::u16string cp1252ToUtf16(std::string_view s) {
    std::u16string out(s.size(), u'\0');
    for (std::size_t i = 0; i < s.size(); ++i) {
        out[i] = cp1252ToUnicode(static_cast<unsigned char>(s[i]));
    }
    return out;
}

std::string fliesstextZeichen(unsigned char byte) {
    if (byte < 0x20 || byte == 0x7F) {
        return " ";
    }
    std::string s;
    appendUtf8(s, cp1252ToUnicode(byte));
    return s;
}
