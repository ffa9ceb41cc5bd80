#pragma once
// Rich Text Format to the program's text.

#include <optional>
#include <string>
#include <string_view>

// The plain text of an RTF document, in Windows-1252: text of the body with
// `\par`, `\line` and `\<CR/LF>` as CR LF, `\tab` as a tab, `\'hh` as the byte
// hh (the document's code page is taken as Windows-1252), `\uN` as its
// character (or '?') with the following fallback characters skipped per
// `\ucN`, `\~` as a non-breaking space, `\- \_` dropped, and destinations (font,
// colour and style tables, info, pictures, headers and footers, `\*` groups)
// skipped. Raw CR and LF in the source are no text.
//
// Returns nothing when the document is malformed: unbalanced braces, the end
// of the data inside a group, a backslash at the end, `\'` without two hex
// digits, a `\binN` past the end, anything but white space after the
// closing brace, or groups nested deeper than kMaxRtfDepth. Works with an
// explicit stack, so nesting depth costs heap, not call stack: at most
// kMaxRtfDepth entries of 16 bytes, however many braces a file opens.
// Output size <= input size.
std::optional<std::string> rtfToText(std::string_view rtf);

// Deeper nesting than any real document has; a file of nothing but opening
// braces would otherwise make the stack 16 times the file's size.
inline constexpr std::size_t kMaxRtfDepth = 1'000'000;
