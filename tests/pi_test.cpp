// The pi.txt the build makes with tools/pigen.

#include "text/load.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PiTxt, HoldsTheFirstMillionDecimalPlacesTruncated) {
    const std::string pi = loadText(TREVALO_PI_TXT);
    ASSERT_EQ(pi.size(), 1'000'002u);
    EXPECT_EQ(pi.substr(0, 22), "3.14159265358979323846");
    // Decimal place d is the character at 0-based index d + 1.
    EXPECT_EQ(pi.find("999999"), 762u + 1);
    EXPECT_EQ(pi.substr(999'991 + 1), "5779458151");
    EXPECT_EQ(pi.find_first_not_of("0123456789", 2), std::string::npos);
}

} // namespace
