#pragma once
// What several benchmark programs share: the --digits=N argument, and a
// reporter that keeps the fastest time of each benchmark for the ratios a
// program prints after its runs.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Takes --digits=N (N >= minimum) out of the arguments into `digits` and
// hands the rest to Google Benchmark. False, after a message, for a bad
// --digits or an argument neither understands.
inline bool initialiseWithDigits(int argc, char** argv, std::int64_t minimum,
                                 std::int64_t& digits) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--digits=")) {
            digits = std::atoll(argv[i] + 9);
            if (digits < minimum) {
                std::fprintf(stderr, "--digits wants at least %lld\n",
                             static_cast<long long>(minimum));
                return false;
            }
        } else {
            rest.push_back(argv[i]);
        }
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    return !benchmark::ReportUnrecognizedArguments(restCount, rest.data());
}

// Console output as usual; besides, per benchmark name, the fastest real and
// CPU time per iteration (seconds) over its repetitions: the run least
// disturbed by other processes. Aggregates (mean, median, ...) are skipped.
class FastestReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) {
                continue;
            }
            const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
            const Times t{run.GetAdjustedRealTime() / unit, run.GetAdjustedCPUTime() / unit};
            const auto [it, fresh] = best_.try_emplace(run.run_name.function_name, t);
            if (!fresh) {
                it->second.real = std::min(it->second.real, t.real);
                it->second.cpu = std::min(it->second.cpu, t.cpu);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::optional<double> realSeconds(const std::string& name) const {
        const auto it = best_.find(name);
        return it == best_.end() ? std::nullopt : std::optional<double>(it->second.real);
    }
    std::optional<double> cpuSeconds(const std::string& name) const {
        const auto it = best_.find(name);
        return it == best_.end() ? std::nullopt : std::optional<double>(it->second.cpu);
    }
    // Every name with its fastest CPU time, in name order.
    std::map<std::string, double> cpuTimes() const {
        std::map<std::string, double> out;
        for (const auto& [name, t] : best_) {
            out.emplace(name, t.cpu);
        }
        return out;
    }

private:
    struct Times {
        double real;
        double cpu;
    };
    std::map<std::string, Times> best_;
};
