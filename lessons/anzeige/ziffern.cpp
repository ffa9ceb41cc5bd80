/*
 * Maps decimal digits of any script to ASCII digits using utf8proc's category data, and filters a
 * UTF-8 word down to those digits. nurZiffern decodes the word one character at a time with
 * nextUtf8. It appends each digit's ASCII form and records each other character once, in the order
 * first seen.
 */
#include "lessons/anzeige/ziffern.h"

#include "text/utf8.h"

#include <algorithm>

#include <utf8proc.h>

namespace anzeige {

namespace {

// Values above U+10FFFF are rejected before utf8proc categorises them.
bool istZiffer(char32_t c) {
    return c <= 0x10FFFF &&
           utf8proc_category(static_cast<utf8proc_int32_t>(c)) == UTF8PROC_CATEGORY_ND;
}

} // namespace

std::optional<char> asciiZiffer(char32_t c) {
    if (c >= U'0' && c <= U'9') {
        return static_cast<char>(c);
    }
    if (!istZiffer(c)) {
        return std::nullopt;
    }
    // Unicode encodes its decimal digits in runs of ten from 0 to 9 (a
    // stability guarantee), so the value is the number of digits directly
    // before it, modulo 10.
    int davor = 0;
    // Counts the Nd characters directly below c. Arabic-Indic four, U+0664, has U+0660..U+0663
    // below it, so davor is 4 and the result is '4'.
    while (c > 0 && istZiffer(c - 1)) {
        --c;
        ++davor;
    }
    return static_cast<char>('0' + davor % 10);
}

ZiffernWort nurZiffern(std::string_view wort) {
    ZiffernWort ergebnis;
    // Keeps `entfernt` free of duplicates: a character dropped twice is listed once, at its first
    // place.
    auto weglassen = [&](std::string zeichen) {
        if (std::find(ergebnis.entfernt.begin(), ergebnis.entfernt.end(), zeichen) ==
            ergebnis.entfernt.end()) {
            ergebnis.entfernt.push_back(std::move(zeichen));
        }
    };
    std::size_t i = 0;
    while (i < wort.size()) {
        const Utf8Char naechstes = nextUtf8(wort.substr(i));
        const std::size_t laenge = naechstes.length;
        // A length of zero marks an invalid byte: it is listed as U+FFFD and skipped alone, so
        // decoding resumes at the next byte.
        if (laenge == 0) {
            weglassen("\uFFFD");
            ++i;
            continue;
        }
        if (const auto ziffer = asciiZiffer(naechstes.code)) {
            ergebnis.ziffern += *ziffer;
        } else {
            weglassen(std::string(wort.substr(i, laenge)));
        }
        i += laenge;
    }
    return ergebnis;
}

} // namespace anzeige
