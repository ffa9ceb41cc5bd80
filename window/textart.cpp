#include "window/textart.h"

#include "search/suche.h"

std::int64_t angezeigteLaenge(std::string_view text, bool piModus) {
    auto laenge = static_cast<std::int64_t>(text.size());
    for (int i = 0; i < 2; ++i) {
        if (laenge > 0 && (text[laenge - 1] == '\n' || text[laenge - 1] == '\r')) {
            --laenge;
        }
    }
    return piModus ? laenge - 2 : laenge;
}

std::string laengenText(std::string_view text, bool piModus) {
    std::string zahl = std::to_string(angezeigteLaenge(text, piModus));
    punkteEinbauen(zahl);
    if (piModus) {
        return "Pi mit \r\n" + zahl + " Stellen";
    }
    return "Textl\u00e4nge: \r\n" + zahl + " Zeichen";
}
