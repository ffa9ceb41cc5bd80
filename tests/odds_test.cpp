// The odds of a digit sequence in pi, and their German wording.

#include "pi/odds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Odds, ProbabilityIsStableAtTheEdges) {
    // The expectations fit 1 - (1 - 10^-m)^(n - m + 1) over n - m + 1 windows: for m = 8 and n =
    // 1'000'000 that is 999'993 windows at 1e-8 each, about 0.00995.
    EXPECT_NEAR(pi::wahrscheinlichkeit(8, 1'000'000), 0.009950097, 1e-9);
    // Tiny: 1 - (1 - 1e-15)^1 is 1e-15, which the naive formula loses.
    EXPECT_NEAR(pi::wahrscheinlichkeit(15, 15) / 1e-15, 1.0, 1e-9);
    // Near certain: one digit in a million places.
    EXPECT_EQ(pi::wahrscheinlichkeit(1, 1'000'000), 1.0);
    EXPECT_NEAR(pi::wahrscheinlichkeit(1, 1), 0.1, 1e-15);
    // Fewer places than digits leave no window, so the probability is 0; a word of zero digits
    // also gives 0.
    EXPECT_EQ(pi::wahrscheinlichkeit(9, 8), 0.0);
    EXPECT_EQ(pi::wahrscheinlichkeit(0, 100), 0.0);
    // 100'000'007 places give exactly 1e8 windows of an 8-digit word, and 1 - (1 - 1e-8)^1e8 lies
    // close to 1 - 1/e.
    EXPECT_NEAR(pi::wahrscheinlichkeit(8, 100'000'007), 1.0 - std::exp(-1.0), 1e-8);
}

TEST(Odds, PercentWording) {
    struct Case {
        double p;
        const char* text;
    };
    // Mostly two significant digits with a decimal comma, e.g. 0.000123 is 0.0123 % and reads
    // 0,012 %; below 0.01 % and above 99.99 % only a bound is given.
    const Case cases[] = {
        {0.0, "0 %"},
        {0.00000001, "unter 0,01 %"},
        {0.0000999, "unter 0,01 %"},
        {0.0001, "0,01 %"},
        {0.000123, "0,012 %"},
        {0.0025, "0,25 %"},
        {0.00995017, "1 %"},
        {0.0123, "1,2 %"},
        {0.0996, "10 %"},
        {0.632, "63 %"},
        {0.9899, "99 %"},
        {0.99, "99 %"},
        {0.99956, "99,95 %"}, // rounded down: never 100 % short of certain
        {0.9999, "99,99 %"},
        {0.99991, "über 99,99 %"},
        {1.0, "über 99,99 %"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pi::prozentText(c.p), c.text) << c.p;
    }
}

TEST(Odds, Sentences) {
    // The expected place is 10^m, written with dots between thousands; "erst" is added when it
    // lies beyond the places searched, as 10^8 beyond 10^6 here, but not for 10^4 below.
    EXPECT_EQ(pi::chancenSatz(8, 1'000'000),
              "Eine 8-stellige Ziffernfolge steht in 1.000.000 Stellen mit etwa 1 % "
              "Wahrscheinlichkeit; erwartet wird sie erst um Stelle 100.000.000.");
    EXPECT_EQ(pi::chancenSatz(4, 1'000'000),
              "Eine 4-stellige Ziffernfolge steht in 1.000.000 Stellen mit über 99,99 % "
              "Wahrscheinlichkeit; erwartet wird sie um Stelle 10.000.");
    EXPECT_EQ(pi::chancenSatz(20, 1'000'000),
              "Eine 20-stellige Ziffernfolge steht in 1.000.000 Stellen mit unter 0,01 % "
              "Wahrscheinlichkeit; erwartet wird sie erst um Stelle "
              "100.000.000.000.000.000.000.");
    // With fewer places than digits the sentence says the sequence does not fit, and gives no
    // odds.
    EXPECT_EQ(pi::chancenSatz(3, 2), "Eine 3-stellige Ziffernfolge passt nicht in 2 Stellen.");
    EXPECT_EQ(pi::chancenSatz(1, 1), "Eine 1-stellige Ziffernfolge steht in 1 Stelle mit etwa 10 % "
                                     "Wahrscheinlichkeit; erwartet wird sie erst um Stelle 10.");
    // A word of zero digits gives no sentence at all.
    EXPECT_EQ(pi::chancenSatz(0, 1'000'000), "");
}

} // namespace
