#include "lessons/anzeige/teilen.h"

#include "format/stelle.h"
#include "text/cp1252.h"
#include "text/utf8.h"

#include <cstddef>

namespace anzeige {

std::string alsUtf8(std::string_view cp1252) {
    std::string utf8;
    for (const char16_t zeichen : cp1252ToUtf16(cp1252)) {
        appendUtf8(utf8, zeichen);
    }
    return utf8;
}

std::string setzeText(Aufgabe& aufgabe, std::string_view text) {
    aufgabe.text = Aufgabe::Text::pi;
    aufgabe.piStellen = 0;
    aufgabe.eigenerText.clear();
    if (format::istPi(text)) {
        const std::int64_t stellen = format::angezeigteLaenge(text, true);
        if (stellen != kMitgeliefertePiStellen) {
            aufgabe.text = Aufgabe::Text::piStellen;
            aufgabe.piStellen = stellen;
        }
        return {};
    }
    if (text.empty()) {
        return {}; // nothing loaded: the link opens pi, as the program does
    }
    // The loaded text ends its lines with CR LF; the link keeps the line
    // feed alone, one character less per line of the 2,000.
    const std::u16string zeichen = cp1252ToUtf16(text);
    std::string eigen;
    for (std::size_t i = 0; i < zeichen.size(); ++i) {
        if (zeichen[i] != u'\r' || i + 1 == zeichen.size() || zeichen[i + 1] != u'\n') {
            appendUtf8(eigen, zeichen[i]);
        }
    }
    std::string grund = eigenerTextFehler(eigen);
    if (grund.empty()) {
        aufgabe.text = Aufgabe::Text::eigen;
        aufgabe.eigenerText = std::move(eigen);
    }
    return grund;
}

std::optional<std::int64_t> erledigteAusrichtungen(const search::StepEngine& jetzt,
                                                   std::int64_t hoechstens) {
    search::StepEngine weg = jetzt;
    weg.restart();
    // Every alignment ends in a shift forward, a match or the end of the
    // text, so the walk meets the current one (or, when the search has
    // ended, its end). An alignment is done with its shift or its match, as
    // the page counts; running off the end finishes none.
    std::int64_t gegangen = 0;
    std::int64_t erledigt = 0;
    while (!weg.finished() && (jetzt.finished() || weg.alignment() < jetzt.alignment())) {
        if (gegangen == hoechstens) {
            return std::nullopt;
        }
        weg.nextAlignment();
        ++gegangen;
        const auto schritt = weg.lastStep();
        if (schritt && (schritt->kind == search::StepKind::shift ||
                        schritt->kind == search::StepKind::match)) {
            ++erledigt;
        }
    }
    return erledigt;
}

std::string aufgabenLink(std::string_view adresse, const Aufgabe& aufgabe) {
    constexpr std::string_view kLeer = " \t\r\n";
    const std::size_t anfang = adresse.find_first_not_of(kLeer);
    adresse = anfang == std::string_view::npos ? std::string_view() : adresse.substr(anfang);
    adresse = adresse.substr(0, adresse.find('#'));
    adresse = adresse.substr(0, adresse.find_last_not_of(kLeer) + 1);
    std::string link(adresse);
    link += '#';
    link += aufgabenFragment(aufgabe);
    return link;
}

} // namespace anzeige
