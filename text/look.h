#pragma once
// Whether a loaded text looks like text at all, so that the program can say
// so when a file turns out to be a program, an image or compressed data.
// Calls no other stage; judges the program's text as loadText returns it.

#include <cstddef>
#include <cstdint>
#include <string_view>

enum class TextLook {
    text,    // nothing to say
    empty,   // no character at all
    notText, // too many control characters for any text
};

// Characters judged: the first this many (one pass of about a millisecond
// at most); a text that starts as text is taken for text.
inline constexpr std::size_t kLookSample = std::size_t{1} << 20;

// A character no text holds: a control character other than tab, line feed,
// form feed and carriage return, or DEL. (A character the code page lacks is
// no sign: a Greek or Cyrillic text is nothing but those.)
constexpr bool isStrayControl(unsigned char c) {
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\f' && c != '\r') || c == 0x7F;
}

// The stray control characters among the first kLookSample characters.
std::int64_t strayControls(std::string_view text);

// `notText` when at least one in twenty of the characters judged is a stray
// control character. Written text has practically none; programs and
// libraries have a third and more (NUL above all), images and compressed
// data about an eighth (31 of the 256 byte values), so the line lies well
// between the two.
TextLook lookOf(std::string_view text);
