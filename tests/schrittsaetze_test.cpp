// The lesson model's words and marks: the sentence of every alignment of the
// six algorithms (in pi and in a German text with Windows-1252 characters),
// the display of every byte, the marks of a Knuth-Morris-Pratt walk on the
// strip, in the legend and on the worksheet, the algorithm tables and the
// entries in use, and the places of a search's start.

#include "format/sprache.h"
#include "lessons/anzeige/arbeitsblatt.h"
#include "lessons/anzeige/marken.h"
#include "lessons/anzeige/schrittanzeige.h"
#include "lessons/anzeige/schrittsaetze.h"
#include "lessons/anzeige/tabellen.h"
#include "lessons/anzeige/zeichen.h"
#include "search/steps.h"
#include "text/cp1252.h"
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using anzeige::Mark;
using search::Algorithm;
using search::StepEngine;

const std::string kPi = "3.14159265358979323846264338327950288419716939937510";
// „Grüße aus Köln: „Der Preis beträgt 5 €“ … und mehr.“ in Windows-1252.
const std::string kDeutsch = "Gr\xfc\xdf"
                             "e aus K\xf6ln: \x84"
                             "Der Preis betr\xe4gt 5 \x80\x93 \x85 und mehr.";

const std::vector<Algorithm>& alle() {
    static const std::vector<Algorithm> a = {Algorithm::linear,           Algorithm::horspool,
                                             Algorithm::knuthMorrisPratt, Algorithm::boyerMooreFull,
                                             Algorithm::sunday,           Algorithm::rabinKarp};
    return a;
}

std::string name(Algorithm a) {
    return std::string(search::algorithmInfo(a).name);
}

std::vector<search::AlignmentRow> zeilen(std::string_view wort, std::string_view text,
                                         Algorithm a) {
    std::vector<search::AlignmentRow> r;
    search::forEachAlignment(wort, text, 0, a,
                             [&](const search::AlignmentRow& z) { r.push_back(z); });
    return r;
}

std::vector<std::string> saetze(std::string_view wort, std::string_view text, Algorithm a, bool pi,
                                std::size_t anzahl) {
    anzeige::AusrichtungsSaetze folge(wort, text, 0, a, pi);
    std::vector<std::string> s;
    for (std::size_t k = 0; k < anzahl; ++k) {
        s.push_back(folge.naechster());
    }
    return s;
}

// The same sentences, found by stepping an engine one step at a time: the
// sentence of the step that closes each alignment (its shift, the match, or
// the end of the search).
std::vector<std::string> saetzeSchrittweise(std::string_view wort, std::string_view text,
                                            Algorithm a, bool pi) {
    StepEngine e(wort, text, 0, a);
    std::vector<std::string> s;
    bool schritteHier = false;
    while (const auto schritt = e.next()) {
        const bool schliesst = schritt->kind == search::StepKind::shift ||
                               schritt->kind == search::StepKind::match ||
                               (schritt->kind == search::StepKind::notFound && schritteHier);
        schritteHier = schritt->kind == search::StepKind::compare ||
                       schritt->kind == search::StepKind::hashCompare;
        if (schliesst) {
            s.push_back(anzeige::schrittSatz(e, pi));
        }
    }
    return s;
}

struct Fall {
    const char* name;
    std::string text;
    std::string wort;
    bool pi;
};

const std::vector<Fall>& faelle() {
    static const std::vector<Fall> f = {
        {"pi, found", kPi, "4338", true},
        {"pi, absent", kPi, "000", true},
        {"German, euro and quote", kDeutsch, "\x80\x93", false},
        {"German, umlaut", kDeutsch, "\xe4gt", false},
        {"German, absent", kDeutsch, "xyz", false},
    };
    return f;
}

// One sentence per row of trevalo-suche --schritte, for every algorithm; each
// row's shift is the one its sentence names, the last row's sentence names
// the search's end or its last shift, and a screen reader reads no sign.
TEST(Schrittsaetze, OneSentencePerAlignmentOfEveryAlgorithm) {
    for (const Fall& f : faelle()) {
        for (const Algorithm a : alle()) {
            SCOPED_TRACE(std::string(f.name) + ", " + name(a));
            const auto r = zeilen(f.wort, f.text, a);
            ASSERT_FALSE(r.empty());
            const auto s = saetze(f.wort, f.text, a, f.pi, r.size());
            EXPECT_EQ(s, saetzeSchrittweise(f.wort, f.text, a, f.pi));
            for (std::size_t k = 0; k < r.size(); ++k) {
                const std::string gezaehlt =
                    " nach " + std::to_string(r[k].comparisons) + " Vergleichen.";
                if (r[k].match) {
                    EXPECT_EQ(s[k].rfind("Treffer an ", 0), 0u) << s[k];
                    EXPECT_TRUE(s[k].ends_with(gezaehlt)) << s[k];
                } else if (s[k].starts_with("Nicht gefunden")) {
                    EXPECT_EQ(k + 1, r.size());
                    EXPECT_EQ(s[k], "Nicht gefunden (Ergebnis \u22121)" + gezaehlt);
                } else {
                    EXPECT_EQ(s[k].rfind("Verschiebung um " + std::to_string(r[k].shift), 0), 0u)
                        << s[k];
                }
                const std::string gesprochen = anzeige::gesprochen(s[k]);
                for (const char* zeichen : {"\u2713", "\u2717", "\u2260", "\u2192", "\u2212"}) {
                    EXPECT_EQ(gesprochen.find(zeichen), std::string::npos) << gesprochen;
                }
            }
        }
    }
}

// The sentence after alignment `zeile` (0-based) of a walk.
struct Erwartet {
    Algorithm a;
    std::string text;
    std::string wort;
    bool pi;
    std::size_t zeile;
    std::string satz;
};

// The sentences word for word, where each algorithm explains its shift.
TEST(Schrittsaetze, SentencesWordForWord) {
    const std::vector<Erwartet> faelle = {
        {Algorithm::horspool, kPi, "1415", true, 0,
         "Verschiebung um 2: Tabelle[\u201E4\u201C] = 2"},
        {Algorithm::horspool, kPi, "1415", true, 1,
         "Treffer an Dezimalstelle 1 nach 5 Vergleichen."},
        {Algorithm::linear, kPi, "4338", true, 0, "Verschiebung um 1"},
        {Algorithm::linear, kDeutsch, "\x80\x93", false, 37,
         "Treffer an Position 38 nach 40 Vergleichen."},
        {Algorithm::horspool, kDeutsch, "\xe4gt", false, 0,
         "Verschiebung um 3: \u201E\u00fc\u201C steht nicht in der Tabelle, alle anderen = 3"},
        {Algorithm::horspool, kDeutsch, "\xe4gt", false, 1,
         "Verschiebung um 3: \u201E\u2423\u201C steht nicht in der Tabelle, alle anderen = 3"},
        {Algorithm::sunday, kDeutsch, "\x80\x93", false, 0,
         "Verschiebung um 3: hinter dem Fenster steht \u201E\u00fc\u201C, das im Wort nicht "
         "vorkommt: m + 1 = 3"},
        {Algorithm::boyerMooreFull, kPi, "1415", true, 0,
         "Verschiebung um 2: Regel des schlechten Zeichens: 2, Regel des guten Endes: 1 \u2192 2"},
        {Algorithm::knuthMorrisPratt, "abababababababababababababababac", "ababac", false, 1,
         "Verschiebung um 2: Fehlschlag bei j = 5, Pr\u00e4fix[4] = 3: so viele Zeichen sind an "
         "der neuen Ausrichtung schon bekannt"},
        {Algorithm::knuthMorrisPratt, kPi, "000", true, 51,
         "Nicht gefunden (Ergebnis \u22121) nach 53 Vergleichen."},
        {Algorithm::rabinKarp, kPi, "1415", true, 0,
         "Verschiebung um 1. Neuer Hash rollend: ((32 \u2212 51 \u00b7 5) \u00b7 256 + 49) mod "
         "101 = 26"},
    };
    for (const Erwartet& e : faelle) {
        SCOPED_TRACE(name(e.a) + " " + e.wort);
        const auto s = saetze(e.wort, e.text, e.a, e.pi, e.zeile + 1);
        EXPECT_EQ(s.back(), e.satz);
    }
    // A comparison names both characters, each as the strip shows it.
    StepEngine e("\x80\x93", kDeutsch, 0, Algorithm::linear);
    e.next();
    EXPECT_EQ(
        anzeige::schrittSatz(e, false),
        "Vergleich (j = 0): Text \u201EG\u201C \u2260 Wort \u201E\u20AC\u201C  \u2717 ungleich");
    EXPECT_EQ(anzeige::gesprochen(anzeige::schrittSatz(e, false)),
              "Vergleich (j = 0): Text \u201EG\u201C ungleich Wort \u201E\u20AC\u201C, ungleich");
    // A legend's sign followed by its own name is spoken once.
    EXPECT_EQ(
        anzeige::gesprochen("\u2713 gleich (gr\u00fcn)   \u25CB bekannt   \u2423 Leerzeichen"),
        "gleich (gr\u00fcn)   bekannt   Leerzeichen");
}

// In English the same steps read as English sentences, with English quotes
// and numbers; the strip's marks, the tables and the pseudocode follow.
TEST(Schrittsaetze, InEnglish) {
    format::setzeSprache(format::Sprache::englisch);
    const std::vector<Erwartet> faelle = {
        {Algorithm::horspool, kPi, "1415", true, 0, "Shift by 2: table[\u201C4\u201D] = 2"},
        {Algorithm::horspool, kPi, "1415", true, 1,
         "Match at decimal place 1 after 5 comparisons."},
        {Algorithm::sunday, kDeutsch, "\x80\x93", false, 0,
         "Shift by 3: behind the window stands \u201C\u00fc\u201D, which does not occur in the "
         "word: m + 1 = 3"},
        {Algorithm::knuthMorrisPratt, "abababababababababababababababac", "ababac", false, 1,
         "Shift by 2: mismatch at j = 5, prefix[4] = 3: this many characters are already known "
         "at the new alignment"},
        {Algorithm::knuthMorrisPratt, kPi, "000", true, 51,
         "Not found (result \u22121) after 53 comparisons."},
    };
    for (const Erwartet& e : faelle) {
        SCOPED_TRACE(name(e.a) + " " + e.wort);
        EXPECT_EQ(saetze(e.wort, e.text, e.a, e.pi, e.zeile + 1).back(), e.satz);
    }
    StepEngine e("\x80\x93", kDeutsch, 0, Algorithm::linear);
    e.next();
    EXPECT_EQ(anzeige::gesprochen(anzeige::schrittSatz(e, false)),
              "Comparison (j = 0): text \u201CG\u201D unequal word \u201C\u20AC\u201D, unequal");
    EXPECT_EQ(anzeige::markenLegende(anzeige::Mark::equal), "\u2713 equal (green)");
    EXPECT_EQ(anzeige::pseudocode(Algorithm::linear).front().text, "i := start");
    EXPECT_EQ(algorithmusTabellen(Algorithm::knuthMorrisPratt, "aab", 101).front().titel,
              "Prefix table");
    format::setzeSprache(format::Sprache::deutsch);
    EXPECT_EQ(anzeige::pseudocode(Algorithm::linear).front().text, "i := Start");
}

// Every byte shows as its Windows-1252 character, except those the legend
// names: the space, and the control characters by short names.
TEST(Zeichen, EveryByteAsItsWindows1252Character) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const std::string z = anzeige::zeichenText(byte);
        SCOPED_TRACE(b);
        if (b < 0x20 || b == 0x7F) {
            EXPECT_TRUE(anzeige::istZeichenName(byte));
            EXPECT_GE(z.size(), 2u);
            continue;
        }
        EXPECT_FALSE(anzeige::istZeichenName(byte));
        std::string erwartet;
        appendUtf8(erwartet, b == ' ' ? U'\u2423' : cp1252ToUnicode(byte));
        EXPECT_EQ(z, erwartet);
    }
    EXPECT_EQ(anzeige::zeichenText('\r'), "CR");
    EXPECT_EQ(anzeige::zeichenText('\n'), "LF");
    EXPECT_EQ(anzeige::zeichenText('\t'), "TAB");
    EXPECT_EQ(anzeige::zeichenText(0x01), "^A");
    EXPECT_EQ(anzeige::zeichenFolge("\x80\x84\x85\x93\x96\x97"),
              "\u20AC\u201E\u2026\u201C\u2013\u2014");
}

// Each state of a letter has its own colour, and a sign of its own (none
// only for "not yet compared"), so that a print in black and white tells
// them apart.
TEST(Marken, EachStateItsOwnColourSignAndName) {
    const std::vector<Mark> marken = {Mark::equal, Mark::unequal, Mark::known, Mark::notCompared};
    std::set<std::string> zeichen;
    std::set<std::string> namen;
    std::set<std::tuple<int, int, int>> farben;
    for (const Mark m : marken) {
        const anzeige::MarkenStil& s = anzeige::markenStil(m);
        EXPECT_EQ(s.mark, m);
        EXPECT_EQ(s.zeichen.empty(), m == Mark::notCompared);
        zeichen.insert(std::string(s.zeichen));
        namen.insert(std::string(s.name));
        farben.insert({s.grund.r, s.grund.g, s.grund.b});
    }
    EXPECT_EQ(zeichen.size(), marken.size());
    EXPECT_EQ(namen.size(), marken.size());
    EXPECT_EQ(farben.size(), marken.size());
    EXPECT_EQ(anzeige::markenVon(Algorithm::knuthMorrisPratt).size(), 4u);
    EXPECT_EQ(anzeige::markenVon(Algorithm::horspool).size(), 3u);
}

// A Knuth-Morris-Pratt walk: at every step the strip's marks are what the
// engine knows (known letters from the prefix table, each compared letter
// equal or unequal), the counter rises only for compared letters, the worksheet
// marks each alignment's letters as the strip does when the alignment is
// done, and the legends of the window and the worksheet explain every mark
// they show.
TEST(Marken, KnuthMorrisPrattWalkAgreesOnStripLegendAndWorksheet) {
    const std::string text = "abababababacab";
    const std::string wort = "ababac";
    const Arbeitsblatt blatt = arbeitsblattFuer(Algorithm::knuthMorrisPratt, text, wort);
    StepEngine e(wort, text, 0, Algorithm::knuthMorrisPratt);
    std::set<Mark> gezeigt;
    std::size_t zeile = 0;
    std::int64_t zaehler = 0;
    std::vector<Mark> vorher;
    while (!e.finished()) {
        const anzeige::Strip s = anzeige::stepStrip(e, 40);
        std::int64_t bekannt = 0;
        std::int64_t verglichen = 0;
        for (const Mark m : s.marks) {
            gezeigt.insert(m);
            bekannt += m == Mark::known;
            verglichen += m == Mark::equal || m == Mark::unequal;
        }
        EXPECT_EQ(bekannt, e.known());
        EXPECT_EQ(verglichen, e.comparedHere());
        EXPECT_EQ(e.comparisons() - zaehler, verglichen) << "only compared letters count";
        vorher = s.marks;
        const auto schritt = e.next();
        if (schritt && (schritt->kind == search::StepKind::shift ||
                        schritt->kind == search::StepKind::match)) {
            if (schritt->kind == search::StepKind::match) {
                vorher = anzeige::stepStrip(e, 40).marks;
            }
            ASSERT_LT(zeile, blatt.zeilen.size());
            for (std::size_t j = 0; j < wort.size(); ++j) {
                EXPECT_EQ(blattMarke(blatt.zeilen[zeile], static_cast<std::int64_t>(j)), vorher[j])
                    << "row " << zeile << ", j = " << j;
            }
            ++zeile;
            zaehler = e.comparisons();
        }
    }
    EXPECT_EQ(zeile, blatt.zeilen.size());
    EXPECT_TRUE(gezeigt.contains(Mark::known));
    const std::string legende = anzeige::legende(Algorithm::knuthMorrisPratt);
    for (const Mark m : gezeigt) {
        const anzeige::MarkenStil& s = anzeige::markenStil(m);
        EXPECT_NE(legende.find(std::string(s.farbName)), std::string::npos) << s.name;
        for (const bool loesung : {false, true}) {
            const std::string auftrag = blattAuftrag(blatt, loesung);
            EXPECT_NE(auftrag.find(std::string(s.bedeutung)), std::string::npos) << auftrag;
            if (!s.zeichen.empty()) {
                EXPECT_NE(legende.find(std::string(s.zeichen) + " " + std::string(s.name)),
                          std::string::npos)
                    << legende;
                EXPECT_NE(auftrag.find(std::string(s.zeichen)), std::string::npos) << auftrag;
            }
        }
    }
}

// Each table under its own column names.
TEST(Tabellen, EachTableItsOwnColumnNames) {
    struct Kopf {
        Algorithm a;
        std::vector<std::pair<std::string, std::string>> spalten;
    };
    const std::vector<Kopf> koepfe = {
        {Algorithm::linear, {}},
        {Algorithm::horspool, {{"Zeichen", "Verschiebung"}}},
        {Algorithm::knuthMorrisPratt, {{"j", "Pr\u00e4fix[j]"}}},
        {Algorithm::boyerMooreFull, {{"Zeichen", "letzter Index"}, {"j", "gutesEnde[j]"}}},
        {Algorithm::sunday, {{"Zeichen", "Verschiebung"}}},
        {Algorithm::rabinKarp, {{"Fenster", "Hashwert"}, {"Gr\u00f6\u00dfe", "Wert"}}},
    };
    for (const Kopf& k : koepfe) {
        const auto t = algorithmusTabellen(k.a, "ab\x80");
        ASSERT_EQ(t.size(), k.spalten.size()) << name(k.a);
        for (std::size_t i = 0; i < t.size(); ++i) {
            EXPECT_EQ(t[i].kopfName, k.spalten[i].first);
            EXPECT_EQ(t[i].werteName, k.spalten[i].second);
            EXPECT_EQ(t[i].kopf.size(), t[i].werte.size());
        }
    }
    const auto sunday = algorithmusTabellen(Algorithm::sunday, "ab\x80");
    EXPECT_EQ(sunday[0].kopf, (std::vector<std::string>{"a", "b", "\u20AC", "sonst"}));
    EXPECT_EQ(anzeige::schluesselText(sunday[0], 2), "\u201E\u20AC\u201C");
    EXPECT_EQ(anzeige::schluesselText(sunday[0], 3), "alle anderen");
}

// The entry in use is the one the step's sentence names: the character's own
// row or "alle anderen", the prefix entry of the fall-back, the good-suffix
// entry of the mismatch; Rabin-Karp's window row follows the window.
TEST(Tabellen, EntryInUseIsTheOneTheSentenceNames) {
    using T = anzeige::TabellenEintrag;
    StepEngine h("1415", kPi, 0, Algorithm::horspool);
    EXPECT_TRUE(anzeige::eintraegeInGebrauch(h).empty());
    h.next(); // '4' under '5': its own entry, the second row
    EXPECT_EQ(anzeige::eintraegeInGebrauch(h), (std::vector<T>{{0, 1}}));
    h.next(); // the shift by Tabelle[„4“]
    EXPECT_EQ(anzeige::eintraegeInGebrauch(h), (std::vector<T>{{0, 1}}));
    h.nextAlignment(); // the match: nothing in use
    EXPECT_TRUE(anzeige::eintraegeInGebrauch(h).empty());

    StepEngine k("ababac", "abababababababababababababababac", 0, Algorithm::knuthMorrisPratt);
    k.nextAlignment();
    k.nextAlignment(); // the fall-back by Präfix[4]
    ASSERT_EQ(k.lastStep()->prefixIndex, 4);
    EXPECT_EQ(anzeige::eintraegeInGebrauch(k), (std::vector<T>{{0, 4}}));

    StepEngine b("1415", kPi, 0, Algorithm::boyerMooreFull);
    b.next(); // '4' ≠ '5' at j = 3
    EXPECT_EQ(anzeige::eintraegeInGebrauch(b), (std::vector<T>{{0, 1}, {1, 3}}));

    StepEngine r("1415", kPi, 0, Algorithm::rabinKarp);
    r.next(); // the hashes compared
    EXPECT_EQ(anzeige::eintraegeInGebrauch(r), (std::vector<T>{{0, 0}, {0, 1}}));
    r.next(); // rolled on
    EXPECT_EQ(anzeige::eintraegeInGebrauch(r), (std::vector<T>{{0, 1}, {1, 0}}));
    const auto t = anzeige::schrittTabellen(r);
    EXPECT_EQ(t[0].kopf, (std::vector<std::string>{"Wort", "i = 1"}));
    EXPECT_EQ(t[0].werte[1], std::to_string(r.windowHash(1)));
}

// Places as the main window reads them: pi from its first decimal place, the
// start as the number of characters skipped.
TEST(Schrittsaetze, StartAndPlacesAsThePupilReadsThem) {
    EXPECT_EQ(anzeige::abStartText(0, true), "ab Dezimalstelle 1 (vom Anfang)");
    EXPECT_EQ(anzeige::abStartText(1, true), "ab Dezimalstelle 1 (Start 1)");
    EXPECT_EQ(anzeige::abStartText(3, true), "ab Dezimalstelle 2 (Start 3)");
    EXPECT_EQ(anzeige::abStartText(0, false), "ab Position 1 (vom Anfang)");
    EXPECT_EQ(anzeige::abStartText(1234, false), "ab Position 1.235 (Start 1.234)");
    EXPECT_EQ(anzeige::stelleText(3, true), "Dezimalstelle 1");
    EXPECT_EQ(anzeige::suchwortZeile("26", 0, true),
              "Suchwort \u201E26\u201C ab Dezimalstelle 1 (vom Anfang)");
    EXPECT_EQ(anzeige::suchwortZeile("", 0, true), "Kein Suchwort");

    // An alignment on pi's "3" or its separator has no decimal place.
    const std::string pi = "3.14159";
    struct Fall {
        std::int64_t start;
        std::string satz;
    };
    for (const Fall& f : {Fall{0, "Ausrichtung: Wort ab Position 1 vor den Dezimalstellen (i = 0)"},
                          Fall{1, "Ausrichtung: Wort ab Position 2 vor den Dezimalstellen (i = 1)"},
                          Fall{2, "Ausrichtung: Wort ab Dezimalstelle 1 (i = 2)"}}) {
        const search::StepEngine e("15", pi, f.start, Algorithm::linear);
        EXPECT_EQ(anzeige::ausrichtungSatz(e, true), f.satz);
    }
    const search::StepEngine ab0("15", pi, 0, Algorithm::linear);
    EXPECT_EQ(anzeige::schrittSatz(ab0, true),
              "Bereit: die erste Ausrichtung beginnt bei Position 1 vor den Dezimalstellen.");
}

// The printed worksheet as data: the solution writes each alignment's word
// where it stands, every character with its mark's sign, its shift and its
// counter; the pupils' page keeps the frame and leaves out every answer,
// and has more rows than the solution, so that their number is no hint.
TEST(Arbeitsblatt, SolutionAndPupilsPageWordForWord) {
    const Arbeitsblatt blatt = arbeitsblattFuer(Algorithm::knuthMorrisPratt,
                                                "aba\x80"
                                                "ababac",
                                                "ababac");
    const BlattSeite l = blattSeite(blatt, true);
    EXPECT_EQ(l.titel, "Arbeitsblatt: Knuth-Morris-Pratt \u2013 L\u00f6sung");
    EXPECT_EQ(l.text,
              (std::vector<std::string>{"a", "b", "a", "\u20AC", "a", "b", "a", "b", "a", "c"}));
    ASSERT_EQ(l.reihen.size(), blatt.zeilen.size());
    const auto felder = [](const BlattReihe& r) {
        std::vector<std::string> t;
        for (const BlattFeld& f : r.felder) {
            t.push_back(f.text);
        }
        return t;
    };
    // a b a ✓✓✓ then € ≠ b; the prefix table keeps "a" known, which ≠ €.
    EXPECT_EQ(felder(l.reihen[0]), (std::vector<std::string>{"a\u2713", "b\u2713", "a\u2713",
                                                             "b\u2717", "a", "c", "", "", "", ""}));
    EXPECT_EQ(l.reihen[0].nummer, "1.");
    EXPECT_EQ(l.reihen[0].verschiebung, std::to_string(*blatt.zeilen[0].verschiebung));
    EXPECT_EQ(l.reihen[1].felder[2].text, "a\u25CB");
    EXPECT_EQ(l.reihen[1].felder[2].marke, Mark::known);
    EXPECT_EQ(l.reihen.back().verschiebung, "Treffer");
    EXPECT_EQ(l.reihen.back().zaehler, std::to_string(blatt.vergleiche));
    EXPECT_EQ(l.ergebnis, "Ergebnis: gefunden an Position 5 mit " +
                              std::to_string(blatt.vergleiche) + " Vergleichen.");
    EXPECT_EQ(l.tabellen, blatt.tabellen);

    const BlattSeite s = blattSeite(blatt, false);
    EXPECT_EQ(s.titel, "Arbeitsblatt: Knuth-Morris-Pratt");
    EXPECT_EQ(s.auftrag, blattAuftrag(blatt, false));
    EXPECT_EQ(s.text, l.text);
    EXPECT_EQ(s.reihen.size(), std::max<std::size_t>(4, blatt.zeilen.size() + 2));
    for (const BlattReihe& r : s.reihen) {
        EXPECT_EQ(r.felder, std::vector<BlattFeld>(blatt.text.size()));
        EXPECT_EQ(r.verschiebung + r.zaehler + r.notiz, "");
    }
    ASSERT_EQ(s.tabellen.size(), 1u);
    EXPECT_EQ(s.tabellen[0].kopf, blatt.tabellen[0].kopf);
    EXPECT_EQ(s.tabellen[0].werte, std::vector<std::string>(blatt.wort.size()));
    EXPECT_EQ(s.ergebnis, "Ergebnis: Position ________   Vergleiche insgesamt ________");

    // Not found: the last row has no shift left, the result says so.
    const BlattSeite n =
        blattSeite(arbeitsblattFuer(Algorithm::sunday, "abcabcabcab", "cba"), true);
    EXPECT_EQ(n.reihen.back().verschiebung, "\u2013");
    EXPECT_EQ(n.ergebnis.rfind("Ergebnis: nicht gefunden, ", 0), 0u);
}

// A worksheet's text from a search: five characters before the alignment,
// at most a line's worth, its line breaks as spaces.
TEST(Arbeitsblatt, TextFromASearchOnOneLine) {
    EXPECT_EQ(blattTextAb("0123456789", 7), "23456789");
    EXPECT_EQ(blattTextAb("0123456789", 2), "0123456789");
    EXPECT_EQ(blattTextAb("Zeile eins\r\nzwei\rdrei\nvier", 0), "Zeile eins zwei drei vier");
    EXPECT_EQ(blattTextAb(std::string(200, 'x'), 50).size(), std::size_t(kMaxBlattText));
    EXPECT_EQ(blattTextAb("abc", 10), "");
    EXPECT_FALSE(blattQuer(arbeitsblattFuer(Algorithm::linear, std::string(32, 'a'), "b")));
    EXPECT_TRUE(blattQuer(arbeitsblattFuer(Algorithm::linear, std::string(33, 'a'), "b")));
}

} // namespace
