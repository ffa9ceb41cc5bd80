#pragma once
// A file turned into the program's text: Windows-1252, one byte per
// character, every line break CR LF, at most 2^31 - 1 characters.

#include <filesystem>
#include <stdexcept>
#include <string>

// Why a file could not be loaded; what() is a German sentence for the user.
class TextLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The longest text the program holds.
inline constexpr std::size_t kMaxTextLength = 2147483647;

// Reads and decodes the whole file (Rich Text Format; UTF-8 or UTF-16 by its
// byte order mark; UTF-8 without one when valid; else Windows-1252; see
// text/decode.h). Throws
// TextLoadError for a missing file, anything but a regular file (refused
// before it is opened, so a FIFO or a device cannot block), a file of more
// than kMaxTextLength bytes (refused before reading), read errors, a text
// that grows past kMaxTextLength with its line breaks, and lack of memory.
// A file that shrinks while read gives what was read.
//
// Cost: one read of the file into one string; an ASCII file without line
// breaks is returned as that string; other files need at most one more
// string at a time.
std::string loadText(const std::filesystem::path& file);
