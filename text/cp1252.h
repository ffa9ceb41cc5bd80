#pragma once
// Last stage of the text pipeline: Unicode to Windows-1252, the program's
// single-byte code page (one byte per character; every position the program
// shows is an index into such a string). Calls no other stage.
//
// Characters the code page lacks become kReplacement, one of the five bytes
// Windows-1252 leaves undefined, so a search for "?" never meets them. The
// five undefined code points U+0081, U+008D, U+008F, U+0090, U+009D and
// U+FFFD map to it too, and it reads back as U+FFFD ("�"): a loaded text holds
// no other undefined byte.

#include <string>
#include <string_view>

// The byte that stands for every character outside Windows-1252.
inline constexpr char kReplacement = '\x81';

// The Unicode character of one Windows-1252 byte; U+FFFD for the five
// undefined bytes.
char16_t cp1252ToUnicode(unsigned char byte);

// The Windows-1252 byte of a Unicode character, or -1 when the code page has
// none. U+FFFD and the C1 controls of the undefined bytes give kReplacement.
int cp1252ByteOf(char32_t c);

// The Windows-1252 byte of a Unicode character, kReplacement when it has none.
char unicodeToCp1252(char32_t c);

// Valid UTF-8 (as the stages before this one deliver it) to Windows-1252, in
// place: one byte per character, so the string only shrinks. A malformed byte,
// should one come, becomes one kReplacement.
void utf8ToCp1252InPlace(std::string& text);

// Windows-1252 bytes to UTF-16, one unit per byte.
std::u16string cp1252ToUtf16(std::string_view s);

// How a running text shows one byte (UTF-8): its Windows-1252 character, a
// control character (below 0x20, and DEL) as a space.
std::string fliesstextZeichen(unsigned char byte);
