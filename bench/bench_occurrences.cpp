// Counting every occurrence of a rare 8-digit word against one pass of the
// fast linear search (search/count.h) over the same text: the count may cost
// at most 1.2 times that pass.
//
// Run:   build-dir/bench/bench_occurrences                       (10^9 digits, 1 GB)
//        build-dir/bench/bench_occurrences --digits=100000000    (10^8 digits)
// plus any Google Benchmark flag. The text is random digits from a fixed
// seed. "linear pass" runs linearFast from the start and again behind every
// match until none is left, so it reads the whole text once, as the count
// does; both check that they found the same number of occurrences. The
// ratio count / pass ends the output. Times are the process's CPU time, so
// that other programs on a busy machine do not count against either side.

#include "bench/bench_support.h"
#include "search/count.h"
#include "search/occurrences.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::int64_t gDigits = 1'000'000'000;
const std::string kWord = "14031879";

std::string randomDigits(std::int64_t n) {
    std::string s(static_cast<std::size_t>(n), '0');
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    for (char& c : s) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        c = static_cast<char>('0' + (state >> 32) % 10);
    }
    return s;
}

const std::string& text() {
    static const std::string t = [] {
        std::fprintf(stderr, "Making %lld random digits ...\n", static_cast<long long>(gDigits));
        return randomDigits(gDigits);
    }();
    return t;
}

std::int64_t linearPass(std::string_view word, std::string_view t) {
    std::int64_t count = 0;
    std::int64_t start = 0;
    for (;;) {
        const search::Count c = search::linearFast(word, t, start);
        if (c.position < 0) {
            return count;
        }
        ++count;
        start = c.position; // one alignment right of the match, as Weitersuchen
    }
}

void BM_linearPass(benchmark::State& state) {
    const std::string& t = text();
    std::int64_t found = 0;
    for (auto _ : state) {
        found = linearPass(kWord, t);
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(t.size()));
}

void BM_count(benchmark::State& state) {
    const std::string& t = text();
    search::Occurrences r;
    for (auto _ : state) {
        trevalo::Progress progress; // as the window runs it
        r = search::countOccurrences(kWord, t, search::kMaxOccurrencePositions, &progress);
        benchmark::DoNotOptimize(r.count);
    }
    if (r.count != linearPass(kWord, t)) {
        state.SkipWithError("count differs from the linear pass");
    }
    state.counters["found"] = static_cast<double>(r.count);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(t.size()));
}

} // namespace

int main(int argc, char** argv) {
    if (!initialiseWithDigits(argc, argv, 1000, gDigits)) {
        return 1;
    }
    benchmark::RegisterBenchmark("linear pass", BM_linearPass)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark("count", BM_count)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
    FastestReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto pass = reporter.cpuSeconds("linear pass");
    const auto count = reporter.cpuSeconds("count");
    if (pass && count) {
        std::printf("\n%lld random digits, word %s: count / linear pass = %.2f (goal <= 1.2)\n",
                    static_cast<long long>(gDigits), kWord.c_str(), *count / *pass);
    }
    return 0;
}
