// The Chudnovsky generator against MPFR's independent computation of pi.

#include "pi/chudnovsky.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

// "3." and `places` decimal places, cut: MPFR's pi rounded towards zero at
// 20 guard digits more than needed, its decimal text cut after `places`.
std::string mpfrPi(std::uint64_t places) {
    const std::uint64_t digits = places + 1 + 20;
    mpfr_t pi;
    mpfr_init2(
        pi,
        static_cast<mpfr_prec_t>(std::ceil(static_cast<double>(digits) * 3.3219280948873623)) + 64);
    mpfr_const_pi(pi, MPFR_RNDZ);
    mpfr_exp_t exponent = 0;
    char* text = mpfr_get_str(nullptr, &exponent, 10, digits, pi, MPFR_RNDZ);
    mpfr_clear(pi);
    mpfr_free_cache();
    std::string result = "3." + std::string(text + 1, places);
    EXPECT_EQ(exponent, 1);
    // All-'9' guard digits would leave the cut undecided.
    EXPECT_NE(std::string_view(text + 1 + places).find_first_not_of('9'), std::string_view::npos);
    mpfr_free_str(text);
    return result;
}

TEST(PiGenerator, EqualsMpfrAtSmallSizes) {
    for (std::uint64_t places : {1u, 2u, 13u, 14u, 15u, 100u, 1000u, 12345u}) {
        EXPECT_EQ(pi::piDigits(places), mpfrPi(places)) << places;
    }
    EXPECT_EQ(pi::piDigits(5), "3.14159"); // cut, not rounded to ...6
}

TEST(PiGenerator, EqualsMpfrAtAMillionPlaces) {
    const std::string mpfr = mpfrPi(1'000'000);
    trevalo::Progress progress;
    const std::string schnell = pi::piDigits(1'000'000, &progress);
    ASSERT_EQ(schnell.size(), mpfr.size());
    EXPECT_TRUE(schnell == mpfr)
        << "first difference at index "
        << std::mismatch(schnell.begin(), schnell.end(), mpfr.begin()).first - schnell.begin();
    EXPECT_EQ(progress.permille(), 1000);
}

// Run once by hand: build-dir/tests/pi_generator_test --gtest_also_run_disabled_tests
//   --gtest_filter=*TenMillion*   (about a minute of MPFR)
TEST(PiGenerator, DISABLED_EqualsMpfrAtTenMillionPlaces) {
    EXPECT_TRUE(pi::piDigits(10'000'000) == mpfrPi(10'000'000));
}

TEST(PiGenerator, CancelStopsTheComputation) {
    trevalo::Progress progress;
    progress.cancel = true;
    EXPECT_THROW(pi::piDigits(100'000, &progress), pi::Cancelled);
}

TEST(PiGenerator, MemoryNeededCoversTheMeasuredPeaks) {
    // Peaks of pigen measured on two threads (resident memory).
    const struct {
        std::uint64_t places;
        std::uint64_t peak;
    } measured[] = {{1'000'000, 13'100'000},
                    {10'000'000, 98'400'000},
                    {100'000'000, 750'000'000},
                    {1'000'000'000, 6'600'000'000}};
    for (const auto& m : measured) {
        EXPECT_GE(pi::memoryNeeded(m.places), m.peak) << m.places;
        // Not so cautious that a PC which has the memory is refused.
        EXPECT_LE(pi::memoryNeeded(m.places), 2 * m.peak + (std::uint64_t{64} << 20)) << m.places;
    }
}

} // namespace
