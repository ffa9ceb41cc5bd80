// Loading a one-line digit file through loadText against the floor of any
// load, reading the same file into a fresh anonymous mapping advised for huge
// pages, side by side in one run; the ratio of the two is printed at the end
// (goal: loadText <= 1.3 x the floor). Reading into a zero-filled std::string,
// the obvious way, runs alongside for comparison.
//
// Run:   build-dir/bench/bench_load
// On a busy machine, interleave the runs so that both see the same load:
//        build-dir/bench/bench_load --benchmark_enable_random_interleaving=true
// The first touch of memory a process never used can be several times slower
// in a virtual machine (the host backs it only then); the fastest repetition
// of each is compared.
// The input files /tmp/trevalo_bench_load_1e8.txt and _1e9.txt ("3." and
// 10^8 or 10^9 random digits) are made on the first run and kept for the next;
// remove them with  rm /tmp/trevalo_bench_load_1e*.txt
//
// Peak memory of loadText alone (goal: <= file size + 64 MiB):
//   /usr/bin/time -v build-dir/bench/bench_load --peak /tmp/trevalo_bench_load_1e9.txt

#include "bench/bench_input.h"
#include "bench/bench_support.h"
#include "text/load.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The floor: open, size, a fresh anonymous mapping advised for huge pages,
// read() until the end. Every load must at least bring each byte into fresh
// memory like this.
class Floor {
public:
    explicit Floor(const fs::path& file) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        ::fstat(fd, &info);
        size_ = static_cast<std::size_t>(info.st_size);
        void* p =
            ::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) {
            std::fprintf(stderr, "mmap failed\n");
            std::exit(1);
        }
        data_ = static_cast<char*>(p);
        ::madvise(data_, size_, MADV_HUGEPAGE);
        std::size_t got = 0;
        while (got < size_) {
            const ssize_t r = ::read(fd, data_ + got, size_ - got);
            if (r <= 0) {
                break;
            }
            got += static_cast<std::size_t>(r);
        }
        size_ = got;
        ::close(fd);
    }
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;
    ~Floor() { ::munmap(data_, size_); }
    std::string_view text() const { return {data_, size_}; }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
};

// The obvious way: open, size, one zero-filled std::string, read() to the end.
std::string plainRead(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    ::fstat(fd, &info);
    std::string data(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    while (got < data.size()) {
        const ssize_t r = ::read(fd, data.data() + got, data.size() - got);
        if (r <= 0) {
            break;
        }
        got += static_cast<std::size_t>(r);
    }
    ::close(fd);
    data.resize(got);
    return data;
}

void verify(benchmark::State& state, std::string_view text, std::uint64_t digits) {
    if (text.size() != digits + 2 || text.substr(0, 2) != "3.") {
        state.SkipWithError("wrong content");
    }
}

void BM_Floor(benchmark::State& state, Input in) {
    const fs::path file = inputPath(in);
    for (auto _ : state) {
        const Floor floor(file);
        benchmark::DoNotOptimize(floor.text().data());
        verify(state, floor.text(), in.digits);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(in.digits + 2));
}

void BM_PlainRead(benchmark::State& state, Input in) {
    const fs::path file = inputPath(in);
    for (auto _ : state) {
        std::string text = plainRead(file);
        benchmark::DoNotOptimize(text.data());
        verify(state, text, in.digits);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(in.digits + 2));
}

void BM_LoadText(benchmark::State& state, Input in) {
    const fs::path file = inputPath(in);
    for (auto _ : state) {
        std::string text = loadText(file);
        benchmark::DoNotOptimize(text.data());
        verify(state, text, in.digits);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(in.digits + 2));
}

// loadText's time over the floor's, each the fastest of its repetitions.
class RatioReporter : public FastestReporter {
public:
    void Finalize() override {
        FastestReporter::Finalize();
        for (const auto& in : kInputs) {
            const auto floor = realSeconds(std::string("BM_Floor/") + in.label);
            const auto load = realSeconds(std::string("BM_LoadText/") + in.label);
            if (floor && load) {
                std::printf("%s digits: fastest loadText %.0f ms / fastest floor %.0f ms = "
                            "%.3f (goal <= 1.3)\n",
                            in.label, *load * 1e3, *floor * 1e3, *load / *floor);
            }
            // On a machine shared with other work the processor time of the
            // two is the steadier comparison; it includes the kernel's.
            const auto floorCpu = cpuSeconds(std::string("BM_Floor/") + in.label);
            const auto loadCpu = cpuSeconds(std::string("BM_LoadText/") + in.label);
            if (floorCpu && loadCpu) {
                std::printf("%s digits: processor time, fastest loadText %.0f ms / fastest floor "
                            "%.0f ms = %.3f\n",
                            in.label, *loadCpu * 1e3, *floorCpu * 1e3, *loadCpu / *floorCpu);
            }
        }
    }
};

int peakOfLoadTextAlone(const char* file) {
    const std::string text = loadText(file);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("loaded %zu characters; peak resident %.1f MiB; file + 64 MiB = %.1f MiB\n",
                text.size(), static_cast<double>(usage.ru_maxrss) / 1024.0,
                static_cast<double>(text.size()) / (1 << 20) + 64.0);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--peak") == 0) {
        return peakOfLoadTextAlone(argv[2]);
    }
    for (const auto& in : kInputs) {
        makeInput(inputPath(in), in.digits);
        const std::string name = std::string("/") + in.label;
        // One load per repetition; per size the floor runs first.
        const int repetitions = in.digits > 100'000'000 ? 5 : 7;
        for (auto* b :
             {benchmark::RegisterBenchmark(("BM_Floor" + name).c_str(), BM_Floor, in),
              benchmark::RegisterBenchmark(("BM_LoadText" + name).c_str(), BM_LoadText, in),
              benchmark::RegisterBenchmark(("BM_PlainRead" + name).c_str(), BM_PlainRead, in)}) {
            b->Iterations(1)
                ->Repetitions(repetitions)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
