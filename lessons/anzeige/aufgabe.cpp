/*
 * Writes and reads the task link's fragment, a chain of key=value parts joined by '&'.
 * aufgabenFragment builds it from an Aufgabe, percent-encoding each value byte by byte as
 * encodeURIComponent does; an own text is first deflated and turned into base64url. liesAufgabe
 * splits a fragment into parts, percent-decodes each value, insists on well-formed UTF-8 and
 * parses the value per key with the helpers in the anonymous namespace. A broken part does not
 * stop reading: it adds one sentence to fehler and leaves the field it would have set as it was.
 * One table serves the view names in both directions.
 */
#include "lessons/anzeige/aufgabe.h"

#include "format/sprache.h"
#include "format/zahl.h"
#include "lessons/anzeige/komprimiert.h"
#include "text/utf8.h"

#include <array>
#include <charconv>
#include <utility>

namespace anzeige {

namespace {

// Both ansichtName and ansichtNamed search this table in order. A view added to Ansicht needs its
// row here and a larger array size; otherwise ansichtName gives "suche" for it and ansichtNamed
// never finds it.
constexpr std::array<std::pair<Ansicht, std::string_view>, 6> kAnsichten = {{
    {Ansicht::suche, "suche"},
    {Ansicht::schritte, "schritte"},
    {Ansicht::messreihe, "messreihe"},
    {Ansicht::geburtstag, "geburtstag"},
    {Ansicht::fundstellen, "fundstellen"},
    {Ansicht::arbeitsblatt, "arbeitsblatt"},
}};

// The characters encodeURIComponent leaves as they are.
bool unreserviert(unsigned char c) {
    // Only ASCII letters, digits and these nine marks pass. Every byte of 0x80 or above is
    // escaped, so each byte of a multi-byte UTF-8 character gets its own escape.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos;
}

std::string prozentKodiert(std::string_view s) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string aus;
    for (const char z : s) {
        const auto c = static_cast<unsigned char>(z);
        if (unreserviert(c)) {
            aus += z;
        } else {
            aus += '%';
            // The high and low nibble become uppercase hex digits: ':' (0x3A) gives "%3A", and "ä"
            // (bytes C3 A4) gives "%C3%A4".
            aus += hex[c >> 4];
            aus += hex[c & 15];
        }
    }
    return aus;
}

int hexWert(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Percent-decoded and well-formed UTF-8, or none.
std::optional<std::string> prozentDekodiert(std::string_view s) {
    std::string aus;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            // Everything but '%' is copied as it is, '+' included; it is not read as a space.
            aus += s[i];
            continue;
        }
        // An escape needs two characters after the '%'. For "%4" the sum i + 2 equals the size, so
        // the whole value is refused rather than kept literally.
        if (i + 2 >= s.size()) {
            return std::nullopt;
        }
        const int hoch = hexWert(s[i + 1]);
        const int tief = hexWert(s[i + 2]);
        if (hoch < 0 || tief < 0) {
            return std::nullopt;
        }
        aus += static_cast<char>(hoch * 16 + tief);
        i += 2;
    }
    // The decoded bytes must form UTF-8 sequences to the end. A trailing "%C3" without its
    // continuation byte makes the whole value none.
    for (std::size_t i = 0; i < aus.size();) {
        const std::size_t len = utf8SequenceLength(std::string_view(aus).substr(i));
        if (len == 0) {
            return std::nullopt;
        }
        i += len;
    }
    return aus;
}

// The characters of well-formed UTF-8.
std::size_t zeichenZahl(std::string_view utf8) {
    std::size_t n = 0;
    for (const char c : utf8) {
        // Counts each byte that is not a continuation byte (10xxxxxx), so "ä" (C3 A4) counts 1.
        // The count is right only for well-formed input.
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

template <class Int> std::optional<Int> ganzeZahl(std::string_view s, Int min, Int max) {
    Int z{};
    const char* const ende = s.data() + s.size();
    const auto [p, fehler] = std::from_chars(s.data(), ende, z);
    // from_chars takes a leading '-' for signed types, so without this check "-0" would pass as 0.
    // The test p != ende refuses trailing text such as "12x", an overflowing number fails through
    // fehler, and leading zeros ("007") are accepted.
    if (s.empty() || s.front() == '-' || fehler != std::errc() || p != ende || z < min || z > max) {
        return std::nullopt;
    }
    return z;
}

std::string ungueltig(std::string_view wert, std::string_view schluessel) {
    return format::satzAus("Der Wert {0} f\u00fcr {1} ist ung\u00fcltig; er wird \u00fcbergangen.",
                           {format::inAnfuehrung(wert), format::inAnfuehrung(schluessel)});
}

// The text's value: pi, pi:N or eigen:DATA. False when it is broken; sets
// `grund` when there is more to say than that.
bool liesText(std::string_view wert, Aufgabe& a, std::string& grund) {
    const std::string zuLang = format::satzAus(
        "Der eigene Text im Link hat mehr als {0} Zeichen; er wird \u00fcbergangen.",
        {format::gruppiert(static_cast<std::int64_t>(kMaxEigenerText))});
    if (wert == "pi") {
        a.text = Aufgabe::Text::pi;
        return true;
    }
    if (wert.starts_with("pi:")) {
        const auto n = ganzeZahl<std::int64_t>(wert.substr(3), 1, INT64_MAX);
        if (!n) {
            return false;
        }
        a.text = Aufgabe::Text::piStellen;
        a.piStellen = *n;
        return true;
    }
    if (!wert.starts_with("eigen:")) {
        return false;
    }
    const auto roh = ausBase64url(wert.substr(6));
    if (!roh) {
        return false;
    }
    // A character takes at most 4 bytes.
    bool zuVieleBytes = false;
    // Inflation is bounded at 4 bytes per allowed character, 2000 × 4 = 8000. Only when inflateRoh
    // reports that bound exceeded does the too-long sentence apply; any other failure gets the
    // generic one.
    const auto text = inflateRoh(*roh, kMaxEigenerText * 4, zuVieleBytes);
    if (!text) {
        if (zuVieleBytes) {
            grund = zuLang;
        }
        return false;
    }
    for (std::size_t i = 0; i < text->size();) {
        const std::size_t len = utf8SequenceLength(std::string_view(*text).substr(i));
        if (len == 0) {
            return false;
        }
        i += len;
    }
    // The byte bound still admits up to 8000 one-byte characters, so the count of code points is
    // checked again here against 2000.
    if (!eigenerTextFehler(*text).empty()) {
        grund = zuLang;
        return false;
    }
    // The Aufgabe changes only after every check has passed, so a broken text leaves the earlier
    // text setting in place.
    a.text = Aufgabe::Text::eigen;
    a.eigenerText = *text;
    return true;
}

} // namespace

std::string_view ansichtName(Ansicht ansicht) {
    for (const auto& [a, name] : kAnsichten) {
        if (a == ansicht) {
            return name;
        }
    }
    return "suche";
}

std::optional<Ansicht> ansichtNamed(std::string_view name) {
    for (const auto& [a, n] : kAnsichten) {
        if (n == name) {
            return a;
        }
    }
    return std::nullopt;
}

std::string eigenerTextFehler(std::string_view utf8) {
    const std::size_t n = zeichenZahl(utf8);
    if (n <= kMaxEigenerText) {
        return {};
    }
    return format::satzAus("Der eigene Text hat {0} Zeichen; ein Link fasst h\u00f6chstens {1}.",
                           {format::gruppiert(static_cast<std::int64_t>(n)),
                            format::gruppiert(static_cast<std::int64_t>(kMaxEigenerText))});
}

std::string aufgabenFragment(const Aufgabe& a) {
    // ansicht is always written first, even at its default. The other keys follow in a fixed order
    // and appear only when set.
    std::string aus = "ansicht=" + std::string(ansichtName(a.ansicht));
    const auto teil = [&aus](std::string_view schluessel, std::string_view wert) {
        aus += '&';
        aus += schluessel;
        aus += '=';
        aus += prozentKodiert(wert);
    };
    // Text::pi writes no text key because the reader's default is pi. An own text that
    // eigenerTextFehler refuses is dropped as well, so the link opens pi.
    if (a.text == Aufgabe::Text::piStellen) {
        // The colon is escaped, so 100 places read "text=pi%3A100"; base64url's letters, digits,
        // '-' and '_' pass unescaped.
        teil("text", "pi:" + std::to_string(a.piStellen));
    } else if (a.text == Aufgabe::Text::eigen && eigenerTextFehler(a.eigenerText).empty()) {
        teil("text", "eigen:" + base64url(deflateRoh(a.eigenerText)));
    }
    if (!a.wort.empty()) {
        teil("wort", a.wort);
    }
    if (a.verfahren) {
        teil("verfahren", search::algorithmInfo(*a.verfahren).name);
    }
    if (a.q) {
        teil("q", std::to_string(*a.q));
    }
    if (a.start) {
        teil("start", std::to_string(*a.start));
    }
    if (a.schritt) {
        teil("schritt", std::to_string(*a.schritt));
    }
    if (a.sprache) {
        teil("lang", *a.sprache);
    }
    return aus;
}

AufgabeGelesen liesAufgabe(std::string_view fragment) {
    AufgabeGelesen g;
    Aufgabe& a = g.aufgabe;
    // One leading '#' is dropped, so a location hash can be passed as it is.
    if (fragment.starts_with('#')) {
        fragment.remove_prefix(1);
    }
    while (!fragment.empty()) {
        const std::size_t und = fragment.find('&');
        const std::string_view roh = fragment.substr(0, und);
        fragment.remove_prefix(und == std::string_view::npos ? fragment.size() : und + 1);
        // Empty parts, as in "a=1&&b=2" or after a trailing '&', are skipped without a sentence.
        if (roh.empty()) {
            continue;
        }
        const std::size_t gleich = roh.find('=');
        const std::string_view schluessel = roh.substr(0, gleich);
        const std::string_view kodiert =
            gleich == std::string_view::npos ? std::string_view() : roh.substr(gleich + 1);
        const std::optional<std::string> wert = prozentDekodiert(kodiert);
        // What the sentence quotes: the value as read, or as written when it
        // does not even decode.
        const std::string gezeigt = wert.value_or(std::string(kodiert));
        // A part without '=' is refused for every known key. "wort" alone adds the invalid-value
        // sentence with an empty value, while "wort=" sets an empty word.
        bool gut = wert.has_value() && gleich != std::string_view::npos;
        std::string grund;
        // A repeated key overwrites the earlier value, so the last occurrence wins.
        if (schluessel == "ansicht") {
            const auto v = gut ? ansichtNamed(*wert) : std::nullopt;
            gut = v.has_value();
            if (gut) {
                a.ansicht = *v;
            }
        } else if (schluessel == "text") {
            // liesText may set grund to the too-long sentence, which then replaces the generic one
            // below.
            gut = gut && liesText(*wert, a, grund);
        } else if (schluessel == "wort") {
            if (gut) {
                a.wort = *wert;
            }
        } else if (schluessel == "verfahren") {
            const auto v = gut ? search::algorithmNamed(*wert) : std::nullopt;
            gut = v.has_value();
            if (gut) {
                a.verfahren = *v;
            }
        } else if (schluessel == "q") {
            const auto v =
                gut ? ganzeZahl<std::uint64_t>(*wert, 1, search::kMaxModulus) : std::nullopt;
            gut = v.has_value();
            if (gut) {
                a.q = *v;
            }
        } else if (schluessel == "start" || schluessel == "schritt") {
            const auto v = gut ? ganzeZahl<std::int64_t>(*wert, 0, INT64_MAX) : std::nullopt;
            gut = v.has_value();
            if (gut) {
                (schluessel == "start" ? a.start : a.schritt) = *v;
            }
        } else if (schluessel == "lang") {
            gut = gut && (*wert == "de" || *wert == "en");
            if (gut) {
                a.sprache = *wert;
            }
        } else {
            // The unknown part is quoted whole, key and value, decoded where possible. continue
            // skips the generic sentence below.
            const std::optional<std::string> teil = prozentDekodiert(roh);
            g.fehler.push_back(format::satzAus(
                "Der Link enth\u00e4lt einen unbekannten Teil {0}; er wird \u00fcbergangen.",
                {format::inAnfuehrung(teil.value_or(std::string(roh)))}));
            continue;
        }
        if (!gut) {
            // For example, "q=0" fails the minimum of 1 and adds the sentence quoting "0" and "q";
            // a.q keeps whatever it held before.
            g.fehler.push_back(grund.empty() ? ungueltig(gezeigt, schluessel) : grund);
        }
    }
    return g;
}

} // namespace anzeige
