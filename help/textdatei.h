#pragma once
// A small text file for reading in a window, decoded to Unicode.

#include <QString>

#include <optional>

// Reads the whole file and decodes it: a UTF-8, UTF-16 or UTF-32 byte order
// mark decides (and is dropped); else valid UTF-8 is read as UTF-8; else the
// bytes are Windows-1252. Line breaks CR LF, CR and LF all become LF, and one
// line break at the very end is dropped, as it ends the last line rather than
// beginning a new one. std::nullopt when the file cannot be opened or read
// (missing, a directory, no permission).
std::optional<QString> leseTextdatei(const QString& pfad);
