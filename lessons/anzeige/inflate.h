#pragma once
// Raw DEFLATE without zlib, for the browser edition, whose compiler has no
// zlib of its own: a plain decoder of every block type (RFC 1951) and an
// encoder that writes stored blocks. Their streams are the same format as
// zlib's, so a link written by one face is read by every other; the tests
// check both against zlib.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace anzeige::eigen {

// As anzeige::inflateRoh.
std::optional<std::string> inflateRoh(std::string_view daten, std::size_t hoechstens, bool& zuLang);
// `daten` in stored blocks: valid raw DEFLATE, not smaller.
std::string deflateGespeichert(std::string_view daten);

} // namespace anzeige::eigen
