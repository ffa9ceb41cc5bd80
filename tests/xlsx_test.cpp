// The workbook a window or the command line saves: text cells keep leading
// zeros, numbers are numbers, empty cells stay empty.
#include "format/xlsx.h"
#include "support/zipread.h"

#include <gtest/gtest.h>

namespace {

using format::Cell;

std::string blattXml(const format::Sheet& sheet) {
    const std::string bytes = format::xlsxBytes(sheet);
    const auto xml = zipMember(bytes, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(xml.has_value()) << "no worksheet in the workbook";
    return xml.value_or("");
}

TEST(Xlsx, DigitStringsStayTextAndNumbersStayNumbers) {
    format::Sheet s{"Fundstellen", {"Dezimalstelle", "davor", "Fundstelle", "danach"}, {}};
    s.rows.push_back({Cell::number(std::int64_t{762}), Cell::text("0134"), Cell::text("999999"),
                      Cell::text("0000")});
    s.rows.push_back(
        {Cell::number(2.5), Cell::empty(), Cell::text("Gr\xc3\xbc\xc3\x9f"), Cell::text("a&b<c")});
    const std::string xml = blattXml(s);
    EXPECT_NE(xml.find("<t>0134</t>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<t>0000</t>"), std::string::npos);
    EXPECT_NE(xml.find("<v>762</v>"), std::string::npos);
    EXPECT_NE(xml.find("<v>2.5</v>"), std::string::npos);
    EXPECT_NE(xml.find("Gr\xc3\xbc\xc3\x9f"), std::string::npos);
    EXPECT_NE(xml.find("a&amp;b&lt;c"), std::string::npos);
    EXPECT_NE(xml.find("<t>Dezimalstelle</t>"), std::string::npos);
    // Row 3 column B was left empty: no cell B3 at all.
    EXPECT_EQ(xml.find("r=\"B3\""), std::string::npos);
}

TEST(Xlsx, ManyRowsAndAnEmptySheet) {
    format::Sheet viele{"Messreihe", {"Länge"}, {}};
    for (int i = 0; i < 100000; ++i)
        viele.rows.push_back({Cell::number(std::int64_t{i})});
    const std::string xml = blattXml(viele);
    EXPECT_NE(xml.find("r=\"A100001\""), std::string::npos);

    const std::string leer = blattXml(format::Sheet{});
    EXPECT_NE(leer.find("<sheetData"), std::string::npos);
}

} // namespace
