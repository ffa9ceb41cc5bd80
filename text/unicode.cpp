#include "text/unicode.h"

#include "text/bytes.h"
#include "text/cp1252.h"
#include "text/limits.h"
#include "text/normalise.h"
#include "text/utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>

namespace {

// Frees a string's memory now rather than at the end of the scope.
void release(std::string& s) {
    std::string().swap(s);
}

void appendCp1252AsUtf8(std::string& out, std::string_view bytes) {
    for (const char b : bytes) {
        appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(b)));
    }
}

// UTF-8 with stray Windows-1252 bytes to well-formed UTF-8.
void appendMixedAsUtf8(std::string& out, std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t len = utf8SequenceLength(bytes);
        if (len == 0) {
            appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(bytes[0])));
            bytes.remove_prefix(1);
        } else {
            out.append(bytes.data(), len);
            bytes.remove_prefix(len);
        }
    }
}

// The one-pass way for UTF-8 (with stray Windows-1252 bytes) whose every
// character is in Windows-1252: decoded and converted in place, soft hyphens
// dropped, lone CRs and LFs counted (a CR LF pair is no lone one). Such text is already composed:
// no character of the code page is a combining mark or changes under NFC (a test checks every
// pair). Stops at the first other character; `r` is then where it stands and the text before it,
// already converted, is bytes[0, w).
bool convertInPlace(std::string& s, std::size_t& r, std::size_t& w, std::size_t& loneBreaks) {
    using textbytes::bytesEqual;
    using textbytes::bytesHigh;
    auto* p = reinterpret_cast<unsigned char*>(s.data());
    const std::size_t n = s.size();
    while (r < n) {
        if (r + 8 <= n) {
            const std::uint64_t block = textbytes::load8(p + r);
            if ((bytesHigh(block) | bytesEqual(block, '\r') | bytesEqual(block, '\n')) == 0) {
                if (w != r) {
                    std::memcpy(p + w, &block, 8);
                }
                r += 8;
                w += 8;
                continue;
            }
        }
        const unsigned char b = p[r];
        if (b < 0x80) {
            if (b == '\r' && r + 1 < n && p[r + 1] == '\n') {
                p[w++] = b;
                ++r;
            } else if (b == '\r' || b == '\n') {
                ++loneBreaks;
            }
            p[w++] = p[r++];
            continue;
        }
        const std::size_t len =
            utf8SequenceLength(std::string_view(reinterpret_cast<const char*>(p + r), n - r));
        int byte;
        if (len == 0) {
            // A stray byte is itself, but for the five undefined ones.
            const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
            byte = undefined ? static_cast<unsigned char>(kReplacement) : b;
        } else {
            const char32_t c = decodeUtf8(p + r, len);
            byte = c >= 0xA0 && c <= 0xFF ? static_cast<int>(c) : cp1252ByteOf(c);
            if (byte < 0) {
                return false;
            }
        }
        r += len == 0 ? 1 : len;
        if (byte != 0xAD) {
            p[w++] = static_cast<unsigned char>(byte);
        }
    }
    return true;
}

template <class Unit> void appendUtf16(std::string& out, std::size_t units, Unit unit) {
    for (std::size_t k = 0; k < units; ++k) {
        const char32_t c = unit(k);
        if (c >= 0xD800 && c <= 0xDBFF && k + 1 < units && unit(k + 1) >= 0xDC00 &&
            unit(k + 1) <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((c - 0xD800) << 10) + (unit(k + 1) - 0xDC00));
            ++k;
        } else {
            appendUtf8(out, c); // a lone surrogate becomes U+FFFD
        }
    }
}

std::string wideToUtf8(std::string_view bytes, Encoding encoding) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::string out;
    if (encoding == Encoding::Utf16Le || encoding == Encoding::Utf16Be) {
        const bool big = encoding == Encoding::Utf16Be;
        const std::size_t units = bytes.size() / 2;
        out.reserve(units + units / 2);
        appendUtf16(out, units, [p, big](std::size_t k) -> char32_t {
            const unsigned a = p[2 * k];
            const unsigned b = p[2 * k + 1];
            return big ? (a << 8) | b : (b << 8) | a;
        });
        if (bytes.size() % 2 != 0) {
            appendUtf8(out, 0xFFFD);
        }
        return out;
    }
    const bool big = encoding == Encoding::Utf32Be;
    const std::size_t units = bytes.size() / 4;
    out.reserve(units);
    for (std::size_t k = 0; k < units; ++k) {
        const unsigned char* u = p + 4 * k;
        const char32_t c =
            big ? (char32_t{u[0]} << 24) | (char32_t{u[1]} << 16) | (char32_t{u[2]} << 8) | u[3]
                : (char32_t{u[3]} << 24) | (char32_t{u[2]} << 16) | (char32_t{u[1]} << 8) | u[0];
        appendUtf8(out, c);
    }
    if (bytes.size() % 4 != 0) {
        appendUtf8(out, 0xFFFD);
    }
    return out;
}

} // namespace

std::string unicodeToText(std::string bytes, std::size_t skip, Encoding encoding) {
    skip = std::min(skip, bytes.size());
    if (encoding != Encoding::Utf8) {
        std::string utf8 = wideToUtf8(std::string_view(bytes).substr(skip), encoding);
        release(bytes);
        return normaliseToText(std::move(utf8));
    }
    std::size_t r = skip;
    std::size_t w = 0;
    std::size_t loneBreaks = 0;
    if (convertInPlace(bytes, r, w, loneBreaks)) {
        bytes.resize(w);
        if (loneBreaks > 0) {
            return normaliseLineBreaks(std::move(bytes), kMaxTextLength);
        }
        return bytes; // no longer than the file, which is within the limit
    }
    // A character beyond the code page: the converted start goes back to
    // Unicode (exactly: every byte of it stands for one character, and the
    // replacement only for characters NFC leaves alone), the rest follows.
    std::string utf8;
    utf8.reserve(w + (bytes.size() - r) + w / 8);
    appendCp1252AsUtf8(utf8, std::string_view(bytes).substr(0, w));
    appendMixedAsUtf8(utf8, std::string_view(bytes).substr(r));
    release(bytes);
    return normaliseToText(std::move(utf8));
}

std::string utf16ToText(std::u16string_view word) {
    std::string utf8;
    appendUtf16(utf8, word.size(), [word](std::size_t k) -> char32_t { return word[k]; });
    return normaliseToText(std::move(utf8));
}

namespace {

// glibc's name of a Windows code page number; empty for Windows-1252.
std::string iconvName(int number) {
    switch (number) {
    case 1252:
        return {};
    case 10000:
        return "MACINTOSH";
    case 10007:
        return "MAC-CYRILLIC";
    case 10029:
        return "MAC-CENTRALEUROPE";
    case 20866:
        return "KOI8-R";
    case 21866:
        return "KOI8-U";
    case 65001:
        return "UTF-8";
    default:
        break;
    }
    if (number >= 28591 && number <= 28606) {
        return "ISO-8859-" + std::to_string(number - 28590);
    }
    if (number <= 0 || number > 99999) {
        return {};
    }
    return "CP" + std::to_string(number);
}

} // namespace

CodePage::CodePage(int number)
    : number_(number)
    , multiByte_(number == 932 || number == 936 || number == 949 || number == 950 ||
                 number == 1361 || number == 65001)
    , iconv_(nullptr) {
    const std::string name = iconvName(number);
    if (!name.empty()) {
        const iconv_t cd = ::iconv_open("UTF-8", name.c_str());
        if (cd != reinterpret_cast<iconv_t>(-1)) {
            iconv_ = cd;
        }
    }
    if (iconv_ == nullptr) {
        multiByte_ = false;
    }
}

CodePage::~CodePage() {
    if (iconv_ != nullptr) {
        ::iconv_close(static_cast<iconv_t>(iconv_));
    }
}

void CodePage::appendAsUtf8(std::string& out, std::string_view bytes) {
    if (iconv_ == nullptr) {
        appendCp1252AsUtf8(out, bytes);
        return;
    }
    const auto cd = static_cast<iconv_t>(iconv_);
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.data()); // iconv's interface; it only reads
    std::size_t inLeft = bytes.size();
    char buffer[1024];
    while (inLeft > 0) {
        char* to = buffer;
        std::size_t toLeft = sizeof buffer;
        const std::size_t r = ::iconv(cd, &in, &inLeft, &to, &toLeft);
        const int error = errno;
        out.append(buffer, static_cast<std::size_t>(to - buffer));
        if (r == static_cast<std::size_t>(-1) && error != E2BIG) {
            // An undefined or cut-off sequence: one replacement per byte.
            appendUtf8(out, 0xFFFD);
            ++in;
            --inLeft;
            ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
}
