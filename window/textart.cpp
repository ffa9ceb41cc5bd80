#include "window/textart.h"

#include "format/zahl.h"

std::string laengenText(std::string_view text, bool piModus) {
    const std::string zahl = format::gruppiert(angezeigteLaenge(text, piModus));
    if (piModus) {
        return "Pi mit \r\n" + zahl + " Stellen";
    }
    return "Textl\u00e4nge: \r\n" + zahl + " Zeichen";
}
