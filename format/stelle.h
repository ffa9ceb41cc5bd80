#pragma once
// Which places a text has and where a match stands, as every window and the
// command line show them. In pi mode the text is "3." and the decimal places,
// and a place is counted after the decimal separator.

#include <cstdint>
#include <string>
#include <string_view>

namespace format {

// True exactly when the first nine characters are "3.1415926" or "3,1415926".
bool istPi(std::string_view text);

// The number the length display shows: the text's length without at most two
// trailing line-break characters (CR or LF, in any combination), and in pi mode
// without the leading "3" and the decimal separator, so it counts decimal places.
std::int64_t angezeigteLaenge(std::string_view text, bool piModus);

// The displayed place of a match at the 1-based text position `position`
// (> 0): in pi mode the decimal place position - 2, so that the first
// decimal "1" is place 1, the separator place 0 and the leading "3" place -1;
// otherwise the position itself. `bezeichnung` is the word shown before it.
struct Stelle {
    std::int64_t zahl = 0;
    std::string_view bezeichnung; // "Dezimalstelle" or "Position"
};
Stelle angezeigteStelle(std::int64_t position, bool piModus);

// Where a search from the 0-based offset `start` begins, as a heading names
// it ("ab Dezimalstelle 1"): the place of the character at `start`. In pi
// mode the decimal places begin at 1; the "3." before them has no place a
// pupil would count, so a search from there begins at decimal place 1.
Stelle ersteStelleAb(std::int64_t start, bool piModus);

// The word for a place without its number, e.g. a column's header.
std::string_view stellenBezeichnung(bool piModus);

// The place of a match at `position` with its word, the number grouped:
// "Dezimalstelle 762", "Position 1.234".
std::string stelleText(std::int64_t position, bool piModus);

// What the result of a search is called, before its place: "gefunden an
// Dezimalstelle", "gefunden an Position", or "nicht gefunden" (position
// 0 or less).
std::string fundArt(std::int64_t position, bool piModus);

// A word that is not in the text: "nicht in den ersten 1.000.000 Stellen"
// (pi), "nicht in den ersten 812 Zeichen"; `laenge` as angezeigteLaenge.
std::string nichtInDenErsten(std::int64_t laenge, bool piModus);

// Where a search from `start` (characters skipped, a negative one counts as
// 0) begins, as the pupil counts: "ab Dezimalstelle 763 (Start 764)",
// "ab Position 1 (vom Anfang)"; from the start of pi "ab Dezimalstelle 1".
std::string abStartText(std::int64_t start, bool piModus);

} // namespace format
