/*
 * Turns the bytes of a link's text into compact link characters and back. deflateRoh and
 * inflateRoh use zlib in raw mode when TREVALO_MIT_ZLIB is defined, and otherwise the eigen
 * decoder and stored-block writer. With either build, inflateRoh applies the same limit and
 * reports overflow the same way through zuLang. base64url and ausBase64url map bytes to characters
 * of kAlphabet and back.
 */
#include "lessons/anzeige/komprimiert.h"

#include "lessons/anzeige/inflate.h"

#ifdef TREVALO_MIT_ZLIB
#include <zlib.h>
#endif

#include <array>
#include <cstdint>

namespace anzeige {

namespace {

// The position of a character in this string is its 6-bit value, so find gives the value back when
// decoding.
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

#ifdef TREVALO_MIT_ZLIB
// Negative window bits: raw DEFLATE, no header or check value.
constexpr int kRoh = -15;

unsigned char* eingabe(std::string_view daten) {
    // zlib's interface is not const-correct; it only reads the input.
    return reinterpret_cast<unsigned char*>(const_cast<char*>(daten.data()));
}

#endif

} // namespace

#ifdef TREVALO_MIT_ZLIB
// deflateBound sizes the output for the whole input, so one Z_FINISH call finishes the stream, and
// total_out then trims the string. A failed init returns an empty string.
std::string deflateRoh(std::string_view daten) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, kRoh, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return {};
    }
    std::string aus(deflateBound(&z, static_cast<uLong>(daten.size())), '\0');
    z.next_in = eingabe(daten);
    z.avail_in = static_cast<uInt>(daten.size());
    z.next_out = reinterpret_cast<unsigned char*>(aus.data());
    z.avail_out = static_cast<uInt>(aus.size());
    deflate(&z, Z_FINISH);
    aus.resize(z.total_out);
    deflateEnd(&z);
    return aus;
}

std::optional<std::string> inflateRoh(std::string_view daten, std::size_t hoechstens,
                                      bool& zuLang) {
    zuLang = false;
    z_stream z{};
    if (inflateInit2(&z, kRoh) != Z_OK) {
        return std::nullopt;
    }
    // One byte more than allowed tells a stream that is too long.
    std::string aus(hoechstens + 1, '\0');
    z.next_in = eingabe(daten);
    z.avail_in = static_cast<uInt>(daten.size());
    z.next_out = reinterpret_cast<unsigned char*>(aus.data());
    z.avail_out = static_cast<uInt>(aus.size());
    const int ergebnis = inflate(&z, Z_FINISH);
    // The stream must end, use all of its input and fit the limit. A stream that stops at exactly
    // hoechstens bytes is whole; one that fills the extra byte sets zuLang.
    const bool ganz = ergebnis == Z_STREAM_END && z.avail_in == 0 && z.total_out <= hoechstens;
    zuLang = z.total_out > hoechstens;
    aus.resize(z.total_out);
    inflateEnd(&z);
    if (!ganz) {
        return std::nullopt;
    }
    return aus;
}

#else
// Without zlib (the browser edition): the plain decoder, and the text in
// stored blocks, which every face reads as well.
std::string deflateRoh(std::string_view daten) {
    return eigen::deflateGespeichert(daten);
}

std::optional<std::string> inflateRoh(std::string_view daten, std::size_t hoechstens,
                                      bool& zuLang) {
    return eigen::inflateRoh(daten, hoechstens, zuLang);
}
#endif

std::optional<std::string> inflateRoh(std::string_view daten, std::size_t hoechstens) {
    bool zuLang = false;
    return inflateRoh(daten, hoechstens, zuLang);
}

// Every three bytes become four characters. A tail of one byte gives two characters and a tail of
// two bytes gives three, with no padding; for example, "Ma" gives "TWE".
std::string base64url(std::string_view daten) {
    std::string aus;
    aus.reserve((daten.size() * 4 + 2) / 3);
    std::size_t i = 0;
    for (; i + 3 <= daten.size(); i += 3) {
        const std::uint32_t v =
            static_cast<std::uint32_t>(static_cast<unsigned char>(daten[i])) << 16 |
            static_cast<std::uint32_t>(static_cast<unsigned char>(daten[i + 1])) << 8 |
            static_cast<unsigned char>(daten[i + 2]);
        for (int s = 18; s >= 0; s -= 6) {
            aus += kAlphabet[(v >> s) & 63];
        }
    }
    const std::size_t rest = daten.size() - i;
    if (rest > 0) {
        std::uint32_t v = static_cast<std::uint32_t>(static_cast<unsigned char>(daten[i])) << 16;
        if (rest == 2) {
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(daten[i + 1])) << 8;
        }
        aus += kAlphabet[(v >> 18) & 63];
        aus += kAlphabet[(v >> 12) & 63];
        if (rest == 2) {
            aus += kAlphabet[(v >> 6) & 63];
        }
    }
    return aus;
}

// A length of 1 modulo 4 never comes from the encoder. Each character shifts six bits into v, and
// a byte is emitted whenever eight bits are ready. Older bits that shift past the top of v are
// never read again.
std::optional<std::string> ausBase64url(std::string_view text) {
    if (text.size() % 4 == 1) {
        return std::nullopt;
    }
    std::string aus;
    aus.reserve(text.size() * 3 / 4);
    std::uint32_t v = 0;
    int bits = 0;
    for (const char c : text) {
        const std::size_t wert = kAlphabet.find(c);
        if (wert == std::string_view::npos) {
            return std::nullopt;
        }
        v = (v << 6) | static_cast<std::uint32_t>(wert);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            aus += static_cast<char>((v >> bits) & 0xFF);
        }
    }
    // The bits left over are padding and must be zero, or the text is not
    // what an encoder writes.
    if ((v & ((1u << bits) - 1)) != 0) {
        return std::nullopt;
    }
    return aus;
}

} // namespace anzeige
