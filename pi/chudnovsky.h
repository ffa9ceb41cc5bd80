#pragma once
// The decimal places of pi by Chudnovsky's series, summed by binary
// splitting on GMP integers. No Qt.
//
// 1/pi = 12 * sum_k (-1)^k (6k)! (13591409 + 545140134 k)
//                     / ((3k)! (k!)^3 640320^(3k + 3/2)),
// each term adding about 14.18 correct digits. The partial sums become the
// integers P, Q, T of binary splitting, and pi = 426880 sqrt(10005) Q / T.
// Everything is done in integers scaled by 10^(places + guard digits), so the
// result is floor(pi * 10^places) exactly: the digits are cut, never rounded.
// When the guard digits cannot decide the cut (they are all 0 or all 9 but
// for the last two), piDigits throws std::runtime_error rather than risk a
// wrong last digit; no such place is known in the first 10^10.
//
// Cost: O(M(n) log^2 n) for n digits, M the cost of a multiplication; the two
// halves of the series run on two threads, and the decimal conversion splits
// the number into two halves converted on two threads. Memory peaks at a
// small multiple of the digits' size in binary (about 0.42 bytes per digit)
// plus the result text (1 byte per digit).

#include "common/progress.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace pi {

// Thrown by piDigits when its progress' cancel was set.
struct Cancelled : std::runtime_error {
    Cancelled()
        : std::runtime_error("cancelled") {}
};

// "3." followed by exactly `places` decimal places of pi (places >= 1).
// `progress`, if given, counts thousandths of the work (total 1000) and is
// looked at for cancel every few thousand terms and between the stages.
std::string piDigits(std::uint64_t places, trevalo::Progress* progress = nullptr);

// The memory piDigits (and pigen, which also holds the text) needs at its
// peak for `places` places, in bytes, rounded up generously.
std::uint64_t memoryNeeded(std::uint64_t places);

} // namespace pi
