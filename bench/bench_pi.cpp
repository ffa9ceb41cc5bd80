// The Chudnovsky generator (pi/chudnovsky.h) against MPFR's mpfr_const_pi with
// its decimal conversion, the way pigen computed pi before, at the same
// number of places.
//
// Run:   build-dir/bench/bench_pi --benchmark_filter='/1000000/|/10000000/'
//        build-dir/bench/bench_pi --benchmark_filter=chudnovsky/100000000
// (without a filter it also runs 10^8 places, about two minutes).
// Times are wall clock: the generator uses two threads. On a busy machine
// compare the ratio from one run. For the memory of a large run use the
// program itself:
//        /usr/bin/time -v build-dir/bin/pigen 100000000 /tmp/pi.txt
// ("Maximum resident set size").

#include "pi/chudnovsky.h"

#include <benchmark/benchmark.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

std::string mpfrPi(std::uint64_t places) {
    const std::uint64_t digits = places + 21;
    mpfr_t pi;
    mpfr_init2(
        pi,
        static_cast<mpfr_prec_t>(std::ceil(static_cast<double>(digits) * 3.3219280948873623)) + 64);
    mpfr_const_pi(pi, MPFR_RNDZ);
    mpfr_exp_t exponent = 0;
    char* text = mpfr_get_str(nullptr, &exponent, 10, digits, pi, MPFR_RNDZ);
    std::string result = "3." + std::string(text + 1, places);
    mpfr_free_str(text);
    mpfr_clear(pi);
    mpfr_free_cache();
    return result;
}

void BM_chudnovsky(benchmark::State& state) {
    const auto places = static_cast<std::uint64_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(pi::piDigits(places));
    }
}

void BM_mpfr(benchmark::State& state) {
    const auto places = static_cast<std::uint64_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(mpfrPi(places));
    }
}

} // namespace

BENCHMARK(BM_chudnovsky)
    ->Name("chudnovsky")
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Arg(100'000'000)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_mpfr)
    ->Name("mpfr")
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK_MAIN();
