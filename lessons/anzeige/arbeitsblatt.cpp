#include "lessons/anzeige/arbeitsblatt.h"

#include "format/zahl.h"
#include "search/tables.h"

#include <algorithm>

Arbeitsblatt arbeitsblattFuer(search::Algorithm algorithmus, std::string text, std::string wort,
                              std::uint64_t modul) {
    if (static_cast<std::int64_t>(text.size()) > kMaxBlattText)
        text.resize(static_cast<std::size_t>(kMaxBlattText));
    Arbeitsblatt blatt;
    blatt.verfahren = algorithmus;
    blatt.algorithmus = std::string(search::algorithmInfo(algorithmus).displayName);
    blatt.text = std::move(text);
    blatt.wort = std::move(wort);
    blatt.tabellen = algorithmusTabellen(algorithmus, blatt.wort, modul);
    if (algorithmus == search::Algorithm::rabinKarp && !blatt.tabellen.empty() &&
        blatt.wort.size() <= blatt.text.size()) {
        // The first window's hash, which the search computes before its loop.
        anzeige::fensterZeile(
            blatt.tabellen[0], 0,
            search::rabinKarpHash(std::string_view(blatt.text).substr(0, blatt.wort.size()),
                                  modul));
    }

    search::StepEngine engine(blatt.wort, blatt.text, 0, algorithmus, search::SearchOptions{modul});
    std::optional<BlattZeile> offen;
    while (const auto schritt = engine.next()) {
        if (!offen && schritt->kind != search::StepKind::notFound)
            offen = BlattZeile{schritt->alignment, engine.known(), {}, false, std::nullopt, 0, {}};
        switch (schritt->kind) {
        case search::StepKind::hashCompare:
            offen->notiz = "Hash Fenster " +
                           format::gruppiert(static_cast<std::int64_t>(schritt->windowHash)) +
                           ", Wort " +
                           format::gruppiert(static_cast<std::int64_t>(schritt->wordHash)) +
                           (schritt->equal ? " \xe2\x86\x92 gleich, Zeichen vergleichen"
                                           : " \xe2\x86\x92 ungleich");
            break;
        case search::StepKind::compare:
            offen->vergleiche.push_back({schritt->wordIndex, schritt->equal});
            offen->zaehler = schritt->comparisons;
            break;
        case search::StepKind::match:
            offen->treffer = true;
            offen->zaehler = schritt->comparisons;
            blatt.zeilen.push_back(std::move(*offen));
            offen.reset();
            break;
        case search::StepKind::shift:
            if (schritt->falseHit)
                offen->notiz += " (falscher Treffer)";
            offen->verschiebung = schritt->shift;
            offen->zaehler = schritt->comparisons;
            blatt.zeilen.push_back(std::move(*offen));
            offen.reset();
            break;
        case search::StepKind::notFound:
            if (offen)
                blatt.zeilen.push_back(std::move(*offen));
            offen.reset();
            break;
        }
    }
    // The last shift leads past the text's end: no further alignment, so the
    // last row shows no shift to fill in.
    if (!blatt.zeilen.empty() && !blatt.zeilen.back().treffer)
        blatt.zeilen.back().verschiebung.reset();
    blatt.ergebnis = engine.position();
    blatt.vergleiche = engine.comparisons();
    return blatt;
}

anzeige::Mark blattMarke(const BlattZeile& zeile, std::int64_t j) {
    for (const BlattVergleich& v : zeile.vergleiche) {
        if (v.wortIndex == j) {
            return v.gleich ? anzeige::Mark::equal : anzeige::Mark::unequal;
        }
    }
    return j < zeile.bekannt ? anzeige::Mark::known : anzeige::Mark::notCompared;
}

std::vector<anzeige::Mark> blattMarken(const Arbeitsblatt& blatt) {
    return anzeige::markenVon(blatt.verfahren);
}

std::string blattAuftrag(const Arbeitsblatt& blatt, bool loesung) {
    std::string legende;
    for (const anzeige::Mark m : blattMarken(blatt)) {
        const anzeige::MarkenStil& s = anzeige::markenStil(m);
        legende += legende.empty() ? "" : "; ";
        if (s.zeichen.empty()) {
            legende += loesung ? std::string(s.farbName) + ", ohne Zeichen" : "ohne Zeichen";
        } else {
            legende += std::string(s.zeichen);
            if (loesung) {
                legende += " (" + std::string(s.farbName) + ")";
            }
        }
        legende += ": " + std::string(s.bedeutung);
    }
    if (loesung) {
        return "Jede Zeile ist eine Ausrichtung des Wortes. Zeichen des Wortes: " + legende + ".";
    }
    return "Name: ______________________   Datum: ____________\n"
           "Trage für jede Ausrichtung das Wort unter den Text ein und markiere jedes seiner "
           "Zeichen. " +
           legende +
           ". Schreibe die Verschiebung und den Zähler daneben. Fülle vorher die Tabellen aus.";
}
