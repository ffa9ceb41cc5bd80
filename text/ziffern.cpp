/*
 * Maps Unicode decimal digits to ASCII using utf8proc's general category. asciiZiffer walks down
 * to the first code point of the character's Nd run and takes the distance modulo 10. nurZiffern
 * applies this to each character of a UTF-8 string and records whether anything was dropped.
 */
#include "text/ziffern.h"

#include "text/utf8.h"

#include <utf8proc.h>

namespace text {
namespace {

bool istDezimalziffer(char32_t c) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(c)) == UTF8PROC_CATEGORY_ND;
}

} // namespace

char asciiZiffer(char32_t c) {
    if (c >= U'0' && c <= U'9') {
        return static_cast<char>(c);
    }
    if (c < 0x80 || !istDezimalziffer(c)) {
        return 0;
    }
    char32_t anfang = c;
    // For example, U+0663 steps down through U+0662, U+0661 and U+0660, which are Nd, and stops at
    // U+065F, which is not. The distance is 3, giving '3'.
    while (istDezimalziffer(anfang - 1)) {
        --anfang;
    }
    return static_cast<char>('0' + (c - anfang) % 10);
}

Ziffern nurZiffern(std::string_view utf8) {
    Ziffern z;
    z.ziffern.reserve(utf8.size());
    while (!utf8.empty()) {
        const Utf8Char zeichen = nextUtf8(utf8);
        // A malformed byte counts as one dropped character, so the loop always advances by at
        // least one byte.
        const std::size_t laenge = zeichen.length == 0 ? 1 : zeichen.length;
        const char ziffer = zeichen.length == 0 ? 0 : asciiZiffer(zeichen.code);
        if (ziffer != 0) {
            z.ziffern += ziffer;
        } else {
            z.verworfen = true;
        }
        utf8.remove_prefix(laenge);
    }
    return z;
}

} // namespace text
