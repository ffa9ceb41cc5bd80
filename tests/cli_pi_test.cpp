// trevalo-suche --anzahl and --datum: their output, exit status and errors.

#include "cli/anzahl.h"
#include "cli/datum.h"
#include "cli/programm.h"
#include "lessons/anzeige/ziffern.h"
#include "search/occurrences.h"
#include "support/befehl.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using testhilfe::Ausgabe;

// Runs the program on a file with `inhalt`, the file's path appended to `args`.
Ausgabe run(std::vector<std::string> args, const std::string& inhalt) {
    // The directory and the file in it are local to run, so the file is needed only while
    // trevaloSuche runs on it.
    const testhilfe::TempDir dir;
    args.push_back(dir.file("text.txt", inhalt).string());
    return testhilfe::trevaloSuche(args);
}

// occurrencesPlain gives the expected count for each case. The plain output is that number and a
// newline. The status is kGefunden exactly when the count is above 0. --csv adds the header
// "anzahl". The joined form "--anzahl=word" must behave like the separate one.
TEST(CliAnzahl, CountsLikeThePlainLoop) {
    struct Case {
        std::string wort;
        std::string text;
    };
    const Case cases[] = {
        {"aa", "aaaa"},           // overlapping: 3
        {"35", "3.1415926535"},   // at the very end
        {"77", "3.1415926535"},   // none
        {"ab", "ab\r\nab\r\nab"}, // line breaks are characters
    };
    for (const Case& c : cases) {
        const std::int64_t erwartet = search::occurrencesPlain(c.wort, c.text).count;
        const Ausgabe a = run({"--anzahl", c.wort}, c.text);
        EXPECT_EQ(a.out, std::to_string(erwartet) + "\n") << c.wort;
        EXPECT_EQ(a.status, erwartet > 0 ? cli::kGefunden : cli::kNichtGefunden) << c.wort;
        EXPECT_EQ(run({"--csv", "--anzahl=" + c.wort}, c.text).out,
                  "anzahl\n" + std::to_string(erwartet) + "\n");
    }
    // The word is converted as the window converts it: "ä" is one byte.
    EXPECT_EQ(run({"--anzahl", "\xC3\xA4"}, "\xE4\xE4").out, "2\n");
}

// Three calls must fail with kFehler: an empty word, --anzahl together with --datum, and --anzahl
// together with --alle. The last message must name the option that does not fit.
TEST(CliAnzahl, Errors) {
    EXPECT_EQ(run({"--anzahl", ""}, "abc").status, cli::kFehler);
    EXPECT_EQ(run({"--anzahl", "a", "--datum", "1.1.2000"}, "abc").status, cli::kFehler);
    const Ausgabe a = run({"--anzahl", "a", "--alle"}, "abc");
    EXPECT_EQ(a.status, cli::kFehler);
    EXPECT_NE(a.err.find("--alle"), std::string::npos);
}

TEST(CliDatum, CsvOfTheFormsAndTheirPlaces) {
    // "1431879" at decimal place 10, "18790314" at 19.
    const std::string pi = "3.14159265"
                           "0"
                           "1431879"
                           "00"
                           "18790314"
                           "000\r\n";
    // The five forms always appear in this order, and a form that is not found gets an empty
    // place. Places count from 1 after the decimal point. Here 1-8 are 14159265, 9 is the "0", and
    // "1431879" begins at 10.
    const Ausgabe a = run({"--datum", "14.3.1879"}, pi);
    EXPECT_EQ(a.out, "form;ziffern;dezimalstelle\n"
                     "TTMMJJJJ;14031879;\n"
                     "TTMMJJ;140379;\n"
                     "TMJJJJ;1431879;10\n"
                     "TMJJ;14379;\n"
                     "JJJJMMTT;18790314;19\n");
    EXPECT_EQ(a.status, cli::kGefunden);
    // For 24.12.2005 the forms without leading zeros equal longer forms, so they are left out.
    // TMJJJJ would be 24122005, the same as TTMMJJJJ, and TMJJ would be 241205, the same as
    // TTMMJJ. No form occurs, so the status is kNichtGefunden.
    EXPECT_EQ(run({"--datum", "24.12.2005"}, pi).out,
              "form;ziffern;dezimalstelle\nTTMMJJJJ;24122005;\nTTMMJJ;241205;\n"
              "JJJJMMTT;20051224;\n");
    EXPECT_EQ(run({"--datum", "24.12.2005"}, pi).status, cli::kNichtGefunden);
}

// Three inputs must fail with kFehler. An impossible date is refused with the month's real length
// and no stdout. A date with "-" separators is refused. A text that is not pi is refused with
// "nicht Pi" in the message.
TEST(CliDatum, Errors) {
    const Ausgabe unmoeglich = run({"--datum", "31.02.2000"}, "3.14159");
    EXPECT_EQ(unmoeglich.status, cli::kFehler);
    EXPECT_NE(unmoeglich.err.find("Der Februar 2000 hat 29 Tage."), std::string::npos);
    EXPECT_TRUE(unmoeglich.out.empty());
    EXPECT_EQ(run({"--datum", "14-3-1879"}, "3.14159").status, cli::kFehler);
    const Ausgabe keinPi = run({"--datum", "14.3.1879"}, "Hallo 14031879");
    EXPECT_EQ(keinPi.status, cli::kFehler);
    EXPECT_NE(keinPi.err.find("nicht Pi"), std::string::npos);
}

// datumCsv writes a place of -1 as an empty cell and a place of 0 as "0". anzahlAusgabe with false
// as its second argument prints the number without grouping.
TEST(CliDatum, OutputFunctions) {
    const std::vector<cli::DatumsFund> funde = {{{"TTMMJJ", "010100"}, 0},
                                                {{"JJJJMMTT", "20000101"}, -1}};
    EXPECT_EQ(cli::datumCsv(funde),
              "form;ziffern;dezimalstelle\nTTMMJJ;010100;0\nJJJJMMTT;20000101;\n");
    EXPECT_EQ(cli::anzahlAusgabe(1234567, false), "1234567\n");
}

} // namespace

// In pi the search word counts by its digits, as in the window's search line;
// stderr names what was dropped, each character once. Other texts take the
// word as it is.
TEST(CliPiWort, KeepsOnlyTheDigitsAndSaysWhatItDropped) {
    const std::string pi = "3.14159265358979"
                           "0176123412401415";
    struct Fall {
        const char* name;
        std::vector<std::string> args;
        std::string text;
        int status;
        std::string out;
        std::string err;
    };
    const std::string weggelassen = "trevalo-suche: In Pi z\u00e4hlen nur Ziffern; weggelassen: ";
    // Each dropped character is quoted once, in order of first appearance: "x.y" lists x, ".", y.
    // The phone number keeps 01761234, which occurs once in this text. Digits of another script
    // are kept by their value without a message, and 1415 occurs twice. Once no digit is left, the
    // run exits with 2 after both messages. A text that is not pi keeps "14.15" as it is.
    const Fall faelle[] = {
        {"decimal point",
         {"-alinear", "--csv", "14.15"},
         pi,
         0,
         "algorithmus;start;position;dezimalstelle;vergleiche\nlinear;0;3;1;7\n",
         weggelassen + "\u201E.\u201C.\n"},
        {"phone number",
         {"--anzahl", "0176 / 12-34"},
         pi,
         0,
         "1\n",
         weggelassen + "\u201E \u201C, \u201E/\u201C, \u201E-\u201C.\n"},
        {"letter", {"--anzahl", "12a4"}, pi, 0, "1\n", weggelassen + "\u201Ea\u201C.\n"},
        {"digits of another script", {"--anzahl", "\u0661\u0664\u0661\u0665"}, pi, 0, "2\n", ""},
        {"steps",
         {"--schritte", "-alinear", "1.4"},
         "3.1415926",
         0,
         "ausrichtung;verglichen;ergebnis;verschiebung;vergleiche\n0;1;weiter;1;1\n"
         "1;1;weiter;1;2\n2;2;treffer;;5\n",
         weggelassen + "\u201E.\u201C.\n"},
        {"no digit left",
         {"--anzahl", "x.y"},
         pi,
         2,
         "",
         weggelassen + "\u201Ex\u201C, \u201E.\u201C, \u201Ey\u201C.\n"
                       "trevalo-suche: Das Suchwort enth\u00e4lt keine Ziffer.\n"},
        {"not pi: the word as it is", {"--anzahl", "14.15"}, "a14.15b", 0, "1\n", ""},
    };
    for (const Fall& f : faelle) {
        const Ausgabe r = run(f.args, f.text);
        EXPECT_EQ(r.status, f.status) << f.name;
        EXPECT_EQ(r.out, f.out) << f.name;
        EXPECT_EQ(r.err, f.err) << f.name;
    }
}

TEST(CliPiWort, DigitsOfEveryScriptByTheirValue) {
    struct Fall {
        const char* name;
        std::string wort;
        std::string ziffern;
        std::vector<std::string> entfernt;
    };
    const Fall faelle[] = {
        {"ASCII", "0123456789", "0123456789", {}},
        {"Arabic-Indic", "\u0660\u0669", "09", {}},
        {"fullwidth", "\uFF11\uFF10", "10", {}},
        // Five runs of ten in a row: bold 9, double-struck 0 and 9.
        {"mathematical", "\U0001D7D7\U0001D7D8\U0001D7E1", "909", {}},
        {"superscript two is no decimal digit", "2\u00B2", "2", {"\u00B2"}},
        {"each dropped character once", "1-2-3 4", "1234", {"-", " "}},
        {"a byte outside UTF-8",
         "1\xff"
         "2",
         "12",
         {"\uFFFD"}},
    };
    for (const Fall& f : faelle) {
        // nurZiffern returns the kept digits as ASCII by value, plus the list of removed
        // characters. A byte that is not valid UTF-8 is listed as the replacement character
        // U+FFFD, and the superscript two counts as no decimal digit.
        const anzeige::ZiffernWort w = anzeige::nurZiffern(f.wort);
        EXPECT_EQ(w.ziffern, f.ziffern) << f.name;
        EXPECT_EQ(w.entfernt, f.entfernt) << f.name;
    }
}
