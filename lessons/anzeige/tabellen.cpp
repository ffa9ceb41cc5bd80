/*
 * Builds the tables an algorithm derives from the word, in the BlattTabelle form the step window
 * and the worksheet read, and picks out the rows the engine's current step uses. Character tables
 * list the word's entries in the order search:: returns them and end with a "sonst" row, so a byte
 * not among the entries maps to that last row by its index. For Rabin-Karp, schrittTabellen adds
 * the current window's hash as row 1 of the first table. eintraegeInGebrauch returns table and row
 * indices that are valid only for the tables schrittTabellen builds from the same engine state.
 */
#include "lessons/anzeige/tabellen.h"

#include "format/sprache.h"
#include "format/zahl.h"
#include "lessons/anzeige/schrittanzeige.h"
#include "lessons/anzeige/zeichen.h"
#include "search/tables.h"

#include <algorithm>

namespace {

using search::Algorithm;
using search::StepKind;

// Keys come from the entries' bytes and values from their shifts, in the entries' order. The
// closing "sonst" row holds `sonst`, so the row of any byte not in `eintraege` is
// eintraege.size(), which zeichenZeile relies on. Example: three entries give rows 0 to 2, and
// "sonst" is row 3.
BlattTabelle zeichenTabelle(std::string titel, std::string werteName,
                            const std::vector<search::ShiftEntry>& eintraege, std::int64_t sonst) {
    BlattTabelle t{
        std::move(titel), format::uebersetzung("Zeichen"), std::move(werteName), {}, {}, true};
    for (const search::ShiftEntry& e : eintraege) {
        t.kopf.push_back(anzeige::zeichenText(e.byte));
        t.werte.push_back(format::gruppiert(e.shift));
    }
    t.kopf.push_back(format::uebersetzung("sonst"));
    t.werte.push_back(format::gruppiert(sonst));
    return t;
}

// Keys are the word indices 0, 1, … as grouped text, and each value is the vector's entry at the
// same index. zeichen stays false, so schluesselText shows these keys unquoted.
BlattTabelle indexTabelle(std::string titel, std::string werteName,
                          const std::vector<std::int64_t>& werte) {
    BlattTabelle t{std::move(titel), "j", std::move(werteName), {}, {}, false};
    for (std::size_t j = 0; j < werte.size(); ++j) {
        t.kopf.push_back(format::gruppiert(static_cast<std::int64_t>(j)));
        t.werte.push_back(format::gruppiert(werte[j]));
    }
    return t;
}

std::string zahl(std::uint64_t wert) {
    return format::gruppiert(static_cast<std::int64_t>(wert));
}

// The entries of the character table of Horspool, Sunday or Boyer-Moore's
// bad-character rule, in the table's order.
std::vector<search::ShiftEntry> zeichenEintraege(Algorithm algorithmus, std::string_view wort) {
    // Linear search, Knuth-Morris-Pratt and Rabin-Karp have no character table, so they get no
    // entries.
    switch (algorithmus) {
    case Algorithm::horspool:
        return search::shiftEntries(wort);
    case Algorithm::sunday:
        return search::sundayEntries(wort);
    case Algorithm::boyerMooreFull:
        return search::lastIndexEntries(wort);
    case Algorithm::linear:
    case Algorithm::knuthMorrisPratt:
    case Algorithm::rabinKarp:
        break;
    }
    return {};
}

// The row of `byte` in the character table: its own, else the last ("sonst").
std::size_t zeichenZeile(Algorithm algorithmus, std::string_view wort, unsigned char byte) {
    // Recomputes the entries for the word and searches them in order. When `byte` is not found,
    // the iterator is end(), and its distance equals the number of entries, which is the index of
    // the "sonst" row.
    const std::vector<search::ShiftEntry> e = zeichenEintraege(algorithmus, wort);
    const auto it = std::find_if(e.begin(), e.end(),
                                 [byte](const search::ShiftEntry& s) { return s.byte == byte; });
    return static_cast<std::size_t>(it - e.begin());
}

} // namespace

std::vector<BlattTabelle> algorithmusTabellen(Algorithm algorithmus, std::string_view wort,
                                              std::uint64_t modul) {
    const auto m = static_cast<std::int64_t>(wort.size());
    // An empty word gives no tables for any algorithm.
    if (wort.empty()) {
        return {};
    }
    switch (algorithmus) {
    case Algorithm::linear:
        return {};
    case Algorithm::horspool:
        // The "sonst" defaults are as follows. Horspool shifts a character absent from the word by
        // m, Sunday by m + 1, and Boyer-Moore records the last index −1. For a word of 4
        // characters, these are 4, 5 and −1.
        return {zeichenTabelle(
            format::uebersetzung(
                "Verschiebetabelle (Zeichen unter dem letzten Zeichen des Wortes)"),
            format::uebersetzung("Verschiebung"), zeichenEintraege(algorithmus, wort), m)};
    case Algorithm::sunday:
        return {zeichenTabelle(
            format::uebersetzung("Verschiebetabelle (Zeichen hinter dem Fenster)"),
            format::uebersetzung("Verschiebung"), zeichenEintraege(algorithmus, wort), m + 1)};
    // Boyer-Moore gets two tables: table 0 holds the last occurrences and table 1 the good-suffix
    // shifts. eintraegeInGebrauch addresses them by these indices.
    case Algorithm::boyerMooreFull:
        return {zeichenTabelle(
                    format::uebersetzung("Letztes Vorkommen (Regel des schlechten Zeichens)"),
                    format::uebersetzung("letzter Index"), zeichenEintraege(algorithmus, wort), -1),
                indexTabelle(format::uebersetzung(
                                 "Regel des guten Endes (Verschiebung nach Fehlschlag an j)"),
                             "gutesEnde[j]", search::goodSuffixTable(wort))};
    case Algorithm::knuthMorrisPratt:
        return {indexTabelle(format::uebersetzung("Präfixtabelle"),
                             format::uebersetzung("Präfix[j]"), search::prefixTable(wort))};
    case Algorithm::rabinKarp:
        // Table 0 starts with the word's hash as its only row, and schrittTabellen appends the
        // current window as row 1. Table 1 has a single row, the first byte's weight 256^(m−1) mod
        // q.
        return {BlattTabelle{format::satzAus("Hashwerte (Basis 256, modulo {0})",
                                             {format::gruppiert(static_cast<std::int64_t>(modul))}),
                             format::uebersetzung("Fenster"),
                             format::uebersetzung("Hashwert"),
                             {format::uebersetzung("Wort")},
                             {zahl(search::rabinKarpHash(wort, modul))},
                             false},
                BlattTabelle{format::uebersetzung("Gewicht des ersten Zeichens"),
                             format::uebersetzung("Größe"),
                             format::uebersetzung("Wert"),
                             {"256^(m\u22121) mod q"},
                             {zahl(search::rabinKarpHighPower(m, modul))},
                             false}};
    }
    return {};
}

namespace anzeige {

// The row is appended at the end, so on a fresh table 0 the window becomes row 1.
void fensterZeile(BlattTabelle& hashwerte, std::int64_t alignment, std::uint64_t hash) {
    hashwerte.kopf.push_back("i = " + format::gruppiert(alignment));
    hashwerte.werte.push_back(zahl(hash));
}

std::vector<BlattTabelle> schrittTabellen(const search::StepEngine& e) {
    std::vector<BlattTabelle> t = algorithmusTabellen(e.algorithm(), e.word(), e.modulus());
    const std::int64_t a = e.alignment();
    // The window row is added only while the alignment still lies within the text (a ≤
    // lastAlignment), because past that point there is no window to hash.
    if (e.algorithm() == Algorithm::rabinKarp && !t.empty() && a <= e.lastAlignment()) {
        fensterZeile(t[0], a, e.windowHash(a));
    }
    return t;
}

// k must be a valid index into tabelle.kopf. In a character table, the last key is the "sonst" row
// and reads "alle anderen"; every other character key is quoted.
std::string schluesselText(const BlattTabelle& tabelle, std::size_t k) {
    const std::string& s = tabelle.kopf[k];
    if (!tabelle.zeichen) {
        return s;
    }
    return k + 1 == tabelle.kopf.size() ? std::string(format::uebersetzt("alle anderen"))
                                        : inAnfuehrung(s);
}

std::vector<TabellenEintrag> eintraegeInGebrauch(const search::StepEngine& e) {
    std::vector<TabellenEintrag> an;
    const auto schritt = e.lastStep();
    // Nothing is in use for an empty word, whose tables are empty, or once the search has
    // finished.
    if (e.word().empty() || e.finished()) {
        return an;
    }
    // fehlschlag means something was compared at this alignment and the latest comparison was
    // unequal. geschoben means the last step was a shift.
    const bool fehlschlag = e.comparedHere() > 0 && !e.lastEqual();
    const bool geschoben = schritt && schritt->kind == StepKind::shift;
    // The word index of the mismatch that gives the coming (or the last) shift.
    std::optional<std::int64_t> j;
    if (fehlschlag) {
        // comparedHere() − 1 is the ordinal of the latest comparison at this alignment, and
        // wordIndexOf turns it into the word index that failed.
        j = e.wordIndexOf(e.comparedHere() - 1);
    } else if (geschoben) {
        j = schritt->mismatchIndex;
    }
    switch (e.algorithm()) {
    case Algorithm::horspool:
    case Algorithm::sunday:
    case Algorithm::boyerMooreFull:
        // This applies only when verschiebungsZeichen yields a text position. The byte at that
        // position picks its row in table 0, or the "sonst" row when the word lacks that byte.
        if (const auto i = verschiebungsZeichen(e)) {
            const auto byte = static_cast<unsigned char>(e.text()[static_cast<std::size_t>(*i)]);
            an.push_back({0, zeichenZeile(e.algorithm(), e.word(), byte)});
        }
        // j indexes the good-suffix table directly, which has one row per word index.
        if (e.algorithm() == Algorithm::boyerMooreFull && j) {
            an.push_back({1, static_cast<std::size_t>(*j)});
        }
        break;
    case Algorithm::knuthMorrisPratt:
        // After a shift, the step's own prefixIndex is marked. On a mismatch at j, row j − 1 is
        // marked instead: j = 3 marks row 2, and j = 0 marks nothing. *j is read only when
        // fehlschlag is true, and fehlschlag always sets j.
        if (geschoben && schritt->prefixIndex >= 0) {
            an.push_back({0, static_cast<std::size_t>(schritt->prefixIndex)});
        } else if (fehlschlag && *j > 0) {
            an.push_back({0, static_cast<std::size_t>(*j - 1)});
        }
        break;
    case Algorithm::rabinKarp:
        // Past the last alignment, schrittTabellen adds no window row, so row 1 of table 0 would
        // not exist.
        if (e.alignment() > e.lastAlignment()) {
            break;
        }
        // While hashes are compared, the word's hash (row 0) and the window's hash (row 1) are
        // marked. After a shift, the new window's hash and the weight in table 1 are marked.
        if (schritt && schritt->kind == StepKind::hashCompare) {
            an.push_back({0, 0});
            an.push_back({0, 1});
        } else if (geschoben) {
            an.push_back({0, 1});
            an.push_back({1, 0});
        }
        break;
    case Algorithm::linear:
        break;
    }
    return an;
}

} // namespace anzeige
