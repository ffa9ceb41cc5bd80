/*
 * Finds one member of an in-memory zip archive by walking the central directory named by the
 * end-of-central-directory record, then skipping that member's local header to reach its data.
 * Stored data is returned as it is; deflated data is inflated by inflateRaw into a buffer of the
 * size the directory records. A failed bounds check, an unknown method or an absent name gives
 * nullopt.
 */
#include "support/zipread.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>

namespace {

// Little-endian read of `bytes` bytes at `at`; bytes 0x34, 0x12 give 0x1234. Callers check the
// bounds.
std::uint32_t le(std::string_view s, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return v;
}

std::optional<std::string> inflateRaw(std::string_view in, std::size_t size) {
    std::string out(size, '\0');
    z_stream z{};
    // Negative window bits mean raw deflate data with no zlib header or checksum.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int r = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    // A stream that ends early or longer than the recorded size fails.
    if (r != Z_STREAM_END || z.total_out != size)
        return std::nullopt;
    return out;
}

} // namespace

std::optional<std::string> zipMember(std::string_view a, std::string_view name) {
    // The central directory lists every member with its sizes, which the
    // local headers of streamed archives leave as zero.
    const std::size_t eocd = a.rfind(std::string_view("PK\x05\x06", 4));
    if (eocd == std::string_view::npos || eocd + 22 > a.size())
        return std::nullopt;
    const std::uint32_t eintraege = le(a, eocd + 10, 2);
    std::size_t p = le(a, eocd + 16, 4);
    for (std::uint32_t i = 0; i < eintraege; ++i) {
        if (p + 46 > a.size() || a.compare(p, 4, std::string_view("PK\x01\x02", 4)) != 0)
            return std::nullopt;
        const std::uint32_t methode = le(a, p + 10, 2);
        const std::uint32_t gepackt = le(a, p + 20, 4);
        const std::uint32_t groesse = le(a, p + 24, 4);
        const std::uint32_t nameLaenge = le(a, p + 28, 2);
        const std::uint32_t extra = le(a, p + 30, 2);
        const std::uint32_t kommentar = le(a, p + 32, 2);
        const std::uint32_t lokal = le(a, p + 42, 4);
        if (a.substr(p + 46, nameLaenge) == name) {
            if (lokal + 30 > a.size())
                return std::nullopt;
            // The local header's own name and extra lengths, at 26 and 28, may differ from the
            // central directory's.
            const std::size_t daten = lokal + 30 + le(a, lokal + 26, 2) + le(a, lokal + 28, 2);
            if (daten + gepackt > a.size())
                return std::nullopt;
            const std::string_view roh = a.substr(daten, gepackt);
            if (methode == 0)
                return std::string(roh);
            if (methode == 8)
                return inflateRaw(roh, groesse);
            return std::nullopt;
        }
        p += 46 + nameLaenge + extra + kommentar;
    }
    return std::nullopt;
}
