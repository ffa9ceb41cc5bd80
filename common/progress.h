#pragma once
// How far a long job has come, and the request to stop it: one shape for
// every engine that runs in a worker (loading a text, a measurement series,
// counting occurrences, computing digits of pi).
//
// The worker writes `done` and `total`; any thread may read them and set
// `cancel`. `total` is 0 until the worker knows it. The unit of `done` and
// `total` is the engine's own (bytes, searches, digits); only their ratio is
// shown. A cancelled engine stops at its next check and says so in its result
// or by its own exception, as its header documents.

#include <atomic>
#include <cstdint>

namespace trevalo {

// done / total in thousandths, 0 .. 1000; -1 while the total is unknown
// (0 or less). Every progress bar of the program shows this ratio.
constexpr int permille(std::int64_t done, std::int64_t total) {
    if (total <= 0) {
        return -1;
    }
    if (done >= total) {
        return 1000;
    }
    return done <= 0 ? 0 : static_cast<int>(done * 1000 / total);
}

struct Progress {
    std::atomic<std::int64_t> done{0};
    std::atomic<std::int64_t> total{0};
    std::atomic<bool> cancel{false};

    // done / total in thousandths, 0 while the total is unknown.
    int permille() const {
        const int p = trevalo::permille(done.load(std::memory_order_relaxed),
                                        total.load(std::memory_order_relaxed));
        return p < 0 ? 0 : p;
    }
    bool cancelled() const { return cancel.load(std::memory_order_relaxed); }
};

} // namespace trevalo
