#pragma once
// A file turned into the program's text: Windows-1252, one byte per
// character, every line break CR LF, at most 2^31 - 1 characters.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

// Why a file could not be loaded; what() is a German sentence for the user.
class TextLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A load stopped through LoadProgress::cancel; the caller keeps its old text.
class TextLoadCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "Laden abgebrochen."; }
};

// Shared between a load running in a worker thread and the thread that shows
// its progress. loadText only writes `done` and `total` and only reads
// `cancel`; the percentage shown is done * 100 / total (0 while total is 0).
struct LoadProgress {
    std::atomic<std::uint64_t> done{0};  // work finished, in bytes read and decoded
    std::atomic<std::uint64_t> total{0}; // all the work, in the same unit
    std::atomic<bool> cancel{false};     // set to stop the load: TextLoadCancelled
};

// The longest text the program holds.
inline constexpr std::size_t kMaxTextLength = 2147483647;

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
// With `progress`, the load reports how far it is (total: twice the file's
// size; done: the bytes read, then all of it once decoded) and throws
// TextLoadCancelled soon after `cancel` is set: within 256 KiB while reading,
// and before and after decoding (which itself runs to its end).
std::string loadText(const std::filesystem::path& file, LoadProgress* progress = nullptr);
