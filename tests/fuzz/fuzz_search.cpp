// Fuzz target: every search of the family, fast against plain, on arbitrary
// (word, text, start). Input layout: byte 0 = word length (0..255, clipped to what is
// there), byte 1 selects the start offset, the word follows, the rest is the
// text. The text ends exactly where the input buffer ends, so a read past its
// end is caught by AddressSanitizer.
#include "search/count.h"
#include "search/family.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

std::int64_t startFrom(std::uint8_t selector, std::int64_t n) {
    switch (selector >> 5) {
    case 0:
        return -static_cast<std::int64_t>(selector & 31) - 1; // negative
    case 1:
        return n + (selector & 31) - 16; // around the end
    case 2:
        return (std::int64_t{1} << 31) + (selector & 31) - 16; // around 2^31
    case 3:
        return (std::int64_t{1} << 32) + (selector & 31) - 16; // around 2^32
    case 4:
        return INT64_MAX - (selector & 31);
    default:
        return selector & 63; // small offsets, the common case
    }
}

void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::size_t wlen = data[0] <= size - 2 ? data[0] : size - 2;
    const auto* bytes = reinterpret_cast<const char*>(data + 2);
    const std::string_view word(bytes, wlen);
    const std::string_view text(bytes + wlen, size - 2 - wlen);
    const std::int64_t start = startFrom(data[1], static_cast<std::int64_t>(text.size()));

    if (word.empty() || text.empty()) {
        // No search runs: no match and no comparison.
        check(search::linearFast(word, text, start) == search::Count{});
        check(search::horspoolFast(word, text, start) == search::Count{});
        return 0;
    }
    const std::int64_t linear = search::linearFast(word, text, start).position;
    const std::int64_t bm = search::horspoolFast(word, text, start).position;

    // Both find the first occurrence at or after the start.
    const std::int64_t from = start < 0 ? 0 : start;
    std::int64_t want = -1;
    if (from <= static_cast<std::int64_t>(text.size())) {
        const std::size_t at = text.find(word, static_cast<std::size_t>(from));
        want = at == std::string_view::npos ? -1 : static_cast<std::int64_t>(at) + 1;
    }
    check(linear == want && bm == want);

    // Every fast version (each instruction set this machine has, the
    // Horspool walks with small regions so they meet in short texts) counts
    // exactly like the literal loops.
    static const auto linearImpls = search::linearImplementations();
    static const auto horspoolImpls = search::horspoolImplementations();
    const search::Count linearWant = search::linearPlain(word, text, start);
    const search::Count horspoolWant = search::horspoolPlain(word, text, start);
    for (const auto& impl : linearImpls) {
        check(impl.search(word, text, start) == linearWant);
    }
    for (const auto& impl : horspoolImpls) {
        check(impl.search(word, text, start) == horspoolWant);
    }
    for (const std::int64_t region : {1, 2, 37, 1000}) {
        check(search::horspoolChains(word, text, start, region) == horspoolWant);
    }

    // The rest of the family: each finds the same first occurrence, and each
    // fast version (with its small regions) counts like its plain loop. The
    // start selector's low bits pick Rabin-Karp's modulus, from every hash
    // equal (1) to the largest.
    const std::uint64_t q = std::uint64_t{1} << (data[1] & 31);
    static const std::vector<std::vector<search::Implementation>> family = {
        search::kmpImplementations(), search::boyerMooreFullImplementations(),
        search::sundayImplementations()};
    for (const auto& impls : family) {
        const search::Count plain = impls.front().search(word, text, start);
        check(plain.position == want);
        for (const auto& impl : impls) {
            check(impl.search(word, text, start) == plain);
        }
    }
    const std::uint64_t modulus = q > search::kMaxModulus ? search::kMaxModulus : q;
    const search::Count rkWant = search::rabinKarpPlain(word, text, start, modulus);
    check(rkWant.position == want);
    for (const auto& impl : search::rabinKarpImplementations(modulus)) {
        check(impl.search(word, text, start) == rkWant);
    }
    return 0;
}
