#pragma once
// A worksheet for one search, as data: the text and the word, the
// algorithm's tables, and one row per alignment the algorithm tries with the
// pairs it compares there, its shift and its counter. The pupils' page shows
// the same frame empty; the solution page fills it in. Qt-free, so that the
// content is checked without printing it, and so that the browser edition
// lays out the same page from the same rows.

#include "lessons/anzeige/marken.h"
#include "lessons/anzeige/tabellen.h"
#include "search/steps.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct BlattVergleich {
    std::int64_t wortIndex = 0; // 0-based index into the word
    bool gleich = false;
    friend bool operator==(const BlattVergleich&, const BlattVergleich&) = default;
};

struct BlattZeile {
    std::int64_t ausrichtung = 0; // 0-based offset of the word's first character
    // Knuth-Morris-Pratt: the word's first characters known to match from the
    // prefix table, not compared again; 0 for the others.
    std::int64_t bekannt = 0;
    std::vector<BlattVergleich> vergleiche; // in the order they are made
    bool treffer = false;
    std::optional<std::int64_t> verschiebung; // none after a match and at the end
    std::int64_t zaehler = 0;                 // the counter after this alignment
    std::string notiz;                        // e.g. the hashes of Rabin-Karp (UTF-8)
    friend bool operator==(const BlattZeile&, const BlattZeile&) = default;
};

struct Arbeitsblatt {
    search::Algorithm verfahren = search::Algorithm::linear;
    std::string algorithmus; // the German display name
    std::string text;        // Windows-1252, at most kMaxBlattText characters
    std::string wort;        // Windows-1252
    std::vector<BlattTabelle> tabellen;
    std::vector<BlattZeile> zeilen;
    std::int64_t ergebnis = -1; // 1-based position of the match, or -1
    std::int64_t vergleiche = 0;
    friend bool operator==(const Arbeitsblatt&, const Arbeitsblatt&) = default;
};

// The longest text a worksheet takes: one box per character across an A4 page.
inline constexpr std::int64_t kMaxBlattText = 60;

// The worksheet of a search from the text's beginning, filled in from the
// step engine, so that its numbers are those of `trevalo-suche --schritte`.
// `text` and `wort` in Windows-1252; the text is cut to kMaxBlattText.
// `modul` is Rabin-Karp's q.
Arbeitsblatt arbeitsblattFuer(search::Algorithm algorithmus, std::string text, std::string wort,
                              std::uint64_t modul = search::kDefaultModulus);

// The mark of the word's character j in a row of the solution: equal or
// unequal where compared, known for Knuth-Morris-Pratt's known characters,
// else not compared.
anzeige::Mark blattMarke(const BlattZeile& zeile, std::int64_t j);

// The marks the worksheet's legends explain: those its algorithm's walk can
// show (anzeige::markenVon), in the order a legend lists them.
std::vector<anzeige::Mark> blattMarken(const Arbeitsblatt& blatt);

// The instructions at the head of the pupils' page (`loesung` false) or of
// the solution (true), with the legend of every mark in blattMarken: its
// sign and meaning, on the solution also its colour. UTF-8, "\n" between
// lines.
std::string blattAuftrag(const Arbeitsblatt& blatt, bool loesung);
