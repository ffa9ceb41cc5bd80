#include "text/normalise.h"

#include "common/uebersetzen.h"

#include "text/bytes.h"
#include "text/cp1252.h"
#include "text/limits.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utf8proc.h>

namespace {

const char* const kTooLong = trevalo::zuUebersetzen(
    "Mit seinen Zeilenumbrüchen wäre der Text länger als 2.147.483.647 Zeichen.");

// The soft hyphen in UTF-8.
bool isSoftHyphenAt(const std::string& s, std::size_t i) {
    return static_cast<unsigned char>(s[i]) == 0xC2 && i + 1 < s.size() &&
           static_cast<unsigned char>(s[i + 1]) == 0xAD;
}

// A lead byte of U+0300 or above, where NFC can first change something.
bool mayCompose(unsigned char b) {
    return b >= 0xCC;
}

// A CJK unified ideograph (U+4E00..U+9FFF) starts at i: a starter that never
// composes with what stands before it, so a stretch may end before it.
bool isIdeographAt(const std::string& s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    return b >= 0xE4 && b <= 0xE9;
}

void appendWithoutSoftHyphens(std::string& out, const std::string& s, std::size_t from,
                              std::size_t to) {
    std::size_t run = from;
    for (std::size_t i = from; i < to; ++i) {
        if (isSoftHyphenAt(s, i) && i + 1 < to) {
            out.append(s, run, i - run);
            ++i;
            run = i + 1;
        }
    }
    out.append(s, run, to - run);
}

// Appends the NFC form of s[from, to) without its soft hyphens.
void appendComposed(std::string& out, const std::string& s, std::size_t from, std::size_t to) {
    std::string plain;
    appendWithoutSoftHyphens(plain, s, from, to);
    utf8proc_uint8_t* composed = nullptr;
    const utf8proc_ssize_t len =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(plain.data()),
                     static_cast<utf8proc_ssize_t>(plain.size()), &composed,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    if (len < 0) {
        out += plain; // not well-formed: left as it is for the last stage
        return;
    }
    out.append(reinterpret_cast<const char*>(composed), static_cast<std::size_t>(len));
    std::free(composed);
}

} // namespace

std::string composeWithoutSoftHyphens(std::string utf8) {
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n && !mayCompose(static_cast<unsigned char>(utf8[i])) && !isSoftHyphenAt(utf8, i)) {
        ++i;
    }
    if (i == n) {
        return utf8; // nothing to do: no copy
    }
    // A stretch to compose ends before an ASCII character (a starter no
    // earlier character composes with) and begins at the ASCII character
    // before it, which may be the base of a combining mark. Stretches of
    // ideographs end before one after 64 KiB, so memory stays bounded.
    constexpr std::size_t kLongStretch = 1 << 16;
    std::string out;
    out.reserve(n);
    std::size_t done = 0;
    while (i < n) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (!mayCompose(b) && !isSoftHyphenAt(utf8, i)) {
            ++i;
            continue;
        }
        std::size_t start = i;
        while (start > done && static_cast<unsigned char>(utf8[start]) >= 0x80) {
            --start;
        }
        out.append(utf8, done, start - done);
        std::size_t end = i + 1;
        while (end < n) {
            const auto e = static_cast<unsigned char>(utf8[end]);
            if (e < 0x80 || (end - start > kLongStretch && isIdeographAt(utf8, end))) {
                break;
            }
            ++end;
        }
        appendComposed(out, utf8, start, end);
        done = end;
        i = end;
    }
    out.append(utf8, done, n - done);
    return out;
}

namespace {

// What one read-only pass finds out: whether anything needs composing (or
// a soft hyphen dropping), and how many line breaks are a lone CR or LF.
struct Survey {
    bool compose = false;
    std::size_t loneBreaks = 0;
};

Survey survey(const std::string& s) {
    using textbytes::bytesEqual;
    using textbytes::bytesHigh;
    Survey result;
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        if (i + 8 <= n) {
            const std::uint64_t x = textbytes::load8(s.data() + i);
            if ((bytesHigh(x) | bytesEqual(x, '\r') | bytesEqual(x, '\n')) == 0) {
                i += 8;
                continue;
            }
        }
        const auto b = static_cast<unsigned char>(s[i]);
        if (b == '\r') {
            if (i + 1 < n && s[i + 1] == '\n') {
                ++i;
            } else {
                ++result.loneBreaks;
            }
        } else if (b == '\n') {
            ++result.loneBreaks;
        } else if (mayCompose(b) || isSoftHyphenAt(s, i)) {
            result.compose = true;
        }
        ++i;
    }
    return result;
}

} // namespace

std::string normaliseToText(std::string utf8) {
    const Survey found = survey(utf8);
    std::string text = found.compose ? composeWithoutSoftHyphens(std::move(utf8)) : std::move(utf8);
    utf8ToCp1252InPlace(text);
    if (found.loneBreaks > 0) {
        return normaliseLineBreaks(std::move(text), kMaxTextLength);
    }
    if (text.size() > kMaxTextLength) {
        throw TextLoadError(kTooLong);
    }
    return text;
}

std::string finishCp1252Text(std::string cp1252, bool mayHaveLoneBreaks) {
    if (mayHaveLoneBreaks) {
        return normaliseLineBreaks(std::move(cp1252), kMaxTextLength);
    }
    if (cp1252.size() > kMaxTextLength) {
        throw TextLoadError(kTooLong);
    }
    return cp1252;
}

std::string normaliseLineBreaks(std::string text, std::size_t maxLength) {
    // A lone CR or a lone LF each gains one byte; a CR LF pair stays as it is.
    std::size_t added = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (text[i] == '\r') {
            if (i + 1 < n && text[i + 1] == '\n') {
                ++i;
            } else {
                ++added;
            }
        } else if (text[i] == '\n') {
            ++added;
        }
    }
    if (n > maxLength || added > maxLength - n) {
        throw TextLoadError(kTooLong);
    }
    if (added == 0) {
        return text;
    }
    std::string out;
    out.reserve(n + added);
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < n && text[i + 1] == '\n') {
                ++i;
            }
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out.push_back(c);
        }
    }
    return out;
}
