// MemAvailable from /proc/meminfo, which decides whether many digits of pi
// can be computed.

#include "pi/memory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {

TEST(MemAvailable, ReadsTheLineInBytesOrNothing) {
    const std::string usual = "MemTotal:       24576000 kB\n"
                              "MemFree:         1000000 kB\n"
                              "MemAvailable:    8388608 kB\n"
                              "Buffers:           20000 kB\n";
    const struct {
        std::string meminfo;
        std::optional<std::uint64_t> bytes;
    } cases[] = {
        {usual, std::uint64_t{8} << 30},
        {"MemAvailable: 0 kB", 0},                         // last line, no line break
        {"MemTotal: 1 kB\nMemFree: 1 kB\n", std::nullopt}, // an old kernel
        {"MemAvailable:    many kB\n", std::nullopt},
        {"MemAvailable:    12 MB\n", std::nullopt},
        {"MemAvailable:    99999999999999999999 kB\n", std::nullopt}, // beyond 64 bits
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pi::memAvailable(c.meminfo), c.bytes) << c.meminfo;
    }
}

TEST(MemAvailable, ThisMachineHasSome) {
    // Linux since 3.14 has the line; the test machines run newer kernels.
    std::string text;
    if (std::FILE* f = std::fopen("/proc/meminfo", "r")) {
        char buffer[4096];
        text.assign(buffer, std::fread(buffer, 1, sizeof buffer, f));
        std::fclose(f);
    }
    const auto bytes = pi::memAvailable(text);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_GT(*bytes, 0u);
}

} // namespace
