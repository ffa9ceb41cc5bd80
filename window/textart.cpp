/*
 * Builds the length caption through format::laengenText, joining the two lines with CR LF.
 */
#include "window/textart.h"

#include "format/satz.h"

std::string laengenText(std::string_view text, bool piModus) {
    return format::laengenText(text, piModus, "\r\n");
}
