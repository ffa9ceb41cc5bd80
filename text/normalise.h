#pragma once
// Fourth stage of the text pipeline: Unicode text normalised, then handed to
// the last stage (text/cp1252.h). Calls no stage before it.
//
// Normalising drops soft hyphens (U+00AD; a hyphenation hint must not hide a
// word from the search), composes the text (NFC: "u" and U+0308 become "ü",
// as a search word typed on a keyboard has it) and writes every CR, LF and
// CR LF as CR LF.

#include <cstddef>
#include <string>

// The program's text of well-formed UTF-8: normalised as above, converted to
// Windows-1252. Throws TextLoadError when it would be longer than
// kMaxTextLength characters.
//
// Cost: only stretches that hold a soft hyphen or a character from U+0300 on
// (the first one NFC can change) are composed, each from the last ASCII
// character before it to the first after it, so composing needs memory for
// those stretches only.
std::string normaliseToText(std::string utf8);

// What normaliseToText gives for the UTF-8 of a text that is already
// Windows-1252 and that NFC leaves as it is (no soft hyphen, no character
// without its own byte): its line breaks normalised unless mayHaveLoneBreaks
// is false (every CR and LF in it stands in a CR LF pair), and the same
// length check.
std::string finishCp1252Text(std::string cp1252, bool mayHaveLoneBreaks);

// Soft hyphens dropped and NFC, without the line breaks and the conversion.
std::string composeWithoutSoftHyphens(std::string utf8);

// The text with each lone CR, lone LF and CR LF written as CR LF, byte by
// byte (for ASCII, Windows-1252 and UTF-8 alike). Returns the argument itself
// (no copy) when it already holds only CR LF pairs; otherwise one new string
// of the exact final size. Throws TextLoadError when the result would be
// longer than maxLength bytes (kMaxTextLength, which the message names;
// smaller only in tests).
std::string normaliseLineBreaks(std::string text, std::size_t maxLength);
