// trevalo-suche --schritte: the rows per alignment for the listed search cases,
// with each choice of algorithm and start offset, against the plain loops.

#include "cli/programm.h"
#include "search/algorithms.h"
#include "search/count.h"
#include "support/befehl.h"
#include "support/suchfaelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using testhilfe::Ausgabe;

// Runs the program without a file made here; the callers pass any file name in args.
Ausgabe run(const std::vector<std::string>& args) {
    return testhilfe::trevaloSuche(args);
}

// A temporary file holding the given bytes. The destructor uses the error_code overload of remove,
// so a failed removal does not throw out of the destructor.
class Datei {
public:
    explicit Datei(const std::string& bytes) {
        std::string pattern = (fs::temp_directory_path() / "schritte_test.XXXXXX").string();
        const int fd = ::mkstemp(pattern.data());
        ::close(fd);
        path_ = pattern;
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    Datei(const Datei&) = delete;
    Datei& operator=(const Datei&) = delete;
    ~Datei() {
        std::error_code ec;
        fs::remove(path_, ec);
    }
    std::string name() const { return path_.string(); }

private:
    fs::path path_;
};

// Splits every line at each ';', with no quoting rules. Each row starts with one empty cell, so
// "a;" gives two cells and an empty line gives one. A trailing empty column, such as the last
// row's shift, is therefore still counted.
std::vector<std::vector<std::string>> csv(const std::string& s) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(s);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> cells{""};
        for (char c : line) {
            if (c == ';') {
                cells.emplace_back();
            } else {
                cells.back() += c;
            }
        }
        rows.push_back(cells);
    }
    return rows;
}

// Only cases that can be written to a file and have a start of 0 or more are used. Every -a choice
// runs on each of them. Every run must leave stderr empty. The header must carry an "algorithmus"
// column only for "beide" and "alle". The rows must then give each chosen routine's steps in the
// order of allAlgorithms.
TEST(CliSchritte, RowsEndWithTheRoutinesResultForEachAlgorithmChoice) {
    for (const testhilfe::Case& c : testhilfe::cases()) {
        if (!c.alsDatei() || c.start < 0) { // --ab takes no negative start
            continue;
        }
        const Datei datei(c.text);
        for (const std::string algorithmus :
             {"linear", "boyer-moore", "beide", "knuth-morris-pratt", "boyer-moore-voll", "sunday",
              "rabin-karp", "alle"}) {
            SCOPED_TRACE(algorithmus + ": '" + c.word + "' in '" + c.text + "' ab " +
                         std::to_string(c.start));
            const Ausgabe a = run({"--schritte", "-a", algorithmus, "--ab", std::to_string(c.start),
                                   c.word, datei.name()});
            EXPECT_EQ(a.err, "");
            const auto rows = csv(a.out);
            ASSERT_FALSE(rows.empty());
            // "beide" selects linear and boyer-moore, and "alle" selects every routine; both put
            // the routine's name in the first column.
            const bool beide = algorithmus == "beide" || algorithmus == "alle";
            EXPECT_EQ(a.out.substr(0, a.out.find('\n') + 1),
                      std::string(beide ? "algorithmus;" : "") +
                          "ausrichtung;verglichen;ergebnis;verschiebung;vergleiche\n");
            // gefunden records whether any chosen routine found the word, which decides the
            // expected exit status.
            bool gefunden = false;
            // r runs on across the routines, starting after the header. Each routine takes its own
            // rows from there, so the output must keep the order of allAlgorithms.
            std::size_t r = 1;
            for (const auto& info : search::allAlgorithms()) {
                const std::string name(info.name);
                const bool vonBeiden = name == "linear" || name == "boyer-moore";
                if (algorithmus != "alle" && !(algorithmus == "beide" && vonBeiden) &&
                    algorithmus != name) {
                    continue;
                }
                const search::Count want =
                    search::plainSearch(info.algorithm, c.word, c.text, c.start);
                gefunden = gefunden || want.position > 0;
                // This routine's rows: consecutive, each from where the last one
                // shifted to, the last with an empty shift and the result.
                std::vector<std::string> last;
                std::int64_t next = c.start;
                // With one routine, every remaining row is its own. With several, rows are taken
                // while their first cell names this routine.
                for (; r < rows.size() && (!beide || rows[r][0] == name); ++r) {
                    std::vector<std::string> row = rows[r];
                    if (beide) {
                        row.erase(row.begin());
                    }
                    ASSERT_EQ(row.size(), 5u);
                    EXPECT_EQ(std::stoll(row[0]), next);
                    // The next alignment is this one plus its shift; in the pi test, boyer-moore's
                    // row at 0 with shift 2 leads to a row at 2. An empty shift sets next to -1,
                    // so any further row for this routine fails the check above.
                    next = row[3].empty() ? -1 : std::stoll(row[0]) + std::stoll(row[3]);
                    last = row;
                }
                // When the plain loop made neither character nor hash comparisons, the program
                // must print no row for that routine.
                if (want.comparisons == 0 && want.hashComparisons == 0) {
                    EXPECT_TRUE(last.empty());
                    continue;
                }
                ASSERT_FALSE(last.empty());
                EXPECT_EQ(last[3], "");
                EXPECT_EQ(std::stoll(last[4]), want.comparisons);
                // A hit at alignment a reports position a + 1: "boyer-moore;2;4;treffer;;5" means
                // position 3. Any other final result means -1.
                EXPECT_EQ(last[2] == "treffer" ? std::stoll(last[0]) + 1 : -1, want.position);
            }
            // Every row must belong to a chosen routine, with none left over.
            EXPECT_EQ(r, rows.size());
            EXPECT_EQ(a.status, gefunden ? cli::kGefunden : cli::kNichtGefunden);
        }
    }
}

TEST(CliSchritte, BothAlgorithmsOnPi) {
    const Datei datei("3.14159265358979");
    // Without -a the program runs linear and boyer-moore, so the header begins with the
    // algorithmus column.
    const Ausgabe a = run({"--schritte", "1415", datei.name()});
    EXPECT_EQ(a.status, cli::kGefunden);
    EXPECT_EQ(a.out, "algorithmus;ausrichtung;verglichen;ergebnis;verschiebung;vergleiche\n"
                     "linear;0;1;weiter;1;1\n"
                     "linear;1;1;weiter;1;2\n"
                     "linear;2;4;treffer;;7\n"
                     "boyer-moore;0;1;weiter;2;1\n"
                     "boyer-moore;2;4;treffer;;5\n");
}

// --erklaerung adds the step view's sentence as a last column and leaves the
// other columns as they are; the sentences show the text's Windows-1252
// characters (here from a UTF-8 file) in UTF-8.
TEST(CliSchritte, ExplanationIsALastColumn) {
    const Datei pi("3.14159265358979");
    const Ausgabe ohne = run({"--schritte", "-a", "alle", "1415", pi.name()});
    const Ausgabe mit = run({"--schritte", "-a", "alle", "--erklaerung", "1415", pi.name()});
    EXPECT_EQ(mit.status, cli::kGefunden);
    const auto a = csv(ohne.out);
    const auto b = csv(mit.out);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(b[0].back(), "erklaerung");
    for (std::size_t r = 0; r < a.size(); ++r) {
        ASSERT_EQ(b[r].size(), a[r].size() + 1);
        EXPECT_TRUE(std::equal(a[r].begin(), a[r].end(), b[r].begin()));
    }
    // Row 4 is boyer-moore's first row, after the header and linear's three rows; its shift of 2
    // comes from the table entry for "4".
    EXPECT_EQ(b[4].back(), "Verschiebung um 2: Tabelle[\u201E4\u201C] = 2");
    EXPECT_EQ(b[5].back(), "Treffer an Dezimalstelle 1 nach 5 Vergleichen.");

    // Positions count characters, not bytes: the euro sign is one character at index 9, so "gut"
    // and the closing quote begin at alignment 12, reported as position 13. A character behind the
    // window that the word lacks shifts by m + 1 = 5.
    const Datei deutsch("Preis: 5 \u20AC \u201Egut\u201C \u2026");
    const Ausgabe s =
        run({"--schritte", "-a", "sunday", "--erklaerung", "gut\u201C", deutsch.name()});
    EXPECT_EQ(s.out, "ausrichtung;verglichen;ergebnis;verschiebung;vergleiche;erklaerung\n"
                     "0;1;weiter;5;1;Verschiebung um 5: hinter dem Fenster steht \u201Es\u201C, "
                     "das im Wort nicht vorkommt: m + 1 = 5\n"
                     "5;1;weiter;5;2;Verschiebung um 5: hinter dem Fenster steht "
                     "\u201E\u20AC\u201C, das im Wort nicht vorkommt: m + 1 = 5\n"
                     "10;1;weiter;2;3;Verschiebung um 2: hinter dem Fenster steht \u201Et\u201C, "
                     "Tabelle[\u201Et\u201C] = 2\n"
                     "12;4;treffer;;7;Treffer an Position 13 nach 7 Vergleichen.\n");
}

// Each argument list must fail with kFehler, print nothing on stdout and give a message on stderr.
// The four lists are --alle with --schritte, --messreihe with --schritte, --erklaerung without
// --schritte, and --schritte with no word.
TEST(CliSchritte, RefusesWhatDoesNotFit) {
    const Datei datei("abc");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--schritte", "--alle", "a", datei.name()},
          std::vector<std::string>{"--schritte", "--messreihe", "1-2", datei.name()},
          std::vector<std::string>{"--erklaerung", "a", datei.name()},
          std::vector<std::string>{"--schritte"}}) {
        const Ausgabe a = run(args);
        EXPECT_EQ(a.status, cli::kFehler);
        EXPECT_EQ(a.out, "");
        EXPECT_NE(a.err, "");
    }
}

} // namespace
