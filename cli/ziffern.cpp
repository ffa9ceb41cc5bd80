#include "cli/ziffern.h"

#include "text/utf8.h"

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
        const Utf8Char naechstes = nextUtf8(wort.substr(i));
        const std::size_t laenge = naechstes.length;
        if (laenge == 0) {
            weglassen("\uFFFD");
            ++i;
            continue;
        }
        const std::string_view folge = wort.substr(i, laenge);
        const char32_t c = naechstes.code;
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
