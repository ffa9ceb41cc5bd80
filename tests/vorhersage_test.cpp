// "Vorhersagen": walking every algorithm's steps, the right answer is always
// "richtig" and a wrong one "falsch"; the shifts asked about are the ones
// trevalo-suche --schritte prints.

#include "lessons/anzeige/vorhersage.h"

#include "format/sprache.h"
#include "search/algorithms.h"
#include "search/steps.h"
#include "support/befehl.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Cases on this text are built with the pi flag set (the comparison with kPi below decides it);
// the German sentence is built without it.
const std::string kPi = "3,14159265358979323846264338327950288419716939937510582097494459230781"
                        "640628620899862803482534211706798214808651328230664709384460955058223";
// Windows-1252, as a loaded text is.
const std::string kDeutsch = "Der Fu\xDF"
                             "g\xE4nger \xFC"
                             "berquert die Stra\xDF"
                             "e; die Stra\xDF"
                             "enbahn wartet an der Stra\xDF"
                             "enecke.";

// alignment -> shift, as the CSV rows of --schritte give them.
std::map<std::int64_t, std::int64_t>
cliVerschiebungen(const std::string& wort, const std::string& text, search::Algorithm a) {
    // mkstemp fills in the XXXXXX of muster in place and creates the file; its descriptor is
    // closed at once, because only the name is needed, to write the text to and to hand to the
    // command line.
    std::string muster = (fs::temp_directory_path() / "vorhersage_test.XXXXXX").string();
    ::close(::mkstemp(muster.data()));
    // Written in binary so the text's bytes, Windows-1252 ones included, reach the file as they
    // are.
    std::ofstream(muster, std::ios::binary) << text;
    // "--" ends the options, so the word and the file name after it are read as arguments even if
    // they begin with a dash.
    const testhilfe::Ausgabe aus = testhilfe::trevaloSuche(
        {"--schritte", "-a", std::string(search::algorithmInfo(a).name), "--", wort, muster});
    // The temporary file is no longer needed once the command's output has been captured.
    fs::remove(muster);
    std::map<std::int64_t, std::int64_t> zeilen;
    std::istringstream in(aus.out);
    std::string zeile;
    std::getline(in, zeile); // the header
    while (std::getline(in, zeile)) {
        std::vector<std::string> f;
        std::istringstream z(zeile);
        // Splits one CSV row at ';': field 0 is the alignment, field 2 the action and field 3 the
        // shift.
        for (std::string s; std::getline(z, s, ';');) {
            f.push_back(s);
        }
        // Only rows whose action is "weiter" carry a shift; the size check keeps a short row from
        // indexing past its fields.
        if (f.size() >= 4 && f[2] == "weiter") {
            // The last row leaves its shift (past the text's end) empty.
            zeilen[std::stoll(f[0])] = f[3].empty() ? -1 : std::stoll(f[3]);
        }
    }
    // Keyed by alignment: if two rows share an alignment, the later row's shift is the one kept.
    return zeilen;
}

// Each algorithm walks each case step by step. A Vorhersage is built before every step; the right
// answer must be judged right and the answer plus one judged wrong. The shifts are gathered by
// alignment and compared with the command line's.
TEST(Vorhersage, RightAnswersAreRightAndShiftsAreTheCommandLines) {
    struct Fall {
        std::string text;
        std::string wort;
    };
    const std::vector<Fall> faelle = {
        {kPi, "26"},
        {kPi, "3238"},
        {kPi, "9999"},
        {kPi, "58209"},
        {kDeutsch, "Stra\xDF"
                   "e"},
        {kDeutsch, "enb"},
        {kDeutsch, "an"},
    };
    for (const search::AlgorithmInfo& info : search::allAlgorithms()) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(info.name) + " " + f.wort);
            // The pi flag depends only on which text the case uses.
            const bool pi = f.text == kPi;
            search::StepEngine e(f.wort, f.text, 0, info.algorithm);
            std::map<std::int64_t, std::int64_t> verschiebungen;
            int hashFragen = 0;
            anzeige::Strichliste liste;
            while (!e.finished()) {
                // Built before next(), so it asks about the step that comes next; the alignment is
                // saved too, so the shift can be taken as the new alignment minus the old one.
                const anzeige::Vorhersage v(e, pi);
                const std::int64_t vorher = e.alignment();
                const std::optional<search::Step> s = e.next();
                ASSERT_TRUE(s);
                // A question is asked exactly when the coming step is a shift or a hash
                // comparison; on every other step the question text is empty.
                ASSERT_EQ(v.fragt(), s->kind == search::StepKind::shift ||
                                         s->kind == search::StepKind::hashCompare);
                if (!v.fragt()) {
                    EXPECT_EQ(v.frage(), "");
                    continue;
                }
                // Leading blanks and a trailing newline around the right answer: pruefe must still
                // count it as right.
                std::string eingabe = "  ";
                eingabe += v.antwort();
                eingabe += '\n';
                const anzeige::Urteil gut = v.pruefe(eingabe);
                EXPECT_TRUE(gut.gezaehlt && gut.richtig);
                EXPECT_EQ(gut.satz, "richtig");
                EXPECT_FALSE(gut.begruendung.empty());
                liste.zaehle(gut);
                if (s->kind == search::StepKind::hashCompare) {
                    ++hashFragen;
                    EXPECT_EQ(v.frage(), "Sind die Hashwerte gleich?");
                    EXPECT_EQ(v.antwort(), s->equal ? "ja" : "nein");
                    // The capitalised "Nein" checks that yes/no answers are read regardless of
                    // case.
                    const anzeige::Urteil falsch = v.pruefe(s->equal ? "Nein" : "ja");
                    EXPECT_EQ(falsch.satz, "falsch: richtig ist " + v.antwort());
                    liste.zaehle(falsch);
                    continue;
                }
                verschiebungen[vorher] = e.alignment() - vorher;
                // For Knuth-Morris-Pratt the question is the next j, and the answer is the
                // engine's known() after the step, not the shift.
                if (info.algorithm == search::Algorithm::knuthMorrisPratt) {
                    EXPECT_EQ(v.frage(), "Mit welchem j geht es weiter?");
                    EXPECT_EQ(v.antwort(), std::to_string(e.known()));
                } else {
                    EXPECT_EQ(v.frage(), "Um wie viele Zeichen verschiebt sich das Wort?");
                    EXPECT_EQ(v.antwort(), std::to_string(s->shift));
                }
                // The right number plus one always differs from it, so this answer is always
                // wrong.
                const std::string falsch = std::to_string(std::stoll(v.antwort()) + 1);
                EXPECT_EQ(v.pruefe(falsch).satz, "falsch: richtig ist " + v.antwort());
                liste.zaehle(v.pruefe(falsch));
            }
            // Each asked question is tallied once right and once wrong, so the total is twice the
            // right ones.
            EXPECT_EQ(liste.gesamt(), 2 * liste.richtig());
            // Every case must give Rabin-Karp at least one hash question.
            if (info.algorithm == search::Algorithm::rabinKarp) {
                EXPECT_GT(hashFragen, 0);
            }
            // The shifts asked about are the command line's, one for one;
            // the last row's, past the text's end, it leaves empty.
            const auto zeilen = cliVerschiebungen(f.wort, f.text, info.algorithm);
            // Each command-line row with a shift must match a shift seen at the same alignment;
            // rows marked -1 (the empty shift past the text's end) are skipped.
            for (const auto& [a, v] : zeilen) {
                if (v >= 0) {
                    ASSERT_TRUE(verschiebungen.contains(a)) << a;
                    EXPECT_EQ(verschiebungen.at(a), v) << a;
                }
            }
            // The converse check: every shift that was asked about has a command-line row, so the
            // two match one for one.
            for (const auto& [a, v] : verschiebungen) {
                EXPECT_TRUE(zeilen.contains(a)) << a;
            }
        }
    }
}

// Answers that cannot be read are rejected without being counted, so the tally does not change.
TEST(Vorhersage, UnreadableAnswersDoNotCount) {
    const std::string text = kPi;
    search::StepEngine linear("26", text, 0, search::Algorithm::linear);
    linear.next(); // "3" against "2": unequal, the shift comes next
    const anzeige::Vorhersage v(linear, true);
    ASSERT_TRUE(v.fragt());
    search::StepEngine rk("26", text, 0, search::Algorithm::rabinKarp);
    const anzeige::Vorhersage h(rk, true);
    ASSERT_EQ(h.frage(), "Sind die Hashwerte gleich?");
    anzeige::Strichliste liste;
    // Empty input, blanks alone, words, signed numbers, decimals, two numbers and hex are all
    // refused as numbers.
    for (const std::string_view a : {"", "  ", "eins", "-1", "+1", "1.0", "1 2", "0x1"}) {
        const anzeige::Urteil u = v.pruefe(a);
        EXPECT_FALSE(u.gezaehlt) << a;
        EXPECT_EQ(u.satz, "Bitte eine Zahl eingeben.");
        liste.zaehle(u);
    }
    // A lone "j" or a digit is not taken as yes or no.
    for (const std::string_view a : {"", "j", "1", "jein", "nee"}) {
        const anzeige::Urteil u = h.pruefe(a);
        EXPECT_FALSE(u.gezaehlt) << a;
        EXPECT_EQ(u.satz, "Bitte \u201Eja\u201C oder \u201Enein\u201C eingeben.");
        liste.zaehle(u);
    }
    EXPECT_EQ(liste.text(), "0 von 0 richtig");
    // The linear search shifts by 1, so "1" is right and "7" wrong: 1 of 2.
    liste.zaehle(v.pruefe("1"));
    liste.zaehle(v.pruefe("7"));
    EXPECT_EQ(liste.text(), "1 von 2 richtig");
    // Resetting clears both counts.
    liste.zuruecksetzen();
    EXPECT_EQ(liste.text(), "0 von 0 richtig");
    // The why names the table entry the step uses.
    search::StepEngine sunday("26", text, 0, search::Algorithm::sunday);
    sunday.next();
    // With "26" at alignment 0 of "3,14…", the character after the window is '1', which is not in
    // the word, so Sunday shifts by the word's length plus one: 3.
    const anzeige::Urteil u = anzeige::Vorhersage(sunday, true).pruefe("3");
    EXPECT_FALSE(u.eintrag.empty());
    EXPECT_NE(u.begruendung.find("Verschiebung um 3"), std::string::npos) << u.begruendung;
}

// In English the questions, verdicts and the tally are English; "yes" and
// "no" are read, and "ja" and "nein" still are (in any case, with blanks
// around them).
TEST(Vorhersage, InEnglish) {
    // Restores German when the test leaves scope, even if an ASSERT returns early, so later tests
    // run in German.
    struct Deutsch {
        ~Deutsch() { format::setzeSprache(format::Sprache::deutsch); }
    } zurueck;
    format::setzeSprache(format::Sprache::englisch);
    const std::string text = kPi;
    search::StepEngine linear("26", text, 0, search::Algorithm::linear);
    linear.next(); // "3" against "2": unequal, the shift comes next
    search::StepEngine kmp("26", text, 0, search::Algorithm::knuthMorrisPratt);
    kmp.next();
    search::StepEngine rk("26", text, 0, search::Algorithm::rabinKarp);
    const anzeige::Vorhersage l(linear, true);
    const anzeige::Vorhersage k(kmp, true);
    const anzeige::Vorhersage h(rk, true); // the hashes of "3," and "26" differ
    EXPECT_EQ(l.frage(), "By how many characters does the word shift?");
    EXPECT_EQ(k.frage(), "With which j does it go on?");
    EXPECT_EQ(h.frage(), "Are the hash values equal?");
    EXPECT_EQ(h.antwort(), "no");
    struct Fall {
        const anzeige::Vorhersage* v;
        std::string_view antwort;
        bool gezaehlt;
        bool richtig;
        std::string satz;
    };
    // "ja" and "nein" must still be read in English; "y" and "one" are refused and not counted.
    const std::vector<Fall> faelle = {
        {&l, "1", true, true, "right"},
        {&l, " 4 ", true, false, "wrong: the right answer is 1"},
        {&l, "one", false, false, "Please enter a number."},
        {&k, "0", true, true, "right"},
        {&h, "no", true, true, "right"},
        {&h, " No ", true, true, "right"},
        {&h, "nein", true, true, "right"},
        {&h, "YES", true, false, "wrong: the right answer is no"},
        {&h, "ja", true, false, "wrong: the right answer is no"},
        {&h, "y", false, false, "Please enter \u201Cyes\u201D or \u201Cno\u201D."},
    };
    anzeige::Strichliste liste;
    for (const Fall& f : faelle) {
        const anzeige::Urteil u = f.v->pruefe(f.antwort);
        EXPECT_EQ(u.gezaehlt, f.gezaehlt) << f.antwort;
        EXPECT_EQ(u.richtig, f.richtig) << f.antwort;
        EXPECT_EQ(u.satz, f.satz) << f.antwort;
        liste.zaehle(u);
    }
    // Eight answers are counted ("one" and "y" are not). The five right ones are "1", "0", "no", "
    // No " and "nein".
    EXPECT_EQ(liste.text(), "5 of 8 right");
}

} // namespace
