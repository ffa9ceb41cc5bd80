/*
 * Turns a step engine's state into display data. It finds which text character's table entry picks
 * the shift, and it lays out a strip of text with the word and its per-character marks. It also
 * holds each algorithm's pseudocode and picks the line the last step carried out. The German
 * pseudocode lives in function-local static tables. Other languages get one translated copy, built
 * on first use. pseudocodeZeile maps a step's kind to a line kind, and pseudocodeIndex finds that
 * kind's position in the algorithm's list.
 */
#include "lessons/anzeige/schrittanzeige.h"

#include "format/sprache.h"

#include <algorithm>
#include <array>

namespace anzeige {

using search::Algorithm;
using search::StepKind;

// Once the search is over, no character picks a shift.
std::optional<std::int64_t> verschiebungsZeichen(const search::StepEngine& e) {
    if (e.finished()) {
        return std::nullopt;
    }
    const std::int64_t m = static_cast<std::int64_t>(e.word().size());
    const std::int64_t n = static_cast<std::int64_t>(e.text().size());
    // The text index, from an alignment, of the character that picks the
    // shift; -1 where no single character does.
    const auto pick = [&](std::int64_t alignment, std::int64_t mismatch) -> std::int64_t {
        switch (e.algorithm()) {
        case Algorithm::horspool:
            return alignment + m - 1;
        case Algorithm::sunday:
            return alignment + m < n ? alignment + m : -1;
        case Algorithm::boyerMooreFull:
            return alignment + mismatch;
        case Algorithm::linear:
        case Algorithm::knuthMorrisPratt:
        case Algorithm::rabinKarp:
            break;
        }
        return -1;
    };
    const std::int64_t c = e.comparedHere();
    std::int64_t i = -1;
    // An alignment that has just failed (some comparison here, the last one unequal) shows the
    // character that will pick the coming shift. Right after a shift, the alignment and mismatch
    // index stored on that shift step keep the marker on the character that picked it.
    if (c > 0 && !e.lastEqual()) {
        i = pick(e.alignment(), e.wordIndexOf(c - 1)); // its entry gives the coming shift
    } else if (const auto last = e.lastStep(); last && last->kind == StepKind::shift) {
        i = pick(last->alignment, last->mismatchIndex); // it gave the shift just made
    }
    // Negative means no single character applies, such as Sunday at the text's end or the other
    // three algorithms.
    return i >= 0 ? std::optional<std::int64_t>(i) : std::nullopt;
}

Strip stepStrip(const search::StepEngine& e, std::int64_t columns,
                std::optional<std::int64_t> keepStart) {
    // At least one column, so the divisions and the window below stay meaningful.
    columns = std::max<std::int64_t>(columns, 1);
    const std::int64_t m = static_cast<std::int64_t>(e.word().size());
    const std::int64_t n = static_cast<std::int64_t>(e.text().size());
    const std::int64_t a = e.alignment();
    Strip s;
    // The marks are layered in order: all not compared, then the engine's known prefix, then the
    // comparisons made here. A compared character therefore overrides a known one.
    s.marks.assign(static_cast<std::size_t>(m), Mark::notCompared);
    for (std::int64_t k = 0; k < std::min(e.known(), m); ++k) {
        s.marks[static_cast<std::size_t>(k)] = Mark::known;
    }
    const std::int64_t c = e.comparedHere();
    // The comparisons at an alignment stop at the first unequal pair, so every comparison but the
    // last was equal. The last one is unequal unless lastEqual says otherwise.
    for (std::int64_t t = 0; t < c; ++t) {
        s.marks[static_cast<std::size_t>(e.wordIndexOf(t))] =
            t + 1 < c || e.lastEqual() ? Mark::equal : Mark::unequal;
    }
    if (c > 0) {
        s.current = e.wordIndexOf(c - 1);
    }
    std::int64_t start = 0;
    // The word fits with one spare column on each side. The previous start is kept while both
    // spares stay inside: with columns 20, m 5, keepStart 10 and alignment 12, 11 ≥ 10 and 18 ≤ 30
    // hold, so the start stays 10. Otherwise the word begins a quarter in: at alignment 40 the
    // start is 35.
    if (m + 2 <= columns) {
        if (keepStart && *keepStart >= 0 && a - 1 >= *keepStart &&
            a + m + 1 <= *keepStart + columns) {
            start = *keepStart;
        } else {
            start = a - columns / 4;
        }
    } else {
        // For a word longer than the strip, the text position of the pair compared last is
        // centred, or the alignment if nothing was compared yet.
        const std::int64_t focus = s.current ? a + *s.current : a;
        start = focus - columns / 2;
    }
    // The start is clamped to 0 .. n - 1 (to 0 for an empty text). wordColumn and shiftColumn are
    // measured from the clamped start, so they can fall outside the drawn columns.
    start = std::max<std::int64_t>(0, std::min(start, n - 1));
    s.start = start;
    // Near the text's end substr returns fewer than `columns` bytes.
    s.text = std::string(
        e.text().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(columns)));
    s.wordColumn = a - start;
    if (const auto i = verschiebungsZeichen(e)) {
        s.shiftColumn = *i - start;
    }
    return s;
}

namespace {

using Z = Zeile;
using format::zuUebersetzen;

// Each table is built once on first call and holds the German source lines, which uebersetzterCode
// passes through format::uebersetzt. Each line kind appears at most once per table, so
// pseudocodeIndex finds a single line.
const std::vector<PseudoZeile>& linearQuelle() {
    // The linear search counts one per alignment and one per equal character, as zaehlungSatz
    // explains.
    static const std::vector<PseudoZeile> lines = {
        {Z::start, zuUebersetzen("i := Start")},
        {Z::schleife, zuUebersetzen("solange i \u2264 n \u2212 m:")},
        {Z::ausrichtungZaehlen, zuUebersetzen("    Z\u00e4hler := Z\u00e4hler + 1")},
        {Z::wortAnfang, zuUebersetzen("    j := 0")},
        {Z::vergleich, zuUebersetzen("    solange j < m und Text[i + j] = Wort[j]:")},
        {Z::gleich, zuUebersetzen("        j := j + 1;  Z\u00e4hler := Z\u00e4hler + 1")},
        {Z::treffer, zuUebersetzen("    wenn j = m: Treffer an Position i + 1, fertig")},
        {Z::verschiebung, zuUebersetzen("    i := i + 1")},
        {Z::nichtGefunden, zuUebersetzen("nicht gefunden: Ergebnis \u22121")},
    };
    return lines;
}

const std::vector<PseudoZeile>& horspoolQuelle() {
    // The table line is shown first and is never highlighted by pseudocodeZeile.
    static const std::vector<PseudoZeile> lines = {
        {Z::tabelle,
         zuUebersetzen("Tabelle: Zeichen des Wortes ohne das letzte \u2192 Abstand zum Wortende, "
                       "alle anderen \u2192 m")},
        {Z::start, zuUebersetzen("i := Start")},
        {Z::schleife, zuUebersetzen("solange i \u2264 n \u2212 m:")},
        {Z::wortAnfang, zuUebersetzen("    j := m \u2212 1")},
        {Z::innereSchleife, zuUebersetzen("    solange j \u2265 0:")},
        {Z::zaehlen, zuUebersetzen("        Z\u00e4hler := Z\u00e4hler + 1")},
        {Z::vergleich,
         zuUebersetzen("        wenn Text[i + j] \u2260 Wort[j]: Schleife verlassen")},
        {Z::gleich, zuUebersetzen("        j := j \u2212 1")},
        {Z::treffer, zuUebersetzen("    wenn j < 0: Treffer an Position i + 1, fertig")},
        {Z::verschiebung, zuUebersetzen("    i := i + Tabelle[Text[i + m \u2212 1]]")},
        {Z::nichtGefunden, zuUebersetzen("nicht gefunden: Ergebnis \u22121")},
    };
    return lines;
}

const std::vector<PseudoZeile>& knuthMorrisPrattQuelle() {
    // The rueckfall and naechstesZeichen lines are the two kinds a Knuth-Morris-Pratt shift step
    // maps to.
    static const std::vector<PseudoZeile> lines = {
        {Z::tabelle,
         zuUebersetzen("Pr\u00e4fixtabelle: P[k] = L\u00e4nge des l\u00e4ngsten echten Anfangs "
                       "von Wort[0 .. k], der auch sein Ende ist")},
        {Z::start, zuUebersetzen("i := Start;  j := 0")},
        {Z::schleife, zuUebersetzen("solange i < n:")},
        {Z::zaehlen, zuUebersetzen("    Z\u00e4hler := Z\u00e4hler + 1")},
        {Z::vergleich, zuUebersetzen("    wenn Text[i] = Wort[j]:")},
        {Z::gleich, zuUebersetzen("        i := i + 1;  j := j + 1")},
        {Z::treffer,
         zuUebersetzen("        wenn j = m: Treffer an Position i \u2212 m + 1, fertig")},
        {Z::rueckfall,
         zuUebersetzen("    sonst wenn j > 0: j := P[j \u2212 1]   (neue Ausrichtung i \u2212 j)")},
        {Z::naechstesZeichen, zuUebersetzen("    sonst: i := i + 1")},
        {Z::nichtGefunden, zuUebersetzen("nicht gefunden: Ergebnis \u22121")},
    };
    return lines;
}

const std::vector<PseudoZeile>& boyerMooreFullQuelle() {
    static const std::vector<PseudoZeile> lines = {
        {Z::tabelle,
         zuUebersetzen("Tabellen: letzte[c] = letzte Stelle von c im Wort (\u22121, wenn nicht "
                       "darin); gutesEnde[j] f\u00fcr jedes j")},
        {Z::start, zuUebersetzen("i := Start")},
        {Z::schleife, zuUebersetzen("solange i \u2264 n \u2212 m:")},
        {Z::wortAnfang, zuUebersetzen("    j := m \u2212 1")},
        {Z::innereSchleife, zuUebersetzen("    solange j \u2265 0:")},
        {Z::zaehlen, zuUebersetzen("        Z\u00e4hler := Z\u00e4hler + 1")},
        {Z::vergleich,
         zuUebersetzen("        wenn Text[i + j] \u2260 Wort[j]: Schleife verlassen")},
        {Z::gleich, zuUebersetzen("        j := j \u2212 1")},
        {Z::treffer, zuUebersetzen("    wenn j < 0: Treffer an Position i + 1, fertig")},
        {Z::verschiebung,
         zuUebersetzen("    i := i + max(1, j \u2212 letzte[Text[i + j]], gutesEnde[j])")},
        {Z::nichtGefunden, zuUebersetzen("nicht gefunden: Ergebnis \u22121")},
    };
    return lines;
}

const std::vector<PseudoZeile>& sundayQuelle() {
    // keinZeichenDahinter is listed but never returned by pseudocodeZeile.
    static const std::vector<PseudoZeile> lines = {
        {Z::tabelle,
         zuUebersetzen("Tabelle: Zeichen des Wortes \u2192 m \u2212 letzte Stelle im Wort, "
                       "alle anderen \u2192 m + 1")},
        {Z::start, zuUebersetzen("i := Start")},
        {Z::schleife, zuUebersetzen("solange i \u2264 n \u2212 m:")},
        {Z::wortAnfang, zuUebersetzen("    j := 0")},
        {Z::innereSchleife, zuUebersetzen("    solange j < m:")},
        {Z::zaehlen, zuUebersetzen("        Z\u00e4hler := Z\u00e4hler + 1")},
        {Z::vergleich,
         zuUebersetzen("        wenn Text[i + j] \u2260 Wort[j]: Schleife verlassen")},
        {Z::gleich, zuUebersetzen("        j := j + 1")},
        {Z::treffer, zuUebersetzen("    wenn j = m: Treffer an Position i + 1, fertig")},
        {Z::keinZeichenDahinter, zuUebersetzen("    wenn i + m = n: Schleife verlassen")},
        {Z::verschiebung, zuUebersetzen("    i := i + Tabelle[Text[i + m]]")},
        {Z::nichtGefunden, zuUebersetzen("nicht gefunden: Ergebnis \u22121")},
    };
    return lines;
}

const std::vector<PseudoZeile>& rabinKarpQuelle() {
    // The verschiebung line shows the rolling formula that rollSatz fills with numbers.
    static const std::vector<PseudoZeile> lines = {
        {Z::tabelle,
         zuUebersetzen("hWort := Hash(Wort);  h := Hash(Text[Start .. Start + m \u2212 1])")},
        {Z::start, zuUebersetzen("i := Start")},
        {Z::schleife, zuUebersetzen("solange i \u2264 n \u2212 m:")},
        {Z::hashVergleich,
         zuUebersetzen("    Hash-Vergleiche := Hash-Vergleiche + 1;  wenn h = hWort:")},
        {Z::wortAnfang, zuUebersetzen("        j := 0")},
        {Z::innereSchleife, zuUebersetzen("        solange j < m:")},
        {Z::zaehlen, zuUebersetzen("            Z\u00e4hler := Z\u00e4hler + 1")},
        {Z::vergleich,
         zuUebersetzen(
             "            wenn Text[i + j] \u2260 Wort[j]: falscher Treffer, Schleife verlassen")},
        {Z::gleich, zuUebersetzen("            j := j + 1")},
        {Z::treffer, zuUebersetzen("        wenn j = m: Treffer an Position i + 1, fertig")},
        {Z::verschiebung,
         zuUebersetzen("    h := ((h \u2212 Text[i] \u00b7 256^(m\u22121)) \u00b7 256 + "
                       "Text[i + m]) mod q;  i := i + 1")},
        {Z::nichtGefunden, zuUebersetzen("nicht gefunden: Ergebnis \u22121")},
    };
    return lines;
}

} // namespace

namespace {

const std::vector<PseudoZeile>& quelle(Algorithm algorithm) {
    // Linear breaks out to the final return, so a value outside the listed cases also gets the
    // linear code.
    switch (algorithm) {
    case Algorithm::linear:
        break;
    case Algorithm::horspool:
        return horspoolQuelle();
    case Algorithm::knuthMorrisPratt:
        return knuthMorrisPrattQuelle();
    case Algorithm::boyerMooreFull:
        return boyerMooreFullQuelle();
    case Algorithm::sunday:
        return sundayQuelle();
    case Algorithm::rabinKarp:
        return rabinKarpQuelle();
    }
    return linearQuelle();
}

// The six algorithms' pseudocode in `sprache`, made once.
std::array<std::vector<PseudoZeile>, 6> uebersetzterCode(format::Sprache sprache) {
    // Slots are indexed by the algorithm's enum value; at() throws std::out_of_range if a value is
    // 6 or more.
    std::array<std::vector<PseudoZeile>, 6> code;
    for (const search::AlgorithmInfo& info : search::allAlgorithms()) {
        auto& zeilen = code.at(static_cast<std::size_t>(info.algorithm));
        for (const PseudoZeile& z : quelle(info.algorithm)) {
            zeilen.push_back({z.zeile, std::string(format::uebersetzt(z.text, sprache))});
        }
    }
    return code;
}

} // namespace

const std::vector<PseudoZeile>& pseudocode(Algorithm algorithm) {
    // German returns the source tables directly. Any other language gets the English array, built
    // once on its first call.
    if (format::sprache() == format::Sprache::deutsch) {
        return quelle(algorithm);
    }
    static const std::array<std::vector<PseudoZeile>, 6> englisch =
        uebersetzterCode(format::Sprache::englisch);
    return englisch.at(static_cast<std::size_t>(algorithm));
}

Zeile pseudocodeZeile(Algorithm algorithm, const std::optional<search::Step>& step) {
    // Before the first step the start line is current.
    if (!step) {
        return Z::start;
    }
    const bool kmp = algorithm == Algorithm::knuthMorrisPratt;
    switch (step->kind) {
    case StepKind::compare:
        // An equal pair means the comparison passed on to the next index, so the gleich line
        // lights; an unequal one stops at the comparison line.
        return step->equal ? Z::gleich : Z::vergleich;
    case StepKind::hashCompare:
        return Z::hashVergleich;
    case StepKind::match:
        return Z::treffer;
    case StepKind::shift:
        // A Knuth-Morris-Pratt shift with a prefix index falls back through the table; without one
        // (failure at j = 0) it just moves i on.
        if (kmp) {
            return step->prefixIndex >= 0 ? Z::rueckfall : Z::naechstesZeichen;
        }
        return Z::verschiebung;
    case StepKind::notFound:
        break;
    }
    return Z::nichtGefunden;
}

int pseudocodeIndex(Algorithm algorithm, const std::optional<search::Step>& step) {
    const Zeile z = pseudocodeZeile(algorithm, step);
    const auto& lines = pseudocode(algorithm);
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [z](const PseudoZeile& l) { return l.zeile == z; });
    return it == lines.end() ? 0 : static_cast<int>(it - lines.begin());
}

} // namespace anzeige
