#pragma once
// The test that decides whether a text is pi, and how many places (or
// characters) it has: shared by the window, which switches its text kind by
// it, the lesson windows and the command line, which report decimal places.

#include <cstdint>
#include <string_view>

// True exactly when the first nine characters are "3.1415926" or "3,1415926".
bool istPi(std::string_view text);

// The number the length display shows: the text's length without at most two
// trailing line-break characters (CR or LF, in any combination), and in pi mode
// without the leading "3" and the decimal separator, so it counts decimal places.
std::int64_t angezeigteLaenge(std::string_view text, bool piModus);
