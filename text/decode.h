#pragma once
// First stage of the text pipeline: a file's bytes, their encoding detected,
// handed to the stage that reads that encoding (text/rtf.h or
// text/unicode.h); both hand Unicode on to text/normalise.h, which hands it
// to text/cp1252.h. Last, a grouped pi text is closed up (text/groupedpi.h).

#include <string>
#include <string_view>

// Decodes a whole file: `{\rtf` at the start means Rich Text Format (read up
// to its end or its first fault, never shown as markup); else a UTF-8,
// UTF-16 or UTF-32 byte order mark decides (and is dropped); else UTF-16
// recognised by its NUL bytes; else UTF-8, each byte that is no part of a
// valid sequence taken as Windows-1252.
//
// Cost: plain ASCII without CR, LF and NUL (and pi grouped or not) is returned as
// the argument itself, after one read-only pass and without a copy. Throws
// TextLoadError if the result would exceed kMaxTextLength characters.
std::string decodeText(std::string bytes);

// True when no byte is >= 0x80, CR, LF or NUL (which may mean UTF-16). One pass in blocks the
// compiler can vectorise; the fast path of decodeText.
bool isAsciiWithoutBreaks(std::string_view bytes);

// True when every byte is a visible ASCII character (0x21 to 0x7E): no
// blank, control, line break or byte >= 0x80, so the bytes are their own text
// and not grouped pi either. Stricter than what decodeText passes through
// unchanged, never looser: what fails here goes to decodeText. One pass the
// compiler turns into vector instructions, fast enough to run beside a read.
bool isVisibleAscii(std::string_view bytes);
