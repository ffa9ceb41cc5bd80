#pragma once
// Pi as published on the web: "3.1415926535 8979323846 ..." with line breaks
// every 50 or 100 digits. The gaps are no places of pi, so such a text is
// closed up to "3." (or "3,") and the digits alone.

#include <string>

// When `text` is "3." or "3," followed by digits and white space only (space,
// tab, CR, LF, the Windows-1252 no-break space 0xA0), with at least one
// digit, removes the white space in place and returns true; any other text
// stays as it is (false). One pass; a text without white space is only read.
bool closeUpGroupedPi(std::string& text);
