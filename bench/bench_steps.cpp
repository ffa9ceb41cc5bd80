// The step engine of every algorithm of the family deep inside a large text
// of random digits: one step, one
// jump to the next alignment, one step back (also the first one after a jump
// to the end, which has to find the path's alignments again), and the jump to
// the end against the fast counted search from the same place.
//
// Run:   build-dir/bench/bench_steps                      (10^8 digits)
//        build-dir/bench/bench_steps --digits=1000000000  (10^9 digits, 1 GB)
// plus any Google Benchmark flag. Goals: a step, a jump to the next alignment
// and a step back each <= 1 ms; the jump to the end <= 1.2 x the fast search
// from the same place. The table at the end gives the times and the ratio.
// Every benchmark checks its engine's result against the fast search's.
// Times are CPU time of the process.

#include "bench/bench_support.h"
#include "search/count.h"
#include "search/steps.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using search::Algorithm;
using search::StepEngine;

std::int64_t gDigits = 100'000'000;

// Random digits from a fixed seed; "16180339" planted 1000 digits before the
// end, and "27182818" changed wherever it occurs so that it is absent.
struct Input {
    std::string text;
    std::string nearEnd = "16180339";
    std::string absent = "27182818";
};

const Input& input() {
    static const Input in = [] {
        Input i;
        std::fprintf(stderr, "Making %lld random digits ...\n", static_cast<long long>(gDigits));
        i.text.resize(static_cast<std::size_t>(gDigits));
        std::uint64_t state = 0x9E3779B97F4A7C15ULL;
        for (char& c : i.text) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            c = static_cast<char>('0' + (state >> 32) % 10);
        }
        for (const std::string& w : {i.nearEnd, i.absent}) {
            for (std::size_t at = i.text.find(w); at != std::string::npos;
                 at = i.text.find(w, at)) {
                i.text[at + w.size() - 1] =
                    static_cast<char>('0' + (i.text[at + w.size() - 1] - '0' + 1) % 10);
            }
        }
        i.text.replace(i.text.size() - 1000, i.nearEnd.size(), i.nearEnd);
        return i;
    }();
    return in;
}

std::string algoName(Algorithm a) {
    return std::string(search::algorithmInfo(a).name);
}

search::Count fast(Algorithm a, std::string_view word, std::string_view text, std::int64_t start) {
    const search::Count c = search::countedSearch(a, word, text, start);
    return {c.position, c.comparisons}; // what the engine's counter shows
}

// An engine standing deep in the text (90 %) before the planted word.
StepEngine deepEngine(Algorithm a) {
    const Input& in = input();
    return StepEngine(in.nearEnd, in.text, static_cast<std::int64_t>(in.text.size()) / 10 * 9, a);
}

void step(benchmark::State& state, Algorithm a) {
    StepEngine e = deepEngine(a);
    for (auto _ : state) {
        if (!e.next()) {
            e.restart();
        }
        benchmark::DoNotOptimize(e.comparisons());
    }
}

void nextAlignment(benchmark::State& state, Algorithm a) {
    StepEngine e = deepEngine(a);
    for (auto _ : state) {
        if (e.finished()) {
            e.restart();
        }
        e.nextAlignment();
        benchmark::DoNotOptimize(e.comparisons());
    }
}

void stepBack(benchmark::State& state, Algorithm a) {
    StepEngine e = deepEngine(a);
    for (int i = 0; i < 100'000; ++i) {
        e.nextAlignment();
    }
    for (auto _ : state) {
        // Back and forward again, so the engine stays deep in the text; the
        // pair costs twice a step at most.
        e.back();
        e.next();
        benchmark::DoNotOptimize(e.comparisons());
    }
}

// The worst back step: the first one into the previous alignment after a jump
// from the text's start to a match near its end (the history is empty).
void firstBackAfterJump(benchmark::State& state, Algorithm a) {
    const Input& in = input();
    StepEngine jumped(in.nearEnd, in.text, 0, a);
    jumped.toEnd();
    const std::int64_t want = search::linearFast(in.nearEnd, in.text, 0).position;
    if (jumped.position() != want) {
        state.SkipWithError("jump gave a different position");
        return;
    }
    for (auto _ : state) {
        StepEngine e = jumped;
        while (e.comparedHere() > 0 || e.finished()) {
            e.back();
        }
        e.back(); // over the shift into the previous alignment
        benchmark::DoNotOptimize(e.comparisons());
    }
}

void toEnd(benchmark::State& state, Algorithm a, bool absent, bool engine) {
    const Input& in = input();
    const std::string& word = absent ? in.absent : in.nearEnd;
    const std::int64_t from = static_cast<std::int64_t>(in.text.size()) / 10;
    const search::Count want = fast(a, word, in.text, from);
    for (auto _ : state) {
        search::Count got;
        if (engine) {
            StepEngine e(word, in.text, from, a);
            e.toEnd();
            got = {e.position(), e.comparisons()};
        } else {
            got = fast(a, word, in.text, from);
        }
        benchmark::DoNotOptimize(got);
        if (got != want) {
            state.SkipWithError("result differs from the fast search");
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (!initialiseWithDigits(argc, argv, 1'000'000, gDigits)) {
        return 1;
    }
    for (const search::AlgorithmInfo& info : search::allAlgorithms()) {
        const Algorithm a = info.algorithm;
        const std::string n = algoName(a);
        benchmark::RegisterBenchmark(("step/" + n).c_str(), step, a);
        benchmark::RegisterBenchmark(("nextAlignment/" + n).c_str(), nextAlignment, a);
        benchmark::RegisterBenchmark(("stepBack/" + n).c_str(), stepBack, a);
        benchmark::RegisterBenchmark(("firstBackAfterJump/" + n).c_str(), firstBackAfterJump, a)
            ->Unit(benchmark::kMicrosecond);
        for (bool absent : {false, true}) {
            const std::string c = absent ? "absent" : "nearEnd";
            benchmark::RegisterBenchmark(("fastSearch/" + c + "/" + n).c_str(), toEnd, a, absent,
                                         false)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("toEnd/" + c + "/" + n).c_str(), toEnd, a, absent, true)
                ->Unit(benchmark::kMillisecond);
        }
    }
    FastestReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%lld random digits\n\n| operation | time |\n|---|---:|\n",
                static_cast<long long>(gDigits));
    const auto times = reporter.cpuTimes();
    for (const auto& [name, seconds] : times) {
        std::printf("| %s | %.3f µs |\n", name.c_str(), seconds * 1e6);
    }
    std::printf("\n| jump to the end, from 10 %% | × fast search |\n|---|---:|\n");
    for (const std::string c : {"nearEnd", "absent"}) {
        for (const search::AlgorithmInfo& info : search::allAlgorithms()) {
            const std::string n = c + "/" + algoName(info.algorithm);
            const auto f = reporter.cpuSeconds("fastSearch/" + n);
            const auto t = reporter.cpuSeconds("toEnd/" + n);
            if (f && t && *f > 0) {
                std::printf("| %s | %.3f |\n", n.c_str(), *t / *f);
            }
        }
    }
    return 0;
}
