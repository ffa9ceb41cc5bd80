// The occurrence count's blocks of 32 alignments with AVX2. Compiled with
// -mavx2 -mbmi (see search/CMakeLists.txt).
#include "search/occurrences_kernel.h"

#include <immintrin.h>

namespace search::detail {
namespace {

struct Avx2 {
    using Vec = __m256i;
    static constexpr std::int64_t lanes = 32;
    static Vec broadcast(unsigned char c) { return _mm256_set1_epi8(static_cast<char>(c)); }
    static Vec load(const unsigned char* p) { // p aligned to 32
        return _mm256_load_si256(reinterpret_cast<const __m256i*>(p));
    }
    // The 32 bytes from cur + k on, next following cur.
    template <int k> static Vec shifted(Vec cur, Vec next) {
        return _mm256_alignr_epi8(_mm256_permute2x128_si256(cur, next, 0x21), cur, k);
    }
    static Vec eq(Vec v, Vec w) { return _mm256_cmpeq_epi8(v, w); }
    static Vec andEq(Vec m, Vec v, Vec w) { return _mm256_and_si256(m, eq(v, w)); }
    static std::uint64_t bits(Vec m) { return static_cast<unsigned>(_mm256_movemask_epi8(m)); }
};

} // namespace

std::int64_t countOccurrencesAvx2(const unsigned char* text, std::int64_t n,
                                  const unsigned char* word, std::int64_t m, std::int64_t first,
                                  std::int64_t last, std::int64_t* out, std::int64_t capacity) {
    return countAll<Avx2>(text, n, word, m, first, last, out, capacity);
}

} // namespace search::detail
