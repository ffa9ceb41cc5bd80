// What the desktop adds to a task link: the loaded text as the link names
// it, the alignments the step view has done, the link on an address.

#include "lessons/anzeige/teilen.h"
#include "search/algorithms.h"
#include "search/steps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using anzeige::Aufgabe;

TEST(Teilen, TextOfTheLink) {
    const std::string piGross =
        "3.1415926" + std::string(anzeige::kMitgeliefertePiStellen - 7, '5') + "\r\n";
    std::string genau2000(1999, 'a');
    genau2000 += "\r\n"; // the line break counts as one character
    std::string zuLang(2001, '\xE4');
    struct Fall {
        std::string text;
        Aufgabe::Text art;
        std::int64_t stellen;
        std::string eigen;
        std::string fehler;
    };
    const Fall faelle[] = {
        {piGross, Aufgabe::Text::pi, 0, "", ""},
        {"3,1415926535897932384626433832795\r\n", Aufgabe::Text::piStellen, 31, "", ""},
        {"Stra\xDF"
         "e\r\n\xFC"
         "ber 5 \x80\r\n",
         Aufgabe::Text::eigen, 0, "Stra\u00dfe\n\u00fcber 5 \u20ac\n", ""},
        {genau2000, Aufgabe::Text::eigen, 0, std::string(1999, 'a') + "\n", ""},
        {zuLang, Aufgabe::Text::pi, 0, "",
         "Der eigene Text hat 2.001 Zeichen; ein Link fasst h\u00f6chstens 2.000."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.substr(0, 40));
        Aufgabe a;
        a.eigenerText = "vorher";
        EXPECT_EQ(anzeige::setzeText(a, f.text), f.fehler);
        EXPECT_EQ(a.text, f.art);
        EXPECT_EQ(a.piStellen, f.stellen);
        EXPECT_EQ(a.eigenerText, f.eigen);
    }
}

TEST(Teilen, LinkOnTheAddress) {
    Aufgabe a;
    a.wort = "14159";
    EXPECT_EQ(anzeige::aufgabenLink(" https://schule.example/trevalo.html#alt=1 ", a),
              "https://schule.example/trevalo.html#ansicht=suche&wort=14159");
    EXPECT_EQ(anzeige::aufgabenLink("file:///S:/Trevalo/trevalo.html", a),
              "file:///S:/Trevalo/trevalo.html#ansicht=suche&wort=14159");
}

// The alignments done, against counting the shifts and matches of the steps
// as they are taken, one at a time and back again.
TEST(Teilen, AlignmentsDoneAsStepsCountThem) {
    const std::string text = "3.14159265358979323846264338327950288419716939937510582097494459";
    for (const auto& info : search::allAlgorithms()) {
        for (const std::string wort : {"2795", "99", "4459", "123"}) {
            SCOPED_TRACE(std::string(info.name) + " " + wort);
            search::StepEngine e(wort, text, 3, info.algorithm, search::SearchOptions{13});
            std::int64_t gezaehlt = 0;
            for (int k = 0; k < 400 && !e.finished(); ++k) {
                const auto s = e.next();
                ASSERT_TRUE(s.has_value());
                if (s->kind == search::StepKind::shift || s->kind == search::StepKind::match) {
                    ++gezaehlt;
                }
                if (k % 7 == 0) {
                    ASSERT_EQ(anzeige::erledigteAusrichtungen(e), gezaehlt);
                }
            }
            ASSERT_TRUE(e.finished());
            EXPECT_EQ(anzeige::erledigteAusrichtungen(e), gezaehlt);
            if (gezaehlt > 2) {
                EXPECT_EQ(anzeige::erledigteAusrichtungen(e, gezaehlt - 2), std::nullopt);
            }
            // One step back out of the end and into the alignment before.
            const auto letzter = e.lastStep();
            ASSERT_TRUE(e.back());
            const bool endeteAusrichtung = letzter->kind == search::StepKind::match;
            EXPECT_EQ(anzeige::erledigteAusrichtungen(e), gezaehlt - (endeteAusrichtung ? 1 : 0));
        }
    }
}

} // namespace
