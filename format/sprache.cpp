/*
 * Holds the process-wide language setting, reads the language from the environment and translates
 * German texts through the compiled-in English catalogue, built on first use. uebersetzt and
 * satzAus fall back to the German text whenever the setting is German or the catalogue has no
 * entry. einsetzen puts values into {n} placeholders after translation.
 */
#include "format/sprache.h"

#include "format/katalog.h"

#include <atomic>
#include <cstdlib>

namespace format {

// The text of po/en.po, compiled in by the build (katalog_en.cpp).
std::string_view poEnglisch();

namespace {

std::atomic<Sprache>& einstellung() {
    // The atomic lets threads read and set the language; the relaxed order ties nothing else to
    // it.
    static std::atomic<Sprache> s{Sprache::deutsch};
    return s;
}

const Katalog& englisch() {
    // Built once, on the first call, from the compiled-in text; the views that uebersetzt returns
    // point into it.
    static const Katalog k(poEnglisch());
    return k;
}

bool gesetzt(const char* s) {
    return s != nullptr && *s != '\0';
}

bool istC(std::string_view locale) {
    return locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C.";
}

} // namespace

Sprache sprache() {
    return einstellung().load(std::memory_order_relaxed);
}

void setzeSprache(Sprache s) {
    einstellung().store(s, std::memory_order_relaxed);
}

std::string_view sprachKuerzel(Sprache s) {
    return s == Sprache::englisch ? "en" : "de";
}

std::optional<Sprache> spracheMitKuerzel(std::string_view kuerzel) {
    // Only the part before the first _, -, . or @ counts: en_US.UTF-8 gives English, fr_FR gives
    // none.
    const std::string_view sprache = kuerzel.substr(0, kuerzel.find_first_of("_-.@"));
    if (sprache == "de") {
        return Sprache::deutsch;
    }
    if (sprache == "en") {
        return Sprache::englisch;
    }
    return std::nullopt;
}

Sprache spracheDerUmgebung(const char* language, const char* lcAll, const char* lcMessages,
                           const char* lang) {
    // LC_ALL comes first, then LC_MESSAGES, then LANG; an unset or C/POSIX locale means German,
    // and LANGUAGE is then ignored.
    const char* locale = gesetzt(lcAll) ? lcAll : gesetzt(lcMessages) ? lcMessages : lang;
    if (!gesetzt(locale) || istC(locale)) {
        return Sprache::deutsch;
    }
    if (gesetzt(language)) {
        std::string_view liste(language);
        // LANGUAGE is a colon-separated list whose first known entry wins: fr:en:de gives English.
        while (!liste.empty()) {
            const std::size_t doppelpunkt = liste.find(':');
            if (const auto s = spracheMitKuerzel(liste.substr(0, doppelpunkt))) {
                return *s;
            }
            if (doppelpunkt == std::string_view::npos) {
                break;
            }
            liste.remove_prefix(doppelpunkt + 1);
        }
    }
    return spracheMitKuerzel(locale).value_or(Sprache::deutsch);
}

Sprache spracheDerUmgebung() {
    return spracheDerUmgebung(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                              std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::string_view uebersetzt(std::string_view deutsch, Sprache s) {
    if (s == Sprache::englisch) {
        if (const auto uebersetzung = englisch().suche(deutsch)) {
            return *uebersetzung;
        }
    }
    return deutsch;
}

std::string_view uebersetzt(std::string_view deutsch) {
    return uebersetzt(deutsch, sprache());
}

std::optional<std::string_view> deutschesOriginal(std::string_view text) {
    // Always searches the English catalogue, whatever the current setting.
    return englisch().original(text);
}

std::string uebersetzung(std::string_view deutsch) {
    return std::string(uebersetzt(deutsch));
}

std::string einsetzen(std::string_view muster, std::initializer_list<std::string_view> werte) {
    std::string s;
    s.reserve(muster.size() + 16);
    for (std::size_t i = 0; i < muster.size(); ++i) {
        const char c = muster[i];
        // {{ stands for a single brace.
        if (c == '{' && i + 1 < muster.size() && muster[i + 1] == '{') {
            s += '{';
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t zu = muster.find('}', i);
            std::size_t n = 0;
            bool zahl = zu != std::string_view::npos && zu > i + 1;
            for (std::size_t k = i + 1; zahl && k < zu; ++k) {
                zahl = muster[k] >= '0' && muster[k] <= '9';
                n = n * 10 + static_cast<std::size_t>(muster[k] - '0');
            }
            // Only a digit string naming an existing value is replaced: with two values {1} {0}
            // swaps them, while {2} or {} stays as written.
            if (zahl && n < werte.size()) {
                s += *(werte.begin() + n);
                i = zu;
                continue;
            }
        }
        s += c;
    }
    return s;
}

std::string inAnfuehrung(std::string_view text) {
    const bool englisch = sprache() == Sprache::englisch;
    // German quotes open low and close high; English ones open and close high.
    return std::string(englisch ? "\u201C" : "\u201E")
        .append(text)
        .append(englisch ? "\u201D" : "\u201C");
}

std::string satzAus(std::string_view muster, std::initializer_list<std::string_view> werte) {
    // Translation comes first, so a translated pattern may place the values in a different order.
    return einsetzen(uebersetzt(muster), werte);
}

std::string_view verfahrenName(search::Algorithm algorithmus) {
    return uebersetzt(search::algorithmInfo(algorithmus).displayName);
}

std::size_t katalogGroesse(Sprache s) {
    return s == Sprache::englisch ? englisch().groesse() : 0;
}

} // namespace format
