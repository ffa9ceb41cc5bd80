// The catalogue and the language: how a .po file is read, which language an
// environment asks for, how values go into a sentence, and that the shared
// sentences and numbers come out in English with the catalogue compiled in.

#include "format/katalog.h"
#include "format/satz.h"
#include "format/sprache.h"
#include "format/stelle.h"
#include "format/zahl.h"

#include <gtest/gtest.h>

using namespace format;

namespace {

// Sets the language for one test and puts German back.
struct InSprache {
    // The destructor always sets German back, not whichever language was active before, so tests
    // that follow run in German; the check after the English block relies on this.
    explicit InSprache(Sprache s) { setzeSprache(s); }
    ~InSprache() { setzeSprache(Sprache::deutsch); }
    // Copying is deleted so that only one destructor resets the language for each scope.
    InSprache(const InSprache&) = delete;
    InSprache& operator=(const InSprache&) = delete;
};

TEST(Katalog, ReadsEntriesAndLeavesOutWhatIsNotFinished) {
    // The text holds a header with an empty msgid, a fuzzy entry, an empty translation, an
    // obsolete "#~" entry, a plural entry and a last entry with no blank line after it; only three
    // of them should be usable.
    const Katalog k(R"po(msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

#: a.cpp
msgid "Hallo"
msgstr "Hello"

msgid ""
"Zwei\n"
"Zeilen mit \"Zitat\""
msgstr "Two\nlines with \"quote\""

#, fuzzy
msgid "Unsicher"
msgstr "Unsure"

msgid "Leer"
msgstr ""

#~ msgid "Alt"
#~ msgstr "Old"

msgid "Mehrzahl"
msgid_plural "Mehrzahlen"
msgstr[0] "Plural"
msgstr[1] "Plurals"
msgid "Ende ohne Leerzeile"
msgstr "End"
)po");
    EXPECT_EQ(k.suche("Hallo"), "Hello");
    // Quoted pieces of a msgid spread over several lines are joined, and \n and \" are decoded in
    // both the msgid and the msgstr.
    EXPECT_EQ(k.suche("Zwei\nZeilen mit \"Zitat\""), "Two\nlines with \"quote\"");
    EXPECT_EQ(k.suche("Ende ohne Leerzeile"), "End");
    // The empty msgid (the header) and the lower-case "hallo" must also be missing, so the header
    // is no entry and lookup is case-sensitive.
    for (const char* fehlt : {"Unsicher", "Leer", "Alt", "Mehrzahl", "", "hallo"}) {
        EXPECT_FALSE(k.suche(fehlt)) << fehlt;
    }
    EXPECT_EQ(k.groesse(), 3u);
    // original maps a translation back to its msgid; a fuzzy entry is left out in that direction
    // too.
    EXPECT_EQ(k.original("Hello"), "Hallo");
    EXPECT_FALSE(k.original("Unsure"));
    // An unterminated quote gives an empty catalogue rather than an error.
    EXPECT_EQ(Katalog("kein po \"\n\n").groesse(), 0u);
}

TEST(Sprache, TheEnvironmentAsGettextReadsIt) {
    // Columns are LANGUAGE, LC_ALL, LC_MESSAGES and LANG: nullptr means unset and "" means set but
    // empty. Empty values fall through to LANG, LC_ALL and LC_MESSAGES beat LANG, the first known
    // language in a LANGUAGE list wins ("fr:de:en" gives German), and LANGUAGE counts for nothing
    // under C, POSIX or no locale.
    const struct {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Sprache erwartet;
    } faelle[] = {
        {nullptr, nullptr, nullptr, nullptr, Sprache::deutsch},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", Sprache::englisch},
        {nullptr, nullptr, nullptr, "en", Sprache::englisch},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", Sprache::deutsch},
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", Sprache::deutsch},
        {nullptr, nullptr, nullptr, "C.UTF-8", Sprache::deutsch},
        {"", "", "", "en_GB.UTF-8", Sprache::englisch},
        {nullptr, "de_AT.UTF-8", nullptr, "en_US.UTF-8", Sprache::deutsch},
        {nullptr, nullptr, "en_US.UTF-8", "de_DE.UTF-8", Sprache::englisch},
        {"en:de", nullptr, nullptr, "de_DE.UTF-8", Sprache::englisch},
        {"fr:de:en", nullptr, nullptr, "en_US.UTF-8", Sprache::deutsch},
        {"en_GB", nullptr, nullptr, "C", Sprache::deutsch}, // C ignores LANGUAGE
        {"en", nullptr, nullptr, "POSIX", Sprache::deutsch},
        {"en", nullptr, nullptr, nullptr, Sprache::deutsch},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(spracheDerUmgebung(f.language, f.lcAll, f.lcMessages, f.lang), f.erwartet)
            << (f.language ? f.language : "-") << ' ' << (f.lang ? f.lang : "-");
    }
    // A region suffix such as "-GB" is accepted, but the three-letter "eng" is not.
    EXPECT_EQ(spracheMitKuerzel("en-GB"), Sprache::englisch);
    EXPECT_EQ(spracheMitKuerzel("de"), Sprache::deutsch);
    EXPECT_FALSE(spracheMitKuerzel("eng"));
    EXPECT_EQ(sprachKuerzel(Sprache::englisch), "en");
}

TEST(Sprache, ValuesGoIntoTheirPlaces) {
    EXPECT_EQ(einsetzen("{1} vor {0}", {"a", "b"}), "b vor a");
    // "{0}{0}" gives "zz", "{{" gives one "{", and an out-of-range "{2}", a non-number "{x}" and a
    // trailing lone "{" are kept as they are.
    EXPECT_EQ(einsetzen("{0}{0} {{0}} {2} {x} {", {"z"}), "zz {0}} {2} {x} {");
    EXPECT_EQ(einsetzen("", {}), "");
}

TEST(Sprache, SharedSentencesAndNumbersInEnglish) {
    // ASSERT stops the test before the English checks if the English catalogue is not compiled in.
    ASSERT_GT(katalogGroesse(Sprache::englisch), 100u);
    {
        const InSprache englisch(Sprache::englisch);
        EXPECT_EQ(gruppiert(1234567), "1,234,567");
        EXPECT_EQ(gruppiert(-1234), "-1,234");
        EXPECT_EQ(dezimalZahl(1234.5678, 2), "1,234.57");
        // festkomma never groups thousands; kommaZahl always uses a decimal comma.
        EXPECT_EQ(festkomma(1234.5678, 2), "1234.57");
        EXPECT_EQ(kommaZahl(1234.5, 1), "1234,5"); // a German spreadsheet's number
        EXPECT_EQ(fundArt(765, true), "found at decimal place");
        EXPECT_EQ(abStartText(0, true), "from decimal place 1 (from the beginning)");
        EXPECT_EQ(laengenText("3.14159", true), "Pi with 5 digits");
        // 200 of 1000 comparisons is one fifth; 150 against 100 is 1.5 times as many.
        EXPECT_EQ(vergleichsSatz(1000, 200), "Boyer-Moore needs a fifth of the comparisons of "
                                             "the linear search.");
        EXPECT_EQ(vergleichsSatz(100, 150), "Boyer-Moore needs 1.5 times as many comparisons as "
                                            "the linear search.");
        EXPECT_EQ(anzahlSatz("999", 3223), "\u201C999\u201D occurs 3,223 times in the text.");
        // A sentence with no catalogue entry comes back unchanged.
        EXPECT_EQ(uebersetzt("kein Eintrag"), "kein Eintrag");
    }
    // Back in German, thousands are grouped with dots and the decimal sign is a comma.
    EXPECT_EQ(gruppiert(1234567), "1.234.567");
    EXPECT_EQ(vergleichsSatz(100, 150),
              "Boyer-Moore braucht 1,5-mal so viele Vergleiche wie die lineare Suche.");
}

} // namespace
