// The counted searches against the usual ways to find a string, in one run,
// on random digits: how close the fast linear search with its exact counter
// comes to memchr (which only streams the bytes: the memory's speed) and to
// glibc's memmem, and how the fast Horspool search compares with the plain
// counted loop and std::boyer_moore_horspool_searcher.
//
// Run:   build-dir/bench/bench_search                      (10^8 digits)
//        build-dir/bench/bench_search --digits=1000000000  (10^9 digits, 1 GB)
// plus any Google Benchmark flag, e.g. --benchmark_filter=absent8. The text
// is made in memory with a fixed seed. Cases: two words that do not occur
// (8 and 12 digits: the whole text is searched) and an 8-digit word that first
// occurs in the middle. GB/s are the bytes up to the end of the first match
// (the whole text when there is none) per second, the same bytes for every
// contender of a case; memchr looks for a byte that is not there over those
// bytes. Every benchmark checks its result (and counter) against the plain
// loop's and fails if it differs. The family's other four searches
// (Knuth-Morris-Pratt, Boyer-Moore in full, Sunday, Rabin-Karp with q = 101)
// run the same cases, each as its plain loop and its fast version, checked
// the same way. A Markdown table of GB/s and ratios ends
// the output; ratios measured in one run are what matters on a busy machine.
// For steadier ratios there:
//   --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true
// (the table then takes each contender's median).
// Rates are per second of the process's CPU time, so that time the scheduler
// gives to other programs does not count against whichever contender was
// running then.

#include "bench/bench_support.h"
#include "search/algorithms.h"
#include "search/count.h"
#include "search/family.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct SearchCase {
    std::string name;
    std::string word;
    std::map<search::Algorithm, search::Count> plain; // the plain loops' results, the reference
    std::int64_t bytes = 0;                           // bytes a search has to look at
};

struct Input {
    std::string text;
    std::vector<SearchCase> cases;
};

// Random digits from a fixed seed.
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

// Changes one digit of every occurrence of `word` until there is none.
void removeAll(std::string& text, std::string_view word) {
    std::size_t from = 0;
    for (;;) {
        const void* hit = memmem(text.data() + from, text.size() - from, word.data(), word.size());
        if (hit == nullptr) {
            return;
        }
        from = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
        char& last = text[from + word.size() - 1];
        last = static_cast<char>('0' + (last - '0' + 1) % 10);
    }
}

std::int64_t findWithMemmem(std::string_view text, std::string_view word) {
    const void* hit = memmem(text.data(), text.size(), word.data(), word.size());
    return hit == nullptr ? -1 : static_cast<const char*>(hit) - text.data() + 1;
}

Input makeInput(std::int64_t digits) {
    Input in;
    std::fprintf(stderr, "Making %lld random digits ...\n", static_cast<long long>(digits));
    in.text = randomDigits(digits);
    const std::string mid = "16180339";
    removeAll(in.text, mid);
    in.text.replace(in.text.size() / 2, mid.size(), mid);
    in.cases = {
        {"absent8", "27182818", {}, 0}, {"absent12", "141421356237", {}, 0}, {"mid8", mid, {}, 0}};
    for (const SearchCase& c : in.cases) {
        if (c.name.starts_with("absent")) {
            removeAll(in.text, c.word);
        }
    }
    std::fprintf(stderr, "Computing the plain loops' results ...\n");
    for (SearchCase& c : in.cases) {
        const std::int64_t found = findWithMemmem(in.text, c.word);
        const bool wantMid = c.name == "mid8";
        for (const search::AlgorithmInfo& a : search::allAlgorithms()) {
            c.plain[a.algorithm] = search::plainSearch(a.algorithm, c.word, in.text, 0);
            if (c.plain[a.algorithm].position != found) {
                std::fprintf(stderr, "%s finds %s elsewhere\n", std::string(a.name).c_str(),
                             c.name.c_str());
                std::exit(1);
            }
        }
        if ((found >= 0) != wantMid ||
            (wantMid && found > static_cast<std::int64_t>(in.text.size() / 2) + 1)) {
            std::fprintf(stderr, "input for %s is not as intended\n", c.name.c_str());
            std::exit(1);
        }
        c.bytes = found < 0 ? static_cast<std::int64_t>(in.text.size())
                            : found - 1 + static_cast<std::int64_t>(c.word.size());
    }
    return in;
}

std::int64_t gDigits = 100'000'000;

const Input& input() {
    static const Input in = makeInput(gDigits);
    return in;
}

// What one contender returns: a position, and a counter if it keeps one.
struct Outcome {
    std::int64_t position;
    std::int64_t comparisons = -1; // -1: keeps no counter
};
using Contender = std::function<Outcome(std::string_view word, std::string_view text)>;

// bandwidth: memchr over the case's bytes; baseline: other searches without
// a counter; counted: one of the family, checked against its plain loop.
enum class Family { bandwidth, baseline, counted };

struct Entry {
    std::string caseName;
    std::string contender;
    Family family;
    search::Algorithm algorithm = search::Algorithm::linear; // counted only
    double gbPerSecond = 0;
};

// Results by benchmark name, filled by the reporter.
// Benchmark names in the order registered, for the table.
std::vector<std::string>& order() {
    static std::vector<std::string> o;
    return o;
}

std::map<std::string, Entry>& entries() {
    static std::map<std::string, Entry> e;
    return e;
}

void run(benchmark::State& state, std::size_t caseIndex, Family family, search::Algorithm algorithm,
         const Contender& f) {
    const SearchCase& c = input().cases[caseIndex];
    // The searches get the whole text; memchr gets exactly the bytes they read.
    const std::string_view text =
        family == Family::bandwidth
            ? std::string_view(input().text.data(), static_cast<std::size_t>(c.bytes))
            : std::string_view(input().text);
    Outcome got{};
    for (auto _ : state) {
        got = f(c.word, text);
        benchmark::DoNotOptimize(got);
    }
    const search::Count want =
        family == Family::bandwidth ? search::Count{} : c.plain.at(algorithm);
    if (got.position != want.position ||
        (got.comparisons >= 0 && got.comparisons != want.comparisons)) {
        state.SkipWithError(("differs from the plain loop: position " +
                             std::to_string(got.position) + ", counter " +
                             std::to_string(got.comparisons))
                                .c_str());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * c.bytes);
}

class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            auto it = entries().find(r.run_name.function_name);
            // With --benchmark_repetitions the median counts, else the run.
            const bool wanted =
                r.run_type == Run::RT_Aggregate ? r.aggregate_name == "median" : r.repetitions <= 1;
            if (it != entries().end() && wanted && !r.error_occurred &&
                r.counters.count("bytes_per_second") != 0) {
                it->second.gbPerSecond = r.counters.at("bytes_per_second") / 1e9;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// The name a contender of the family starts with.
std::string prefix(search::Algorithm a) {
    return a == search::Algorithm::horspool ? "Horspool"
                                            : std::string(search::algorithmInfo(a).name);
}

void registerAll() {
    struct Named {
        std::string name;
        Family family;
        Contender f;
        search::Algorithm algorithm = search::Algorithm::linear;
    };
    std::vector<Named> contenders = {
        {"memchr (no hit, same bytes)", Family::bandwidth,
         [](std::string_view, std::string_view text) {
             const void* hit = std::memchr(text.data(), 'x', text.size());
             return Outcome{hit == nullptr ? -1 : 0};
         }},
        {"glibc memmem", Family::baseline,
         [](std::string_view word, std::string_view text) {
             return Outcome{findWithMemmem(text, word)};
         }},
        {"std::search", Family::baseline,
         [](std::string_view word, std::string_view text) {
             const auto it = std::search(text.begin(), text.end(), word.begin(), word.end());
             return Outcome{it == text.end() ? -1 : it - text.begin() + 1};
         }},
        {"std::boyer_moore_horspool_searcher", Family::baseline,
         [](std::string_view word, std::string_view text) {
             const auto it =
                 std::search(text.begin(), text.end(),
                             std::boyer_moore_horspool_searcher(word.begin(), word.end()));
             return Outcome{it == text.end() ? -1 : it - text.begin() + 1};
         }},
    };
    auto counted = [](search::SearchFunction s) {
        return [s](std::string_view word, std::string_view text) {
            const search::Count c = s(word, text, 0);
            return Outcome{c.position, c.comparisons};
        };
    };
    using search::Algorithm;
    const std::pair<Algorithm, std::vector<search::Implementation>> family[] = {
        {Algorithm::linear, search::linearImplementations()},
        {Algorithm::horspool, search::horspoolImplementations()},
        {Algorithm::knuthMorrisPratt, search::kmpImplementations()},
        {Algorithm::boyerMooreFull, search::boyerMooreFullImplementations()},
        {Algorithm::sunday, search::sundayImplementations()},
        {Algorithm::rabinKarp, search::rabinKarpImplementations()},
    };
    for (const auto& [algorithm, implementations] : family) {
        for (const auto& i : implementations) {
            // The tiny regions are for the tests, which make the walks meet there.
            if (i.name.find("regions") != std::string::npos) {
                continue;
            }
            contenders.push_back(
                {prefix(algorithm) + " " + i.name, Family::counted, counted(i.search), algorithm});
        }
    }
    const std::vector<std::string> caseNames = {"absent8", "absent12", "mid8"};
    for (std::size_t k = 0; k < caseNames.size(); ++k) {
        for (const Named& n : contenders) {
            const std::string name = caseNames[k] + "/" + n.name;
            entries()[name] = Entry{caseNames[k], n.name, n.family, n.algorithm};
            order().push_back(name);
            benchmark::RegisterBenchmark(
                name.c_str(), [k, family = n.family, a = n.algorithm,
                               f = n.f](benchmark::State& state) { run(state, k, family, a, f); })
                ->MinTime(0.3)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

std::string ratio(double a, double b) {
    if (a <= 0 || b <= 0) {
        return "–";
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", a / b);
    return buf;
}

void printTable() {
    std::printf("\n%lld random digits\n\n", static_cast<long long>(gDigits));
    std::printf(
        "| case | implementation | GB/s | × memchr | × memmem | × plain loop | × std BMH |\n");
    std::printf("|---|---|---:|---:|---:|---:|---:|\n");
    for (const std::string caseName : {"absent8", "absent12", "mid8"}) {
        auto gb = [&](const std::string& contender) {
            const auto it = entries().find(caseName + "/" + contender);
            return it == entries().end() ? 0.0 : it->second.gbPerSecond;
        };
        const double memchrGb = gb("memchr (no hit, same bytes)");
        const double memmemGb = gb("glibc memmem");
        const double bmhGb = gb("std::boyer_moore_horspool_searcher");
        for (const std::string& name : order()) {
            const Entry& e = entries().at(name);
            if (e.caseName != caseName || e.gbPerSecond <= 0) {
                continue;
            }
            std::string vsPlain = "";
            std::string vsMemchr = "";
            std::string vsMemmem = "";
            std::string vsBmh = "";
            if (e.family == Family::counted) {
                vsPlain = ratio(e.gbPerSecond, gb(prefix(e.algorithm) + " plain"));
            }
            if (e.family == Family::counted && e.algorithm == search::Algorithm::linear) {
                vsMemchr = ratio(e.gbPerSecond, memchrGb);
                vsMemmem = ratio(e.gbPerSecond, memmemGb);
            } else if (e.family == Family::counted && e.algorithm == search::Algorithm::horspool) {
                vsBmh = ratio(e.gbPerSecond, bmhGb);
            }
            std::printf("| %s | %s | %.2f | %s | %s | %s | %s |\n", caseName.c_str(),
                        e.contender.c_str(), e.gbPerSecond, vsMemchr.c_str(), vsMemmem.c_str(),
                        vsPlain.c_str(), vsBmh.c_str());
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (!initialiseWithDigits(argc, argv, 1000, gDigits)) {
        return 1;
    }
    registerAll();
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printTable();
    return 0;
}
