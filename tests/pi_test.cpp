// The pi.txt the build makes with tools/pigen, and pi as published on the
// web: grouped by spaces, with line breaks.

#include "search/count.h"
#include "text/decode.h"
#include "text/load.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

// The first 100,000 places in groups of ten, a line of 50 or 100 digits.
std::string grouped(const std::string& digits, std::size_t line, const std::string& gap,
                    const std::string& lineBreak) {
    std::string out = "3.";
    for (std::size_t i = 0; i < digits.size(); i += 10) {
        if (i > 0) {
            out += i % line == 0 ? lineBreak : gap;
        }
        out += digits.substr(i, 10);
    }
    return out + lineBreak;
}

TEST(GroupedPi, IsClosedUpToItsDigits) {
    const std::string pi = loadText(TREVALO_PI_TXT);
    const std::string places = pi.substr(2, 100'000);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"spaces, CR LF every 100", grouped(places, 100, " ", "\r\n")},
        {"spaces, LF every 50", grouped(places, 50, " ", "\n")},
        {"tabs, CR", grouped(places, 50, "\t", "\r")},
        {"no-break spaces, UTF-8", grouped(places, 100, "\xC2\xA0", "\n")},
        {"no-break spaces, Windows-1252", grouped(places, 100, "\xA0", "\r\n")},
        {"double gaps", grouped(places, 100, "  ", "\r\n\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = decodeText(c.bytes);
        ASSERT_EQ(text.size(), 100'002u);
        EXPECT_EQ(text, "3." + places);
        // 999999 at decimal place 762: the linear search's position 764.
        EXPECT_EQ(search::linearFast("999999", text, 0).position, 764);
    }
    EXPECT_EQ(decodeText("3,14 15\r\n92"), "3,141592");
}

// Through the whole load, whose fast path for ASCII files without line
// breaks must not skip the closing up: pi grouped on one single line.
TEST(GroupedPi, IsClosedUpWhenLoadedFromAFile) {
    const std::string places = loadText(TREVALO_PI_TXT).substr(2, 100'000);
    const auto file = std::filesystem::temp_directory_path() / "trevalo_grouped_pi.txt";
    for (const char* lineBreak : {" ", "\r\n"}) {
        SCOPED_TRACE(lineBreak);
        std::ofstream(file, std::ios::binary) << grouped(places, 100, " ", lineBreak);
        EXPECT_EQ(loadText(file), "3." + places);
    }
    std::ofstream(file, std::ios::binary) << "3.14 15 92 x";
    EXPECT_EQ(loadText(file), "3.14 15 92 x");
    std::filesystem::remove(file);
}

TEST(GroupedPi, OtherTextsStayAsTheyAre) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"3.1415926535 8979x23846\r\n", "3.1415926535 8979x23846\r\n"},
        {"3.14 15\r\nEnde", "3.14 15\r\nEnde"},
        {"3. \r\n", "3. \r\n"}, // no digit after the point
        {"3.-14 15", "3.-14 15"},
        {" 3.14 15", " 3.14 15"},
        {"31415 9265", "31415 9265"},
        {"3.14159265358979", "3.14159265358979"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(decodeText(bytes), text) << bytes;
    }
}

} // namespace
