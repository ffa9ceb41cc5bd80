#include "lessons/anzeige/schrittsaetze.h"

#include "format/stelle.h"
#include "format/zahl.h"
#include "lessons/anzeige/marken.h"
#include "lessons/anzeige/schrittanzeige.h"
#include "lessons/anzeige/zeichen.h"
#include "search/tables.h"

#include <algorithm>

namespace anzeige {

namespace {

using search::Algorithm;
using search::StepKind;

std::string zahl(std::int64_t z) {
    return format::gruppiert(z);
}

std::string zahl(std::uint64_t z) {
    return format::gruppiert(static_cast<std::int64_t>(z));
}

// Where the word stands at an alignment. In pi the "3" and the separator
// before the decimals have no decimal place a pupil could count (the main
// window's -1 and 0): they are named by their position.
std::string ausrichtungsOrt(std::int64_t position, bool pi) {
    if (pi && format::angezeigteStelle(position, pi).zahl < 1) {
        return "Position " + zahl(position) + " vor den Dezimalstellen";
    }
    return stelleText(position, pi);
}

std::string zeichenInAnfuehrung(unsigned char byte) {
    return inAnfuehrung(zeichenText(byte));
}

unsigned char byteAn(std::string_view s, std::int64_t i) {
    return static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
}

std::string gleichText(bool gleich) {
    return gleich ? " = Wort " : " \u2260 Wort ";
}

// "Vergleich (j = 3): Text „4“ ≠ Wort „5“  ✗ ungleich".
std::string vergleichSatz(const search::StepEngine& e, const search::Step& s) {
    const MarkenStil& marke = markenStil(s.equal ? Mark::equal : Mark::unequal);
    return "Vergleich (j = " + zahl(s.wordIndex) + "): Text " +
           zeichenInAnfuehrung(byteAn(e.text(), s.textIndex())) + gleichText(s.equal) +
           zeichenInAnfuehrung(byteAn(e.word(), s.wordIndex)) + "  " + std::string(marke.zeichen) +
           " " + std::string(marke.name);
}

// "Hash-Vergleich: Fenster 41 = Wort 41  ✓ gleich: jetzt die Zeichen vergleichen".
std::string hashSatz(const search::Step& s) {
    const MarkenStil& marke = markenStil(s.equal ? Mark::equal : Mark::unequal);
    return "Hash-Vergleich: Fenster " + zahl(s.windowHash) +
           (s.equal ? " = Wort " : " \u2260 Wort ") + zahl(s.wordHash) + "  " +
           std::string(marke.zeichen) + " " + std::string(marke.name) +
           (s.equal ? ": jetzt die Zeichen vergleichen" : ": keine Zeichen vergleichen");
}

// Rabin-Karp rolls the window's hash one byte on.
std::string rollSatz(const search::StepEngine& e, const search::Step& s) {
    const std::int64_t a = s.alignment;
    const auto m = static_cast<std::int64_t>(e.word().size());
    const auto n = static_cast<std::int64_t>(e.text().size());
    std::string text;
    if (s.falseHit) {
        text += " nach einem falschen Treffer (gleicher Hash, anderes Wort)";
    }
    if (a + m < n) {
        const unsigned char raus = byteAn(e.text(), a);
        const unsigned char rein = byteAn(e.text(), a + m);
        const std::uint64_t alt = e.windowHash(a);
        const std::uint64_t neu =
            search::rabinKarpRoll(alt, raus, rein, e.highPower(), e.modulus());
        text += ". Neuer Hash rollend: ((" + zahl(alt) + " \u2212 " + zahl(std::int64_t{raus}) +
                " \u00B7 " + zahl(e.highPower()) + ") \u00B7 256 + " + zahl(std::int64_t{rein}) +
                ") mod " + zahl(e.modulus()) + " = " + zahl(neu);
    }
    return text;
}

// "Verschiebung um 2" and the rule that gave it.
std::string verschiebungSatz(const search::StepEngine& e, const search::Step& s) {
    const std::string was = "Verschiebung um " + zahl(s.shift);
    const auto m = static_cast<std::int64_t>(e.word().size());
    const std::string z = zeichenInAnfuehrung(s.shiftByte);
    switch (e.algorithm()) {
    case Algorithm::linear:
        return was;
    case Algorithm::horspool:
        if (s.ownEntry) {
            return was + ": Tabelle[" + z + "] = " + zahl(s.shift);
        }
        return was + ": " + z + " steht nicht in der Tabelle, alle anderen = " + zahl(m);
    case Algorithm::sunday:
        if (s.ownEntry) {
            return was + ": hinter dem Fenster steht " + z + ", Tabelle[" + z +
                   "] = " + zahl(s.shift);
        }
        return was + ": hinter dem Fenster steht " + z +
               ", das im Wort nicht vorkommt: m + 1 = " + zahl(m + 1);
    case Algorithm::boyerMooreFull:
        return was + ": Regel des schlechten Zeichens: " + zahl(s.badCharacter) +
               ", Regel des guten Endes: " + zahl(s.goodSuffix) + " \u2192 " + zahl(s.shift);
    case Algorithm::knuthMorrisPratt:
        if (s.prefixIndex < 0) {
            return was + ": Fehlschlag bei j = 0, das Wort rückt um 1 weiter";
        }
        return was + ": Fehlschlag bei j = " + zahl(s.mismatchIndex) + ", Präfix[" +
               zahl(s.prefixIndex) + "] = " + zahl(s.known) +
               ": so viele Zeichen sind an der neuen Ausrichtung schon bekannt";
    case Algorithm::rabinKarp:
        break;
    }
    return was + rollSatz(e, s);
}

// How an algorithm counts, before its first step.
std::string zaehlregel(Algorithm algorithm) {
    switch (algorithm) {
    case Algorithm::linear:
        return "Die lineare Suche zählt 1 für jede Ausrichtung und 1 für jedes gleiche Zeichen.";
    case Algorithm::rabinKarp:
        return "Rabin-Karp zählt jeden Zeichenvergleich, auch den ungleichen; die "
               "Hash-Vergleiche zählen extra.";
    case Algorithm::horspool:
    case Algorithm::knuthMorrisPratt:
    case Algorithm::boyerMooreFull:
    case Algorithm::sunday:
        break;
    }
    return std::string(search::algorithmInfo(algorithm).displayName) +
           " zählt jeden Vergleich, auch den ungleichen.";
}

// What a comparison added: the linear search counts the alignment itself
// once and each equal character, Horspool and the others every comparison.
std::string vergleichZaehlung(Algorithm algorithm, const search::Step& s) {
    if (algorithm != Algorithm::linear) {
        return "Zähler + 1 für diesen Vergleich.";
    }
    if (s.wordIndex == 0) {
        return s.equal ? "Zähler + 2: 1 für die neue Ausrichtung, 1 für das gleiche Zeichen."
                       : "Zähler + 1 für die neue Ausrichtung; das ungleiche Zeichen zählt "
                         "nicht extra.";
    }
    return s.equal ? "Zähler + 1 für das gleiche Zeichen."
                   : "Zähler + 0: ein ungleiches Zeichen nach gleichen zählt die lineare Suche "
                     "nicht.";
}

} // namespace

std::string suchwortZeile(std::string_view wort, std::int64_t start, bool pi) {
    if (wort.empty()) {
        return "Kein Suchwort";
    }
    return "Suchwort " + inAnfuehrung(zeichenFolge(wort)) + " " + abStartText(start, pi);
}

std::string schrittSatz(const search::StepEngine& e, bool pi) {
    const auto schritt = e.lastStep();
    if (!schritt) {
        return e.lastAlignment() >= e.firstAlignment()
                   ? "Bereit: die erste Ausrichtung beginnt bei " +
                         ausrichtungsOrt(e.alignment() + 1, pi) + "."
                   : std::string("Das Wort passt ab dem Start nicht mehr in den Text.");
    }
    switch (schritt->kind) {
    case StepKind::compare:
        return vergleichSatz(e, *schritt);
    case StepKind::shift:
        return verschiebungSatz(e, *schritt);
    case StepKind::match:
        return "Treffer an " + stelleText(e.position(), pi) + " nach " + zahl(e.comparisons()) +
               " Vergleichen.";
    case StepKind::hashCompare:
        return hashSatz(*schritt);
    case StepKind::notFound:
        break;
    }
    return "Nicht gefunden (Ergebnis \u22121) nach " + zahl(e.comparisons()) + " Vergleichen.";
}

std::string zaehlungSatz(const search::StepEngine& e) {
    const auto schritt = e.lastStep();
    const Algorithm algorithm = e.algorithm();
    if (!schritt) {
        return zaehlregel(algorithm);
    }
    const std::string m = zahl(static_cast<std::int64_t>(e.word().size()));
    switch (schritt->kind) {
    case StepKind::compare:
        return vergleichZaehlung(algorithm, *schritt);
    case StepKind::match:
        return algorithm == Algorithm::linear
                   ? "Zähler + 0. Zu sehen sind " + m + " \u2713, gezählt sind " + m +
                         " + 1: die 1 für die Ausrichtung selbst."
                   : "Zähler + 0: alle " + m + " Zeichen des Wortes stimmen.";
    case StepKind::hashCompare:
        return "Zähler + 0: der Hash-Vergleich zählt extra.";
    case StepKind::shift:
    case StepKind::notFound:
        break;
    }
    return "Zähler + 0: Verschieben ist kein Vergleich.";
}

std::string ausrichtungSatz(const search::StepEngine& e, bool pi) {
    const std::int64_t a = e.alignment();
    const std::string i = " (i = " + zahl(a) + ")";
    return a <= e.lastAlignment() ? "Ausrichtung: Wort ab " + ausrichtungsOrt(a + 1, pi) + i
                                  : "Keine Ausrichtung mehr: das Wort ragte ab " +
                                        ausrichtungsOrt(a + 1, pi) + i + " über das Textende";
}

std::string zaehlerZeile(const search::StepEngine& e) {
    std::string zeile = "Vergleiche bisher: " + zahl(e.comparisons());
    if (e.algorithm() == Algorithm::rabinKarp) {
        zeile += "   Hash-Vergleiche: " + zahl(e.hashComparisons()) +
                 "   falsche Treffer: " + zahl(e.falseHits());
    }
    return zeile;
}

std::string leerSatz(Leer grund) {
    switch (grund) {
    case Leer::textWirdErsetzt:
        return "Der Text wird ersetzt \u2026";
    case Leer::keinWort:
        return "Kein Suchwort: Geben Sie im Hauptfenster ein Suchwort ein und suchen Sie.";
    case Leer::keinText:
        break;
    }
    return "Kein Text geladen.";
}

std::string legende(Algorithm algorithm) {
    std::string zeichen;
    for (const Mark m : markenVon(algorithm)) {
        zeichen += markenLegende(m) + "   ";
    }
    zeichen += "\u2423 Leerzeichen   CR LF Zeilenende (Wagenrücklauf, Zeilenvorschub)   TAB "
               "Tabulator";
    switch (algorithm) {
    case Algorithm::horspool:
    case Algorithm::boyerMooreFull:
    case Algorithm::sunday:
        zeichen += "   \u25BC das Textzeichen, dessen Tabelleneintrag die Verschiebung gibt";
        break;
    case Algorithm::rabinKarp:
        zeichen += "   Hash: die Zeichen als Ziffern zur Basis 256, modulo q";
        break;
    case Algorithm::knuthMorrisPratt:
    case Algorithm::linear:
        break;
    }
    return zeichen + "\ni: wie viele Textzeichen vor dem Wort liegen (Wort ab Position i + 1)   "
                     "j: Stelle im Wort, ab 0 gezählt   m: Länge des Wortes   n: Länge des "
                     "Textes   Start: übersprungene Zeichen, wie im Hauptfenster und bei "
                     "trevalo-suche --ab";
}

std::string streifenBeschreibung(const search::StepEngine& e) {
    // A long word is described by its first characters.
    constexpr std::int64_t kHoechstens = 64;
    const auto m = static_cast<std::int64_t>(e.word().size());
    const auto n = static_cast<std::int64_t>(e.text().size());
    const std::int64_t k = std::min(m, kHoechstens);
    const std::int64_t a = std::clamp<std::int64_t>(e.alignment(), 0, n);
    const std::string_view unter =
        e.text().substr(static_cast<std::size_t>(a), static_cast<std::size_t>(k));
    const Strip s = stepStrip(e, 1);
    std::string marken;
    for (std::int64_t j = 0; j < k; ++j) {
        marken += (j > 0 ? ", " : "") + zeichenText(byteAn(e.word(), j)) + " " +
                  std::string(markenStil(s.marks[static_cast<std::size_t>(j)]).name);
    }
    const std::string mehr = k < m ? " \u2026" : "";
    return gesprochen("Text unter dem Wort: " + inAnfuehrung(zeichenFolge(unter)) + "; Wort: " +
                      inAnfuehrung(zeichenFolge(e.word().substr(0, static_cast<std::size_t>(k)))) +
                      mehr + "; " + marken + mehr);
}

AusrichtungsSaetze::AusrichtungsSaetze(std::string_view word, std::string_view text,
                                       std::int64_t start, Algorithm algorithm, bool pi,
                                       const search::SearchOptions& options)
    : engine_(word, text, start, algorithm, options)
    , pi_(pi) {
}

std::string AusrichtungsSaetze::naechster() {
    engine_.nextAlignment();
    return schrittSatz(engine_, pi_);
}

} // namespace anzeige
