#pragma once
// The search word in pi mode: digits only. Every Unicode decimal digit
// (general category Nd, of any script: Arabic-Indic, Devanagari, fullwidth,
// mathematical ...) becomes its ASCII digit; every other character, and any
// malformed byte, is dropped.

#include <string>
#include <string_view>

namespace text {

struct Ziffern {
    std::string ziffern;    // ASCII digits, in the order they were typed
    bool verworfen = false; // something other than a decimal digit was dropped
};

Ziffern nurZiffern(std::string_view utf8);

// The ASCII digit a Unicode decimal digit stands for, or 0 for any other
// character. Unicode's decimal digits come in runs of ten, zero to nine, and
// adjacent runs (the mathematical digits) each start with a zero, so the
// value is the distance from the start of the character's run of Nd
// characters, modulo 10.
char asciiZiffer(char32_t c);

} // namespace text
