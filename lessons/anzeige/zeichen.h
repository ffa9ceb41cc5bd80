#pragma once
// A byte of the program's text as the lessons show it: the step strip, the
// step sentences, the algorithm tables and the worksheet all draw a character
// through these functions, so a byte reads the same everywhere.

#include <string>
#include <string_view>

namespace anzeige {

// What a byte of the text (Windows-1252) shows as, in UTF-8: its
// Windows-1252 character (€ „ … – — and the rest; "�" for the five bytes the
// code page leaves undefined); a space as "␣"; the control characters by
// their short names "CR", "LF", "TAB", "DEL" and "^A" … "^_", because fonts
// seldom hold the control pictures.
std::string zeichenText(unsigned char byte);

// Whether zeichenText(byte) is a short name of several letters (a control
// character), which a painter draws small so that it fits one cell.
bool istZeichenName(unsigned char byte);

// zeichenText of each byte in turn.
std::string zeichenFolge(std::string_view bytes);

// „s“: German quotation marks around a UTF-8 string.
std::string inAnfuehrung(std::string_view s);

// A sentence of the lessons as a screen reader should speak it: the signs
// ✓ ✗ ○ ≠ − · → ␣ as words ("gleich", "ungleich", …), so that none is read
// out as a symbol name or left out.
std::string gesprochen(std::string_view satz);

} // namespace anzeige
