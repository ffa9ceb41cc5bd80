#include "lessons/arbeitsblatt.h"

#include <algorithm>

namespace {

std::string zeichenUtf8(unsigned char c) {
    if (c == ' ')
        return "\xe2\x90\xa3"; // ␣
    if (c < 0x80)
        return std::string(1, static_cast<char>(c));
    // Windows-1252 bytes as Latin-1 is enough for the letters a worksheet
    // shows (umlauts, ß); the few others are rare in lessons.
    std::string s;
    s += static_cast<char>(0xc0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3f));
    return s;
}

std::vector<BlattTabelle> tabellenFuer(search::Algorithm algorithmus, std::string_view wort) {
    std::vector<BlattTabelle> t;
    if (algorithmus == search::Algorithm::horspool && !wort.empty()) {
        BlattTabelle v{"Verschiebetabelle (Zeichen unter dem letzten Zeichen des Wortes)",
                       "Zeichen",
                       "Verschiebung",
                       {},
                       {}};
        for (const search::ShiftEntry& e : search::shiftEntries(wort)) {
            v.kopf.push_back(zeichenUtf8(e.byte));
            v.werte.push_back(std::to_string(e.shift));
        }
        v.kopf.push_back("sonst");
        v.werte.push_back(std::to_string(wort.size()));
        t.push_back(std::move(v));
    }
    return t;
}

std::string anzeigeName(search::Algorithm algorithmus) {
    return algorithmus == search::Algorithm::linear ? "lineare Suche" : "Boyer-Moore (Horspool)";
}

} // namespace

Arbeitsblatt arbeitsblattFuer(search::Algorithm algorithmus, std::string text, std::string wort) {
    if (static_cast<std::int64_t>(text.size()) > kMaxBlattText)
        text.resize(static_cast<std::size_t>(kMaxBlattText));
    Arbeitsblatt blatt;
    blatt.algorithmus = anzeigeName(algorithmus);
    blatt.text = std::move(text);
    blatt.wort = std::move(wort);
    blatt.tabellen = tabellenFuer(algorithmus, blatt.wort);

    search::StepEngine engine(blatt.wort, blatt.text, 0, algorithmus);
    std::optional<BlattZeile> offen;
    while (const auto schritt = engine.next()) {
        if (!offen && schritt->kind != search::StepKind::notFound)
            offen = BlattZeile{schritt->alignment, {}, false, std::nullopt, 0, {}};
        switch (schritt->kind) {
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
