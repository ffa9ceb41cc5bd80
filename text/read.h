#pragma once
// The bytes of a file, read for loadText (text/load.h).

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// Sees a file being read: opened() once with the size the file had when it
// was opened, then piece() with each run of bytes just read, in file order
// and while they are still in the processor's cache (runs of 256 KiB, the
// last one shorter). Either may throw to stop the read; the exception passes
// out of readFile.
class ReadObserver {
public:
    virtual void opened(std::size_t size) = 0;
    virtual void piece(std::string_view bytes) = 0;

protected:
    ~ReadObserver() = default;
};

// The whole content of a regular file. Throws TextLoadError for a missing
// file, anything but a regular file (refused before it is opened, so a FIFO
// or a device cannot block), a file of more than kMaxTextLength bytes
// (refused before reading) and read errors. A file that shrinks while read
// gives what was read; one that grows is read on to its end (and refused
// once longer than kMaxTextLength).
//
// Cost: the string's memory once, never written before the file's bytes
// arrive, in huge pages for large files; one read() straight into it per
// piece, no copy of its own. Memory: the file's size (a file that grew while
// read: up to half as much again while its string grows).
std::string readFile(const std::filesystem::path& file, ReadObserver* observer = nullptr);
