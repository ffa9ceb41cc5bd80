// German dates and their digit forms.

#include "pi/datum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pi::Datum;
using pi::Datumsform;

// Each case pairs an input with the day, month and year it must be read as. Leading zeros and
// surrounding spaces are accepted.
TEST(Datum, ReadsTheGermanForms) {
    struct Case {
        const char* eingabe;
        Datum datum;
    };
    const Case cases[] = {
        {"14.3.1879", {14, 3, 1879}},
        {"14.03.1879", {14, 3, 1879}},
        {" 4.7.2001 ", {4, 7, 2001}},
        {"29.2.2000", {29, 2, 2000}}, // divisible by 400: leap year
        {"29.2.2024", {29, 2, 2024}},
        {"31.12.9999", {31, 12, 9999}},
        {"1.1.0001", {1, 1, 1}},
        // Two digits: the latest such year not after 2026.
        {"14.03.79", {14, 3, 1979}},
        {"1.1.26", {1, 1, 2026}},
        {"1.1.27", {1, 1, 1927}},
        {"1.1.00", {1, 1, 2000}},
    };
    for (const Case& c : cases) {
        // The second argument is the reference year for two-digit years. "79" becomes 1979, "26"
        // becomes 2026 and "27" becomes 1927, because 2027 would come after 2026.
        const pi::DatumsEingabe e = pi::leseDatum(c.eingabe, 2026);
        // ASSERT stops at the first input that fails to read and prints the input with its error
        // text.
        ASSERT_TRUE(e.datum.has_value()) << c.eingabe << ": " << e.fehler;
        EXPECT_EQ(*e.datum, c.datum) << c.eingabe;
        // A date that was read carries an empty error text.
        EXPECT_TRUE(e.fehler.empty());
    }
    // The century follows the reference year.
    EXPECT_EQ(pi::leseDatum("1.1.50", 2049).datum->jahr, 1950);
    EXPECT_EQ(pi::leseDatum("1.1.49", 2049).datum->jahr, 2049);
}

TEST(Datum, RejectsImpossibleAndMalformedDates) {
    struct Case {
        const char* eingabe;
        const char* fehler; // a part of the message
    };
    // A failed read leaves datum empty and fills fehler, of which only a part is matched. An
    // impossible day names the month's length in days. Anything not of the form day.month.year
    // with a two- or four-digit year gets the format hint.
    const Case cases[] = {
        {"31.02.2000", "Den 31. Februar 2000 gibt es nicht: Der Februar 2000 hat 29 Tage."},
        {"29.2.1900", "Der Februar 1900 hat 28 Tage."}, // divisible by 100, not by 400
        {"29.2.2023", "Der Februar 2023 hat 28 Tage."},
        {"31.4.2020", "Der April 2020 hat 30 Tage."},
        {"0.1.2020", "0. Tag"},
        {"1.13.2020", "13. Monat"},
        {"1.0.2020", "0. Monat"},
        {"1.1.0000", "Jahr 0"},
        {"14.3.187", "Tag.Monat.Jahr"}, // three-digit year
        {"14.3.", "Tag.Monat.Jahr"},
        {"14.3", "Tag.Monat.Jahr"},
        {"14-3-1879", "Tag.Monat.Jahr"},
        {"114.3.1879", "Tag.Monat.Jahr"},
        {"1.1.1879.", "Tag.Monat.Jahr"},
        {"", "Tag.Monat.Jahr"},
        {"a.b.c", "Tag.Monat.Jahr"},
    };
    for (const Case& c : cases) {
        const pi::DatumsEingabe e = pi::leseDatum(c.eingabe, 2026);
        EXPECT_FALSE(e.datum.has_value()) << c.eingabe;
        EXPECT_NE(e.fehler.find(c.fehler), std::string::npos) << c.eingabe << ": " << e.fehler;
    }
}

TEST(Datum, FormsLeaveOutRepeats) {
    struct Case {
        Datum datum;
        std::vector<Datumsform> formen;
    };
    // datumsformen keeps the order TTMMJJJJ, TTMMJJ, TMJJJJ, TMJJ, JJJJMMTT and drops any form
    // whose digits equal an earlier one. For 11.11.1111, TMJJJJ and JJJJMMTT both give 11111111,
    // and TMJJ gives 111111.
    const Case cases[] = {
        {{14, 3, 1879},
         {{"TTMMJJJJ", "14031879"},
          {"TTMMJJ", "140379"},
          {"TMJJJJ", "1431879"},
          {"TMJJ", "14379"},
          {"JJJJMMTT", "18790314"}}},
        {{4, 7, 2001},
         {{"TTMMJJJJ", "04072001"},
          {"TTMMJJ", "040701"},
          {"TMJJJJ", "472001"},
          {"TMJJ", "4701"},
          {"JJJJMMTT", "20010704"}}},
        // Two-digit day and month: TMJJJJ and TMJJ repeat the forms before.
        {{24, 12, 2005},
         {{"TTMMJJJJ", "24122005"}, {"TTMMJJ", "241205"}, {"JJJJMMTT", "20051224"}}},
        // Only the day has one digit.
        {{5, 11, 1990},
         {{"TTMMJJJJ", "05111990"},
          {"TTMMJJ", "051190"},
          {"TMJJJJ", "5111990"},
          {"TMJJ", "51190"},
          {"JJJJMMTT", "19901105"}}},
        {{29, 2, 2000},
         {{"TTMMJJJJ", "29022000"},
          {"TTMMJJ", "290200"},
          {"TMJJJJ", "2922000"},
          {"TMJJ", "29200"},
          {"JJJJMMTT", "20000229"}}},
        // A year below 1000 keeps four digits; JJJJMMTT may equal TTMMJJJJ.
        {{11, 11, 1111}, {{"TTMMJJJJ", "11111111"}, {"TTMMJJ", "111111"}}},
        {{1, 2, 3},
         {{"TTMMJJJJ", "01020003"},
          {"TTMMJJ", "010203"},
          {"TMJJJJ", "120003"},
          {"TMJJ", "1203"},
          {"JJJJMMTT", "00030201"}}},
    };
    for (const Case& c : cases) {
        // On a mismatch the message names the date by day and month.
        EXPECT_EQ(pi::datumsformen(c.datum), c.formen) << c.datum.tag << "." << c.datum.monat;
    }
}

} // namespace
