#pragma once
// Unicode encodings of a file's bytes, turned into Windows-1252.

#include <string>
#include <string_view>

// True when the bytes are well-formed UTF-8: no overlong forms, no surrogates,
// nothing past U+10FFFF, no sequence cut off at the end.
bool isValidUtf8(std::string_view bytes);

// UTF-16 code units (two bytes each, little or big endian) to Windows-1252.
// A surrogate pair, a lone surrogate and a last odd byte each become one '?',
// as does every character the code page lacks. One byte out per unit at most.
std::string utf16BytesToCp1252(std::string_view bytes, bool bigEndian);
