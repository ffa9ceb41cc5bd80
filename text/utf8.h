#pragma once
// UTF-8, read and written: the one definition of its validity and of its
// decoding for every stage of the text pipeline and for the search word.
// Beneath the stages; calls none of them.

#include <cstddef>
#include <string>
#include <string_view>

// The length (1 to 4) of the well-formed UTF-8 sequence that begins `bytes`,
// or 0 when it is malformed or cut off: an overlong form, a surrogate, a value
// past U+10FFFF, a stray continuation byte.
std::size_t utf8SequenceLength(std::string_view bytes);

// The code point of the well-formed sequence of `len` bytes (as
// utf8SequenceLength gives it, 1 to 4) at p.
inline char32_t decodeUtf8(const unsigned char* p, std::size_t len) {
    char32_t c = len == 1 ? p[0] : p[0] & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) {
        c = (c << 6) | (p[k] & 0x3F);
    }
    return c;
}

// One character at the start of `bytes`: its code point and length, or
// length 0 (and U+FFFD) when no well-formed sequence begins there.
struct Utf8Char {
    char32_t code;
    std::size_t length;
};
inline Utf8Char nextUtf8(std::string_view bytes) {
    const std::size_t len = utf8SequenceLength(bytes);
    if (len == 0) {
        return {0xFFFD, 0};
    }
    return {decodeUtf8(reinterpret_cast<const unsigned char*>(bytes.data()), len), len};
}

// Appends the UTF-8 form of a Unicode scalar value (U+FFFD for a surrogate
// or anything past U+10FFFF).
void appendUtf8(std::string& out, char32_t c);
