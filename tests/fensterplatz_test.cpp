// Where a lesson window opens: beside the main window in projector mode where
// the screen has room, never over its search line, inside the screen always.

#include "lessons/anzeige/fensterplatz.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace anzeige {
void PrintTo(const Rechteck& r, std::ostream* aus) {
    *aus << r.x << ',' << r.y << ' ' << r.breite << 'x' << r.hoehe;
}
} // namespace anzeige

namespace {

using anzeige::Fensterlage;
using anzeige::fensterPlatz;
using anzeige::Groesse;
using anzeige::Punkt;
using anzeige::Rahmen;
using anzeige::Rechteck;

// A title bar of 22 pixels and a border of 1, as a common window manager
// draws them.
constexpr Rahmen kRahmen{1, 22, 1, 1};

// The main window in projector mode (frame included), and the part of it
// from its title bar to the bottom of its search line.
constexpr Groesse kHaupt{884, 706};
constexpr int kSuchzeileHoehe = 158;

// Two lesson windows as projector mode sizes them: the comparison window,
// whose table needs nearly the width of a small screen, and the date window.
constexpr Groesse kVergleichWunsch{1024, 896};
constexpr Groesse kVergleichBedarf{1000, 680};
constexpr Groesse kDatumWunsch{832, 528};
constexpr Groesse kDatumBedarf{420, 300};

Rechteck schirm(int breite, int hoehe) {
    return {0, 0, breite, hoehe};
}

Fensterlage lage(Rechteck frei, Punkt hauptOrt, Groesse wunsch, Groesse bedarf, bool beamer) {
    Fensterlage l;
    l.frei = frei;
    l.haupt = {hauptOrt.x, hauptOrt.y, kHaupt.breite, kHaupt.hoehe};
    l.suchzeile = {hauptOrt.x, hauptOrt.y, kHaupt.breite, kSuchzeileHoehe};
    l.wunsch = wunsch;
    l.bedarf = bedarf;
    l.rahmen = kRahmen;
    l.beamer = beamer;
    return l;
}

Rechteck mitRahmen(const Rechteck& r) {
    return {r.x - kRahmen.links, r.y - kRahmen.oben, r.breite + kRahmen.links + kRahmen.rechts,
            r.hoehe + kRahmen.oben + kRahmen.unten};
}

bool enthaelt(const Rechteck& aussen, const Rechteck& r) {
    return r.x >= aussen.x && r.y >= aussen.y && r.rechts() <= aussen.rechts() &&
           r.unten() <= aussen.unten();
}

bool schneidet(const Rechteck& a, const Rechteck& b) {
    return a.x < b.rechts() && b.x < a.rechts() && a.y < b.unten() && b.y < a.unten();
}

TEST(FensterPlatz, PlacesEachCaseExactly) {
    struct Fall {
        const char* name;
        Fensterlage lage;
        Rechteck ergebnis; // the client area
    };
    Fensterlage ohneHaupt = lage(schirm(1280, 800), {}, kDatumWunsch, kDatumBedarf, true);
    ohneHaupt.haupt = {};
    ohneHaupt.suchzeile = {};
    Fensterlage verschoben = lage(schirm(1920, 1080), {518, 187}, {640, 560}, {600, 400}, false);
    verschoben.verschoben = Punkt{1500, 900};
    // A panel of 30 pixels at the top: the main window below it.
    const Rechteck mitLeiste{0, 30, 1280, 770};
    const std::vector<Fall> faelle = {
        // Projector mode: beside the main window where the screen has room.
        {"1920x1080, main window top left: the comparison beside it, full size",
         lage(schirm(1920, 1080), {0, 0}, kVergleichWunsch, kVergleichBedarf, true),
         {885, 22, 1024, 896}},
        {"1920x1080, main window centred: the date window beside it, narrower",
         lage(schirm(1920, 1080), {518, 187}, kDatumWunsch, kDatumBedarf, true),
         {1403, 209, 516, 528}},
        {"1920x1080, main window centred: the comparison below its search line, covering "
         "as little of it as it can",
         lage(schirm(1920, 1080), {518, 187}, kVergleichWunsch, kVergleichBedarf, true),
         {895, 367, 1024, 712}},
        {"1920x1080, main window at the right edge: the comparison left of it",
         lage(schirm(1920, 1080), {1036, 100}, kVergleichWunsch, kVergleichBedarf, true),
         {11, 122, 1024, 896}},
        // No room beside: below the search line, shrunk to fit.
        {"1280x800, main window top left: the comparison below its search line",
         lage(schirm(1280, 800), {0, 0}, kVergleichWunsch, kVergleichBedarf, true),
         {255, 180, 1024, 619}},
        {"1280x800, main window top left: the date window in the bottom right corner",
         lage(schirm(1280, 800), {0, 0}, kDatumWunsch, kDatumBedarf, true),
         {447, 271, 832, 528}},
        {"1280x800 below a panel: the comparison below the search line",
         lage(mitLeiste, {0, 30}, kVergleichWunsch, kVergleichBedarf, true),
         {255, 210, 1024, 589}},
        {"1024x768, main window top left: the comparison over the whole width",
         lage(schirm(1024, 768), {0, 0}, kVergleichWunsch, kVergleichBedarf, true),
         {1, 180, 1022, 587}},
        {"1024x768, main window at the bottom: the comparison below its search line",
         lage(schirm(1024, 768), {70, 62}, kVergleichWunsch, kVergleichBedarf, true),
         {1, 242, 1022, 525}},
        {"640x480, main window larger than the screen: below its search line",
         lage(schirm(640, 480), {0, 0}, kDatumWunsch, kDatumBedarf, true),
         {1, 180, 638, 299}},
        {"no main window: centred on the screen", ohneHaupt, {224, 146, 832, 528}},
        // Outside projector mode: centred over the main window, inside the
        // screen, or where it was put.
        {"1280x800 without projector: centred over the main window",
         lage(schirm(1280, 800), {198, 47}, {640, 560}, {600, 400}, false),
         {320, 130, 640, 560}},
        {"640x480 without projector: the screen's size, in its corner",
         lage(schirm(640, 480), {0, 0}, {640, 560}, {600, 400}, false),
         {1, 22, 638, 457}},
        {"without projector, its need larger than its wish",
         lage(schirm(1920, 1080), {0, 0}, {640, 560}, {700, 600}, false),
         {92, 63, 700, 600}},
        {"without projector, put near the corner: moved inside", verschoben, {1279, 519, 640, 560}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(fensterPlatz(f.lage), f.ergebnis) << f.name;
    }
}

// Every screen, main window place and window size: inside the screen; in
// projector mode never over the search line, beside the main window whenever
// one side holds the window's need, and at least its need where the part
// below or above the search line holds it.
TEST(FensterPlatz, KeepsTheRulesEverywhere) {
    const std::vector<Rechteck> schirme = {schirm(640, 480), schirm(1024, 768), schirm(1280, 800),
                                           schirm(1920, 1080), Rechteck{1920, 40, 1280, 984}};
    const std::vector<std::pair<Groesse, Groesse>> fenster = {{kVergleichWunsch, kVergleichBedarf},
                                                              {kDatumWunsch, kDatumBedarf},
                                                              {{640, 560}, {600, 400}},
                                                              {{300, 200}, {100, 100}}};
    for (const Rechteck& frei : schirme) {
        for (int sx = 0; sx <= 4; ++sx) {
            for (int sy = 0; sy <= 4; ++sy) {
                const Punkt ort{frei.x + (frei.breite - kHaupt.breite) * sx / 4,
                                frei.y + (frei.hoehe - kHaupt.hoehe) * sy / 4};
                for (const auto& [wunsch, bedarf] : fenster) {
                    for (const bool beamer : {false, true}) {
                        const Fensterlage l = lage(frei, ort, wunsch, bedarf, beamer);
                        const Rechteck aussen = mitRahmen(fensterPlatz(l));
                        const std::string fall =
                            std::to_string(frei.breite) + "x" + std::to_string(frei.hoehe) +
                            " main at " + std::to_string(ort.x) + "," + std::to_string(ort.y) +
                            " wish " + std::to_string(wunsch.breite) + (beamer ? " projector" : "");
                        EXPECT_TRUE(enthaelt(frei, aussen)) << fall;
                        if (!beamer) {
                            continue;
                        }
                        EXPECT_FALSE(schneidet(aussen, l.suchzeile)) << fall;
                        const Groesse noetig{bedarf.breite + 2, bedarf.hoehe + 23};
                        const int rechts = frei.rechts() - l.haupt.rechts();
                        const int links = l.haupt.x - frei.x;
                        const int unter = frei.unten() - l.suchzeile.unten();
                        if ((rechts >= noetig.breite || links >= noetig.breite) &&
                            frei.hoehe >= noetig.hoehe) {
                            EXPECT_FALSE(schneidet(aussen, l.haupt)) << fall;
                        }
                        if (unter >= noetig.hoehe && frei.breite >= noetig.breite) {
                            EXPECT_GE(aussen.breite, noetig.breite) << fall;
                            EXPECT_GE(aussen.hoehe, noetig.hoehe) << fall;
                        }
                    }
                }
            }
        }
    }
}

} // namespace
