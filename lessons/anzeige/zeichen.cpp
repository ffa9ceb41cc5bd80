#include "lessons/anzeige/zeichen.h"

#include "text/cp1252.h"
#include "text/utf8.h"

#include <array>
#include <utility>

namespace anzeige {

std::string zeichenText(unsigned char byte) {
    switch (byte) {
    case ' ':
        return "\u2423";
    case '\t':
        return "TAB";
    case '\r':
        return "CR";
    case '\n':
        return "LF";
    case 0x7F:
        return "DEL";
    default:
        break;
    }
    if (byte < 0x20) {
        return std::string{'^', static_cast<char>(0x40 + byte)};
    }
    std::string s;
    appendUtf8(s, cp1252ToUnicode(byte));
    return s;
}

bool istZeichenName(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

std::string zeichenFolge(std::string_view bytes) {
    std::string s;
    s.reserve(bytes.size());
    for (const char c : bytes) {
        s += zeichenText(static_cast<unsigned char>(c));
    }
    return s;
}

std::string inAnfuehrung(std::string_view s) {
    std::string q = "\u201E";
    q += s;
    q += "\u201C";
    return q;
}

std::string gesprochen(std::string_view satz) {
    // Longer pieces first: a sign followed by its own word is spoken once.
    static const std::array<std::pair<std::string_view, std::string_view>, 18> woerter = {{
        {"  \u2713 gleich", ", gleich"},
        {"  \u2717 ungleich", ", ungleich"},
        {"\u2713 gleich", "gleich"},
        {"\u2717 ungleich", "ungleich"},
        {"\u25CB bekannt", "bekannt"},
        {"\u2423 Leerzeichen", "Leerzeichen"},
        {" \u2260 ", " ungleich "},
        {"\u2713", "gleich"},
        {"\u2717", "ungleich"},
        {"\u25CB", "bekannt"},
        {"\u2260", "ungleich"},
        {" \u2212 ", " minus "},
        {"\u2212", "minus "},
        {" \u00B7 ", " mal "},
        {" \u2192 ", " ergibt "},
        {"\u2192", "ergibt"},
        {"\u2423", "Leerzeichen"},
        {"\u25BC", "Pfeil"},
    }};
    std::string aus;
    aus.reserve(satz.size());
    std::size_t i = 0;
    while (i < satz.size()) {
        bool ersetzt = false;
        for (const auto& [zeichen, wort] : woerter) {
            if (satz.substr(i, zeichen.size()) == zeichen) {
                aus += wort;
                i += zeichen.size();
                ersetzt = true;
                break;
            }
        }
        if (!ersetzt) {
            aus += satz[i];
            ++i;
        }
    }
    return aus;
}

} // namespace anzeige
