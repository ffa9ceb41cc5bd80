// What the program shows and writes: grouped numbers, the displayed place of
// a match, the two CSV dialects, the table of a series and the comparison
// sentence. This program sets the C library's locale from the environment
// (as Qt does in the windows), and ctest runs it under a German and under the
// C locale: the texts must be the same.

#include "format/csv.h"
#include "format/messreihe.h"
#include "format/satz.h"
#include "format/stelle.h"
#include "format/zahl.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

using namespace format;

namespace {

TEST(Zahl, GermanAndScriptForms) {
    EXPECT_EQ(gruppiert(0), "0");
    EXPECT_EQ(gruppiert(1234567), "1.234.567");
    EXPECT_EQ(gruppiert(-1234), "-1.234");
    EXPECT_EQ(gruppiert(INT64_MIN), "-9.223.372.036.854.775.808");
    EXPECT_EQ(gruppierteZiffern("1" + std::string(21, '0')), "1.000.000.000.000.000.000.000");

    struct Fall {
        double x;
        int stellen;
        const char* deutsch;
        const char* komma;
        const char* skript;
    };
    const Fall faelle[] = {
        {1234567.891, 2, "1.234.567,89", "1234567,89", "1234567.89"},
        {0.125, 3, "0,125", "0,125", "0.125"},
        {999.96, 1, "1.000,0", "1000,0", "1000.0"}, // the carry reaches the grouping
        {-1234.5, 1, "-1.234,5", "-1234,5", "-1234.5"},
        {-0.5, 0, "-0", "-0", "-0"},
        {42, 0, "42", "42", "42"},
        {2.0 / 3.0, 4, "0,6667", "0,6667", "0.6667"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(dezimalZahl(f.x, f.stellen), f.deutsch) << f.x;
        EXPECT_EQ(kommaZahl(f.x, f.stellen), f.komma) << f.x;
        EXPECT_EQ(festkomma(f.x, f.stellen), f.skript) << f.x;
    }
}

// Searching "3", "1" and "14159" in pi ("3.14159…") finds positions 1, 3
// and 3; every window and the command line show the place this gives.
TEST(Stelle, OneNumberingForEveryWindow) {
    struct Fall {
        std::int64_t position;
        bool pi;
        std::int64_t zahl;
        std::string_view bezeichnung;
    };
    const Fall faelle[] = {
        {1, true, -1, "Dezimalstelle"}, // the leading "3"
        {2, true, 0, "Dezimalstelle"},  // the decimal separator
        {3, true, 1, "Dezimalstelle"},  // the first decimal
        {1'000'002, true, 1'000'000, "Dezimalstelle"},
        {1, false, 1, "Position"},
        {3, false, 3, "Position"},
    };
    for (const Fall& f : faelle) {
        const Stelle s = angezeigteStelle(f.position, f.pi);
        EXPECT_EQ(s.zahl, f.zahl) << f.position << (f.pi ? " in pi" : "");
        EXPECT_EQ(s.bezeichnung, f.bezeichnung);
        EXPECT_EQ(stellenBezeichnung(f.pi), f.bezeichnung);
    }
}

// Where a search begins, as headings name it: from the start of pi that is
// decimal place 1, never the "3" (-1) or the separator (0).
TEST(Stelle, WhereASearchBegins) {
    struct Fall {
        std::int64_t start;
        bool pi;
        std::int64_t zahl;
    };
    const Fall faelle[] = {
        {0, true, 1},  {1, true, 1},  {2, true, 1},   {3, true, 2}, {193'036, true, 193'035},
        {0, false, 1}, {3, false, 4}, {-5, false, 1},
    };
    for (const Fall& f : faelle) {
        const Stelle s = ersteStelleAb(f.start, f.pi);
        EXPECT_EQ(s.zahl, f.zahl) << f.start << (f.pi ? " in pi" : "");
        EXPECT_EQ(s.bezeichnung, stellenBezeichnung(f.pi));
    }
}

TEST(Stelle, PiAndItsLength) {
    EXPECT_TRUE(istPi("3.14159265358979"));
    EXPECT_TRUE(istPi("3,1415926"));
    EXPECT_FALSE(istPi("3.141592"));
    EXPECT_FALSE(istPi(" 3.1415926"));
    EXPECT_EQ(angezeigteLaenge("3.14159\r\n", true), 5);
    EXPECT_EQ(angezeigteLaenge("abc\n\n\n", false), 4); // at most two line breaks go
    EXPECT_EQ(angezeigteLaenge("", false), 0);
}

TEST(Stelle, PlaceAndStartWithTheirWords) {
    EXPECT_EQ(stelleText(764, true), "Dezimalstelle 762");
    EXPECT_EQ(stelleText(1'234, false), "Position 1.234");
    EXPECT_EQ(abStartText(764, true), "ab Dezimalstelle 763 (Start 764)");
    EXPECT_EQ(abStartText(0, true), "ab Dezimalstelle 1 (vom Anfang)");
    EXPECT_EQ(abStartText(-5, false), "ab Position 1 (vom Anfang)"); // a negative start counts as 0
    EXPECT_EQ(abStartText(1'000'000, false), "ab Position 1.000.001 (Start 1.000.000)");
}

TEST(Saetze, LengthAndCount) {
    EXPECT_EQ(laengenText("3.1415926535\r\n", true), "Pi mit 10 Stellen");
    EXPECT_EQ(laengenText(std::string(1'234, 'a'), false), "Textl\u00e4nge: 1.234 Zeichen");
    EXPECT_EQ(laengenText("3.14159265", true, "\r\n"), "Pi mit \r\n8 Stellen");
    EXPECT_EQ(laengenText("", false, "\r\n"), "Textl\u00e4nge: \r\n0 Zeichen");
    EXPECT_EQ(anzahlSatz("999", 3'223), "\u201E999\u201C steht 3.223-mal im Text.");
    EXPECT_EQ(anzahlSatz("\u00C4pfel", 1), "\u201E\u00C4pfel\u201C steht einmal im Text.");
    EXPECT_EQ(anzahlSatz("x", 0), "\u201Ex\u201C steht nicht im Text.");
    EXPECT_EQ(listenSatz(3'223, 1'000), "Die Liste zeigt die ersten 1.000.");
    EXPECT_EQ(listenSatz(1'000, 1'000), "");
}

TEST(Csv, TheTwoDialects) {
    Csv tabelle(CsvArt::tabelle);
    tabelle.zeile({"Wort", "Zahl", "Anteil"});
    tabelle.text("a;b").zahl(-12345).zahl(0.5, 2).ende();
    tabelle.text("sagt \"ja\"").leer().zahl(std::nullopt, 2).ende();
    tabelle.text("zwei\r\nZeilen").zahl(0).zahl(1234.5, 1).ende();
    EXPECT_EQ(tabelle.nimm(), "\xEF\xBB\xBFWort;Zahl;Anteil\r\n"
                              "\"a;b\";-12345;0,50\r\n"
                              "\"sagt \"\"ja\"\"\";;\r\n"
                              "\"zwei\r\nZeilen\";0;1234,5\r\n");

    Csv skript(CsvArt::skript);
    skript.zeile({"wort", "zahl", "anteil"});
    skript.text("a").zahl(-12345).zahl(0.5, 2).ende();
    EXPECT_EQ(skript.nimm(), "wort;zahl;anteil\na;-12345;0.50\n");
    // Taken in pieces, the rows go on without a second header or mark.
    skript.text("b").zahl(1).zahl(1234.5, 1).ende();
    EXPECT_EQ(skript.inhalt(), "b;1;1234.5\n");
}

TEST(Messreihe, BothDialects) {
    const std::vector<search::SeriesRow> rows = {
        {2, 3, 9, 6, 6, 6}, {3, 3, 0, 0, 6, 6}, {4, 3, 20000, 3, 7, 9}};
    EXPECT_EQ(messreiheCsv(CsvArt::skript, rows),
              "laenge;woerter;linear_vergleiche;boyer_moore_vergleiche;verhaeltnis;"
              "linear_je_zeichen;boyer_moore_je_zeichen\n"
              "2;3;3.0000;2.0000;1.5000;1.5000;1.0000\n"
              "3;3;0.0000;0.0000;;0.0000;0.0000\n"
              "4;3;6666.6667;1.0000;6666.6667;2857.1429;0.3333\n");
    EXPECT_EQ(messreiheCsv(CsvArt::tabelle, rows),
              "\xEF\xBB\xBFWortl\u00e4nge;W\u00f6rter;Vergleiche linear (Mittel);"
              "Vergleiche Boyer-Moore (Mittel);Verh\u00e4ltnis linear : Boyer-Moore;"
              "Vergleiche je Zeichen linear;Vergleiche je Zeichen Boyer-Moore\r\n"
              "2;3;3,0000;2,0000;1,5000;1,5000;1,0000\r\n"
              "3;3;0,0000;0,0000;;0,0000;0,0000\r\n"
              "4;3;6666,6667;1,0000;6666,6667;2857,1429;0,3333\r\n");
}

TEST(VergleichsSatz, FractionWordsNearWholeRatiosElseTimesAsMany) {
    struct Fall {
        std::int64_t linear, boyerMoore;
        const char* satz;
    };
    const Fall faelle[] = {
        {51, 10, "Boyer-Moore braucht etwa ein F\u00fcnftel der Vergleiche der linearen Suche."},
        {20, 10, "Boyer-Moore braucht die H\u00e4lfte der Vergleiche der linearen Suche."},
        {10, 31, "Die lineare Suche braucht etwa ein Drittel der Vergleiche von Boyer-Moore."},
        {96, 10, "Boyer-Moore braucht etwa ein Zehntel der Vergleiche der linearen Suche."},
        {100, 10, "Boyer-Moore braucht ein Zehntel der Vergleiche der linearen Suche."},
        // Between the fractions and beyond them: how many times as many.
        {15, 10, "Die lineare Suche braucht 1,5-mal so viele Vergleiche wie Boyer-Moore."},
        {3, 4, "Boyer-Moore braucht 1,3-mal so viele Vergleiche wie die lineare Suche."},
        {35, 10, "Die lineare Suche braucht 3,5-mal so viele Vergleiche wie Boyer-Moore."},
        {125, 10, "Die lineare Suche braucht 12,5-mal so viele Vergleiche wie Boyer-Moore."},
        {12345, 1, "Die lineare Suche braucht 12.345,0-mal so viele Vergleiche wie Boyer-Moore."},
        {7, 7, "Beide Algorithmen brauchen gleich viele Vergleiche."},
        {0, 0, "Beide Algorithmen brauchen gleich viele Vergleiche."},
        {101, 100, "Boyer-Moore braucht etwas weniger Vergleiche als die lineare Suche."},
        {1234, 0, "Boyer-Moore braucht keine Vergleiche, die lineare Suche 1.234."},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(vergleichsSatz(f.linear, f.boyerMoore), f.satz)
            << f.linear << " : " << f.boyerMoore;
    }
}

// The German run proves something only when the German locale is installed
// and taken: ctest asks for it by LC_ALL.
TEST(Locale, TheRequestedLocaleIsActive) {
    const char* verlangt = std::getenv("LC_ALL");
    if (verlangt == nullptr || *verlangt == '\0') {
        GTEST_SKIP() << "run without LC_ALL";
    }
    const std::string aktiv = std::setlocale(LC_NUMERIC, nullptr);
    EXPECT_EQ(aktiv, verlangt);
    if (std::string(verlangt).starts_with("de_DE")) {
        EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    }
}

} // namespace
