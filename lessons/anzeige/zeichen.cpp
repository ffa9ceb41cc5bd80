/*
 * Turns a Windows-1252 byte into the UTF-8 text the lessons display, and a displayed sentence into
 * a speakable one. zeichenText names the space and the control bytes and converts every other byte
 * through the code page. zeichenFolge concatenates its output byte by byte. istZeichenName is true
 * for the bytes that get a name of several letters. gesprochen scans a sentence left to right
 * against a fixed replacement list and turns the display signs into translated words.
 */
#include "lessons/anzeige/zeichen.h"

#include "format/sprache.h"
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
    // The remaining control bytes become caret notation at 0x40 + byte: byte 1 shows as "^A" and
    // 0x1B as "^[".
    if (byte < 0x20) {
        return std::string{'^', static_cast<char>(0x40 + byte)};
    }
    std::string s;
    appendUtf8(s, cp1252ToUnicode(byte));
    return s;
}

// True for 0x00..0x1F and 0x7F, exactly the bytes zeichenText shows as a name rather than as one
// character.
bool istZeichenName(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

std::string zeichenFolge(std::string_view bytes) {
    std::string s;
    // Only a lower bound: many bytes expand to several UTF-8 bytes or to a name.
    s.reserve(bytes.size());
    for (const char c : bytes) {
        s += zeichenText(static_cast<unsigned char>(c));
    }
    return s;
}

std::string inAnfuehrung(std::string_view s) {
    return format::inAnfuehrung(s);
}

std::string gesprochen(std::string_view satz) {
    using format::uebersetzt;
    // Translated on each call, so the spoken words follow the current language.
    const std::string gleich(uebersetzt("gleich"));
    const std::string ungleich(uebersetzt("ungleich"));
    const std::string bekannt(uebersetzt("bekannt"));
    const std::string leerzeichen(uebersetzt("Leerzeichen"));
    // Longer pieces first: a sign followed by its own word is spoken once.
    const std::array<std::pair<std::string, std::string>, 18> woerter = {{
        {"  \u2713 " + gleich, ", " + gleich},
        {"  \u2717 " + ungleich, ", " + ungleich},
        {"\u2713 " + gleich, gleich},
        {"\u2717 " + ungleich, ungleich},
        {"\u25CB " + bekannt, bekannt},
        {"\u2423 " + leerzeichen, leerzeichen},
        {" \u2260 ", ' ' + ungleich + ' '},
        {"\u2713", gleich},
        {"\u2717", ungleich},
        {"\u25CB", bekannt},
        {"\u2260", ungleich},
        {" \u2212 ", std::string(uebersetzt(" minus "))},
        {"\u2212", std::string(uebersetzt("minus "))},
        {" \u00B7 ", std::string(uebersetzt(" mal "))},
        {" \u2192 ", std::string(uebersetzt(" ergibt "))},
        {"\u2192", std::string(uebersetzt("ergibt"))},
        {"\u2423", leerzeichen},
        {"\u25BC", std::string(uebersetzt("Pfeil"))},
    }};
    std::string aus;
    aus.reserve(satz.size());
    std::size_t i = 0;
    // At each position the first entry of `woerter` whose sign starts there wins, so list order
    // decides. "  ✓ gleich" matches before "✓", becoming ", gleich" rather than "gleich gleich".
    // Unmatched bytes are copied one at a time, so other UTF-8 characters pass through intact.
    while (i < satz.size()) {
        bool ersetzt = false;
        for (const auto& [zeichen, wort] : woerter) {
            // substr clips at the sentence's end, so a sign longer than the rest simply does not
            // match.
            if (satz.substr(i, zeichen.size()) == std::string_view(zeichen)) {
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
