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
// for the last two), piStellen throws std::runtime_error rather than risk a
// wrong last digit; no such place is known in the first 10^10.
//
// Cost: O(M(n) log^2 n) for n digits, M the cost of a multiplication; the two
// halves of the series run on two threads, and the decimal conversion splits
// the number into two halves converted on two threads. Memory peaks at a
// small multiple of the digits' size in binary (about 0.42 bytes per digit)
// plus the result text (1 byte per digit).

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace pi {

// Shared between the computation and whoever watches it.
struct PiFortschritt {
    std::atomic<int> promille{0};       // 0 .. 1000, rough share of the work done
    std::atomic<bool> abbrechen{false}; // set to stop; piStellen then throws PiAbgebrochen
};

struct PiAbgebrochen : std::runtime_error {
    PiAbgebrochen()
        : std::runtime_error("abgebrochen") {}
};

// "3." followed by exactly `stellen` decimal places of pi (stellen >= 1).
std::string piStellen(std::uint64_t stellen, PiFortschritt* fortschritt = nullptr);

} // namespace pi
