#pragma once
// In pi mode the search word counts only by its digits, as the window's
// search line keeps them: "14.15" is searched as 1415, "0176 / 12-34" as
// 01761234, and the letter of "12a4" is dropped.

#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct ZiffernWort {
    std::string ziffern;               // ASCII digits, one per decimal digit of the word
    std::vector<std::string> entfernt; // the other characters (UTF-8), each once, in order
};

// The decimal digits of `wort` (UTF-8 as the shell passes it): every
// character of Unicode's category Nd, of any script, becomes its ASCII
// digit. A byte that is no part of valid UTF-8 is no digit; it is listed as
// U+FFFD.
ZiffernWort nurZiffern(std::string_view wort);

} // namespace cli
