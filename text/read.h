#pragma once
// The bytes of a file, read for loadText (text/load.h).

#include <filesystem>
#include <string>

// The whole content of a regular file. Throws TextLoadError for a missing
// file, anything but a regular file (refused before it is opened, so a FIFO
// or a device cannot block), a file of more than kMaxTextLength bytes
// (refused before reading) and read errors. A file that shrinks while read
// gives what was read; one that grows is read on to its end (and refused
// once longer than kMaxTextLength).
std::string readFile(const std::filesystem::path& file);
