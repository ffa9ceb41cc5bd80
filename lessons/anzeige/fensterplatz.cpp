#include "lessons/anzeige/fensterplatz.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace anzeige {
namespace {

Rechteck schnitt(const Rechteck& a, const Rechteck& b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    const int rechts = std::min(a.rechts(), b.rechts());
    const int unten = std::min(a.unten(), b.unten());
    if (rechts <= x || unten <= y) {
        return {};
    }
    return {x, y, rechts - x, unten - y};
}

std::int64_t flaeche(const Rechteck& r) {
    return r.leer() ? 0 : std::int64_t{r.breite} * r.hoehe;
}

bool passt(Groesse g, const Rechteck& bereich) {
    return !bereich.leer() && g.breite <= bereich.breite && g.hoehe <= bereich.hoehe;
}

Groesse begrenzt(Groesse g, const Rechteck& bereich) {
    return {std::max(1, std::min(g.breite, bereich.breite)),
            std::max(1, std::min(g.hoehe, bereich.hoehe))};
}

// `wert` within [von, bis]; `von` where the range is empty.
int klemme(int wert, int von, int bis) {
    return std::max(von, std::min(wert, bis));
}

Groesse mitRahmen(Groesse g, const Rahmen& r) {
    return {g.breite + r.links + r.rechts, g.hoehe + r.oben + r.unten};
}

Rechteck ohneRahmen(const Rechteck& aussen, const Rahmen& r) {
    return {aussen.x + r.links, aussen.y + r.oben, std::max(1, aussen.breite - r.links - r.rechts),
            std::max(1, aussen.hoehe - r.oben - r.unten)};
}

// A window of outer size `g` (fitting `bereich`) inside `bereich`, covering as
// little of `haupt` as it can. Of equal places the first wins, x before y:
// beside the main window's right edge, its left edge, at the area's right
// edge, its left edge; level with the main window's top, the area's top, the
// main window's bottom, the area's bottom.
Rechteck legeIn(Groesse g, const Rechteck& bereich, const Rechteck& haupt) {
    const int xHoechstens = bereich.rechts() - g.breite;
    const int yHoechstens = bereich.unten() - g.hoehe;
    const std::array<int, 4> xe{haupt.rechts(), haupt.x - g.breite, xHoechstens, bereich.x};
    const std::array<int, 4> ye{haupt.y, bereich.y, haupt.unten(), yHoechstens};
    Rechteck bester;
    std::int64_t wenigste = std::numeric_limits<std::int64_t>::max();
    for (const int y : ye) {
        for (const int x : xe) {
            const Rechteck r{klemme(x, bereich.x, xHoechstens), klemme(y, bereich.y, yHoechstens),
                             g.breite, g.hoehe};
            const std::int64_t ueberdeckt = flaeche(schnitt(r, haupt));
            if (ueberdeckt < wenigste) {
                wenigste = ueberdeckt;
                bester = r;
            }
        }
    }
    return bester;
}

// Outside projector mode: where it was put, else centred over the main
// window or the screen; inside the screen either way.
Rechteck ohneBeamer(const Fensterlage& lage, Groesse voll) {
    const Groesse g = begrenzt(voll, lage.frei);
    int x = 0;
    int y = 0;
    if (lage.verschoben) {
        x = lage.verschoben->x - lage.rahmen.links;
        y = lage.verschoben->y - lage.rahmen.oben;
    } else {
        const Rechteck& mitte = lage.haupt.leer() ? lage.frei : lage.haupt;
        x = mitte.x + (mitte.breite - g.breite) / 2;
        y = mitte.y + (mitte.hoehe - g.hoehe) / 2;
    }
    return {klemme(x, lage.frei.x, lage.frei.rechts() - g.breite),
            klemme(y, lage.frei.y, lage.frei.unten() - g.hoehe), g.breite, g.hoehe};
}

Rechteck mitBeamer(const Fensterlage& lage, Groesse voll, Groesse noetig) {
    const Rechteck& frei = lage.frei;
    const Rechteck& haupt = lage.haupt;
    const std::array<Rechteck, 4> daneben{
        schnitt({haupt.rechts(), frei.y, frei.rechts() - haupt.rechts(), frei.hoehe}, frei),
        schnitt({frei.x, frei.y, haupt.x - frei.x, frei.hoehe}, frei),
        schnitt({frei.x, haupt.unten(), frei.breite, frei.unten() - haupt.unten()}, frei),
        schnitt({frei.x, frei.y, frei.breite, haupt.y - frei.y}, frei),
    };
    for (const Rechteck& bereich : daneben) {
        if (passt(voll, bereich)) {
            return legeIn(voll, bereich, haupt);
        }
    }
    for (const Rechteck& bereich : daneben) {
        if (passt(noetig, bereich)) {
            return legeIn(begrenzt(voll, bereich), bereich, haupt);
        }
    }
    // Over the main window, but below or above its search line.
    const Rechteck& zeile = lage.suchzeile;
    const std::array<Rechteck, 2> neben =
        zeile.leer()
            ? std::array<Rechteck, 2>{frei, Rechteck{}}
            : std::array<Rechteck, 2>{
                  schnitt({frei.x, zeile.unten(), frei.breite, frei.unten() - zeile.unten()}, frei),
                  schnitt({frei.x, frei.y, frei.breite, zeile.y - frei.y}, frei)};
    for (const Rechteck& bereich : neben) {
        if (passt(noetig, bereich)) {
            return legeIn(begrenzt(voll, bereich), bereich, haupt);
        }
    }
    // Too small everywhere: where most of it shows.
    const std::array<Rechteck, 6> alle{daneben[0], daneben[1], daneben[2],
                                       daneben[3], neben[0],   neben[1]};
    const Rechteck* bester = nullptr;
    std::int64_t meiste = 0;
    for (const Rechteck& bereich : alle) {
        if (bereich.leer()) {
            continue;
        }
        const Groesse g = begrenzt(voll, bereich);
        const std::int64_t f = std::int64_t{g.breite} * g.hoehe;
        if (f > meiste) {
            meiste = f;
            bester = &bereich;
        }
    }
    // Only a search line over the whole screen leaves no place at all.
    const Rechteck& bereich = bester != nullptr ? *bester : frei;
    return legeIn(begrenzt(voll, bereich), bereich, haupt);
}

} // namespace

Rechteck fensterPlatz(const Fensterlage& lage) {
    const Groesse voll = mitRahmen({std::max(lage.wunsch.breite, lage.bedarf.breite),
                                    std::max(lage.wunsch.hoehe, lage.bedarf.hoehe)},
                                   lage.rahmen);
    const Groesse noetig = mitRahmen(lage.bedarf, lage.rahmen);
    const Rechteck aussen =
        lage.beamer && !lage.haupt.leer() ? mitBeamer(lage, voll, noetig) : ohneBeamer(lage, voll);
    return ohneRahmen(aussen, lage.rahmen);
}

} // namespace anzeige
