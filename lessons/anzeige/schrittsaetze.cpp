/*
 * Builds the translatable sentences the step view shows and speaks about a step engine. These
 * cover the last step, how the counter changed, where the word stands, the running counters, the
 * legend and a spoken description of the strip. schrittSatz and zaehlungSatz both branch on the
 * kind of lastStep(). Without a step they give the ready sentence and the algorithm's counting
 * rule. Numbers go through format::gruppiert. AusrichtungsSaetze owns its own engine and describes
 * it one alignment at a time.
 */
#include "lessons/anzeige/schrittsaetze.h"

#include "format/sprache.h"
#include "format/stelle.h"
#include "format/zahl.h"
#include "lessons/anzeige/marken.h"
#include "lessons/anzeige/schrittanzeige.h"
#include "lessons/anzeige/zeichen.h"
#include "search/tables.h"

#include <algorithm>

namespace anzeige {

namespace {

using format::satzAus;
using format::uebersetzt;
using search::Algorithm;
using search::StepKind;

std::string zahl(std::int64_t z) {
    return format::gruppiert(z);
}

// Hashes and the modulus use the same grouping through a cast to the signed type.
std::string zahl(std::uint64_t z) {
    return format::gruppiert(static_cast<std::int64_t>(z));
}

// Where the word stands at an alignment. In pi the "3" and the separator
// before the decimals have no decimal place a pupil could count (the main
// window's -1 and 0): they are named by their position.
std::string ausrichtungsOrt(std::int64_t position, bool pi) {
    // In pi, positions whose displayed decimal place is below 1 are named by position rather than
    // by decimal place.
    if (pi && format::angezeigteStelle(position, pi).zahl < 1) {
        return satzAus("Position {0} vor den Dezimalstellen", {zahl(position)});
    }
    return stelleText(position, pi);
}

std::string zeichenInAnfuehrung(unsigned char byte) {
    return inAnfuehrung(zeichenText(byte));
}

unsigned char byteAn(std::string_view s, std::int64_t i) {
    // Reads the byte as unsigned so that bytes above 127 stay 128–255 for zeichenText.
    return static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
}

// "Vergleich (j = 3): Text „4“ ≠ Wort „5“  ✗ ungleich".
std::string vergleichSatz(const search::StepEngine& e, const search::Step& s) {
    // The sign and name come from markenStil, so the sentence matches the strip's marks and the
    // legend.
    const MarkenStil& marke = markenStil(s.equal ? Mark::equal : Mark::unequal);
    const std::string j = zahl(s.wordIndex);
    const std::string text = zeichenInAnfuehrung(byteAn(e.text(), s.textIndex()));
    const std::string wort = zeichenInAnfuehrung(byteAn(e.word(), s.wordIndex));
    const std::string zeichen(marke.zeichen);
    const std::string name(marke.name);
    // Two whole templates rather than a spliced-in operator, so each sentence is translated as one
    // unit.
    return s.equal ? satzAus("Vergleich (j = {0}): Text {1} = Wort {2}  {3} {4}",
                             {j, text, wort, zeichen, name})
                   : satzAus("Vergleich (j = {0}): Text {1} \u2260 Wort {2}  {3} {4}",
                             {j, text, wort, zeichen, name});
}

// "Hash-Vergleich: Fenster 41 = Wort 41  ✓ gleich: jetzt die Zeichen vergleichen".
std::string hashSatz(const search::Step& s) {
    const MarkenStil& marke = markenStil(s.equal ? Mark::equal : Mark::unequal);
    const std::string fenster = zahl(s.windowHash);
    const std::string wort = zahl(s.wordHash);
    const std::string zeichen(marke.zeichen);
    const std::string name(marke.name);
    return s.equal ? satzAus("Hash-Vergleich: Fenster {0} = Wort {1}  {2} {3}: jetzt die Zeichen "
                             "vergleichen",
                             {fenster, wort, zeichen, name})
                   : satzAus("Hash-Vergleich: Fenster {0} \u2260 Wort {1}  {2} {3}: keine Zeichen "
                             "vergleichen",
                             {fenster, wort, zeichen, name});
}

// Rabin-Karp rolls the window's hash one byte on.
std::string rollSatz(const search::StepEngine& e, const search::Step& s) {
    const std::int64_t a = s.alignment;
    const auto m = static_cast<std::int64_t>(e.word().size());
    const auto n = static_cast<std::int64_t>(e.text().size());
    std::string text;
    // A false hit (hash equal, characters not) is named before the rolling formula.
    if (s.falseHit) {
        text += uebersetzt(" nach einem falschen Treffer (gleicher Hash, anderes Wort)");
    }
    // Only when a character lies behind the window is there a new hash: with n = 10, m = 3 and
    // alignment 7 nothing rolls in, and the sentence is just the shift.
    if (a + m < n) {
        const unsigned char raus = byteAn(e.text(), a);
        const unsigned char rein = byteAn(e.text(), a + m);
        const std::uint64_t alt = e.windowHash(a);
        // The new hash is recomputed with the same roll function and the engine's high power and
        // modulus. That way every figure in the formula matches the engine's.
        const std::uint64_t neu =
            search::rabinKarpRoll(alt, raus, rein, e.highPower(), e.modulus());
        text += satzAus(
            ". Neuer Hash rollend: (({0} \u2212 {1} \u00B7 {2}) \u00B7 256 + {3}) mod {4} = {5}",
            {zahl(alt), zahl(std::int64_t{raus}), zahl(e.highPower()), zahl(std::int64_t{rein}),
             zahl(e.modulus()), zahl(neu)});
    }
    return text;
}

// "Verschiebung um 2" and the rule that gave it.
std::string verschiebungSatz(const search::StepEngine& e, const search::Step& s) {
    const std::string was = satzAus("Verschiebung um {0}", {zahl(s.shift)});
    const auto m = static_cast<std::int64_t>(e.word().size());
    const std::string z = zeichenInAnfuehrung(s.shiftByte);
    switch (e.algorithm()) {
    case Algorithm::linear:
        return was;
    case Algorithm::horspool:
        // ownEntry says the byte has its own table entry. Otherwise Horspool's default is m and
        // Sunday's is m + 1.
        if (s.ownEntry) {
            return satzAus("{0}: Tabelle[{1}] = {2}", {was, z, zahl(s.shift)});
        }
        return satzAus("{0}: {1} steht nicht in der Tabelle, alle anderen = {2}",
                       {was, z, zahl(m)});
    case Algorithm::sunday:
        if (s.ownEntry) {
            return satzAus("{0}: hinter dem Fenster steht {1}, Tabelle[{1}] = {2}",
                           {was, z, zahl(s.shift)});
        }
        return satzAus("{0}: hinter dem Fenster steht {1}, das im Wort nicht vorkommt: m + 1 = {2}",
                       {was, z, zahl(m + 1)});
    case Algorithm::boyerMooreFull:
        // Boyer-Moore shows both rules' values and the resulting shift.
        return satzAus("{0}: Regel des schlechten Zeichens: {1}, Regel des guten Endes: {2} "
                       "\u2192 {3}",
                       {was, zahl(s.badCharacter), zahl(s.goodSuffix), zahl(s.shift)});
    case Algorithm::knuthMorrisPratt:
        // A negative prefix index marks a failure at j = 0, where the word just moves on by 1.
        if (s.prefixIndex < 0) {
            return satzAus("{0}: Fehlschlag bei j = 0, das Wort r\u00fcckt um 1 weiter", {was});
        }
        return satzAus("{0}: Fehlschlag bei j = {1}, Pr\u00e4fix[{2}] = {3}: so viele Zeichen sind "
                       "an der neuen Ausrichtung schon bekannt",
                       {was, zahl(s.mismatchIndex), zahl(s.prefixIndex), zahl(s.known)});
    case Algorithm::rabinKarp:
        break;
    }
    // Only Rabin-Karp, or a value outside the listed cases, reaches here and gets the rolling
    // sentence appended.
    return was + rollSatz(e, s);
}

// How an algorithm counts, before its first step.
std::string zaehlregel(Algorithm algorithm) {
    switch (algorithm) {
    case Algorithm::linear:
        return std::string(uebersetzt("Die lineare Suche z\u00e4hlt 1 f\u00fcr jede Ausrichtung "
                                      "und 1 f\u00fcr jedes gleiche Zeichen."));
    case Algorithm::rabinKarp:
        return std::string(uebersetzt("Rabin-Karp z\u00e4hlt jeden Zeichenvergleich, auch den "
                                      "ungleichen; die Hash-Vergleiche z\u00e4hlen extra."));
    case Algorithm::horspool:
    case Algorithm::knuthMorrisPratt:
    case Algorithm::boyerMooreFull:
    case Algorithm::sunday:
        break;
    }
    return satzAus("{0} z\u00e4hlt jeden Vergleich, auch den ungleichen.",
                   {format::verfahrenName(algorithm)});
}

// What a comparison added: the linear search counts the alignment itself
// once and each equal character, Horspool and the others every comparison.
std::string vergleichZaehlung(Algorithm algorithm, const search::Step& s) {
    // The linear search's first comparison at an alignment also carries the alignment's 1. For
    // word "ab" against text "ac", j = 0 adds 2 and j = 1 adds 0, a total of 2.
    if (algorithm != Algorithm::linear) {
        return std::string(uebersetzt("Z\u00e4hler + 1 f\u00fcr diesen Vergleich."));
    }
    if (s.wordIndex == 0) {
        return std::string(
            s.equal ? uebersetzt("Z\u00e4hler + 2: 1 f\u00fcr die neue Ausrichtung, 1 f\u00fcr das "
                                 "gleiche Zeichen.")
                    : uebersetzt("Z\u00e4hler + 1 f\u00fcr die neue Ausrichtung; das ungleiche "
                                 "Zeichen z\u00e4hlt nicht extra."));
    }
    return std::string(s.equal ? uebersetzt("Z\u00e4hler + 1 f\u00fcr das gleiche Zeichen.")
                               : uebersetzt("Z\u00e4hler + 0: ein ungleiches Zeichen nach "
                                            "gleichen z\u00e4hlt die lineare Suche nicht."));
}

} // namespace

std::string suchwortZeile(std::string_view wort, std::int64_t start, bool pi) {
    // An empty word gets its own line instead of empty quotes.
    if (wort.empty()) {
        return std::string(uebersetzt("Kein Suchwort"));
    }
    return satzAus("Suchwort {0} {1}", {inAnfuehrung(zeichenFolge(wort)), abStartText(start, pi)});
}

std::string schrittSatz(const search::StepEngine& e, bool pi) {
    const auto schritt = e.lastStep();
    if (!schritt) {
        // No step yet: if any alignment exists, the first one is shown one-based (alignment + 1).
        // Otherwise the word no longer fits after Start.
        return e.lastAlignment() >= e.firstAlignment()
                   ? satzAus("Bereit: die erste Ausrichtung beginnt bei {0}.",
                             {ausrichtungsOrt(e.alignment() + 1, pi)})
                   : std::string(uebersetzt("Das Wort passt ab dem Start nicht mehr in den Text."));
    }
    switch (schritt->kind) {
    case StepKind::compare:
        return vergleichSatz(e, *schritt);
    case StepKind::shift:
        return verschiebungSatz(e, *schritt);
    case StepKind::match:
        return satzAus("Treffer an {0} nach {1} Vergleichen.",
                       {stelleText(e.position(), pi), zahl(e.comparisons())});
    case StepKind::hashCompare:
        return hashSatz(*schritt);
    case StepKind::notFound:
        break;
    }
    return satzAus("Nicht gefunden (Ergebnis \u22121) nach {0} Vergleichen.",
                   {zahl(e.comparisons())});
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
        // Linear shows m ticks but has counted m + 1, the extra 1 for the alignment: with m = 3 it
        // counted 4.
        return algorithm == Algorithm::linear
                   ? satzAus("Z\u00e4hler + 0. Zu sehen sind {0} \u2713, gez\u00e4hlt sind {0} + "
                             "1: die 1 f\u00fcr die Ausrichtung selbst.",
                             {m})
                   : satzAus("Z\u00e4hler + 0: alle {0} Zeichen des Wortes stimmen.", {m});
    case StepKind::hashCompare:
        return std::string(uebersetzt("Z\u00e4hler + 0: der Hash-Vergleich z\u00e4hlt extra."));
    case StepKind::shift:
    case StepKind::notFound:
        break;
    }
    return std::string(uebersetzt("Z\u00e4hler + 0: Verschieben ist kein Vergleich."));
}

std::string ausrichtungSatz(const search::StepEngine& e, bool pi) {
    const std::int64_t a = e.alignment();
    const std::string ort = ausrichtungsOrt(a + 1, pi);
    // Past lastAlignment the word stands where the last shift put it, overhanging the text's end.
    return a <= e.lastAlignment()
               ? satzAus("Ausrichtung: Wort ab {0} (i = {1})", {ort, zahl(a)})
               : satzAus("Keine Ausrichtung mehr: das Wort ragte ab {0} (i = {1}) \u00fcber das "
                         "Textende",
                         {ort, zahl(a)});
}

std::string zaehlerZeile(const search::StepEngine& e) {
    // Rabin-Karp also reports hash comparisons and false hits.
    if (e.algorithm() == Algorithm::rabinKarp) {
        return satzAus("Vergleiche bisher: {0}   Hash-Vergleiche: {1}   falsche Treffer: {2}",
                       {zahl(e.comparisons()), zahl(e.hashComparisons()), zahl(e.falseHits())});
    }
    return satzAus("Vergleiche bisher: {0}", {zahl(e.comparisons())});
}

std::string leerSatz(Leer grund) {
    switch (grund) {
    case Leer::textWirdErsetzt:
        return std::string(uebersetzt("Der Text wird ersetzt \u2026"));
    case Leer::keinWort:
        return std::string(uebersetzt(
            "Kein Suchwort: Geben Sie im Hauptfenster ein Suchwort ein und suchen Sie."));
    case Leer::keinText:
        break;
    }
    return std::string(uebersetzt("Kein Text geladen."));
}

std::string legende(Algorithm algorithm) {
    std::string zeichen;
    for (const Mark m : markenVon(algorithm)) {
        zeichen += markenLegende(m) + "   ";
    }
    zeichen += uebersetzt("\u2423 Leerzeichen   CR LF Zeilenende (Wagenr\u00fccklauf, "
                          "Zeilenvorschub)   TAB Tabulator");
    // The ▼ entry appears only for the three algorithms for which verschiebungsZeichen names a
    // character.
    switch (algorithm) {
    case Algorithm::horspool:
    case Algorithm::boyerMooreFull:
    case Algorithm::sunday:
        zeichen +=
            uebersetzt("   \u25BC das Textzeichen, dessen Tabelleneintrag die Verschiebung gibt");
        break;
    case Algorithm::rabinKarp:
        zeichen += uebersetzt("   Hash: die Zeichen als Ziffern zur Basis 256, modulo q");
        break;
    case Algorithm::knuthMorrisPratt:
    case Algorithm::linear:
        break;
    }
    return zeichen + '\n' +
           std::string(uebersetzt(
               "i: wie viele Textzeichen vor dem Wort liegen (Wort ab Position i + 1)   j: Stelle "
               "im Wort, ab 0 gez\u00e4hlt   m: L\u00e4nge des Wortes   n: L\u00e4nge des Textes   "
               "Start: \u00fcbersprungene Zeichen, wie im Hauptfenster und bei trevalo-suche "
               "--ab"));
}

std::string streifenBeschreibung(const search::StepEngine& e) {
    // A long word is described by its first characters.
    constexpr std::int64_t kHoechstens = 64;
    const auto m = static_cast<std::int64_t>(e.word().size());
    const auto n = static_cast<std::int64_t>(e.text().size());
    const std::int64_t k = std::min(m, kHoechstens);
    // Clamping keeps the substr start within 0 .. n, so at or past the end `unter` is empty rather
    // than out of range.
    const std::int64_t a = std::clamp<std::int64_t>(e.alignment(), 0, n);
    const std::string_view unter =
        e.text().substr(static_cast<std::size_t>(a), static_cast<std::size_t>(k));
    // A one-column strip is enough here: only its marks are used, and they do not depend on the
    // column count.
    const Strip s = stepStrip(e, 1);
    std::string marken;
    for (std::int64_t j = 0; j < k; ++j) {
        marken += (j > 0 ? ", " : "") + zeichenText(byteAn(e.word(), j)) + " " +
                  std::string(markenStil(s.marks[static_cast<std::size_t>(j)]).name);
    }
    // The ellipsis is added to both the word and its marks when the word was cut to 64 characters.
    const std::string mehr = k < m ? " \u2026" : "";
    return gesprochen(
        satzAus("Text unter dem Wort: {0}; Wort: {1}; {2}",
                {inAnfuehrung(zeichenFolge(unter)),
                 inAnfuehrung(zeichenFolge(e.word().substr(0, static_cast<std::size_t>(k)))) + mehr,
                 marken + mehr}));
}

AusrichtungsSaetze::AusrichtungsSaetze(std::string_view word, std::string_view text,
                                       std::int64_t start, Algorithm algorithm, bool pi,
                                       const search::SearchOptions& options)
    : engine_(word, text, start, algorithm, options)
    , pi_(pi) {
}

std::string AusrichtungsSaetze::naechster() {
    // Advances the owned engine by a whole alignment, then describes the step that ended it.
    engine_.nextAlignment();
    return schrittSatz(engine_, pi_);
}

} // namespace anzeige
