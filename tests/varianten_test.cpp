// Worksheet variants: as many different tasks as asked, of one kind, whose
// rows are the step engine's.

#include "lessons/anzeige/arbeitsblatt.h"
#include "search/steps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kDeutsch =
    "Im Sommer gehen wir an den See. Dort schwimmen wir und essen Eis. Am Abend "
    "fahren wir mit dem Rad nach Hause und erz\xE4hlen den Eltern von dem Tag am Wasser.";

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
            std::size_t wenigste = SIZE_MAX;
            std::size_t meiste = 0;
            for (const Arbeitsblatt& b : blaetter) {
                aufgaben.insert({b.text, b.wort});
                EXPECT_EQ(b.verfahren, info.algorithm);
                EXPECT_EQ(b.wort.size(), 4u);
                EXPECT_EQ(b.text.size(), 30u);
                EXPECT_NE(b.text.find(b.wort), std::string::npos);
                std::vector<search::AlignmentRow> zeilen;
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
            w.saat = 43;
            EXPECT_NE(arbeitsblattVarianten(w), blaetter);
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
    EXPECT_EQ(variantenSeite(b[1], 2, 7, false).titel,
              "Arbeitsblatt: " + b[1].algorithmus + " \u2013 Variante 2 (Saat 7)");
    EXPECT_EQ(variantenSeite(b[0], 1, 7, true).titel,
              "Arbeitsblatt: " + b[0].algorithmus +
                  " \u2013 L\u00f6sung \u2013 Variante 1 (Saat 7)");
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
    EXPECT_EQ(arbeitsblattVarianten(knapp).size(), 2u);
}

} // namespace
