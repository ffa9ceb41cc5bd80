// trevalo-suche in the reader's language: the environment picks English or
// German for sentences, help and messages, while what scripts read (the CSV
// of every mode) stays byte for byte the same. The English long options are
// accepted beside the German ones in either language.

#include "cli/optionen.h"
#include "format/sprache.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// status stays -1 when popen fails or the child did not exit normally.
struct Lauf {
    std::string out;
    int status = -1;
};

// The program itself (it finds pi.txt beside it), under `umgebung`.
Lauf starte(const std::string& umgebung, const std::string& argumente) {
    // env -u removes LANGUAGE, LC_ALL and LC_MESSAGES, so only the variables in umgebung choose
    // the language. 2>&1 merges stderr into the pipe, so messages are checked in out along with
    // stdout.
    const std::string befehl = "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES " + umgebung + ' ' +
                               TREVALO_SUCHE_BEFEHL + ' ' + argumente + " 2>&1";
    FILE* pipe = ::popen(befehl.c_str(), "r");
    if (pipe == nullptr) {
        return {};
    }
    Lauf l;
    std::array<char, 4096> puffer{};
    // Reads in 4096-byte blocks until fread returns 0 at end of stream.
    for (std::size_t n; (n = std::fread(puffer.data(), 1, puffer.size(), pipe)) > 0;) {
        l.out.append(puffer.data(), n);
    }
    const int s = ::pclose(pipe);
    // pclose returns the wait status, decoded here into the exit code.
    l.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return l;
}

const char* const kEnglisch = "LANG=en_US.UTF-8";
const char* const kDeutsch = "LANG=de_DE.UTF-8";

// The same search runs with LANG set to English and to German. LANGUAGE=en over a German LANG
// gives the English output. Over LANG=C it is ignored, and the output is the German one.
TEST(CliSprache, SentencesFollowTheEnvironment) {
    const Lauf en = starte(kEnglisch, "999999");
    EXPECT_EQ(en.status, 0);
    EXPECT_NE(en.out.find("Linear search from 0: found at decimal place 762 after "),
              std::string::npos)
        << en.out;
    const Lauf de = starte(kDeutsch, "999999");
    EXPECT_NE(de.out.find("Lineare Suche ab 0: gefunden an Dezimalstelle 762 nach "),
              std::string::npos)
        << de.out;
    // LANGUAGE wins over LANG, except in the C locale.
    EXPECT_EQ(starte("LANG=de_DE.UTF-8 LANGUAGE=en", "999999").out, en.out);
    EXPECT_EQ(starte("LANG=C LANGUAGE=en", "999999").out, de.out);

    // The step view's sentence in the last column; the columns before it and
    // their names stay.
    const std::string schritte = starte(kEnglisch, "--schritte --erklaerung -a sunday 1415").out;
    EXPECT_EQ(
        schritte.rfind("ausrichtung;verglichen;ergebnis;verschiebung;vergleiche;erklaerung\n", 0),
        0u);
    EXPECT_NE(schritte.find(";Match at decimal place 1 after "), std::string::npos) << schritte;

    // Errors, and a number grouped as English writes it.
    EXPECT_NE(starte(kEnglisch, "--ab").out.find("The option --from needs a value."),
              std::string::npos);
    EXPECT_NE(starte(kEnglisch, "--count 9 /nonexistent/x").out.find("The file was not found."),
              std::string::npos);
    // English groups the comparison count with commas, 1,111,313, where German uses dots.
    EXPECT_NE(
        starte(kEnglisch, "-a linear 999999999").out.find("not found after 1,111,313 comparisons."),
        std::string::npos);
}

TEST(CliSprache, HelpInEachLanguageWithItsOptionNames) {
    // All three help spellings exit with 0 and start with the usage line of the chosen language.
    for (const char* hilfe : {"--help", "-h", "--hilfe"}) {
        const Lauf en = starte(kEnglisch, hilfe);
        EXPECT_EQ(en.status, 0) << hilfe;
        EXPECT_EQ(en.out.rfind("Usage: trevalo-suche", 0), 0u) << en.out;
        const Lauf de = starte(kDeutsch, hilfe);
        EXPECT_EQ(de.out.rfind("Aufruf: trevalo-suche", 0), 0u) << de.out;
    }
    const std::string en = starte(kEnglisch, "--help").out;
    const std::string de = starte(kDeutsch, "--help").out;
    // Each language's help lists its own long option names, each followed by a space.
    for (const char* name : {"--algorithm", "--all", "--steps", "--series", "--count", "--date",
                             "--from", "--table", "--explanation"}) {
        EXPECT_NE(en.find(std::string(name) + ' '), std::string::npos) << name;
    }
    for (const char* name : {"--algorithmus", "--alle", "--schritte", "--messreihe", "--anzahl",
                             "--datum", "--ab", "--tabelle", "--erklaerung"}) {
        EXPECT_NE(de.find(std::string(name) + ' '), std::string::npos) << name;
    }
}

// For every mode that scripts read, the English and German runs must give the same bytes and the
// same exit status. Output must not be empty, so two runs that both failed silently cannot pass.
TEST(CliSprache, WhatScriptsReadIsTheSameInBothLanguages) {
    for (const char* argumente :
         {"--csv -a alle --hash-vergleiche 999999", "--schritte -a alle 2653",
          "--messreihe 1-3 --woerter 5 --algorithmen linear,sunday", "--datum 14.3.1879",
          "--anzahl 999 --csv",
          "--link https://schule.example/trevalo.html --ansicht schritte "
          "--schritt 3 -a sunday 14159"}) {
        const Lauf en = starte(kEnglisch, argumente);
        const Lauf de = starte(kDeutsch, argumente);
        EXPECT_EQ(en.out, de.out) << argumente;
        EXPECT_EQ(en.status, de.status) << argumente;
        EXPECT_FALSE(en.out.empty()) << argumente;
    }
}

// Each pair is only parsed and never run, so files such as t.xlsx need not exist. The pairs also
// cover the joined "=" form and the value pairs all/alle, both/beide and random/zufall. Every
// parsed field must match.
TEST(CliSprache, EnglishLongOptionsMeanTheGermanOnes) {
    const struct {
        std::vector<std::string> englisch;
        std::vector<std::string> deutsch;
    } faelle[] = {
        {{"--algorithm", "sunday", "--from=5", "--all", "--csv", "--hash-comparisons", "9"},
         {"--algorithmus", "sunday", "--ab=5", "--alle", "--csv", "--hash-vergleiche", "9"}},
        {{"--steps", "--explanation", "--modulus", "13", "-a", "all", "9"},
         {"--schritte", "--erklaerung", "--modul", "13", "-a", "alle", "9"}},
        {{"--series", "2-4", "--words", "7", "--kind", "random", "--seed", "3", "--algorithms",
          "linear,sunday", "--table", "t.xlsx"},
         {"--messreihe", "2-4", "--woerter", "7", "--art", "zufall", "--saat", "3", "--algorithmen",
          "linear,sunday", "--tabelle", "t.xlsx"}},
        {{"--count", "99", "--table=t.xlsx"}, {"--anzahl", "99", "--tabelle=t.xlsx"}},
        {{"--date", "14.3.1879"}, {"--datum", "14.3.1879"}},
        {{"--link", "x.html", "--view", "schritte", "--step", "4", "-a", "both", "1"},
         {"--link", "x.html", "--ansicht", "schritte", "--schritt", "4", "-a", "beide", "1"}},
    };
    for (const auto& f : faelle) {
        const cli::Optionen en = cli::leseOptionen(f.englisch);
        const cli::Optionen de = cli::leseOptionen(f.deutsch);
        EXPECT_EQ(en.modus, de.modus) << f.englisch.front();
        EXPECT_EQ(en.algorithmen, de.algorithmen) << f.englisch.front();
        EXPECT_EQ(en.ab, de.ab);
        EXPECT_EQ(en.alle, de.alle);
        EXPECT_EQ(en.erklaerung, de.erklaerung);
        EXPECT_EQ(en.modul, de.modul);
        EXPECT_EQ(en.messreihe.minLength, de.messreihe.minLength);
        EXPECT_EQ(en.messreihe.wordsPerLength, de.messreihe.wordsPerLength);
        EXPECT_EQ(en.messreihe.kind, de.messreihe.kind);
        EXPECT_EQ(en.messreihe.seed, de.messreihe.seed);
        EXPECT_EQ(en.messreihe.algorithms, de.messreihe.algorithms);
        EXPECT_EQ(en.tabelle, de.tabelle);
        EXPECT_EQ(en.datum, de.datum);
        EXPECT_EQ(en.ansicht, de.ansicht);
        EXPECT_EQ(en.schritt, de.schritt);
        EXPECT_EQ(en.gegeben, de.gegeben) << f.englisch.front();
    }
    // A message names the option as the reader's language spells it.
    format::setzeSprache(format::Sprache::englisch);
    // The inner catch checks the message and then rethrows, so EXPECT_THROW still sees an
    // OptionFehler.
    EXPECT_THROW(
        {
            try {
                (void)cli::leseOptionen({"--anzahl", "1", "--ab", "2"});
            } catch (const cli::OptionFehler& e) {
                EXPECT_STREQ(e.what(), "The option --from applies only to the search for a word.");
                throw;
            }
        },
        cli::OptionFehler);
    format::setzeSprache(format::Sprache::deutsch);
}

} // namespace
