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

// Reads and decodes the whole file (Rich Text Format, UTF-8/UTF-16 with or
// without byte order mark, else Windows-1252). Throws TextLoadError.
std::string loadText(const std::filesystem::path& file);
