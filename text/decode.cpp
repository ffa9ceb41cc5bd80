#include "text/decode.h"

#include "text/groupedpi.h"
#include "text/rtf.h"
#include "text/unicode.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace {

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

constexpr std::size_t kUtf16Sample = 1 << 16;

// UTF-16 without a byte order mark shows itself by its NUL bytes: the high
// byte of every Latin letter, digit and space. Taken as UTF-16 when, in the
// first 64 KiB, NULs stand at least four times as often on one side of the
// byte pairs as on the other and fill at least two pairs and one pair in 8
// there (a Cyrillic text has that many spaces), so a stray NUL in a text, or
// the even spread of binary data, is no UTF-16.
std::optional<Encoding> utf16ByNuls(std::string_view bytes) {
    const std::size_t pairs = std::min(bytes.size(), kUtf16Sample) / 2;
    std::size_t even = 0;
    std::size_t odd = 0;
    for (std::size_t k = 0; k < pairs; ++k) {
        even += bytes[2 * k] == '\0';
        odd += bytes[2 * k + 1] == '\0';
    }
    if (odd >= 2 && odd >= 4 * even && odd * 8 >= pairs) {
        return Encoding::Utf16Le;
    }
    if (even >= 2 && even >= 4 * odd && even * 8 >= pairs) {
        return Encoding::Utf16Be;
    }
    return std::nullopt;
}

struct Detected {
    Encoding encoding;
    std::size_t bom; // bytes of the byte order mark, dropped
};

Detected detect(std::string_view b) {
    using namespace std::string_view_literals;
    // UTF-32 first: its little-endian mark begins with UTF-16's.
    if (startsWith(b, "\xFF\xFE\0\0"sv)) {
        return {Encoding::Utf32Le, 4};
    }
    if (startsWith(b, "\0\0\xFE\xFF"sv)) {
        return {Encoding::Utf32Be, 4};
    }
    if (startsWith(b, "\xEF\xBB\xBF"sv)) {
        return {Encoding::Utf8, 3};
    }
    if (startsWith(b, "\xFF\xFE"sv)) {
        return {Encoding::Utf16Le, 2};
    }
    if (startsWith(b, "\xFE\xFF"sv)) {
        return {Encoding::Utf16Be, 2};
    }
    if (b.substr(0, kUtf16Sample).find('\0') != std::string_view::npos) {
        if (const auto wide = utf16ByNuls(b)) {
            return {*wide, 0};
        }
    }
    return {Encoding::Utf8, 0};
}

} // namespace

bool isAsciiWithoutBreaks(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    // Branch once per block; inside, only ORs that map to vector instructions.
    constexpr std::size_t kBlock = 128;
    std::size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        unsigned char bad = 0;
        for (std::size_t k = 0; k < kBlock; ++k) {
            const unsigned char c = p[i + k];
            // Conditional constants rather than bools: so it vectorises.
            bad |= (c & 0x80) | (c == '\r' ? 1 : 0) | (c == '\n' ? 1 : 0) | (c == 0 ? 1 : 0);
        }
        if (bad != 0) {
            return false;
        }
    }
    for (; i < n; ++i) {
        if (p[i] >= 0x80 || p[i] == '\r' || p[i] == '\n' || p[i] == 0) {
            return false;
        }
    }
    return true;
}

bool isVisibleAscii(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    // Shifted down by 0x21, the visible characters are exactly the bytes
    // below 0x5E; the largest shifted byte of a block decides for all of it.
    // No branch inside a block, so it becomes unsigned byte maxima.
    constexpr std::size_t kBlock = 4096;
    for (std::size_t i = 0; i < n; i += kBlock) {
        const std::size_t end = std::min(n, i + kBlock);
        unsigned char worst = 0;
        for (std::size_t k = i; k < end; ++k) {
            worst = std::max(worst, static_cast<unsigned char>(p[k] - 0x21));
        }
        if (worst >= 0x5E) {
            return false;
        }
    }
    return true;
}

std::string decodeText(std::string bytes) {
    // Pi, grouped or not, is ASCII: closed up (or found ungrouped) in the one
    // pass that checks its digits.
    if (closeUpGroupedPi(bytes)) {
        return bytes;
    }
    std::string text;
    if (startsWith(bytes, "{\\rtf")) {
        text = rtfToText(std::move(bytes));
    } else if (isAsciiWithoutBreaks(bytes)) {
        return bytes;
    } else {
        const Detected d = detect(bytes);
        text = unicodeToText(std::move(bytes), d.bom, d.encoding);
    }
    closeUpGroupedPi(text);
    return text;
}
