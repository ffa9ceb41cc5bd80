#include "window/textart.h"

#include "search/suche.h"

std::string laengenText(std::string_view text, bool piModus) {
    std::string zahl = std::to_string(angezeigteLaenge(text, piModus));
    punkteEinbauen(zahl);
    if (piModus) {
        return "Pi mit \r\n" + zahl + " Stellen";
    }
    return "Textl\u00e4nge: \r\n" + zahl + " Zeichen";
}
