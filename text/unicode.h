#pragma once
// Unicode encodings of a file's bytes, turned into Windows-1252.

#include "text/cp1252.h"

#include <cstddef>
#include <string>
#include <string_view>

// The length (1 to 4) of the well-formed UTF-8 sequence that begins `bytes`,
// or 0 when it is malformed or cut off: an overlong form, a surrogate, a value
// past U+10FFFF, a stray continuation byte. The one definition of UTF-8
// validity that both the check and the conversion below use.
std::size_t utf8SequenceLength(std::string_view bytes);

// True when the bytes are well-formed UTF-8: no overlong forms, no surrogates,
// nothing past U+10FFFF, no sequence cut off at the end.
bool isValidUtf8(std::string_view bytes);

// UTF-16 code units (two bytes each, little or big endian) to Windows-1252.
// A surrogate pair, a lone surrogate and a last odd byte each become one '?',
// as does every character the code page lacks. One byte out per unit at most.
std::string utf16BytesToCp1252(std::string_view bytes, bool bigEndian);

// Appends the Windows-1252 form of `units` UTF-16 code units, unit(k) giving
// the k-th. Nothing beyond the BMP is in the code page: a surrogate pair is
// one character and gives one '?', as does a lone surrogate.
template <class Unit> void appendUtf16AsCp1252(std::string& out, std::size_t units, Unit unit) {
    for (std::size_t k = 0; k < units; ++k) {
        const char16_t c = unit(k);
        if (c >= 0xD800 && c <= 0xDFFF) {
            if (c <= 0xDBFF && k + 1 < units && unit(k + 1) >= 0xDC00 && unit(k + 1) <= 0xDFFF) {
                ++k;
            }
            out.push_back('?');
        } else {
            out.push_back(unicodeToCp1252(c));
        }
    }
}
