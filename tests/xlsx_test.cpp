// The workbook a window or the command line saves: text cells keep leading
// zeros, numbers are numbers, empty cells stay empty.
#include "cli/programm.h"
#include "format/xlsx.h"
#include "support/zipread.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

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
    // A decimal point in every locale (this test runs under de_DE too):
    // spreadsheets read "2,5" as 2. Column widths are fractions as well.
    EXPECT_NE(xml.find("<v>2.5</v>"), std::string::npos) << xml;
    const std::size_t breite = xml.find("width=\"");
    ASSERT_NE(breite, std::string::npos) << xml;
    const std::string wert = xml.substr(breite + 7, xml.find('"', breite + 7) - breite - 7);
    EXPECT_NE(wert.find('.'), std::string::npos) << wert;
    EXPECT_EQ(wert.find(','), std::string::npos) << wert;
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

// The builder takes the calls a CSV is built with: first row the header,
// numbers as numbers, a missing figure as an empty cell.
TEST(Xlsx, BuilderFollowsTheCsvCalls) {
    format::SheetBuilder b("Messreihe");
    b.zeile({"Länge", "Mittel"});
    b.zahl(std::int64_t{3}).zahl(std::optional<double>(1.25), 4).ende();
    b.zahl(std::int64_t{4}).zahl(std::nullopt, 4).ende();
    const format::Sheet& s = b.sheet();
    EXPECT_EQ(s.header, (std::vector<std::string>{"Länge", "Mittel"}));
    ASSERT_EQ(s.rows.size(), 2u);
    EXPECT_EQ(s.rows[0][1], Cell::number(1.25));
    EXPECT_EQ(s.rows[1][1], Cell::empty());
}

// trevalo-suche --anzahl WORT --tabelle DATEI: the list of occurrences as a
// workbook, the contexts as text cells; an unwritable place is an error.
TEST(Xlsx, CommandLineWritesTheOccurrences) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("xlsx_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path text = dir / "pi.txt";
    std::ofstream(text, std::ios::binary) << "3.0123456789012301230";
    const fs::path mappe = dir / "f.xlsx";
    std::ostringstream aus, fehler;
    const int status = cli::fuehreAus(
        {"--anzahl", "0123", "--tabelle", mappe.string(), text.string()}, aus, fehler, "/x");
    EXPECT_EQ(status, 0) << fehler.str();
    EXPECT_EQ(aus.str(), "3\n");
    std::ifstream ein(mappe, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(ein)), {});
    const auto xml = zipMember(bytes, "xl/worksheets/sheet1.xml");
    ASSERT_TRUE(xml.has_value());
    EXPECT_NE(xml->find("<t>0123</t>"), std::string::npos);
    EXPECT_NE(xml->find("<v>3</v>"), std::string::npos); // position 3: the text is no pi
    EXPECT_NE(xml->find("r=\"A4\""), std::string::npos);
    EXPECT_EQ(xml->find("r=\"A5\""), std::string::npos);

    std::ostringstream aus2, fehler2;
    EXPECT_EQ(cli::fuehreAus({"--anzahl", "0123", "--tabelle", (dir / "nein" / "f.xlsx").string(),
                              text.string()},
                             aus2, fehler2, "/x"),
              2);
    EXPECT_NE(fehler2.str().find("nicht schreiben"), std::string::npos) << fehler2.str();
    fs::remove_all(dir);
}

// trevalo-suche --messreihe --tabelle: the series as numbers under German
// headers, one column per algorithm when a list is chosen; stdout unchanged.
TEST(Xlsx, CommandLineWritesTheSeries) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("xlsx_reihe_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path text = dir / "t.txt";
    std::ofstream(text, std::ios::binary) << "abracadabra und noch ein wenig mehr Text";
    for (const bool liste : {false, true}) {
        const fs::path mappe = dir / (liste ? "l.xlsx" : "d.xlsx");
        std::vector<std::string> args{"--messreihe", "2-3", "--woerter", "5"};
        if (liste) {
            args.insert(args.end(), {"--algorithmen", "sunday,rabin-karp"});
        }
        std::ostringstream ohne, fehlerOhne;
        auto nurCsv = args;
        nurCsv.push_back(text.string());
        ASSERT_EQ(cli::fuehreAus(nurCsv, ohne, fehlerOhne, "/x"), 0) << fehlerOhne.str();
        args.insert(args.end(), {"--tabelle", mappe.string(), text.string()});
        std::ostringstream aus, fehler;
        ASSERT_EQ(cli::fuehreAus(args, aus, fehler, "/x"), 0) << fehler.str();
        EXPECT_EQ(aus.str(), ohne.str());
        std::ifstream ein(mappe, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(ein)), {});
        const auto xml = zipMember(bytes, "xl/worksheets/sheet1.xml");
        ASSERT_TRUE(xml.has_value());
        EXPECT_NE(xml->find("<t>Wortl\xc3\xa4nge</t>"), std::string::npos);
        EXPECT_NE(xml->find(liste ? "<t>Vergleiche Rabin-Karp (Mittel)</t>"
                                  : "<t>Vergleiche linear (Mittel)</t>"),
                  std::string::npos)
            << *xml;
        EXPECT_NE(xml->find("r=\"A3\"><v>3</v>"), std::string::npos); // length 3 as a number
    }
    fs::remove_all(dir);
}

} // namespace
