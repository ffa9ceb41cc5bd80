#pragma once
// A file turned into the program's text: Windows-1252, one byte per
// character, every line break CR LF, at most 2^31 - 1 characters.

#include "common/progress.h"
#include "text/limits.h"

#include <exception>
#include <filesystem>
#include <string>

// A load stopped through Progress::cancel; the caller keeps its old text.
class TextLoadCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "Laden abgebrochen."; }
};

// Reads and decodes the whole file (Rich Text Format; UTF-8, UTF-16 or UTF-32
// by its byte order mark; UTF-16 by its NUL bytes; else UTF-8 with stray
// Windows-1252 bytes; see text/decode.h). Throws
// TextLoadError for a missing file, anything but a regular file (refused
// before it is opened, so a FIFO or a device cannot block), a file of more
// than kMaxTextLength bytes (refused before reading), read errors, a text
// that grows past kMaxTextLength with its line breaks, and lack of memory.
// A file that shrinks while read gives what was read.
//
// Cost: one read of the file into one string (text/read.h: never zero-filled
// first, huge pages for large files); an ASCII file without line breaks is
// returned as that string, recognised piece by piece during the read; other
// files need at most one more string at a time.
//
// With `progress`, the load reports how far it is, in bytes (total: twice
// the file's size; done: the bytes read, then all of it once decoded) and throws
// TextLoadCancelled soon after `cancel` is set: within 256 KiB while reading,
// and before and after decoding (which itself runs to its end).
std::string loadText(const std::filesystem::path& file, trevalo::Progress* progress = nullptr);
