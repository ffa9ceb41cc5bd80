/*
 * Turns 1-based match positions and 0-based start offsets into the places a reader counts, and
 * builds the translated phrases around them with uebersetzt and satzAus, the numbers grouped by
 * gruppiert. In pi mode every place is the position minus two, so the "3." before the decimals is
 * not counted.
 */
#include "format/stelle.h"

#include "format/sprache.h"
#include "format/zahl.h"

#include <algorithm>

namespace format {

bool istPi(std::string_view text) {
    // substr clips to the text's size, so a text shorter than nine characters is its own prefix
    // and never equals either pattern.
    const std::string_view anfang = text.substr(0, 9);
    return anfang == "3.1415926" || anfang == "3,1415926";
}

std::int64_t angezeigteLaenge(std::string_view text, bool piModus) {
    auto laenge = static_cast<std::int64_t>(text.size());
    // Two passes strip "\r\n" or "\n\n"; a third break stays counted. Example: "3.14\r\n" has size
    // 6, gives 4, and gives 2 in pi mode.
    for (int i = 0; i < 2; ++i) {
        if (laenge > 0 && (text[laenge - 1] == '\n' || text[laenge - 1] == '\r')) {
            --laenge;
        }
    }
    return piModus ? laenge - 2 : laenge;
}

std::string_view stellenBezeichnung(bool piModus) {
    return piModus ? uebersetzt("Dezimalstelle") : uebersetzt("Position");
}

Stelle angezeigteStelle(std::int64_t position, bool piModus) {
    // Example: position 3 in pi mode is decimal place 1, the first "1" after "3.".
    return {piModus ? position - 2 : position, stellenBezeichnung(piModus)};
}

Stelle ersteStelleAb(std::int64_t start, bool piModus) {
    // Example: start 0 in pi mode gives position 1, place -1, raised to 1; start 5 without pi
    // gives Position 6.
    Stelle s = angezeigteStelle(std::max<std::int64_t>(start, 0) + 1, piModus);
    s.zahl = std::max<std::int64_t>(s.zahl, 1);
    return s;
}

std::string stelleText(std::int64_t position, bool piModus) {
    const Stelle s = angezeigteStelle(position, piModus);
    return std::string(s.bezeichnung) + ' ' + gruppiert(s.zahl);
}

std::string fundArt(std::int64_t position, bool piModus) {
    return position > 0 ? satzAus("gefunden an {0}", {stellenBezeichnung(piModus)})
                        : std::string(uebersetzt("nicht gefunden"));
}

std::string nichtInDenErsten(std::int64_t laenge, bool piModus) {
    const std::string zahl = gruppiert(laenge);
    return piModus ? satzAus("nicht in den ersten {0} Stellen", {zahl})
                   : satzAus("nicht in den ersten {0} Zeichen", {zahl});
}

std::string abStartText(std::int64_t start, bool piModus) {
    // Example: start 764 in pi mode gives position 765, "ab Dezimalstelle 763 (Start 764)"; a
    // start of 0 or below picks the "(vom Anfang)" sentence.
    const std::int64_t ab = start < 0 ? 0 : start;
    const Stelle s = ersteStelleAb(ab, piModus);
    return ab == 0 ? satzAus("ab {0} {1} (vom Anfang)", {s.bezeichnung, gruppiert(s.zahl)})
                   : satzAus("ab {0} {1} (Start {2})",
                             {s.bezeichnung, gruppiert(s.zahl), gruppiert(ab)});
}

} // namespace format
