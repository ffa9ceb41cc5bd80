#include "lessons/anzeige/vorhersage.h"

#include "lessons/anzeige/schrittsaetze.h"
#include "lessons/anzeige/tabellen.h"

#include <charconv>
#include <vector>

namespace anzeige {

namespace {

std::string_view ohneLeerraum(std::string_view s) {
    constexpr std::string_view leer = " \t\r\n\v\f";
    const std::size_t von = s.find_first_not_of(leer);
    if (von == std::string_view::npos) {
        return {};
    }
    return s.substr(von, s.find_last_not_of(leer) - von + 1);
}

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
    search::StepEngine danach = engine;
    const std::optional<search::Step> schritt = danach.next();
    if (!schritt) {
        return;
    }
    hash_ = schritt->kind == search::StepKind::hashCompare;
    fragt_ = hash_ || schritt->kind == search::StepKind::shift;
    if (!fragt_) {
        return;
    }
    kmp_ = !hash_ && engine.algorithm() == search::Algorithm::knuthMorrisPratt;
    zahl_ = kmp_ ? schritt->known : schritt->shift;
    gleich_ = schritt->equal;
    begruendung_ = schrittSatz(danach, pi);
    const std::vector<BlattTabelle> tabellen = schrittTabellen(danach);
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
        return "Sind die Hashwerte gleich?";
    }
    return kmp_ ? "Mit welchem j geht es weiter?"
                : "Um wie viele Zeichen verschiebt sich das Wort?";
}

std::string Vorhersage::antwort() const {
    if (hash_) {
        return gleich_ ? "ja" : "nein";
    }
    return std::to_string(zahl_);
}

Urteil Vorhersage::pruefe(std::string_view eingabe) const {
    Urteil u;
    const std::string_view a = ohneLeerraum(eingabe);
    if (hash_) {
        const std::string wort = kleingeschrieben(a);
        if (wort != "ja" && wort != "nein") {
            u.satz = "Bitte \u201Eja\u201C oder \u201Enein\u201C eingeben.";
            return u;
        }
        u.richtig = (wort == "ja") == gleich_;
    } else {
        std::int64_t z = 0;
        const auto [p, fehler] = std::from_chars(a.data(), a.data() + a.size(), z);
        const bool nurZiffern = !a.empty() && a.find_first_not_of("0123456789") == a.npos;
        if (!nurZiffern || fehler != std::errc() || p != a.data() + a.size()) {
            u.satz = "Bitte eine Zahl eingeben.";
            return u;
        }
        u.richtig = z == zahl_;
    }
    u.gezaehlt = true;
    u.satz = u.richtig ? "richtig" : "falsch: richtig ist " + antwort();
    u.eintrag = eintrag_;
    u.begruendung = begruendung_;
    return u;
}

void Strichliste::zaehle(const Urteil& urteil) {
    if (!urteil.gezaehlt) {
        return;
    }
    ++gesamt_;
    richtig_ += urteil.richtig ? 1 : 0;
}

std::string Strichliste::text() const {
    return std::to_string(richtig_) + " von " + std::to_string(gesamt_) + " richtig";
}

void Strichliste::zuruecksetzen() {
    richtig_ = 0;
    gesamt_ = 0;
}

} // namespace anzeige
