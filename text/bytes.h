#pragma once
// Looking at eight bytes at once in a 64-bit word, for the scans of the text
// pipeline that run over whole files. Inside the text library only.

#include <cstdint>
#include <cstring>

namespace textbytes {

inline constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
inline constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

// The eight bytes at p, in memory order from the lowest byte up.
inline std::uint64_t load8(const void* p) {
    std::uint64_t x;
    std::memcpy(&x, p, 8);
    return x;
}

// A byte of x equal to c gives its high bit; the others give nothing.
inline std::uint64_t bytesEqual(std::uint64_t x, unsigned char c) {
    const std::uint64_t y = x ^ (kOnes * c);
    return (y - kOnes) & ~y & kHighs;
}

// High bits of the bytes that are >= 0x80 (no part of ASCII).
inline std::uint64_t bytesHigh(std::uint64_t x) {
    return x & kHighs;
}

} // namespace textbytes
