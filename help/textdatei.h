#pragma once
// A small text file for reading in a window, decoded to Unicode.

#include <QString>

#include <cstdint>
#include <optional>

// The largest file read: a quick guide is a few pages, and a larger file
// in a window would only slow it down.
inline constexpr std::int64_t kMaxTextdateiBytes = 4 * 1024 * 1024;

// Reads the whole file and decodes it: a UTF-8, UTF-16 or UTF-32 byte order
// mark decides (and is dropped); else valid UTF-8 is read as UTF-8; else the
// bytes are Windows-1252. Line breaks CR LF, CR and LF all become LF, and one
// line break at the very end is dropped, as it ends the last line rather than
// beginning a new one. std::nullopt when the file cannot be opened or read
// (missing, a directory, no permission), when it is no regular file (a FIFO
// or a device, also behind a link, is never opened) and when it has more
// than kMaxTextdateiBytes bytes.
std::optional<QString> leseTextdatei(const QString& pfad);
