// Choosing the fast searches' implementations, and the tables of them.
#include "search/count.h"
#include "search/kernels.h"

#include "search/pieces.h"

#include <algorithm>

namespace search {
namespace {

using Kernel = detail::Found (*)(const unsigned char*, std::int64_t, const unsigned char*,
                                 std::int64_t, std::int64_t);

// The kernel of a supported instruction set other than generic.
Kernel kernel(Isa isa) {
#if defined(TREVALO_X86_KERNELS)
    switch (isa) {
    case Isa::avx512:
        return detail::scanAvx512;
    case Isa::avx2:
        return detail::scanAvx2;
    case Isa::sse2:
    case Isa::generic:
        break;
    }
    return detail::scanSse2;
#elif defined(TREVALO_WASM_KERNELS)
    (void)isa; // sse2, the only one supported
    return detail::scanSse2;
#else
    (void)isa;
    return nullptr;
#endif
}

Count runKernel(Kernel scan, std::string_view word, std::string_view text, std::int64_t start) {
    const auto m = static_cast<std::int64_t>(word.size());
    const auto n = static_cast<std::int64_t>(text.size());
    start = std::max<std::int64_t>(start, 0);
    if (m == 0 || start > n - m) {
        return {};
    }
    const detail::Found f = scan(reinterpret_cast<const unsigned char*>(text.data()), n,
                                 reinterpret_cast<const unsigned char*>(word.data()), m, start);
    return {f.offset < 0 ? -1 : f.offset + 1, f.comparisons};
}

Isa widestIsa() {
    for (Isa isa : {Isa::avx512, Isa::avx2, Isa::sse2}) {
        if (isaSupported(isa)) {
            return isa;
        }
    }
    return Isa::generic;
}

} // namespace

bool isaSupported(Isa isa) {
    if (isa == Isa::generic) {
        return true;
    }
#ifdef TREVALO_X86_KERNELS
    __builtin_cpu_init();
    switch (isa) {
    case Isa::avx512:
        // The kernel's flags: -mavx512f -mavx512bw -mpopcnt -mbmi.
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi");
    case Isa::avx2:
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") &&
               __builtin_cpu_supports("bmi");
    case Isa::sse2:
    case Isa::generic:
        break;
    }
    return __builtin_cpu_supports("sse2"); // every x86-64 has it
#elif defined(TREVALO_WASM_KERNELS)
    // WebAssembly's one vector width, 128 bits: the module is compiled for
    // SIMD, so wherever it runs at all, the kernel runs too.
    return isa == Isa::sse2;
#else
    return false;
#endif
}

const char* isaName(Isa isa) {
    switch (isa) {
    case Isa::avx512:
        return "AVX-512";
    case Isa::avx2:
        return "AVX2";
    case Isa::sse2:
#ifdef TREVALO_WASM_KERNELS
        return "SIMD128";
#else
        return "SSE2";
#endif
    case Isa::generic:
        break;
    }
    return "generic";
}

Count linearOn(Isa isa, std::string_view word, std::string_view text, std::int64_t start) {
    if (isa == Isa::generic) {
        // The plain loop requires a word and a text; the fast searches
        // promise -1 and no comparison without them.
        if (word.empty() || text.empty()) {
            return {};
        }
        return linearPlain(word, text, start);
    }
    return runKernel(kernel(isa), word, text, start);
}

Count linearFast(std::string_view word, std::string_view text, std::int64_t start) {
    static const Isa best = widestIsa(); // chosen once, never changed
    return linearOn(best, word, text, start);
}

Count linearInPieces(std::string_view word, std::string_view text, std::int64_t start,
                     trevalo::Progress& progress, std::int64_t piece,
                     std::chrono::steady_clock::time_point until) {
    const auto m = static_cast<std::int64_t>(word.size());
    const auto n = static_cast<std::int64_t>(text.size());
    start = std::max<std::int64_t>(start, 0);
    if (m == 0 || start > n - m) {
        return {};
    }
    // Positions are the alignments. What an alignment costs depends on the
    // m characters under it alone, so the text cut behind a piece's last
    // alignment gives its alignments exactly their costs in the whole text.
    return detail::inPieces(
        start, n - m, progress, piece, until, [&](std::int64_t von, std::int64_t bis) {
            const Count part =
                linearFast(word, text.substr(0, static_cast<std::size_t>(bis + m)), von);
            return detail::PieceEnd{part.comparisons, part.position > 0 ? part.position - 1 : -1,
                                    part.position, bis + 1};
        });
}

std::vector<Implementation> linearImplementations() {
    std::vector<Implementation> list = {{"plain", linearPlain}};
    for (Isa isa : {Isa::sse2, Isa::avx2, Isa::avx512}) {
        if (isaSupported(isa)) {
            list.push_back({std::string("vector ") + isaName(isa),
                            [isa](std::string_view w, std::string_view t, std::int64_t s) {
                                return linearOn(isa, w, t, s);
                            }});
        }
    }
    list.push_back({std::string("dispatched (") + isaName(widestIsa()) + ")", linearFast});
    return list;
}

std::vector<Implementation> horspoolImplementations() {
    // The walks are plain scalar code: one variant runs on every CPU.
    return {{"plain", horspoolPlain}, {"dispatched (walks)", horspoolFast}};
}

} // namespace search
