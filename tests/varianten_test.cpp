// Worksheet variants: as many different tasks as asked, of one kind, whose
// rows are the step engine's.

#include "lessons/anzeige/arbeitsblatt.h"

#include "format/sprache.h"
#include "search/steps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Tests the worksheet generator. arbeitsblattVarianten turns a VariantenWunsch (seed, count,
// algorithm, word and text lengths, source) into Arbeitsblatt values, whose rows must equal what
// search::forEachAlignment reports for the same word and text. blattSeite, variantenSeite and
// blattDruckSeiten render those sheets as pages with titles, instructions, tables, rows and a
// result line. arbeitsblattSatz chooses between one sheet built from a given text and word, and
// variants of their lengths. The language set through format::setzeSprache persists across calls,
// so the English test sets it back to German when it ends. kDeutsch is the source text when tasks
// are cut from text passages.
const std::string kDeutsch =
    "Im Sommer gehen wir an den See. Dort schwimmen wir und essen Eis. Am Abend "
    "fahren wir mit dem Rad nach Hause und erz\xE4hlen den Eltern von dem Tag am Wasser.";

// For every algorithm and both sources, seed 42 must yield 30 distinct (text, word) pairs. Each
// has a 30-byte text and a 4-byte word that occurs in the text.
TEST(Varianten, ThirtyDifferentTasksWithTheEnginesRows) {
    for (const search::AlgorithmInfo& info : search::allAlgorithms()) {
        for (const VariantenQuelle quelle :
             {VariantenQuelle::zufallsziffern, VariantenQuelle::textstellen}) {
            VariantenWunsch w;
            w.saat = 42;
            w.anzahl = 30;
            w.verfahren = info.algorithm;
            w.wortLaenge = 4;
            w.textLaenge = 30;
            w.quelle = quelle;
            w.text = kDeutsch;
            SCOPED_TRACE(std::string(info.name) +
                         (quelle == VariantenQuelle::textstellen ? " Text" : " Ziffern"));
            const std::vector<Arbeitsblatt> blaetter = arbeitsblattVarianten(w);
            ASSERT_EQ(blaetter.size(), 30u);
            std::set<std::pair<std::string, std::string>> aufgaben;
            // Start values for the minimum and maximum row counts over the 30 sheets.
            std::size_t wenigste = SIZE_MAX;
            std::size_t meiste = 0;
            for (const Arbeitsblatt& b : blaetter) {
                aufgaben.insert({b.text, b.wort});
                EXPECT_EQ(b.verfahren, info.algorithm);
                EXPECT_EQ(b.wort.size(), 4u);
                EXPECT_EQ(b.text.size(), 30u);
                EXPECT_NE(b.text.find(b.wort), std::string::npos);
                std::vector<search::AlignmentRow> zeilen;
                // The engine is rerun from position 0 on the sheet's word and text. Each sheet row
                // must agree with it in alignment, number of compared characters, match, running
                // comparison counter and, where the sheet has one, shift.
                search::forEachAlignment(
                    b.wort, b.text, 0, info.algorithm,
                    [&](const search::AlignmentRow& r) { zeilen.push_back(r); });
                ASSERT_EQ(b.zeilen.size(), zeilen.size());
                for (std::size_t k = 0; k < zeilen.size(); ++k) {
                    EXPECT_EQ(b.zeilen[k].ausrichtung, zeilen[k].alignment);
                    EXPECT_EQ(static_cast<std::int64_t>(b.zeilen[k].vergleiche.size()),
                              zeilen[k].compared);
                    EXPECT_EQ(b.zeilen[k].treffer, zeilen[k].match);
                    EXPECT_EQ(b.zeilen[k].zaehler, zeilen[k].comparisons);
                    // A row without a shift value is not checked for one.
                    if (b.zeilen[k].verschiebung) {
                        EXPECT_EQ(*b.zeilen[k].verschiebung, zeilen[k].shift);
                    }
                }
                wenigste = std::min(wenigste, b.zeilen.size());
                meiste = std::max(meiste, b.zeilen.size());
            }
            EXPECT_EQ(aufgaben.size(), 30u);
            // Of similar length: the first's number of alignments, give or
            // take a few.
            EXPECT_LE(meiste - wenigste, 4u);
            // The same wish gives the same sheets; another seed others.
            EXPECT_EQ(arbeitsblattVarianten(w), blaetter);
            // The generation is deterministic in the wish, and Arbeitsblatt compares by value;
            // changing only the seed must change the sheets.
            w.saat = 43;
            EXPECT_NE(arbeitsblattVarianten(w), blaetter);
        }
    }
}

// The length the sheets share is a usual one: the word standing at the
// text's start by chance does not make a whole set one-row tasks.
TEST(Varianten, NoSetOfOneRowTasks) {
    VariantenWunsch w;
    w.anzahl = 5;
    w.verfahren = search::Algorithm::horspool;
    w.textLaenge = 21;
    w.wortLaenge = 3;
    for (std::uint64_t saat = 1; saat <= 200; ++saat) {
        w.saat = saat;
        for (const Arbeitsblatt& b : arbeitsblattVarianten(w)) {
            // The check is made on each sheet, not only on the set: for seeds 1 to 200, none of
            // the five sheets may finish after a single alignment.
            EXPECT_GE(b.zeilen.size(), 2u) << "Saat " << saat;
        }
    }
}

TEST(Varianten, TitlesAndBounds) {
    VariantenWunsch w;
    w.saat = 7;
    w.anzahl = 2;
    w.verfahren = search::Algorithm::sunday;
    const std::vector<Arbeitsblatt> b = arbeitsblattVarianten(w);
    ASSERT_EQ(b.size(), 2u);
    // The variant title adds the variant number and the seed after the algorithm name. The
    // solution flag adds the solution part in front of the variant part.
    EXPECT_EQ(variantenSeite(b[1], 2, 7, false).titel,
              "Arbeitsblatt: " + b[1].algorithmus + " \u2013 Variante 2 (Saat 7)");
    EXPECT_EQ(variantenSeite(b[0], 1, 7, true).titel,
              "Arbeitsblatt: " + b[0].algorithmus +
                  " \u2013 L\u00f6sung \u2013 Variante 1 (Saat 7)");
    // Each lambda breaks one bound on a copy of the valid wish: count 0 or 41, word length 0 or
    // 31, text length 61, or a text source only seven bytes long. Every one of these must give no
    // sheets at all.
    for (const auto& aendere : std::vector<void (*)(VariantenWunsch&)>{
             [](VariantenWunsch& x) { x.anzahl = 0; }, [](VariantenWunsch& x) { x.anzahl = 41; },
             [](VariantenWunsch& x) { x.wortLaenge = 0; },
             [](VariantenWunsch& x) { x.wortLaenge = 31; },
             [](VariantenWunsch& x) { x.textLaenge = 61; },
             [](VariantenWunsch& x) {
                 x.quelle = VariantenQuelle::textstellen;
                 x.text = "zu kurz";
             }}) {
        VariantenWunsch x = w;
        aendere(x);
        EXPECT_TRUE(arbeitsblattVarianten(x).empty());
    }
    // Forty sheets from a text of few passages: as many as there are.
    VariantenWunsch knapp = w;
    knapp.anzahl = 40;
    knapp.quelle = VariantenQuelle::textstellen;
    knapp.text = "abcdefghijklmnopqrstuvwxyzabcd";
    knapp.wortLaenge = 29;
    // A 30-byte text holds exactly 30 − 29 + 1 = 2 passages of 29 bytes, at offsets 0 and 1, so
    // only two sheets come out although forty were asked for.
    EXPECT_EQ(arbeitsblattVarianten(knapp).size(), 2u);
}

// The prediction sheet: the pupils see every alignment as the solution
// shows it, without what comes next (for Rabin-Karp without the compared
// characters too, which the hashes decide on); the solution adds it.
TEST(VorhersageBlatt, PupilsPageWithholdsTheNextStep) {
    // Each case pairs an algorithm with a text, a word, and the counter column heading that the
    // prediction sheet must use.
    const struct {
        search::Algorithm verfahren;
        const char* text;
        const char* wort;
        std::string_view spalte;
    } faelle[] = {
        {search::Algorithm::linear, "aabaabaaab", "aaab", kBlattZaehler},
        {search::Algorithm::horspool, "abcabdabcabcabd", "abcabd", kBlattZaehler},
        {search::Algorithm::knuthMorrisPratt, "abababababacabab", "ababac", kBlattJDanach},
        {search::Algorithm::boyerMooreFull, "abcbabcabab", "cabc", kBlattZaehler},
        {search::Algorithm::sunday, "xyzuvwxyzabc", "abc", kBlattZaehler},
        {search::Algorithm::rabinKarp, "ee-dh-ci-bl-ok", "ok", kBlattHashGleich},
    };
    for (const auto& f : faelle) {
        const Arbeitsblatt blatt = arbeitsblattFuer(f.verfahren, f.text, f.wort);
        SCOPED_TRACE(blatt.algorithmus);
        const BlattSeite arbeit = blattSeite(blatt, true);
        const BlattSeite frei = blattSeite(blatt, BlattArt::vorhersage, false);
        // arbeit is the worksheet's solution page, used as the reference. frei and loesung are the
        // prediction sheet's pupils' page and solution page.
        const BlattSeite loesung = blattSeite(blatt, BlattArt::vorhersage, true);
        const bool rabinKarp = f.verfahren == search::Algorithm::rabinKarp;
        EXPECT_EQ(frei.titel, "Vorhersage: " + blatt.algorithmus);
        EXPECT_EQ(loesung.titel, "Vorhersage: " + blatt.algorithmus + " \u2013 L\u00f6sung");
        EXPECT_NE(frei.auftrag.find("Decke die Zeilen"), std::string::npos);
        EXPECT_EQ(frei.spalteZaehler, f.spalte);
        EXPECT_EQ(loesung.spalteZaehler, f.spalte);
        EXPECT_EQ(frei.tabellen.size(), arbeit.tabellen.size());
        // The tables keep their count, but every value on the pupils' prediction page is blank.
        for (const BlattTabelle& t : frei.tabellen) {
            for (const std::string& w : t.werte) {
                EXPECT_EQ(w, "");
            }
        }
        ASSERT_EQ(frei.reihen.size(), blatt.zeilen.size());
        ASSERT_EQ(loesung.reihen.size(), blatt.zeilen.size());
        bool gleichGesehen = false;
        for (std::size_t k = 0; k < blatt.zeilen.size(); ++k) {
            const BlattReihe& r = frei.reihen[k];
            EXPECT_EQ(r.verschiebung, "");
            EXPECT_EQ(r.zaehler, "");
            EXPECT_EQ(r.notiz, "");
            // The word stands where it stands on the worksheet's solution.
            ASSERT_EQ(r.felder.size(), arbeit.reihen[k].felder.size());
            for (std::size_t i = 0; i < r.felder.size(); ++i) {
                const BlattFeld& a = arbeit.reihen[k].felder[i];
                // For Rabin-Karp, a pupils' field has no mark and holds at most a prefix of the
                // solution's text, empty exactly where the solution's text is empty. The other
                // algorithms show the fields unchanged.
                if (!rabinKarp) {
                    EXPECT_EQ(r.felder[i], a);
                } else {
                    EXPECT_FALSE(r.felder[i].marke.has_value());
                    EXPECT_EQ(r.felder[i].text, a.text.substr(0, r.felder[i].text.size()));
                    EXPECT_EQ(r.felder[i].text.empty(), a.text.empty());
                }
            }
            // The solution: the worksheet's shift and note.
            const BlattReihe& l = loesung.reihen[k];
            EXPECT_EQ(l.verschiebung, arbeit.reihen[k].verschiebung);
            EXPECT_EQ(l.notiz, arbeit.reihen[k].notiz);
            if (rabinKarp) {
                // A Rabin-Karp solution note that contains the equality marker must have "ja" in
                // the counter column; any other note must have "nein".
                const bool gleich = l.notiz.find("\xe2\x86\x92 gleich") != std::string::npos;
                gleichGesehen = gleichGesehen || gleich;
                EXPECT_EQ(l.zaehler, gleich ? "ja" : "nein");
            } else if (f.verfahren != search::Algorithm::knuthMorrisPratt) {
                EXPECT_EQ(l.zaehler, arbeit.reihen[k].zaehler);
            }
        }
        // At least one equal-hash row must turn up for Rabin-Karp. The flag must stay false for
        // the other algorithms.
        EXPECT_EQ(gleichGesehen, rabinKarp);
        EXPECT_EQ(loesung.ergebnis, arbeit.ergebnis);
        // The pupils' prediction page has the same blank result line as the worksheet's pupils'
        // page.
        EXPECT_EQ(frei.ergebnis, blattSeite(blatt, false).ergebnis);
    }
}

// A print: every pupils' page, then every solution; several sheets carry
// their number and the seed, a single one its plain titles.
TEST(Varianten, PrintOrder) {
    VariantenWunsch w;
    w.saat = 9;
    w.anzahl = 3;
    const std::vector<Arbeitsblatt> b = arbeitsblattVarianten(w);
    ASSERT_EQ(b.size(), 3u);
    for (const BlattArt art : {BlattArt::arbeitsblatt, BlattArt::vorhersage}) {
        const std::vector<BlattDruckSeite> seiten = blattDruckSeiten(b, art, 9);
        ASSERT_EQ(seiten.size(), 6u);
        for (std::size_t k = 0; k < 6; ++k) {
            // For three sheets, pages 0 to 2 are the pupils' pages of sheets 0, 1 and 2, and pages
            // 3 to 5 are their solutions. Page 4, for example, is the solution of sheet 4 % 3 = 1.
            const std::size_t i = k % 3;
            const bool loesung = k >= 3;
            EXPECT_EQ(seiten[k].blatt, i);
            EXPECT_EQ(seiten[k].loesung, loesung);
            EXPECT_EQ(seiten[k].seite,
                      variantenSeite(b[i], static_cast<int>(i) + 1, 9, loesung, art));
        }
        EXPECT_NE(seiten[0].seite.titel.find(" \u2013 Variante 1 (Saat 9)"), std::string::npos);
        const std::vector<BlattDruckSeite> eine = blattDruckSeiten({b[1]}, art, 9);
        ASSERT_EQ(eine.size(), 2u);
        // A single sheet is printed with blattSeite, without a variant number or seed.
        EXPECT_EQ(eine[0].seite, blattSeite(b[1], art, false));
        EXPECT_EQ(eine[1].seite, blattSeite(b[1], art, true));
    }
    // One sheet is the text and word as given; more are variants of their
    // lengths.
    BlattSatzWunsch satz;
    satz.verfahren = search::Algorithm::sunday;
    satz.text = "31415926535";
    satz.wort = "926";
    // With anzahl left unset, the set is exactly one sheet built from the given text and word.
    EXPECT_EQ(arbeitsblattSatz(satz),
              std::vector<Arbeitsblatt>{arbeitsblattFuer(satz.verfahren, satz.text, satz.wort)});
    satz.anzahl = 5;
    satz.saat = 3;
    const std::vector<Arbeitsblatt> fuenf = arbeitsblattSatz(satz);
    ASSERT_EQ(fuenf.size(), 5u);
    for (const Arbeitsblatt& x : fuenf) {
        // Variants keep the given lengths: an 11-digit text and a 3-byte word.
        EXPECT_EQ(x.text.size(), 11u);
        EXPECT_EQ(x.wort.size(), 3u);
        EXPECT_EQ(x.verfahren, search::Algorithm::sunday);
    }
    satz.quelle = VariantenQuelle::textstellen;
    satz.quellText = "kurz";
    // A four-byte source text cannot yield an 11-byte passage, so the set is empty.
    EXPECT_TRUE(arbeitsblattSatz(satz).empty());
}

// Whether `s` begins with a number grouped as English writes it ("1,234");
// takes it off `s`.
bool nimmGruppierteZahl(std::string_view& s) {
    // Index-checked, so looking past the end counts as "no digit" instead of reading out of range.
    const auto ziffer = [&s](std::size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
    std::size_t i = 0;
    // Takes up to three leading digits, then groups of ',' followed by three digits. For example,
    // "1,234, word" gives up "1,234" and stops at the ',' that is followed by a space.
    while (i < 3 && ziffer(i)) {
        ++i;
    }
    if (i == 0) {
        return false;
    }
    while (i + 3 < s.size() && s[i] == ',' && ziffer(i + 1) && ziffer(i + 2) && ziffer(i + 3)) {
        i += 4;
    }
    s.remove_prefix(i);
    // Fails when a digit follows what was taken, as in "1234", whose first group has four digits,
    // or in "1,2345".
    return !ziffer(0);
}

// Takes anfang off the front of s only when s starts with it; on failure s is left unchanged.
bool nimm(std::string_view& s, std::string_view anfang) {
    if (!s.starts_with(anfang)) {
        return false;
    }
    s.remove_prefix(anfang.size());
    return true;
}

// "Hash window 1,234, word 56 → equal, compare characters (false hit)" and
// its other forms: a Rabin-Karp row's note in English.
bool istHashNotiz(std::string_view s) {
    // Each step consumes from the local copy of s in turn, and the first mismatch rejects the
    // note.
    if (!nimm(s, "Hash window ") || !nimmGruppierteZahl(s) || !nimm(s, ", word ") ||
        !nimmGruppierteZahl(s) || !nimm(s, " \u2192 ")) {
        return false;
    }
    if (!nimm(s, "equal, compare characters") && !nimm(s, "not equal")) {
        return false;
    }
    // After the verdict, only nothing or the false-hit suffix may remain.
    return s.empty() || s == " (false hit)";
}

// The pages in English: titles, instructions with the legend (the
// prediction sheet ends with the same legend as the worksheet's solution),
// captions, notes with "," grouping, the result line.
TEST(Arbeitsblatt, InEnglish) {
    struct Deutsch {
        // The destructor sets German again even when an ASSERT leaves the test early, so the tests
        // after this one are not left in English.
        ~Deutsch() { format::setzeSprache(format::Sprache::deutsch); }
    } zurueck;
    format::setzeSprache(format::Sprache::englisch);
    // A large q: hashes of several digits.
    const Arbeitsblatt rk =
        arbeitsblattFuer(search::Algorithm::rabinKarp, "ee-dh-ci-bl-ok", "ok", 1000003);
    const BlattSeite frei = blattSeite(rk, false);
    const BlattSeite loesung = blattSeite(rk, true);
    EXPECT_EQ(frei.titel, "Worksheet: Rabin-Karp");
    EXPECT_EQ(loesung.titel, "Worksheet: Rabin-Karp \u2013 Solution");
    EXPECT_EQ(variantenSeite(rk, 2, 4711, true).titel,
              "Worksheet: Rabin-Karp \u2013 Solution \u2013 Variant 2 (seed 4711)");
    // rfind(x, 0) == 0 tests that the string begins with x.
    EXPECT_EQ(frei.auftrag.rfind("Name: ", 0), 0u) << frei.auftrag;
    EXPECT_NE(frei.auftrag.find("Date: "), std::string::npos);
    EXPECT_NE(frei.auftrag.find("For each alignment, write the word under the text"),
              std::string::npos);
    const std::string zeile = "Each row is one alignment of the word. ";
    ASSERT_EQ(loesung.auftrag.rfind(zeile, 0), 0u) << loesung.auftrag;
    // The solution's instructions are a fixed first sentence followed by the legend. The legend is
    // kept to compare with the endings of the prediction pages.
    const std::string legende = loesung.auftrag.substr(zeile.size());
    EXPECT_EQ(legende.rfind("Characters of the word: ", 0), 0u) << legende;
    EXPECT_EQ(legende.back(), '.');
    EXPECT_EQ(frei.ergebnis, "Result: position ________   comparisons in total ________");
    // "ok" begins at byte 12 of the text, and the line states 13, so positions are counted from 1.
    EXPECT_EQ(loesung.ergebnis, "Result: found at position 13 with " +
                                    std::to_string(rk.vergleiche) + " comparisons.");
    EXPECT_EQ(loesung.spalteVerschiebung, "Shift");
    EXPECT_EQ(loesung.spalteZaehler, "Counter");
    EXPECT_EQ(loesung.reihen.back().verschiebung, "match");
    bool gruppiert = false;
    for (const BlattReihe& r : loesung.reihen) {
        EXPECT_TRUE(istHashNotiz(r.notiz)) << r.notiz;
        // find(',', 12) skips the 12-byte "Hash window " prefix, so a comma found before ", word"
        // belongs to a grouped hash number.
        gruppiert = gruppiert || r.notiz.find(',', 12) < r.notiz.find(", word");
    }
    EXPECT_TRUE(gruppiert);

    // The prediction sheet: its own title, column and instructions, which
    // end with the same legend.
    const BlattSeite vFrei = blattSeite(rk, BlattArt::vorhersage, false);
    const BlattSeite vLoesung = blattSeite(rk, BlattArt::vorhersage, true);
    EXPECT_EQ(vLoesung.titel, "Prediction: Rabin-Karp \u2013 Solution");
    EXPECT_EQ(vFrei.spalteZaehler, "Hash equal?");
    EXPECT_NE(vFrei.auftrag.find("Cover the rows below the first one"), std::string::npos);
    EXPECT_NE(vFrei.auftrag.find("(after a match \u201Cmatch\u201D)"), std::string::npos);
    for (const BlattSeite* s : {&vFrei, &vLoesung}) {
        ASSERT_GE(s->auftrag.size(), legende.size());
        // Both prediction pages, the pupils' and the solution, must end with exactly the
        // worksheet's legend.
        EXPECT_EQ(s->auftrag.substr(s->auftrag.size() - legende.size()), legende) << s->auftrag;
    }
    for (const BlattReihe& r : vLoesung.reihen) {
        EXPECT_TRUE(r.zaehler == "yes" || r.zaehler == "no") << r.zaehler;
    }
    const Arbeitsblatt kmp =
        arbeitsblattFuer(search::Algorithm::knuthMorrisPratt, "abababababacabab", "ababac");
    EXPECT_EQ(blattSeite(kmp, BlattArt::vorhersage, false).spalteZaehler, "next j");
    // 'x' does not occur in "aabaab", so the result line reports "not found" together with the
    // total number of comparisons.
    const Arbeitsblatt linear = arbeitsblattFuer(search::Algorithm::linear, "aabaab", "x");
    EXPECT_EQ(blattSeite(linear, true).titel, "Worksheet: linear search \u2013 Solution");
    EXPECT_EQ(blattSeite(linear, true).ergebnis,
              "Result: not found, " + std::to_string(linear.vergleiche) + " comparisons.");
}

} // namespace
