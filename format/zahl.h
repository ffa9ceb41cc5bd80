#pragma once
// Numbers as the program writes them, independent of the C library's locale:
// digits come from std::to_chars, and the separators of the reader's language
// (format::sprache(): German "." between thousands and "," before the
// fraction, English "," and ".") are put in on purpose. What goes into files
// for scripts and spreadsheets (festkomma, kommaZahl) never changes with it.

#include <cstdint>
#include <string>

// Inserts the thousands separator between groups of three digits counted from
// the right: "1234567" -> "1.234.567" (English "1,234,567"). A leading minus sign stays in
// front of the grouped digits: "-1234" -> "-1.234", "-123" -> "-123". Every
// number the program shows passes through it.
void punkteEinbauen(std::string& s);

namespace format {

// An integer with its digits grouped by punkteEinbauen: "1.234.567", "-1.234".
std::string gruppiert(std::int64_t zahl);

// A string of decimal digits grouped the same way, however long: "1" and
// twenty zeros become "100.000.000.000.000.000.000".
std::string gruppierteZiffern(std::string ziffern);

// x with `stellen` decimal places, rounded, in the C form ("1234.5678"), as
// scripts read it. Empty for a value to_chars cannot write (never for finite x).
std::string festkomma(double x, int stellen);

// x as the reader's language writes it: integer part grouped, German with a
// decimal comma ("1.234,57" for 1234.5678 and 2 places), English "1,234.57".
std::string dezimalZahl(double x, int stellen);

// x with `stellen` places and a decimal comma, not grouped: what a German
// spreadsheet reads as a number ("1234,5000").
std::string kommaZahl(double x, int stellen);

} // namespace format
