#pragma once
// A worksheet for one search, as data: the text and the word, the
// algorithm's tables, and one row per alignment the algorithm tries with the
// pairs it compares there, its shift and its counter. The pupils' page shows
// the same frame empty; the solution page fills it in. Qt-free, so that the
// content is checked without printing it, and so that the browser edition
// lays out the same page from the same rows.

#include "common/uebersetzen.h"
#include "lessons/anzeige/marken.h"
#include "lessons/anzeige/tabellen.h"
#include "search/steps.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

// The printed page, word for word: what the desktop's PDF and the browser's
// print both lay out, so that a row of one reads as the row of the other.

// The fixed captions of the page: the rows' columns and the boxes' labels.
inline constexpr std::string_view kBlattNummer = trevalo::zuUebersetzen("Nr.");
inline constexpr std::string_view kBlattText = trevalo::zuUebersetzen("Text");
inline constexpr std::string_view kBlattWort = trevalo::zuUebersetzen("Wort");
inline constexpr std::string_view kBlattVerschiebung = trevalo::zuUebersetzen("Verschiebung");
inline constexpr std::string_view kBlattZaehler = trevalo::zuUebersetzen("Z\u00e4hler");
// Behind the title on a page that continues the one before.
inline constexpr std::string_view kBlattFortsetzung = trevalo::zuUebersetzen(" (Fortsetzung)");
// What a worksheet needs before it can be made.
inline constexpr std::string_view kBlattOhneEingabe =
    trevalo::zuUebersetzen("Geben Sie einen Text und ein Wort ein.");

// A box of an alignment's row, under one character of the text: empty, or
// on the solution, where the word stands, the word's character with the
// sign of its mark ("a\u2713"; the character alone when not compared).
struct BlattFeld {
    std::string text;                   // UTF-8
    std::optional<anzeige::Mark> marke; // set where the word stands (solution only)
    friend bool operator==(const BlattFeld&, const BlattFeld&) = default;
};

// One alignment's row as printed.
struct BlattReihe {
    std::string nummer;            // "3."
    std::vector<BlattFeld> felder; // one per character of the text
    std::string verschiebung;      // "2", "Treffer" or "\u2013"; empty on the pupils' page
    std::string zaehler;           // "7"; empty on the pupils' page
    std::string notiz;             // Rabin-Karp's hashes under the row; empty on the pupils' page
    friend bool operator==(const BlattReihe&, const BlattReihe&) = default;
};

// The pupils' page (`loesung` false) or the solution, in the order it is
// printed: the title, the instructions with the legend, the text's and the
// word's characters in boxes, the algorithm's tables (their values blank on
// the pupils' page), a row per alignment and the result line.
struct BlattSeite {
    std::string titel; // "Arbeitsblatt: Sunday (Quick Search) \u2013 L\u00f6sung"
    std::string auftrag;
    std::vector<std::string> text; // anzeige::zeichenText of each character
    std::vector<std::string> wort;
    std::vector<BlattTabelle> tabellen;
    // The solution has one per alignment; the pupils' page two empty ones
    // more (at least four), so that it does not give their number away.
    std::vector<BlattReihe> reihen;
    std::string ergebnis; // "Ergebnis: gefunden an Position 13 mit 7 Vergleichen."
    // The captions of the two columns right of the rows.
    std::string spalteVerschiebung = std::string(kBlattVerschiebung);
    std::string spalteZaehler = std::string(kBlattZaehler);
    friend bool operator==(const BlattSeite&, const BlattSeite&) = default;
};

BlattSeite blattSeite(const Arbeitsblatt& blatt, bool loesung);

// ---- The prediction sheet: the pupils see each alignment as it stands,
// the word at its place with what was compared there, and write what the
// algorithm does next before the row below shows it (they cover the rows
// below with a sheet of paper and pull it down one row at a time): the
// shift, for Knuth-Morris-Pratt also the j it goes on with, for Rabin-Karp
// whether the hashes are equal (there the compared characters stay blank,
// as the hashes decide whether any are compared).

enum class BlattArt {
    arbeitsblatt, // the whole walk to fill in: blattSeite
    vorhersage,   // the next step of each alignment to predict: vorhersageSeite
};

inline constexpr std::string_view kBlattJDanach = trevalo::zuUebersetzen("j danach");
inline constexpr std::string_view kBlattHashGleich = trevalo::zuUebersetzen("Hash gleich?");

// The prediction sheet's pupils' page (`loesung` false) or its solution,
// made from blattSeite's solution: the same rows, boxes and tables. The
// second column is Knuth-Morris-Pratt's next j, Rabin-Karp's "ja"/"nein",
// for the others the counter.
BlattSeite vorhersageSeite(const Arbeitsblatt& blatt, bool loesung);

// blattSeite or vorhersageSeite.
BlattSeite blattSeite(const Arbeitsblatt& blatt, BlattArt art, bool loesung);

// Whether the page needs A4 across: more characters than fit in boxes of
// 7 mm on a page upright.
bool blattQuer(const Arbeitsblatt& blatt);

// The text a worksheet starts with for a search at `ausrichtung` (0-based):
// up to kMaxBlattText characters from five before it, on one line (a line
// break, CR LF or alone, becomes one space).
std::string blattTextAb(std::string_view text, std::int64_t ausrichtung);

// ---- Variants: one worksheet per pupil, all of a kind, so that neighbours
// cannot copy and every sheet is as hard as the next.

enum class VariantenQuelle {
    zufallsziffern, // texts of random digits
    textstellen,    // passages of a given text
};

struct VariantenWunsch {
    std::uint64_t saat = 1;
    int anzahl = 30; // 1 .. kMaxVarianten
    search::Algorithm verfahren = search::Algorithm::linear;
    std::int64_t wortLaenge = 3;  // 1 .. textLaenge
    std::int64_t textLaenge = 30; // 1 .. kMaxBlattText
    VariantenQuelle quelle = VariantenQuelle::zufallsziffern;
    std::string text; // textstellen: the text the passages come from (Windows-1252)
    std::uint64_t modul = search::kDefaultModulus;
};

inline constexpr int kMaxVarianten = 40;

// `anzahl` different worksheets (no two with the same text and word) of the
// same algorithm and word length, each word taken from its text at a random
// place, with numbers of alignments as close to the first's as the tries
// find. The same wish gives the same sheets on every machine. None for a
// wish out of its bounds, or a text shorter than `textLaenge`.
std::vector<Arbeitsblatt> arbeitsblattVarianten(const VariantenWunsch& wunsch);

// The page of variant `nummer` (1-based): blattSeite's of the kind, its
// title with " – Variante 3 (Saat 42)" behind it.
BlattSeite variantenSeite(const Arbeitsblatt& blatt, int nummer, std::uint64_t saat, bool loesung,
                          BlattArt art = BlattArt::arbeitsblatt);

// The sheets a print holds: with `anzahl` 1 the worksheet of `text` and
// `wort` (arbeitsblattFuer); with more the variants (arbeitsblattVarianten)
// of the same algorithm and the lengths of `text` and `wort`, from random
// digits or from passages of `quellText`. All texts in Windows-1252.
struct BlattSatzWunsch {
    search::Algorithm verfahren = search::Algorithm::linear;
    std::string text;
    std::string wort;
    std::uint64_t modul = search::kDefaultModulus;
    int anzahl = 1;
    std::uint64_t saat = 1;
    VariantenQuelle quelle = VariantenQuelle::zufallsziffern;
    std::string quellText;
};
std::vector<Arbeitsblatt> arbeitsblattSatz(const BlattSatzWunsch& wunsch);
// What is said when a wish for variants gives none.
inline constexpr std::string_view kBlattKeineVarianten = trevalo::zuUebersetzen(
    "Aus dieser Quelle lassen sich keine Varianten bilden: das Wort darf nicht l\u00e4nger als "
    "der Text sein, und der geladene Text nicht k\u00fcrzer.");

// A printed page and the sheet it belongs to.
struct BlattDruckSeite {
    std::size_t blatt = 0; // index into the sheets
    bool loesung = false;
    BlattSeite seite;
};

// The pages of a print in their order: every pupils' page first, then every
// solution, so that the teacher hands out the first pile and keeps the
// second (alternating pages would have to be sorted by hand, and a duplex
// print would put a solution on the back of a pupil's page). A single sheet
// keeps its plain titles; several are titled variantenSeite's way.
std::vector<BlattDruckSeite> blattDruckSeiten(const std::vector<Arbeitsblatt>& blaetter,
                                              BlattArt art, std::uint64_t saat);
