#include "text/unicode.h"

#include "text/cp1252.h"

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
    if (n - 1 < more || p[1] < lo || p[1] > hi) {
        return 0;
    }
    for (std::size_t k = 2; k <= more; ++k) {
        if ((p[k] & 0xC0) != 0x80) {
            return 0;
        }
    }
    return more + 1;
}

bool isValidUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t len = utf8SequenceLength(bytes);
        if (len == 0) {
            return false;
        }
        bytes.remove_prefix(len);
    }
    return true;
}

std::string utf16BytesToCp1252(std::string_view bytes, bool bigEndian) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t units = bytes.size() / 2;
    auto unit = [&](std::size_t k) -> char16_t {
        const unsigned char a = p[2 * k];
        const unsigned char b = p[2 * k + 1];
        return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    std::string out;
    out.reserve(units + bytes.size() % 2);
    appendUtf16AsCp1252(out, units, unit);
    if (bytes.size() % 2 != 0) {
        out.push_back('?');
    }
    return out;
}
