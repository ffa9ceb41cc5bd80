/*
 * Builds a worksheet for one algorithm, text and word. It lists the algorithm's precomputed tables
 * as head/value rows, then runs a StepEngine to the end and records one row per alignment. Each
 * row gathers its comparisons, a hash note for Rabin-Karp, the shift or the match, and the running
 * comparison count. The sheet ends with the engine's final position and total comparisons. The
 * text is cut to kMaxBlattText first, so the rows describe the shortened text.
 */
#include "lessons/arbeitsblatt.h"

#include <algorithm>

namespace {

// Space becomes the open-box sign and ASCII stays itself. Bytes 0x80..0xFF become the two-byte
// UTF-8 of the code point with the same number, e.g. 0xE4 becomes C3 A4.
std::string zeichenUtf8(unsigned char c) {
    if (c == ' ')
        return "\xe2\x90\xa3"; // ␣
    if (c < 0x80)
        return std::string(1, static_cast<char>(c));
    // Windows-1252 bytes as Latin-1 is enough for the letters a worksheet
    // shows (umlauts, ß); the few others are rare in lessons.
    std::string s;
    // The top two bits go into the lead byte and the low six into the continuation byte: 0xE4
    // gives 0xC0|3 and 0x80|0x24.
    s += static_cast<char>(0xc0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3f));
    return s;
}

// One column per listed byte, with its shift as the value, then a "sonst" column holding `sonst`
// for every byte not listed.
BlattTabelle zeichenTabelle(std::string titel, std::string werteName,
                            const std::vector<search::ShiftEntry>& eintraege, std::int64_t sonst) {
    BlattTabelle t{std::move(titel), "Zeichen", std::move(werteName), {}, {}};
    for (const search::ShiftEntry& e : eintraege) {
        t.kopf.push_back(zeichenUtf8(e.byte));
        t.werte.push_back(std::to_string(e.shift));
    }
    t.kopf.push_back("sonst");
    t.werte.push_back(std::to_string(sonst));
    return t;
}

// Column j holds werte[j], with j counted from 0.
BlattTabelle indexTabelle(std::string titel, std::string werteName,
                          const std::vector<std::int64_t>& werte) {
    BlattTabelle t{std::move(titel), "j", std::move(werteName), {}, {}};
    for (std::size_t j = 0; j < werte.size(); ++j) {
        t.kopf.push_back(std::to_string(j));
        t.werte.push_back(std::to_string(werte[j]));
    }
    return t;
}

} // namespace

std::vector<BlattTabelle> algorithmusTabellen(search::Algorithm algorithmus, std::string_view wort,
                                              std::uint64_t modul) {
    using search::Algorithm;
    const auto m = static_cast<std::int64_t>(wort.size());
    // An empty word gets no tables, checked before any table function sees it.
    if (wort.empty())
        return {};
    switch (algorithmus) {
    case Algorithm::linear:
        return {};
    case Algorithm::horspool:
        // Default shifts: Horspool moves by m for an unlisted byte, Sunday by m + 1 because it
        // looks one character beyond the window; Boyer-Moore's last index -1 stands for a byte
        // that does not occur.
        return {zeichenTabelle("Verschiebetabelle (Zeichen unter dem letzten Zeichen des Wortes)",
                               "Verschiebung", search::shiftEntries(wort), m)};
    case Algorithm::sunday:
        return {zeichenTabelle("Verschiebetabelle (Zeichen hinter dem Fenster)", "Verschiebung",
                               search::sundayEntries(wort), m + 1)};
    case Algorithm::boyerMooreFull:
        return {zeichenTabelle("Letztes Vorkommen (Regel des schlechten Zeichens)", "letzter Index",
                               search::lastIndexEntries(wort), -1),
                indexTabelle("Regel des guten Endes (Verschiebung nach Fehlschlag an j)",
                             "Verschiebung", search::goodSuffixTable(wort))};
    case Algorithm::knuthMorrisPratt:
        return {indexTabelle("Präfixtabelle", "Präfix[j]", search::prefixTable(wort))};
    case Algorithm::rabinKarp: {
        // Rabin-Karp has no shift table: its two columns are the word's hash and 256^(m-1) mod q,
        // both under the given modulus.
        BlattTabelle t{"Hashwerte (Basis 256, modulo " + std::to_string(modul) + ")",
                       "Größe",
                       "Wert",
                       {"Hash des Wortes", "256^(m-1) mod q"},
                       {std::to_string(search::rabinKarpHash(wort, modul)),
                        std::to_string(search::rabinKarpHighPower(m, modul))}};
        return {t};
    }
    }
    return {};
}

Arbeitsblatt arbeitsblattFuer(search::Algorithm algorithmus, std::string text, std::string wort,
                              std::uint64_t modul) {
    // Cut before anything else, so tables, steps and result all refer to the same shortened text.
    if (static_cast<std::int64_t>(text.size()) > kMaxBlattText)
        text.resize(static_cast<std::size_t>(kMaxBlattText));
    Arbeitsblatt blatt;
    blatt.algorithmus = std::string(search::algorithmInfo(algorithmus).displayName);
    blatt.text = std::move(text);
    blatt.wort = std::move(wort);
    blatt.tabellen = algorithmusTabellen(algorithmus, blatt.wort, modul);

    search::StepEngine engine(blatt.wort, blatt.text, 0, algorithmus, search::SearchOptions{modul});
    std::optional<BlattZeile> offen;
    // A row opens at the first step of an alignment, taking its alignment and the engine's known
    // count at that point. It closes at a match, a shift or notFound; notFound opens no row
    // itself.
    while (const auto schritt = engine.next()) {
        if (!offen && schritt->kind != search::StepKind::notFound)
            offen = BlattZeile{schritt->alignment, engine.known(), {}, false, std::nullopt, 0, {}};
        switch (schritt->kind) {
        case search::StepKind::hashCompare:
            offen->notiz = "Hash Fenster " + std::to_string(schritt->windowHash) + ", Wort " +
                           std::to_string(schritt->wordHash) +
                           (schritt->equal ? " \xe2\x86\x92 gleich, Zeichen vergleichen"
                                           : " \xe2\x86\x92 ungleich");
            break;
        case search::StepKind::compare:
            // Each comparison stores the word index and its outcome; zaehler follows the running
            // total.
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
            // A false hit means equal hashes but unequal characters, so the hash note gets the
            // remark appended.
            if (schritt->falseHit)
                offen->notiz += " (falscher Treffer)";
            offen->verschiebung = schritt->shift;
            offen->zaehler = schritt->comparisons;
            blatt.zeilen.push_back(std::move(*offen));
            offen.reset();
            break;
        // Flushes a row still open when the search ends without a shift or match closing it.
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
    // Both are read from the engine after it has run out of steps, so they hold its final state.
    blatt.ergebnis = engine.position();
    blatt.vergleiche = engine.comparisons();
    return blatt;
}
