#pragma once
// The own text of a task link: raw DEFLATE (no zlib header) and base64url
// without padding, so that the desktop, the command line and the browser
// write and read the same links.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace anzeige {

// Raw DEFLATE of `daten` at the best compression.
std::string deflateRoh(std::string_view daten);
// The bytes of a raw DEFLATE stream; none when the stream is broken,
// incomplete, followed by further bytes, or would give more than
// `hoechstens` bytes (so a small link cannot unpack into a huge text).
// `zuLang` tells the last case apart.
std::optional<std::string> inflateRoh(std::string_view daten, std::size_t hoechstens);
std::optional<std::string> inflateRoh(std::string_view daten, std::size_t hoechstens, bool& zuLang);

// base64url without padding.
std::string base64url(std::string_view daten);
// None for a character outside the alphabet, padding, or a length no
// encoding gives.
std::optional<std::string> ausBase64url(std::string_view text);

} // namespace anzeige
