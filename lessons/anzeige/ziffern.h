#pragma once
// The pi-mode filter of a search word: in pi the word counts only by its
// digits, in the main window's search line, on the command line and in the
// browser alike: "14.15" is searched as 1415, "0176 / 12-34" as 01761234,
// Arabic-Indic "١٤" as 14, and the letter of "12a4" is dropped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace anzeige {

// The ASCII digit of a decimal digit of any script (Unicode's category Nd),
// or none for any other character.
std::optional<char> asciiZiffer(char32_t c);

struct ZiffernWort {
    std::string ziffern;               // ASCII digits, one per decimal digit of the word
    std::vector<std::string> entfernt; // the other characters (UTF-8), each once, in order
    bool verworfen() const { return !entfernt.empty(); }
};

// The decimal digits of `wort` (UTF-8), each as its ASCII digit, and what was
// dropped. A byte that is no part of valid UTF-8 is no digit; it is listed
// as U+FFFD.
ZiffernWort nurZiffern(std::string_view wort);

} // namespace anzeige
