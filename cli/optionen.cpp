#include "cli/optionen.h"

#include "lessons/anzeige/aufgabe.h"
#include "text/unicode.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>

namespace cli {

namespace {

// Bounds that keep a series' words and run time within reason.
constexpr std::int64_t kMaxWortlaenge = 1'000'000;
constexpr std::int64_t kMaxWoerter = 1'000'000;

std::string inAnfuehrung(const std::string& s) {
    return "\u201E" + s + "\u201C";
}

[[noreturn]] void falscherWert(const std::string& option, const std::string& wert,
                               const std::string& erwartet) {
    throw OptionFehler("Ung\u00fcltiger Wert " + inAnfuehrung(wert) + " f\u00fcr " + option +
                       ": erwartet wird " + erwartet + ".");
}

// A decimal integer in [min, max] and nothing else (no sign, no spaces).
template <class Int>
Int zahl(const std::string& option, const std::string& wert, Int min, Int max,
         const std::string& erwartet) {
    Int z{};
    const char* const ende = wert.data() + wert.size();
    const auto [p, fehler] = std::from_chars(wert.data(), ende, z);
    if (wert.empty() || wert.front() == '-' || fehler != std::errc() || p != ende || z < min ||
        z > max) {
        falscherWert(option, wert, erwartet);
    }
    return z;
}

// "linear, boyer-moore, ..., rabin-karp"
std::string alleNamen() {
    std::string namen;
    for (const search::AlgorithmInfo& i : search::allAlgorithms()) {
        namen += (namen.empty() ? "" : ", ") + std::string(i.name);
    }
    return namen;
}

void setzeAlgorithmus(Optionen& o, const std::string& wert) {
    if (wert == "beide") {
        o.algorithmen = {search::Algorithm::linear, search::Algorithm::horspool};
    } else if (wert == "alle") {
        o.algorithmen.clear();
        for (const search::AlgorithmInfo& i : search::allAlgorithms()) {
            o.algorithmen.push_back(i.algorithm);
        }
    } else if (const auto a = search::algorithmNamed(wert)) {
        o.algorithmen = {*a};
    } else {
        falscherWert("--algorithmus", wert, alleNamen() + ", beide oder alle");
    }
}

void setzeAlgorithmen(Optionen& o, const std::string& wert) {
    const std::string erwartet = "eine durch Kommas getrennte Liste aus " + alleNamen();
    std::vector<search::Algorithm> liste;
    std::size_t von = 0;
    for (;;) {
        const std::size_t komma = wert.find(',', von);
        const std::string name = wert.substr(von, komma == std::string::npos ? komma : komma - von);
        const auto a = search::algorithmNamed(name);
        if (!a) {
            falscherWert("--algorithmen", wert, erwartet);
        }
        if (std::find(liste.begin(), liste.end(), *a) != liste.end()) {
            throw OptionFehler("Der Algorithmus " + inAnfuehrung(name) +
                               " steht zweimal in --algorithmen.");
        }
        liste.push_back(*a);
        if (komma == std::string::npos) {
            break;
        }
        von = komma + 1;
    }
    o.messreihe.algorithms = liste;
}

void setzeMessreihe(Optionen& o, const std::string& wert) {
    const std::string erwartet = "VON-BIS mit 1 \u2264 VON \u2264 BIS \u2264 1.000.000";
    const std::size_t strich = wert.find('-');
    if (strich == std::string::npos) {
        falscherWert("--messreihe", wert, erwartet);
    }
    o.messreihe.minLength =
        zahl<std::int64_t>("--messreihe", wert.substr(0, strich), 1, kMaxWortlaenge, erwartet);
    o.messreihe.maxLength =
        zahl<std::int64_t>("--messreihe", wert.substr(strich + 1), 1, kMaxWortlaenge, erwartet);
    if (o.messreihe.minLength > o.messreihe.maxLength) {
        falscherWert("--messreihe", wert, erwartet);
    }
}

void setzeArt(Optionen& o, const std::string& wert) {
    if (wert == "text") {
        o.messreihe.kind = search::WordKind::text;
    } else if (wert == "zufall") {
        o.messreihe.kind = search::WordKind::random;
    } else {
        falscherWert("--art", wert, "text oder zufall");
    }
}

struct OptionDef {
    std::string lang{};           // "--algorithmus"
    char kurz = 0;                // 'a', or 0 for none
    std::string wert{};           // the value's name in the help ("ALG"); empty: takes none
    std::optional<Modus> modus{}; // the mode the option selects, if any
    std::vector<Modus> giltIn{};  // the modes it may be used in; empty: all
    std::function<void(Optionen&, const std::string&)> setze{};
    std::string hilfe{}; // its lines in the help, separated by "\n"

    // Takes a value: "--ab 5", "--ab=5", "-a linear", "-alinear".
    bool mitWert() const { return !wert.empty(); }
};

void nichts(Optionen&, const std::string&) {
}

const std::vector<OptionDef>& optionsTabelle() {
    static const std::vector<OptionDef> tabelle = {
        {.lang = "--algorithmus",
         .kurz = 'a',
         .wert = "ALG",
         .giltIn = {Modus::suche, Modus::schritte, Modus::link},
         .setze = setzeAlgorithmus,
         .hilfe = "linear, boyer-moore, knuth-morris-pratt,\n"
                  "boyer-moore-voll, sunday, rabin-karp, beide\n"
                  "(linear und boyer-moore) oder alle (Vorgabe: beide)"},
        {.lang = "--ab",
         .wert = "N",
         .giltIn = {Modus::suche, Modus::schritte, Modus::link},
         .setze =
             [](Optionen& o, const std::string& w) {
                 o.ab = zahl<std::int64_t>("--ab", w, 0, INT64_MAX, "eine ganze Zahl ab 0");
             },
         .hilfe = "Start der ersten Suche: N Zeichen werden\n\u00fcbersprungen (Vorgabe: 0)"},
        {.lang = "--alle",
         .giltIn = {Modus::suche},
         .setze = [](Optionen& o, const std::string&) { o.alle = true; },
         .hilfe = "weitersuchen wie \u201EWeitersuchen\u201C, bis eine Suche\nnichts mehr "
                  "findet"},
        {.lang = "--csv",
         .setze = [](Optionen& o, const std::string&) { o.csv = true; },
         .hilfe = "CSV statt S\u00e4tzen, Kopfzeile\n"
                  "algorithmus;start;position;dezimalstelle;vergleiche"},
        {.lang = "--hash-vergleiche",
         .giltIn = {Modus::suche},
         .setze = [](Optionen& o, const std::string&) { o.hashVergleiche = true; },
         .hilfe = "mit --csv: Spalte hash_vergleiche (Rabin-Karp)"},
        {.lang = "--modul",
         .wert = "Q",
         .giltIn = {Modus::suche, Modus::schritte, Modus::messreihe, Modus::link},
         .setze =
             [](Optionen& o, const std::string& w) {
                 o.modul = zahl<std::uint64_t>("--modul", w, 1, search::kMaxModulus,
                                               "eine ganze Zahl von 1 bis 2.147.483.647");
                 o.messreihe.modulus = o.modul;
             },
         .hilfe = "Modul der Hash-Funktion von Rabin-Karp (Vorgabe: 101)"},
        {.lang = "--messreihe",
         .wert = "VON-BIS",
         .modus = Modus::messreihe,
         .setze = setzeMessreihe,
         .hilfe = "Messreihe \u00fcber die Wortl\u00e4ngen VON bis BIS, als CSV"},
        {.lang = "--schritte",
         .modus = Modus::schritte,
         .setze = nichts,
         .hilfe = "je Ausrichtung, die ein Algorithmus versucht, eine\n"
                  "CSV-Zeile: ausrichtung;verglichen;ergebnis;\n"
                  "verschiebung;vergleiche (bei mehreren Algorithmen\n"
                  "vorn algorithmus)"},
        {.lang = "--erklaerung",
         .giltIn = {Modus::schritte},
         .setze = [](Optionen& o, const std::string&) { o.erklaerung = true; },
         .hilfe = "mit --schritte: letzte Spalte erklaerung, der Satz,\n"
                  "den \u201ESchritt f\u00fcr Schritt\u201C nach dieser Ausrichtung\n"
                  "zeigt"},
        {.lang = "--woerter",
         .wert = "K",
         .giltIn = {Modus::messreihe},
         .setze =
             [](Optionen& o, const std::string& w) {
                 o.messreihe.wordsPerLength = zahl<std::int64_t>("--woerter", w, 1, kMaxWoerter,
                                                                 "eine Zahl von 1 bis 1.000.000");
             },
         .hilfe = "W\u00f6rter je L\u00e4nge (Vorgabe: 100)"},
        {.lang = "--art",
         .wert = "text|zufall",
         .giltIn = {Modus::messreihe},
         .setze = setzeArt,
         .hilfe = "W\u00f6rter von zuf\u00e4lligen Stellen des Textes oder\n"
                  "Zufallsw\u00f6rter aus seinen Zeichen (Vorgabe: text)"},
        {.lang = "--saat",
         .wert = "S",
         .giltIn = {Modus::messreihe},
         .setze =
             [](Optionen& o, const std::string& w) {
                 o.messreihe.seed = zahl<std::uint64_t>("--saat", w, 0, UINT64_MAX,
                                                        "eine ganze Zahl von 0 bis 2^64 \u2212 1");
             },
         .hilfe = "Startwert des Zufallsgenerators (Vorgabe: 1)"},
        {.lang = "--algorithmen",
         .wert = "LISTE",
         .giltIn = {Modus::messreihe},
         .setze = setzeAlgorithmen,
         .hilfe = "Messreihe der Algorithmen der Liste (mit Kommas\n"
                  "getrennt), je eine Spalte NAME_vergleiche"},
        {.lang = "--anzahl",
         .wert = "WORT",
         .modus = Modus::anzahl,
         .setze =
             [](Optionen& o, const std::string& w) {
                 o.suchwortEingabe = w;
                 o.suchwort = unicodeToText(w, 0, Encoding::Utf8);
                 if (o.suchwort.empty()) {
                     throw OptionFehler("Das Suchwort ist leer.");
                 }
             },
         .hilfe = "wie oft WORT im Text steht (auch \u00fcberlappend);\n"
                  "mit --csv unter der Kopfzeile anzahl"},
        {.lang = "--datum",
         .wert = "DATUM",
         .modus = Modus::datum,
         .setze = [](Optionen& o, const std::string& w) { o.datum = w; },
         .hilfe = "wo die Ziffernformen eines Datums (T.M.JJJJ oder\n"
                  "T.M.JJ) zuerst in Pi stehen, als CSV\nform;ziffern;dezimalstelle"},
        {.lang = "--tabelle",
         .wert = "DATEI",
         .giltIn = {Modus::messreihe, Modus::anzahl},
         .setze =
             [](Optionen& o, const std::string& w) {
                 if (w.empty()) {
                     throw OptionFehler("--tabelle braucht einen Dateinamen.");
                 }
                 o.tabelle = std::filesystem::path(w);
             },
         .hilfe = "die Messreihe oder die Fundstellen (--anzahl) auch\n"
                  "als Arbeitsmappe (.xlsx): Ziffernfolgen als Text,\n"
                  "Zahlen als Zahlen"},
        {.lang = "--link",
         .wert = "ADRESSE",
         .modus = Modus::link,
         .setze =
             [](Optionen& o, const std::string& w) {
                 if (w.empty()) {
                     throw OptionFehler("--link braucht eine Adresse.");
                 }
                 o.adresse = w;
             },
         .hilfe = "statt zu suchen den Aufgaben-Link der Suche ausgeben:\n"
                  "ADRESSE#ansicht=…&wort=… (mit -a, --ab, --modul;\n"
                  "DATEI, wenn nicht Pi, als eigener Text bis 2.000\n"
                  "Zeichen)"},
        {.lang = "--ansicht",
         .wert = "ANSICHT",
         .giltIn = {Modus::link},
         .setze =
             [](Optionen& o, const std::string& w) {
                 if (!anzeige::ansichtNamed(w)) {
                     falscherWert("--ansicht", w,
                                  "suche, schritte, messreihe, geburtstag, fundstellen oder "
                                  "arbeitsblatt");
                 }
                 o.ansicht = w;
             },
         .hilfe = "mit --link: die Ansicht, die der Link \u00f6ffnet\n"
                  "(Vorgabe: suche)"},
        {.lang = "--schritt",
         .wert = "N",
         .giltIn = {Modus::link},
         .setze =
             [](Optionen& o, const std::string& w) {
                 o.schritt =
                     zahl<std::int64_t>("--schritt", w, 0, INT64_MAX, "eine ganze Zahl ab 0");
             },
         .hilfe = "mit --link: so viele Ausrichtungen sind in\n"
                  "\u201ESchritt f\u00fcr Schritt\u201C schon getan"},
        {.lang = "--hilfe",
         .kurz = 'h',
         .modus = Modus::hilfe,
         .setze = nichts,
         .hilfe = "diese Hilfe"},
        {.lang = "--version", .modus = Modus::version, .setze = nichts, .hilfe = "Versionsnummer"},
    };
    return tabelle;
}

const OptionDef* findeLang(const std::string& name) {
    for (const OptionDef& d : optionsTabelle()) {
        if (d.lang == name) {
            return &d;
        }
    }
    return nullptr;
}

const OptionDef* findeKurz(char kurz) {
    for (const OptionDef& d : optionsTabelle()) {
        if (d.kurz != 0 && d.kurz == kurz) {
            return &d;
        }
    }
    return nullptr;
}

std::string modusOption(Modus m) {
    for (const OptionDef& d : optionsTabelle()) {
        if (d.modus == m) {
            return d.lang;
        }
    }
    return {};
}

// The positional arguments each mode takes.
void pruefePositionen(Optionen& o, const std::vector<std::string>& positionen) {
    std::size_t wortZahl = 0;
    switch (o.modus) {
    case Modus::suche:
    case Modus::schritte:
    case Modus::link:
        wortZahl = 1;
        break;
    case Modus::messreihe:
    case Modus::anzahl:
    case Modus::datum:
        wortZahl = 0;
        break;
    case Modus::hilfe:
    case Modus::version:
        return;
    }
    if (positionen.size() < wortZahl) {
        throw OptionFehler("Es fehlt das Suchwort.");
    }
    if (positionen.size() > wortZahl + 1) {
        throw OptionFehler("Zu viele Argumente: " + inAnfuehrung(positionen[wortZahl + 1]) + ".");
    }
    if (wortZahl == 1) {
        // The argument is read as a plain UTF-8 file is, so the word compares
        // byte for byte with the loaded text.
        o.suchwortEingabe = positionen[0];
        o.suchwort = unicodeToText(positionen[0], 0, Encoding::Utf8);
        if (o.suchwort.empty()) {
            throw OptionFehler("Das Suchwort ist leer.");
        }
    }
    if (positionen.size() == wortZahl + 1) {
        if (positionen[wortZahl].empty()) {
            throw OptionFehler("Der Dateiname ist leer.");
        }
        o.datei = std::filesystem::path(positionen[wortZahl]);
    }
}

} // namespace

Optionen leseOptionen(const std::vector<std::string>& argumente) {
    // Help and version first, so that they answer even on a faulty line.
    for (const std::string& a : argumente) {
        if (a == "--") {
            break;
        }
        if (a == "-h" || a == "--hilfe" || a == "--version") {
            Optionen o;
            o.modus = a == "--version" ? Modus::version : Modus::hilfe;
            return o;
        }
    }

    Optionen o;
    std::optional<Modus> modus;
    std::vector<std::string> positionen;
    bool nurNochPositionen = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (nurNochPositionen || a.size() < 2 || a[0] != '-') {
            positionen.push_back(a);
            continue;
        }
        if (a == "--") {
            nurNochPositionen = true;
            continue;
        }
        const OptionDef* def = nullptr;
        std::optional<std::string> wert;
        if (a[1] == '-') {
            const std::size_t gleich = a.find('=');
            def = findeLang(a.substr(0, gleich));
            if (gleich != std::string::npos) {
                wert = a.substr(gleich + 1);
            }
        } else {
            def = findeKurz(a[1]);
            if (a.size() > 2) {
                wert = a.substr(2);
            }
        }
        if (def == nullptr || (wert && !def->mitWert())) {
            throw OptionFehler("Unbekannte Option " + inAnfuehrung(a) + ".");
        }
        if (def->mitWert() && !wert) {
            if (i + 1 == argumente.size()) {
                throw OptionFehler("Die Option " + def->lang + " braucht einen Wert.");
            }
            wert = argumente[++i];
        }
        if (def->modus) {
            if (modus && *modus != *def->modus) {
                throw OptionFehler("Die Optionen " + modusOption(*modus) + " und " + def->lang +
                                   " schlie\u00dfen sich aus.");
            }
            modus = def->modus;
        }
        def->setze(o, wert.value_or(std::string()));
        o.gegeben.insert(def->lang);
    }
    o.modus = modus.value_or(Modus::suche);

    for (const std::string& name : o.gegeben) {
        const OptionDef& def = *findeLang(name);
        if (!def.giltIn.empty() &&
            std::find(def.giltIn.begin(), def.giltIn.end(), o.modus) == def.giltIn.end()) {
            const std::string mit = def.giltIn.front() == Modus::suche
                                        ? "nur bei der Suche nach einem Wort"
                                        : "nur mit " + modusOption(def.giltIn.front());
            throw OptionFehler("Die Option " + name + " gilt " + mit + ".");
        }
    }
    if (o.hashVergleiche && !o.csv) {
        throw OptionFehler("Die Option --hash-vergleiche gilt nur mit --csv.");
    }
    pruefePositionen(o, positionen);
    return o;
}

std::string hilfeText() {
    // The option lines come from the table: the names, padded to the column
    // where the explanations begin, and the explanation's lines under each
    // other.
    constexpr std::size_t kSpalte = 27;
    std::string optionen;
    for (const OptionDef& d : optionsTabelle()) {
        std::string kopf = d.kurz != 0 ? std::string("  -") + d.kurz + ", " : std::string(6, ' ');
        kopf += d.lang;
        if (d.mitWert()) {
            kopf += ' ' + d.wert;
        }
        kopf.append(kopf.size() < kSpalte - 2 ? kSpalte - kopf.size() : 2, ' ');
        std::size_t anfang = 0;
        for (;;) {
            const std::size_t ende = d.hilfe.find('\n', anfang);
            optionen += (anfang == 0 ? kopf : std::string(kSpalte, ' ')) +
                        d.hilfe.substr(anfang, ende - anfang) + '\n';
            if (ende == std::string::npos) {
                break;
            }
            anfang = ende + 1;
        }
    }
    return "Aufruf: trevalo-suche [OPTIONEN] SUCHWORT [DATEI]\n"
           "       trevalo-suche --messreihe VON-BIS [--woerter K] [--art text|zufall]\n"
           "                     [--saat S] [--algorithmen LISTE] [DATEI]\n"
           "       trevalo-suche --anzahl WORT [--csv] [DATEI]\n"
           "       trevalo-suche --datum DATUM [DATEI]\n"
           "       trevalo-suche --link ADRESSE [-a ALG] [--ab N] [--ansicht ANSICHT]\n"
           "                     [--schritt N] SUCHWORT [DATEI]\n"
           "\n"
           "Sucht SUCHWORT in DATEI mit der linearen Suche und mit Boyer-Moore (oder mit\n"
           "den mit -a gew\u00e4hlten Algorithmen) und gibt die Fundstelle und die Anzahl\n"
           "der Vergleiche aus. Ohne DATEI wird pi.txt neben dem Programm durchsucht; bei\n"
           "Pi ist die Fundstelle eine Dezimalstelle und vom Suchwort z\u00e4hlen nur die\n"
           "Ziffern.\n"
           "Ein Suchwort, das mit \u201E-\u201C beginnt, steht hinter \u201E--\u201C:\n"
           "trevalo-suche -- -1\n"
           "\n"
           "Optionen:\n" +
           optionen +
           "\n"
           "Exit-Status: 0, wenn eine Suche etwas gefunden hat, 1, wenn keine etwas\n"
           "gefunden hat, 2 bei einem Fehler.\n";
}

} // namespace cli
