#pragma once
// Second stage of the text pipeline for Rich Text Format: the text a person
// sees in a word processor, as Unicode, handed to text/normalise.h. Calls
// only the stages after it (text/unicode.h for code pages).

#include <cstddef>
#include <string>
#include <string_view>

// The program's text of an RTF document:
// - body text; `\par`, `\line`, `\sect`, `\<CR/LF>` end a line (CR LF);
//   `\page` ends one unless one just ended; `\tab` is a tab;
// - table cells are separated by a tab and every row (`\row`, `\nestrow`) ends
//   with CR LF, nested tables alike;
// - text boxes (`\shptxt`, `\dptxbxtext`) stand as their own paragraph where
//   they are anchored;
// - footnotes (`\footnote`, with or without `\*`) are collected and follow
//   the text, each as its own paragraph;
// - hidden text (`\v`) and tracked deletions (`\deleted`) are left out;
// - `\'hh` (and raw 8-bit bytes) decode by the code page of the current font
//   (`\cpg`, `\fcharset`) or the document's (`\ansicpg`); a bullet of the
//   Symbol font is "•", every other character of a symbol font (Wingdings
//   and the like) is U+FFFD, never a letter;
// - `\uN` is its character, the fallback after it skipped per `\ucN`;
// - `\~` is a no-break space, `\_` a hyphen, `\-` (a soft hyphen) nothing;
// - destinations that hold no body text are skipped: font, colour and style
//   tables, info, pictures, headers and footers, field instructions, shape
//   properties and results, and every unknown `{\*\dest ...}` group (only
//   that group).
//
// A fault ends the reading where it stands and keeps the text before it:
// the end of the data inside a group, a closing brace too many, a backslash
// at the end, `\'` without two hex digits, `\binN` past the end, nesting
// deeper than kMaxRtfDepth. Whatever follows the closing brace of the
// document is no text. Works with an explicit stack, so nesting costs heap,
// not call stack: at most kMaxRtfDepth entries of 16 bytes (groups inside a
// skipped destination only count).
//
// Takes the document and writes the text over it, behind the reading
// position (the text moves to memory of its own only when it would overtake
// what is read, as UTF-8 of a two-byte code page can). While every character
// has its own Windows-1252 byte and none is a soft hyphen (text NFC leaves
// as it is), the text is written in Windows-1252 at once; from the first
// other character on it is UTF-8 and normalised after reading. Either way
// the result equals normaliseToText(rtfToUnicode(rtf)).
std::string rtfToText(std::string rtf);

// The same as UTF-8, before normalising: the Unicode the reader hands on.
// Takes every byte the general way, without rtfToText's shortcuts: the
// reference they are tested against.
std::string rtfToUnicode(std::string_view rtf);

// Deeper nesting than any real document has; a file of nothing but opening
// braces would otherwise make the stack 16 times the file's size.
inline constexpr std::size_t kMaxRtfDepth = 1'000'000;
