// trevalo-suche: its CSV against the plain reference loops, its sentences,
// its exit status and its errors, mostly through cli::fuehreAus with string
// streams; one test runs the built program to check how it finds pi.txt.

#include "cli/optionen.h"
#include "cli/programm.h"
#include "format/messreihe.h"
#include "search/algorithms.h"
#include "search/count.h"
#include "search/series.h"
#include "support/befehl.h"
#include "text/load.h"

#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using testhilfe::TempDir;

using testhilfe::Ausgabe;

// Hands the arguments to testhilfe::trevaloSuche and returns what it captured: out, err and
// status. The default program directory does not exist, so a run without a file argument finds no
// pi.txt unless the test passes its own directory; the no_pi_txt case expects that path in the
// message.
Ausgabe run(const std::vector<std::string>& args,
            const fs::path& programmVerzeichnis = "/nonexistent") {
    return testhilfe::trevaloSuche(args, programmVerzeichnis);
}

// The CSV the program must print, built from the plain loops over the text
// as the program's loader reads it. `algorithmus` as -a takes it; with
// `hash`, the column of --hash-vergleiche.
std::string expectedCsv(const std::string& word, const std::string& text, std::int64_t start,
                        const std::string& algorithmus, bool alle, bool pi, bool hash = false,
                        std::uint64_t q = search::kDefaultModulus) {
    // The header gains hash_vergleiche only with hash. Every row then has the same number of
    // fields, and the column is left empty for every algorithm but rabin-karp.
    std::string csv = std::string("algorithmus;start;position;dezimalstelle;vergleiche") +
                      (hash ? ";hash_vergleiche\n" : "\n");
    // Rows follow the order of allAlgorithms, and the tests require the program to print them in
    // the same order. "beide" keeps linear and boyer-moore, "alle" keeps every algorithm, and any
    // other value keeps only the algorithm of that name.
    for (const auto& info : search::allAlgorithms()) {
        const std::string name(info.name);
        const bool beide = name == "linear" || name == "boyer-moore";
        if (algorithmus != "alle" && !(algorithmus == "beide" && beide) && algorithmus != name) {
            continue;
        }
        std::int64_t s = start;
        for (;;) {
            // plainSearch is the reference loop, and {q} sets the Rabin-Karp modulus for this
            // search.
            const search::Count c = search::plainSearch(info.algorithm, word, text, s, {q});
            // The dezimalstelle field is filled only for pi text and a found position. Subtracting
            // 2 skips "3.", so the 1 after the point is place 1: "1415" found at position 3 gives
            // place 1.
            csv += name + ';' + std::to_string(s) + ';' + std::to_string(c.position) + ';' +
                   (pi && c.position > 0 ? std::to_string(c.position - 2) : "") + ';' +
                   std::to_string(c.comparisons);
            if (hash) {
                csv += ';' + (name == "rabin-karp" ? std::to_string(c.hashComparisons) : "");
            }
            csv += '\n';
            // A row that finds nothing (position -1) is still printed and ends this algorithm's
            // rows; without alle only the first row is printed.
            if (!alle || c.position <= 0) {
                break;
            }
            // Positions are 1-based, so restarting at the found position resumes one character
            // after the match's first character and overlapping matches are counted. For "aa" in
            // "aaaa" this gives 1, 2, 3 and then -1 from start 3.
            s = c.position;
        }
    }
    return csv;
}

// One CSV run holds several values. It has the word as typed and the same word in the single-byte
// form the expected rows search with. It also has the file's bytes, the --ab start, the -a value,
// whether --alle is given, whether the expected rows fill dezimalstelle, and the expected exit
// status.
struct CsvCase {
    const char* name;
    std::string word; // as typed (UTF-8)
    std::string wordCp1252;
    std::string file; // file contents
    std::int64_t start;
    const char* algorithmus;
    bool alle;
    bool pi;
    // The status is 0 when something was found and 1 when nothing was found. huge_start and
    // start_past_the_end show that a start beyond the text is no error.
    int status;
};

} // namespace

TEST(CliCsv, MatchesThePlainLoops) {
    const std::string pi = "3.14159265358979323846264338327950288419716939937510";
    const std::vector<CsvCase> cases = {
        {"needle_both", "needle", "needle", "haystack with a needle inside", 0, "beide", false,
         false, 0},
        {"overlapping_all", "aa", "aa", "aaaa", 0, "beide", true, false, 0},
        {"overlapping_from_2", "aa", "aa", "aaaa", 2, "linear", true, false, 0},
        {"periodic_all_bm", "abcab", "abcab", "abcabcabcab", 0, "boyer-moore", true, false, 0},
        {"pi_places_all", "3", "3", pi, 0, "beide", true, true, 0},
        {"pi_first", "1415", "1415", pi, 0, "linear", false, true, 0},
        {"not_found", "x", "x", "abc", 0, "beide", false, false, 1},
        {"word_longer_than_text", "abcd", "abcd", "abc", 0, "beide", true, false, 1},
        {"start_past_the_end", "a", "a", "abc", 99, "beide", false, false, 1},
        {"huge_start", "a", "a", "abc", INT64_MAX, "beide", false, false, 1},
        {"match_on_last_bytes", "yz", "yz", "xxxyz", 1, "beide", true, false, 0},
        {"umlaut_as_cp1252", "\xC3\xA4", "\xE4", "B\xC3\xA4r und B\xC3\xA4r", 0, "beide", true,
         false, 0},
        {"line_breaks_count", "b", "b", "a\nb", 0, "linear", false, false, 0},
        {"empty_text", "a", "a", "", 0, "beide", false, false, 1},
        {"family_all", "abcab", "abcab", "abcabcabcab", 0, "alle", true, false, 0},
        {"family_pi", "1415", "1415", pi, 1, "alle", true, true, 0},
        {"family_absent", "abcd", "abcd", "abc", 0, "alle", true, false, 1},
        {"kmp_alone", "aab", "aab", "aaab", 0, "knuth-morris-pratt", false, false, 0},
        {"sunday_alone", "ab", "ab", "xxab", 0, "sunday", true, false, 0},
        {"bm_full_alone", "abab", "abab", "xbababab", 0, "boyer-moore-voll", true, false, 0},
        {"rabin_karp_alone", "26", "26", pi, 0, "rabin-karp", true, true, 0},
    };
    // Each case writes its own file and reads it back through loadText, so the expected rows see
    // the text as the program's loader returns it. stderr must stay empty even when the status is
    // 1.
    for (const CsvCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir.file("text.txt", c.file);
        const std::string text = loadText(file);
        std::vector<std::string> args = {"--csv", "-a", c.algorithmus, "--ab",
                                         std::to_string(c.start)};
        if (c.alle) {
            args.push_back("--alle");
        }
        // "--" ends the options, so the word is never taken for an option even if it starts with a
        // dash.
        args.insert(args.end(), {"--", c.word, file.string()});
        const Ausgabe r = run(args);
        EXPECT_EQ(r.out, expectedCsv(c.wordCp1252, text, c.start, c.algorithmus, c.alle, c.pi));
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, "");
    }
}

// --hash-vergleiche and --modul: the extra column against the plain loops,
// at the default modulus and at one that makes every hash equal.
TEST(CliCsv, HashComparisonsAndModulus) {
    TempDir dir;
    const std::string text = "3.14159265358979323846264338327950288419716939937510";
    const fs::path file = dir.file("pi.txt", text);
    // Modulus 1 maps every window to the same hash, so every window is a hash hit. "-a alle
    // --alle" runs the whole family over every match of "9" in one call.
    for (const std::uint64_t q : {std::uint64_t{101}, std::uint64_t{1}, std::uint64_t{7}}) {
        SCOPED_TRACE("q = " + std::to_string(q));
        const Ausgabe r = run({"--csv", "--hash-vergleiche", "-a", "alle", "--alle", "--modul",
                               std::to_string(q), "9", file.string()});
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, expectedCsv("9", text, 0, "alle", true, true, true, q));
    }
    // Here --modul=1 is given with "=", and the word is "ab" in "xab". Both windows "xa" and "ab"
    // are hash hits, which makes 2 hash comparisons. "xa" costs one character comparison and "ab"
    // two, so the result is 3 comparisons, found at position 2.
    EXPECT_EQ(run({"--csv", "--hash-vergleiche", "-a", "rabin-karp", "--modul=1", "ab",
                   dir.file("t.txt", "xab").string()})
                  .out,
              "algorithmus;start;position;dezimalstelle;vergleiche;hash_vergleiche\n"
              "rabin-karp;0;2;;3;2\n");
}

TEST(CliCsv, ContractOnKnownCases) {
    TempDir dir;
    const fs::path file = dir.file("t.txt", "aaaa");
    // Without -a both linear and boyer-moore run. From start 3 only one character is left, fewer
    // than the word needs, so that row reads -1 with 0 comparisons.
    EXPECT_EQ(run({"--csv", "--alle", "aa", file.string()}).out,
              "algorithmus;start;position;dezimalstelle;vergleiche\n"
              "linear;0;1;;3\nlinear;1;2;;3\nlinear;2;3;;3\nlinear;3;-1;;0\n"
              "boyer-moore;0;1;;2\nboyer-moore;1;2;;2\nboyer-moore;2;3;;2\nboyer-moore;3;-1;;0\n");
    const fs::path pi = dir.file("pi.txt", "3.14159265358979");
    // There is no file argument, so the program reads pi.txt from the given program directory.
    // "1415" is at position 3 of "3.14159265358979", which is decimal place 1.
    EXPECT_EQ(run({"--csv", "1415"}, dir.path()).out,
              "algorithmus;start;position;dezimalstelle;vergleiche\n"
              "linear;0;3;1;7\nboyer-moore;0;3;1;5\n");
}

TEST(CliSaetze, GermanWithGroupedNumbers) {
    TempDir dir;
    std::string digits = "3.1415926";
    // "3.1415926" has 9 characters and 1991 zeros follow, so "12" starts at position 2001. That is
    // decimal place 1999, printed with a dot every three digits as 1.999.
    digits.append(1991, '0');
    digits += "12";
    const fs::path pi = dir.file("pi.txt", digits);
    const Ausgabe r = run({"12"}, dir.path());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "Lineare Suche ab 0: gefunden an Dezimalstelle 1.999 nach 2.005 Vergleichen.\n"
              "Boyer-Moore ab 0: gefunden an Dezimalstelle 1.999 nach 1.003 Vergleichen.\n"
              "Boyer-Moore braucht etwa die H\u00e4lfte der Vergleiche der linearen Suche.\n");

    const fs::path text = dir.file("t.txt", "abc");
    // "-alinear" glues the value to the short option, and "--ab=1" joins it with "=". A count of
    // one reads "Vergleich", and other counts read "Vergleichen".
    EXPECT_EQ(run({"-alinear", "--ab=1", "a", text.string()}).out,
              "Lineare Suche ab 1: nicht gefunden nach 2 Vergleichen.\n");
    EXPECT_EQ(run({"--algorithmus=boyer-moore", "a", text.string()}).out,
              "Boyer-Moore ab 0: gefunden an Position 1 nach 1 Vergleich.\n");
    // The summary compares linear's 4 comparisons (3 + 1) with Boyer-Moore's 3 (2 + 1). 4 / 3 is
    // printed with a decimal comma as 1,3.
    EXPECT_EQ(
        run({"--alle", "b", text.string()}).out,
        "Lineare Suche ab 0: gefunden an Position 2 nach 3 Vergleichen.\n"
        "Lineare Suche ab 2: nicht gefunden nach 1 Vergleich.\n"
        "Boyer-Moore ab 0: gefunden an Position 2 nach 2 Vergleichen.\n"
        "Boyer-Moore ab 2: nicht gefunden nach 1 Vergleich.\n"
        "Insgesamt: Die lineare Suche braucht 1,3-mal so viele Vergleiche wie Boyer-Moore.\n");
}

TEST(CliFehler, ExitStatusTwoAndAGermanMessage) {
    TempDir dir;
    const std::string file = dir.file("t.txt", "abc").string();
    // Each case has a name for the trace, the arguments, and a part that the error message must
    // contain.
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {"no_word", {}, "Es fehlt das Suchwort."},
        {"empty_word", {"", file}, "Das Suchwort ist leer."},
        {"missing_file",
         {"a", (dir.path() / "fehlt.txt").string()},
         "Die Datei wurde nicht gefunden."},
        {"directory", {"a", dir.path().string()}, "Verzeichnis"},
        {"no_pi_txt", {"a"}, "nonexistent/pi.txt"},
        {"unknown_option", {"--schnell", "a", file}, "Unbekannte Option \u201E--schnell\u201C."},
        {"unknown_short", {"-x", "a", file}, "Unbekannte Option"},
        {"flag_with_value", {"--alle=ja", "a", file}, "Unbekannte Option"},
        {"bad_algorithm",
         {"-a", "schnell", "a", file},
         "linear, boyer-moore, knuth-morris-pratt, boyer-moore-voll, sunday, rabin-karp, beide "
         "oder alle"},
        {"modulus_zero", {"--modul", "0", "a", file}, "--modul"},
        {"modulus_too_large", {"--modul", "2147483648", "a", file}, "2.147.483.647"},
        {"hash_without_csv", {"--hash-vergleiche", "a", file}, "nur mit --csv"},
        {"hash_in_series", {"--messreihe", "1-2", "--hash-vergleiche", file}, "gilt nur"},
        {"series_unknown_algorithm",
         {"--messreihe", "1-2", "--algorithmen", "linear,schnell", file},
         "durch Kommas getrennte Liste"},
        {"series_empty_name", {"--messreihe", "1-2", "--algorithmen", "linear,", file}, "Liste"},
        {"series_twice", {"--messreihe", "1-2", "--algorithmen", "sunday,sunday", file}, "zweimal"},
        {"series_list_alone", {"--algorithmen", "linear", "a", file}, "nur mit --messreihe"},
        {"missing_value", {"a", file, "--ab"}, "Die Option --ab braucht einen Wert."},
        {"negative_start", {"--ab", "-1", "a", file}, "Ung\u00fcltiger Wert \u201E-1\u201C"},
        {"start_not_a_number", {"--ab", "3x", "a", file}, "eine ganze Zahl ab 0"},
        {"start_too_large", {"--ab", "99999999999999999999", "a", file}, "--ab"},
        {"too_many", {"a", file, "mehr"}, "Zu viele Argumente: \u201Emehr\u201C."},
        {"series_bad_range", {"--messreihe", "5-2", file}, "VON-BIS"},
        {"series_no_dash", {"--messreihe", "5", file}, "VON-BIS"},
        {"series_zero", {"--messreihe", "0-3", file}, "VON-BIS"},
        {"series_bad_kind", {"--messreihe", "1-2", "--art", "bunt", file}, "text oder zufall"},
        {"series_no_words", {"--messreihe", "1-2", "--woerter", "0", file}, "--woerter"},
        {"series_with_word", {"--messreihe", "1-2", "wort", file}, "Zu viele Argumente"},
        {"series_option_alone", {"--woerter", "3", "a", file}, "nur mit --messreihe"},
        {"search_option_in_series", {"--messreihe", "1-2", "--alle", file}, "--alle gilt nur"},
    };
    // Every error must exit with 2, leave stdout empty and contain its message part.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ausgabe r = run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // rfind with position 0 returns 0 only when stderr begins with the program's name prefix.
        EXPECT_EQ(r.err.rfind("trevalo-suche: ", 0), 0u) << r.err;
    }
}

TEST(CliOptionen, HelpVersionAndTheEndOfOptions) {
    // The invalid --ab value comes before -h, yet help is printed with status 0.
    const Ausgabe hilfe = run({"--ab", "kaputt", "-h"});
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_NE(hilfe.out.find("--messreihe VON-BIS"), std::string::npos);
    EXPECT_EQ(run({"--hilfe"}).out, hilfe.out);
    EXPECT_EQ(run({"--version"}).out.rfind("trevalo-suche ", 0), 0u);

    // The help lists the option table: every option line names an option the
    // parser knows, and its explanation starts in the common column.
    std::istringstream zeilen(hilfe.out);
    int optionen = 0;
    for (std::string z; std::getline(zeilen, z);) {
        // Option lines begin with "  -" when a short form leads, or with "      --" for a long
        // form alone. Every other line of the help is skipped.
        if (!z.starts_with("  -") && !z.starts_with("      --")) {
            continue;
        }
        ++optionen;
        // The long name runs from the first "--" up to the next space, or to the line's end if
        // there is none.
        const std::size_t lang = z.find("--");
        const std::string name = z.substr(lang, z.find(' ', lang) - lang);
        // Columns 25 and 26 must be spaces and column 27 must not be, so every explanation starts
        // at 0-based column 27.
        EXPECT_EQ(z.substr(25, 2), "  ") << z;
        EXPECT_NE(z.at(27), ' ') << z;
        // Parsing the name with the value "1" may still fail for other reasons, such as a rejected
        // value. Only "Unbekannte" marks a name the parser does not know.
        try {
            (void)cli::leseOptionen({name, "1"});
        } catch (const cli::OptionFehler& e) {
            EXPECT_EQ(std::string(e.what()).find("Unbekannte"), std::string::npos) << name;
        }
    }
    // At least 13 option lines are required, so a help text that lost its table fails here.
    EXPECT_GE(optionen, 13);

    // After "--", "-1" is the search word and "datei" the file.
    const cli::Optionen o = cli::leseOptionen({"--", "-1", "datei"});
    EXPECT_EQ(o.suchwort, "-1");
    EXPECT_EQ(o.datei, fs::path("datei"));
    // "--woerter=5" uses the "=" form, and --saat accepts the largest 64-bit unsigned value.
    const cli::Optionen m = cli::leseOptionen(
        {"--messreihe", "3-7", "--woerter=5", "--art", "zufall", "--saat", "18446744073709551615"});
    EXPECT_EQ(m.modus, cli::Modus::messreihe);
    EXPECT_EQ(m.messreihe.minLength, 3);
    EXPECT_EQ(m.messreihe.maxLength, 7);
    EXPECT_EQ(m.messreihe.wordsPerLength, 5);
    EXPECT_EQ(m.messreihe.kind, search::WordKind::random);
    EXPECT_EQ(m.messreihe.seed, UINT64_MAX);
    // In series mode the file is optional; none is given here, so datei stays empty.
    EXPECT_FALSE(m.datei);
}

TEST(CliMessreihe, PrintsTheSeriesOfTheEngine) {
    TempDir dir;
    const fs::path file = dir.file("t.txt", "Der Bär, der Bär und die Bärin.\n");
    const Ausgabe r = run(
        {"--messreihe", "2-4", "--woerter", "7", "--art", "zufall", "--saat", "9", file.string()});
    EXPECT_EQ(r.status, 0);
    search::SeriesOptions o;
    o.minLength = 2;
    o.maxLength = 4;
    o.wordsPerLength = 7;
    o.kind = search::WordKind::random;
    o.seed = 9;
    // The same options and seed go straight to runSeries, so the program's output must equal this
    // series byte for byte in the skript layout.
    EXPECT_EQ(r.out, format::messreiheCsv(format::CsvArt::skript,
                                          search::runSeries(loadText(file), o).rows));
    // With the default algorithms the header holds linear and boyer-moore columns, their ratio and
    // their per-character values.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "laenge;woerter;linear_vergleiche;boyer_moore_vergleiche;verhaeltnis;"
              "linear_je_zeichen;boyer_moore_je_zeichen");
}

TEST(CliMessreihe, ChosenAlgorithmsOneColumnEach) {
    TempDir dir;
    const fs::path file = dir.file("t.txt", "Der Bär, der Bär und die Bärin.\n");
    const Ausgabe r =
        run({"--messreihe", "1-3", "--woerter", "5", "--algorithmen",
             "rabin-karp,knuth-morris-pratt,boyer-moore-voll", "--modul", "3", file.string()});
    EXPECT_EQ(r.status, 0);
    search::SeriesOptions o;
    o.minLength = 1;
    o.maxLength = 3;
    o.wordsPerLength = 5;
    o.modulus = 3;
    o.algorithms = {search::Algorithm::rabinKarp, search::Algorithm::knuthMorrisPratt,
                    search::Algorithm::boyerMooreFull};
    // Chosen algorithms keep the order of the list and get one comparison column each, with no
    // ratio columns. --modul reaches the series as o.modulus.
    EXPECT_EQ(r.out, format::messreiheCsvAlgorithmen(search::runSeries(loadText(file), o).rows,
                                                     o.algorithms));
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "laenge;woerter;rabin_karp_vergleiche;knuth_morris_pratt_vergleiche;"
              "boyer_moore_voll_vergleiche");
}

TEST(CliSaetze, TheFamilyInSentences) {
    TempDir dir;
    const fs::path file = dir.file("t.txt", "xbab");
    // With modulus 3, "ab" is searched in "xbab". The three windows give three hash comparisons.
    // "ba" hashes like "ab", a false hit that costs one comparison, and "ab" then costs two, so
    // the match at position 3 takes 3 comparisons.
    EXPECT_EQ(run({"-a", "rabin-karp", "--modul", "3", "ab", file.string()}).out,
              "Rabin-Karp ab 0: gefunden an Position 3 nach 3 Vergleichen (3 Hash-Vergleiche, 1 "
              "falscher Treffer).\n");
    // Sunday is printed under its display name "Sunday (Quick Search)".
    EXPECT_EQ(run({"-a", "sunday", "ab", file.string()}).out,
              "Sunday (Quick Search) ab 0: gefunden an Position 3 nach 3 Vergleichen.\n");
}

// The built program, run as a script would: pi.txt is found beside it.
TEST(CliProgramm, FindsPiTxtBesideItself) {
    // TREVALO_SUCHE_BEFEHL names the built program. With no file argument it must find pi.txt
    // beside itself, as the expected row for "1415" shows.
    const std::string command = std::string(TREVALO_SUCHE_BEFEHL) + " --csv -a linear 1415";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    std::array<char, 256> buffer{};
    // fgets reads at most 255 characters at a time. Appending each piece rebuilds any line longer
    // than the buffer.
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        out += buffer.data();
    }
    // pclose returns a wait status, so WIFEXITED must hold before WEXITSTATUS gives the exit code.
    const int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(out, "algorithmus;start;position;dezimalstelle;vergleiche\nlinear;0;3;1;7\n");

    // std::system also returns a wait status. stderr goes to /dev/null so the message stays out of
    // the log, and an unknown option must exit with 2.
    const int fehler =
        std::system((std::string(TREVALO_SUCHE_BEFEHL) + " --falsch 2>/dev/null").c_str());
    ASSERT_TRUE(WIFEXITED(fehler));
    EXPECT_EQ(WEXITSTATUS(fehler), 2);
}
