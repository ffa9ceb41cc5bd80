#pragma once
// Windows-1252, the program's single-byte code page: one byte per character,
// every position the program shows is an index into such a string.
//
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// map to the C1 control characters of the same value and back, so every byte
// string survives the round trip through Unicode.

#include <string>
#include <string_view>

// The Unicode character of one Windows-1252 byte.
char16_t cp1252ToUnicode(unsigned char byte);

// The Windows-1252 byte of a Unicode character, or '?' if the code page has none.
char unicodeToCp1252(char32_t c);

// Whole strings. UTF-16 surrogate pairs (and lone surrogates) and malformed
// UTF-8 sequences each become one '?'.
std::string utf16ToCp1252(std::u16string_view s);
std::string utf8ToCp1252(std::string_view s);
std::u16string cp1252ToUtf16(std::string_view s);
