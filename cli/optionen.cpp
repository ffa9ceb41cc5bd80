#include "cli/optionen.h"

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
    o.messreihe.von =
        zahl<std::int64_t>("--messreihe", wert.substr(0, strich), 1, kMaxWortlaenge, erwartet);
    o.messreihe.bis =
        zahl<std::int64_t>("--messreihe", wert.substr(strich + 1), 1, kMaxWortlaenge, erwartet);
    if (o.messreihe.von > o.messreihe.bis) {
        falscherWert("--messreihe", wert, erwartet);
    }
}

void setzeArt(Optionen& o, const std::string& wert) {
    if (wert == "text") {
        o.messreihe.art = search::WortArt::text;
    } else if (wert == "zufall") {
        o.messreihe.art = search::WortArt::zufall;
    } else {
        falscherWert("--art", wert, "text oder zufall");
    }
}

struct OptionDef {
    std::string lang;           // "--algorithmus"
    char kurz;                  // 'a', or 0 for none
    bool mitWert;               // takes a value: "--ab 5", "--ab=5", "-a linear", "-alinear"
    std::optional<Modus> modus; // the mode the option selects, if any
    std::vector<Modus> giltIn;  // the modes it may be used in; empty: all
    std::function<void(Optionen&, const std::string&)> setze;
};

const std::vector<OptionDef>& optionsTabelle() {
    static const std::vector<OptionDef> tabelle = {
        {"--algorithmus",
         'a',
         true,
         std::nullopt,
         {Modus::suche, Modus::schritte},
         setzeAlgorithmus},
        {"--ab",
         0,
         true,
         std::nullopt,
         {Modus::suche, Modus::schritte},
         [](Optionen& o, const std::string& w) {
             o.ab = zahl<std::int64_t>("--ab", w, 0, INT64_MAX, "eine ganze Zahl ab 0");
         }},
        {"--alle",
         0,
         false,
         std::nullopt,
         {Modus::suche},
         [](Optionen& o, const std::string&) { o.alle = true; }},
        {"--csv",
         0,
         false,
         std::nullopt,
         {},
         [](Optionen& o, const std::string&) { o.csv = true; }},
        {"--hash-vergleiche",
         0,
         false,
         std::nullopt,
         {Modus::suche},
         [](Optionen& o, const std::string&) { o.hashVergleiche = true; }},
        {"--modul",
         0,
         true,
         std::nullopt,
         {Modus::suche, Modus::schritte, Modus::messreihe},
         [](Optionen& o, const std::string& w) {
             o.modul = zahl<std::uint64_t>("--modul", w, 1, search::kMaxModulus,
                                           "eine ganze Zahl von 1 bis 2.147.483.647");
             o.messreihe.modulus = o.modul;
         }},
        {"--messreihe", 0, true, Modus::messreihe, {}, setzeMessreihe},
        {"--schritte", 0, false, Modus::schritte, {}, [](Optionen&, const std::string&) {}},
        {"--woerter",
         0,
         true,
         std::nullopt,
         {Modus::messreihe},
         [](Optionen& o, const std::string& w) {
             o.messreihe.woerter = zahl<std::int64_t>("--woerter", w, 1, kMaxWoerter,
                                                      "eine Zahl von 1 bis 1.000.000");
         }},
        {"--art", 0, true, std::nullopt, {Modus::messreihe}, setzeArt},
        {"--algorithmen", 0, true, std::nullopt, {Modus::messreihe}, setzeAlgorithmen},
        {"--saat",
         0,
         true,
         std::nullopt,
         {Modus::messreihe},
         [](Optionen& o, const std::string& w) {
             o.messreihe.saat = zahl<std::uint64_t>("--saat", w, 0, UINT64_MAX,
                                                    "eine ganze Zahl von 0 bis 2^64 \u2212 1");
         }},
        {"--anzahl",
         0,
         true,
         Modus::anzahl,
         {},
         [](Optionen& o, const std::string& w) {
             o.suchwort = unicodeToText(w, 0, Encoding::Utf8);
             if (o.suchwort.empty()) {
                 throw OptionFehler("Das Suchwort ist leer.");
             }
         }},
        {"--datum",
         0,
         true,
         Modus::datum,
         {},
         [](Optionen& o, const std::string& w) { o.datum = w; }},
        {"--hilfe", 'h', false, Modus::hilfe, {}, [](Optionen&, const std::string&) {}},
        {"--version", 0, false, Modus::version, {}, [](Optionen&, const std::string&) {}},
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
        if (def == nullptr || (wert && !def->mitWert)) {
            throw OptionFehler("Unbekannte Option " + inAnfuehrung(a) + ".");
        }
        if (def->mitWert && !wert) {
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
    return "Aufruf: trevalo-suche [OPTIONEN] SUCHWORT [DATEI]\n"
           "       trevalo-suche --messreihe VON-BIS [--woerter K] [--art text|zufall]\n"
           "                     [--saat S] [--algorithmen LISTE] [DATEI]\n"
           "       trevalo-suche --anzahl WORT [--csv] [DATEI]\n"
           "       trevalo-suche --datum DATUM [DATEI]\n"
           "\n"
           "Sucht SUCHWORT in DATEI mit der linearen Suche und mit Boyer-Moore (oder mit\n"
           "den mit -a gew\u00e4hlten Algorithmen) und gibt die Fundstelle und die Anzahl\n"
           "der Vergleiche aus. Ohne DATEI wird pi.txt neben dem Programm durchsucht; bei\n"
           "Pi ist die Fundstelle eine Dezimalstelle.\n"
           "Ein Suchwort, das mit \u201E-\u201C beginnt, steht hinter \u201E--\u201C:\n"
           "trevalo-suche -- -1\n"
           "\n"
           "Optionen:\n"
           "  -a, --algorithmus ALG    linear, boyer-moore, knuth-morris-pratt,\n"
           "                           boyer-moore-voll, sunday, rabin-karp, beide\n"
           "                           (linear und boyer-moore) oder alle (Vorgabe: beide)\n"
           "      --ab N               Start der ersten Suche: N Zeichen werden\n"
           "                           \u00fcbersprungen (Vorgabe: 0)\n"
           "      --alle               weitersuchen wie \u201EWeitersuchen\u201C, bis eine Suche\n"
           "                           nichts mehr findet\n"
           "      --csv                CSV statt S\u00e4tzen, Kopfzeile\n"
           "                           algorithmus;start;position;dezimalstelle;vergleiche\n"
           "      --hash-vergleiche    mit --csv: Spalte hash_vergleiche (Rabin-Karp)\n"
           "      --modul Q            Modul der Hash-Funktion von Rabin-Karp (Vorgabe: 101)\n"
           "      --messreihe VON-BIS  Messreihe \u00fcber die Wortl\u00e4ngen VON bis BIS, "
           "als CSV\n"
           "      --schritte           je Ausrichtung, die ein Algorithmus versucht, eine\n"
           "                           CSV-Zeile: ausrichtung;verglichen;ergebnis;\n"
           "                           verschiebung;vergleiche (bei mehreren Algorithmen\n"
           "                           vorn algorithmus)\n"
           "      --woerter K          W\u00f6rter je L\u00e4nge (Vorgabe: 100)\n"
           "      --art text|zufall    W\u00f6rter von zuf\u00e4lligen Stellen des Textes oder\n"
           "                           Zufallsw\u00f6rter aus seinen Zeichen (Vorgabe: text)\n"
           "      --saat S             Startwert des Zufallsgenerators (Vorgabe: 1)\n"
           "      --algorithmen LISTE  Messreihe der Algorithmen der Liste (mit Kommas\n"
           "                           getrennt), je eine Spalte NAME_vergleiche\n"
           "      --anzahl WORT        wie oft WORT im Text steht (auch \u00fcberlappend);\n"
           "                           mit --csv unter der Kopfzeile anzahl\n"
           "      --datum DATUM        wo die Ziffernformen eines Datums (T.M.JJJJ oder\n"
           "                           T.M.JJ) zuerst in Pi stehen, als CSV\n"
           "                           form;ziffern;dezimalstelle\n"
           "  -h, --hilfe              diese Hilfe\n"
           "      --version            Versionsnummer\n"
           "\n"
           "Exit-Status: 0, wenn eine Suche etwas gefunden hat, 1, wenn keine etwas\n"
           "gefunden hat, 2 bei einem Fehler.\n";
}

} // namespace cli
