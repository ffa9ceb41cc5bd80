#pragma once
// The input files of the load benchmarks: "3." and random digits in /tmp,
// made on the first run and kept for the next (about 1 GB for 10^9 digits);
// remove them with  rm /tmp/trevalo_bench_load_1e*.txt

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

struct Input {
    const char* label;
    std::uint64_t digits;
};
inline constexpr Input kInputs[] = {{"1e8", 100'000'000}, {"1e9", 1'000'000'000}};

inline fs::path inputPath(const Input& in) {
    return fs::path("/tmp") / (std::string("trevalo_bench_load_") + in.label + ".txt");
}

// "3." followed by random digits, written once and reused.
inline void makeInput(const fs::path& file, std::uint64_t digits) {
    std::error_code ec;
    if (fs::file_size(file, ec) == digits + 2) {
        return;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "3.";
    std::vector<char> chunk(1 << 20);
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    for (std::uint64_t left = digits; left > 0;) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, chunk.size()));
        for (std::size_t i = 0; i < n; ++i) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            chunk[i] = static_cast<char>('0' + (state >> 32) % 10);
        }
        out.write(chunk.data(), static_cast<std::streamsize>(n));
        left -= n;
    }
    if (!out.flush()) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        std::exit(1);
    }
}
