/*
 * Recognises pi written as "3." or "3," followed by digits and white space, and squeezes the white
 * space out in place: a first pass validates and a second compacts.
 */
#include "text/groupedpi.h"

#include <cstddef>

namespace {

bool isGap(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\xA0';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Index of the first byte at or after `from` that is no digit; blocks of
// ORed flags the compiler vectorises, as pi texts run to 10^9 digits.
std::size_t skipDigits(const std::string& s, std::size_t from) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    constexpr std::size_t kBlock = 64;
    std::size_t i = from;
    for (; i + kBlock <= n; i += kBlock) {
        unsigned char bad = 0;
        for (std::size_t k = 0; k < kBlock; ++k) {
            // As an unsigned char, a byte below '0' wraps to a large value, so one comparison
            // rejects both sides; '.' gives 0xFE.
            bad |= static_cast<unsigned char>(static_cast<unsigned char>(p[i + k] - '0') > 9);
        }
        if (bad != 0) {
            break;
        }
    }
    while (i < n && isDigit(s[i])) {
        ++i;
    }
    return i;
}

} // namespace

bool closeUpGroupedPi(std::string& text) {
    if (text.size() < 3 || text[0] != '3' || (text[1] != '.' && text[1] != ',')) {
        return false;
    }
    const std::size_t n = text.size();
    std::size_t firstGap = skipDigits(text, 2);
    bool anyDigit = firstGap > 2;
    // Checking the whole rest before writing anything leaves a rejected text untouched.
    for (std::size_t i = firstGap; i < n; ++i) {
        if (isDigit(text[i])) {
            anyDigit = true;
        } else if (!isGap(text[i])) {
            return false;
        }
    }
    if (!anyDigit) {
        return false;
    }
    // The digits before firstGap are already in place, and w never passes i, so the copy works in
    // place; for example, "3.14 15" becomes "3.1415".
    std::size_t w = firstGap;
    for (std::size_t i = firstGap; i < n; ++i) {
        if (isDigit(text[i])) {
            text[w++] = text[i];
        }
    }
    text.resize(w);
    return true;
}
