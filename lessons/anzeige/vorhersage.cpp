/*
 * Builds a prediction question from a copy of a step engine. The constructor advances the copy by
 * one step and records whether that step is a shift or a hash comparison, along with its number or
 * equality, the step sentence and the table entries it uses. frage and antwort word the question
 * and its answer from those fields. pruefe reads a typed answer into an Urteil carrying the
 * verdict, the entries and the reasoning. Strichliste tallies only Urteile marked as counted, so
 * unreadable input never changes the score.
 */
#include "lessons/anzeige/vorhersage.h"

#include "format/sprache.h"
#include "format/zahl.h"
#include "lessons/anzeige/schrittsaetze.h"
#include "lessons/anzeige/tabellen.h"

#include <charconv>
#include <vector>

namespace anzeige {

namespace {

// Trims the characters in `leer` from both ends, e.g. " 3\n" gives "3"; an empty or all-whitespace
// string gives an empty view.
std::string_view ohneLeerraum(std::string_view s) {
    constexpr std::string_view leer = " \t\r\n\v\f";
    const std::size_t von = s.find_first_not_of(leer);
    if (von == std::string_view::npos) {
        return {};
    }
    return s.substr(von, s.find_last_not_of(leer) - von + 1);
}

// Lowercases ASCII letters only; other bytes, including the bytes of UTF-8 umlauts, stay as they
// are.
std::string kleingeschrieben(std::string_view s) {
    std::string aus(s);
    for (char& c : aus) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return aus;
}

} // namespace

Vorhersage::Vorhersage(const search::StepEngine& engine, bool pi) {
    // Only the copy advances, so the caller's engine still has the step to play; schrittSatz and
    // the tables below are taken from the state after that step.
    search::StepEngine danach = engine;
    const std::optional<search::Step> schritt = danach.next();
    // At the end of the search there is no next step: fragt_ stays false and every other field
    // keeps its default.
    if (!schritt) {
        return;
    }
    hash_ = schritt->kind == search::StepKind::hashCompare;
    fragt_ = hash_ || schritt->kind == search::StepKind::shift;
    if (!fragt_) {
        return;
    }
    // For Knuth-Morris-Pratt the expected answer is the new j, read from the step's `known`;
    // otherwise it is the shift width.
    kmp_ = !hash_ && engine.algorithm() == search::Algorithm::knuthMorrisPratt;
    zahl_ = kmp_ ? schritt->known : schritt->shift;
    gleich_ = schritt->equal;
    begruendung_ = schrittSatz(danach, pi);
    const std::vector<BlattTabelle> tabellen = schrittTabellen(danach);
    // Each entry in use becomes "title: key → value", joined with "; " that is skipped before the
    // first; at() throws on an index outside the tables.
    for (const TabellenEintrag& e : eintraegeInGebrauch(danach)) {
        const BlattTabelle& t = tabellen.at(e.tabelle);
        eintrag_ += (eintrag_.empty() ? "" : "; ") + t.titel + ": " + schluesselText(t, e.zeile) +
                    " \u2192 " + t.werte.at(e.zeile);
    }
}

std::string Vorhersage::frage() const {
    if (!fragt_) {
        return {};
    }
    if (hash_) {
        return format::uebersetzung("Sind die Hashwerte gleich?");
    }
    return kmp_ ? format::uebersetzung("Mit welchem j geht es weiter?")
                : format::uebersetzung("Um wie viele Zeichen verschiebt sich das Wort?");
}

std::string Vorhersage::antwort() const {
    if (hash_) {
        return gleich_ ? format::uebersetzung("ja") : format::uebersetzung("nein");
    }
    return std::to_string(zahl_);
}

Urteil Vorhersage::pruefe(std::string_view eingabe) const {
    Urteil u;
    const std::string_view a = ohneLeerraum(eingabe);
    if (hash_) {
        // The German words count in either language, and the words of the
        // language read too: a class that learnt "ja" still may type it.
        const std::string wort = kleingeschrieben(a);
        const std::string ja = kleingeschrieben(format::uebersetzt("ja"));
        const std::string nein = kleingeschrieben(format::uebersetzt("nein"));
        // "JA" and the translated word in any ASCII case both affirm, since both sides are
        // lowercased before comparing.
        const bool bejaht = wort == "ja" || wort == ja;
        if (!bejaht && wort != "nein" && wort != nein) {
            u.satz = format::satzAus("Bitte {0} oder {1} eingeben.",
                                     {format::inAnfuehrung(format::uebersetzt("ja")),
                                      format::inAnfuehrung(format::uebersetzt("nein"))});
            return u;
        }
        // Right when the pupil's yes/no matches whether the engine found the hashes equal.
        u.richtig = bejaht == gleich_;
    } else {
        std::int64_t z = 0;
        const auto [p, fehler] = std::from_chars(a.data(), a.data() + a.size(), z);
        // Requiring only ASCII digits rejects signs and spaces such as "-3" or "3 4"; fehler
        // catches a digit run too large for int64.
        const bool nurZiffern = !a.empty() && a.find_first_not_of("0123456789") == a.npos;
        if (!nurZiffern || fehler != std::errc() || p != a.data() + a.size()) {
            u.satz = format::uebersetzung("Bitte eine Zahl eingeben.");
            return u;
        }
        u.richtig = z == zahl_;
    }
    // Only answers that were read get here; the early returns leave gezaehlt false.
    u.gezaehlt = true;
    u.satz = u.richtig ? format::uebersetzung("richtig")
                       : format::satzAus("falsch: richtig ist {0}", {antwort()});
    u.eintrag = eintrag_;
    u.begruendung = begruendung_;
    return u;
}

// An answer that could not be read changes neither count, so a typo costs the pupil nothing.
void Strichliste::zaehle(const Urteil& urteil) {
    if (!urteil.gezaehlt) {
        return;
    }
    ++gesamt_;
    richtig_ += urteil.richtig ? 1 : 0;
}

std::string Strichliste::text() const {
    return format::satzAus("{0} von {1} richtig",
                           {format::gruppiert(richtig_), format::gruppiert(gesamt_)});
}

void Strichliste::zuruecksetzen() {
    richtig_ = 0;
    gesamt_ = 0;
}

} // namespace anzeige
