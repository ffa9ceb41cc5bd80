#include "cli/ziffern.h"

#include "text/unicode.h"

#include <algorithm>

#include <utf8proc.h>

namespace cli {

namespace {

bool istZiffer(char32_t c) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(c)) == UTF8PROC_CATEGORY_ND;
}

// The value of a decimal digit. Unicode encodes its decimal digits in runs of
// ten from 0 to 9 (a stability guarantee), so the value is the number of
// digits directly before it, modulo 10.
int wert(char32_t c) {
    int davor = 0;
    while (c > 0 && istZiffer(c - 1)) {
        --c;
        ++davor;
    }
    return davor % 10;
}

char32_t dekodiere(std::string_view folge) {
    const auto b0 = static_cast<unsigned char>(folge[0]);
    if (folge.size() == 1) {
        return b0;
    }
    char32_t c = b0 & (0x7F >> folge.size());
    for (std::size_t i = 1; i < folge.size(); ++i) {
        c = (c << 6) | (static_cast<unsigned char>(folge[i]) & 0x3F);
    }
    return c;
}

} // namespace

ZiffernWort nurZiffern(std::string_view wort) {
    ZiffernWort ergebnis;
    auto weglassen = [&](std::string zeichen) {
        if (std::find(ergebnis.entfernt.begin(), ergebnis.entfernt.end(), zeichen) ==
            ergebnis.entfernt.end()) {
            ergebnis.entfernt.push_back(std::move(zeichen));
        }
    };
    std::size_t i = 0;
    while (i < wort.size()) {
        const std::size_t laenge = utf8SequenceLength(wort.substr(i));
        if (laenge == 0) {
            weglassen("\uFFFD");
            ++i;
            continue;
        }
        const std::string_view folge = wort.substr(i, laenge);
        const char32_t c = dekodiere(folge);
        if (istZiffer(c)) {
            ergebnis.ziffern += static_cast<char>('0' + wert(c));
        } else {
            weglassen(std::string(folge));
        }
        i += laenge;
    }
    return ergebnis;
}

} // namespace cli
