#pragma once
// A file's bytes turned into the program's text (see text/load.h).

#include <string>
#include <string_view>

// Decodes a whole file: `{\rtf` at the start means Rich Text Format (falling
// back to plain text when malformed); else a UTF-8 or UTF-16 byte order mark
// decides (and is dropped); else valid UTF-8 is read as UTF-8; else the bytes
// are Windows-1252 as they stand. Then every CR, LF and CR LF becomes CR LF.
//
// Cost: plain ASCII without CR and LF is returned as the argument itself,
// after one read-only pass and without a copy. Throws TextLoadError if the
// result would exceed kMaxTextLength characters.
std::string decodeText(std::string bytes);

// True when no byte is >= 0x80, CR or LF. One pass in blocks the compiler can
// vectorise; the fast path of decodeText.
bool isAsciiWithoutBreaks(std::string_view bytes);
