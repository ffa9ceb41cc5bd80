/*
 * Counts and locates a word's occurrences by passing the text, chunk by chunk, to one kernel per
 * instruction set. countOccurrences and firstOccurrence pick the widest supported set once, in a
 * function-local static, while countOccurrencesOn takes the set from its caller. runChunks owns
 * the buffer of kept offsets, moves the kernel's output pointer past what is already stored, and
 * updates progress between chunks so that a cancel is noticed. occurrencesPlain is a separate
 * byte-by-byte loop that returns the same result shape.
 */
#include "search/occurrences.h"

#include "search/occurrences_kernels.h"

#include <algorithm>
#include <memory>

namespace search {
namespace {

using Kernel = std::int64_t (*)(const unsigned char*, std::int64_t, const unsigned char*,
                                std::int64_t, std::int64_t, std::int64_t, std::int64_t*,
                                std::int64_t);

// The text goes through the kernel in chunks of alignments, so that progress
// and cancel are looked at every few milliseconds; a chunk's last alignments
// read into the next chunk's bytes, so no occurrence is lost at a seam.
Occurrences runChunks(Kernel kernel, std::string_view word, std::string_view text,
                      std::int64_t maxOffsets, trevalo::Progress* progress, std::int64_t chunkBytes,
                      bool stopAtFirst) {
    Occurrences result;
    const auto m = static_cast<std::int64_t>(word.size());
    const auto n = static_cast<std::int64_t>(text.size());
    if (progress != nullptr) {
        progress->total = n;
        progress->done = 0;
    }
    // No alignment exists here, but progress is still set to complete so that a waiting display
    // finishes.
    if (m == 0 || m > n) {
        if (progress != nullptr) {
            progress->done = n;
        }
        return result;
    }
    // A negative limit keeps no offsets, and a chunk size below one would never move the loop
    // forward.
    maxOffsets = std::max<std::int64_t>(maxOffsets, 0);
    chunkBytes = std::max<std::int64_t>(chunkBytes, 1);
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const auto* w = reinterpret_cast<const unsigned char*>(word.data());
    const std::int64_t lastAlignment = n - m;
    // Uninitialised room for the kept offsets: the kernel fills it in order.
    const std::int64_t capacity = std::min(maxOffsets, lastAlignment + 1);
    const std::unique_ptr<std::int64_t[]> kept(
        new std::int64_t[static_cast<std::size_t>(capacity)]);
    std::int64_t stored = 0;
    for (std::int64_t first = 0; first <= lastAlignment; first += chunkBytes) {
        if (progress != nullptr && progress->cancel.load(std::memory_order_relaxed)) {
            result.cancelled = true;
            break;
        }
        // The chunk's last alignment is clipped to the text: with chunkBytes 4 and lastAlignment
        // 9, the chunks are 0..3, 4..7 and 8..9.
        const std::int64_t last = std::min(lastAlignment, first + chunkBytes - 1);
        // The kernel counts every match in the chunk but writes only as many offsets as there is
        // room left, so found may exceed that room.
        const std::int64_t found =
            kernel(t, n, w, m, first, last, kept.get() + stored, capacity - stored);
        // stored stops at capacity while count keeps the full figure.
        stored += std::min(found, capacity - stored);
        result.count += found;
        if (progress != nullptr) {
            // done counts the alignments behind, which is short of n until the end.
            progress->done.store(last + 1, std::memory_order_relaxed);
        }
        // The chunk holding the first match is counted whole; firstOccurrence reads only the first
        // offset.
        if (stopAtFirst && found > 0) {
            break;
        }
    }
    result.offsets.assign(kept.get(), kept.get() + stored);
    // On cancel, done stays at the last finished chunk.
    if (result.cancelled) {
        return result;
    }
    if (progress != nullptr) {
        progress->done = n;
    }
    return result;
}

// On the WebAssembly build, only sse2 has a vector kernel. Every other set, and every build
// without kernels, falls back to the generic kernel.
Kernel kernel(Isa isa) {
#if defined(TREVALO_X86_KERNELS)
    switch (isa) {
    case Isa::avx512:
        return detail::countOccurrencesAvx512;
    case Isa::avx2:
        return detail::countOccurrencesAvx2;
    case Isa::sse2:
        return detail::countOccurrencesSse2;
    case Isa::generic:
        break;
    }
#elif defined(TREVALO_WASM_KERNELS)
    if (isa == Isa::sse2) {
        return detail::countOccurrencesSse2;
    }
#else
    (void)isa;
#endif
    return detail::countOccurrencesGeneric;
}

// Sets are tried from widest to narrowest, and the first supported one wins.
Isa widest() {
    for (Isa isa : {Isa::avx512, Isa::avx2, Isa::sse2}) {
        if (isaSupported(isa)) {
            return isa;
        }
    }
    return Isa::generic;
}

} // namespace

Occurrences countOccurrencesOn(Isa isa, std::string_view word, std::string_view text,
                               std::int64_t maxOffsets, trevalo::Progress* progress,
                               std::int64_t chunkBytes) {
    return runChunks(kernel(isa), word, text, maxOffsets, progress, chunkBytes, false);
}

Occurrences countOccurrences(std::string_view word, std::string_view text, std::int64_t maxOffsets,
                             trevalo::Progress* progress) {
    static const Isa isa = widest(); // chosen once, never changed
    return countOccurrencesOn(isa, word, text, maxOffsets, progress);
}

std::int64_t firstOccurrence(std::string_view word, std::string_view text,
                             trevalo::Progress* progress) {
    static const Isa isa = widest();
    // Small chunks at first would be cheaper for early matches; 1 MiB keeps the
    // cost of a match near the start low and the loop overhead nil.
    const Occurrences r =
        runChunks(kernel(isa), word, text, 1, progress, std::int64_t{1} << 20, true);
    // The result is -1 both when there is no match and when a cancel came before one.
    return r.offsets.empty() ? -1 : r.offsets.front();
}

Occurrences occurrencesPlain(std::string_view word, std::string_view text,
                             std::int64_t maxOffsets) {
    Occurrences result;
    if (word.empty() || word.size() > text.size()) {
        return result;
    }
    // i moves by one, so overlapping occurrences each count; adding on the left keeps the size_t
    // test from wrapping.
    for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < word.size() && text[i + k] == word[k]) {
            ++k;
        }
        if (k == word.size()) {
            if (result.count < maxOffsets) {
                result.offsets.push_back(static_cast<std::int64_t>(i));
            }
            ++result.count;
        }
    }
    return result;
}

} // namespace search
