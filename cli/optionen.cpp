/*
 * Parses the command line into Optionen, driven by one table of option definitions that also
 * yields the help text and the option names in the reader's language. leseOptionen first answers
 * help or version. It then walks the arguments: each option is found by its German or English long
 * name or by its short letter, takes its value inline or from the next argument, may select a
 * mode, and hands the value to its setter, which validates it and throws OptionFehler on failure.
 * After the walk, every given option is checked against the modes it is valid in, and the
 * positional arguments are checked for the chosen mode.
 */
#include "cli/optionen.h"

#include "format/sprache.h"
#include "lessons/anzeige/aufgabe.h"
#include "text/unicode.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>

namespace cli {

namespace {

using format::satzAus;
using format::uebersetzt;

// Bounds that keep a series' words and run time within reason.
constexpr std::int64_t kMaxWortlaenge = 1'000'000;
// This is the upper bound for --woerter, while kMaxWortlaenge bounds both ends of --messreihe.
constexpr std::int64_t kMaxWoerter = 1'000'000;

using format::inAnfuehrung;

// The option's name as the reader's language spells it ("--ab" or "--from").
std::string optionsName(const std::string& lang);

// Throws the uniform bad-value error, quoting the value and naming the option in the reader's
// language. Because it never returns, callers need no value after it.
[[noreturn]] void falscherWert(const std::string& option, const std::string& wert,
                               const std::string& erwartet) {
    throw OptionFehler(satzAus("Ung\u00fcltiger Wert {0} f\u00fcr {1}: erwartet wird {2}.",
                               {inAnfuehrung(wert), optionsName(option), erwartet}));
}

// A decimal integer in [min, max] and nothing else (no sign, no spaces).
template <class Int>
Int zahl(const std::string& option, const std::string& wert, Int min, Int max,
         const std::string& erwartet) {
    // The empty test must come before wert.front(), which would read past an empty string. fehler
    // catches values that overflow Int, and p != ende catches trailing text. The explicit '-' test
    // is needed because from_chars accepts a minus for signed types, so "-0" is refused even
    // though 0 lies in range.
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
    // Joins the table's names with ", ", adding the separator only before the second and later
    // names.
    std::string namen;
    for (const search::AlgorithmInfo& i : search::allAlgorithms()) {
        namen += (namen.empty() ? "" : ", ") + std::string(i.name);
    }
    return namen;
}

void setzeAlgorithmus(Optionen& o, const std::string& wert) {
    // "beide"/"both" select linear plus horspool, and "alle"/"all" select every algorithm in
    // allAlgorithms order. Anything else is looked up as a single name. Each branch replaces the
    // earlier choice, so the last -a given wins.
    if (wert == "beide" || wert == "both") {
        o.algorithmen = {search::Algorithm::linear, search::Algorithm::horspool};
    } else if (wert == "alle" || wert == "all") {
        o.algorithmen.clear();
        for (const search::AlgorithmInfo& i : search::allAlgorithms()) {
            o.algorithmen.push_back(i.algorithm);
        }
    } else if (const auto a = search::algorithmNamed(wert)) {
        o.algorithmen = {*a};
    } else {
        falscherWert("--algorithmus", wert, satzAus("{0}, beide oder alle", {alleNamen()}));
    }
}

void setzeAlgorithmen(Optionen& o, const std::string& wert) {
    const std::string erwartet =
        satzAus("eine durch Kommas getrennte Liste aus {0}", {alleNamen()});
    std::vector<search::Algorithm> liste;
    std::size_t von = 0;
    // Splits the value at each comma. For the last piece komma is npos, so substr takes the rest.
    // Example "linear,sunday": von=0 and komma=6 give "linear", then von=7 and komma=npos give
    // "sunday", and the loop ends. An empty piece is looked up like any other name.
    for (;;) {
        const std::size_t komma = wert.find(',', von);
        const std::string name = wert.substr(von, komma == std::string::npos ? komma : komma - von);
        const auto a = search::algorithmNamed(name);
        if (!a) {
            falscherWert("--algorithmen", wert, erwartet);
        }
        // A name listed twice is an error rather than being merged.
        if (std::find(liste.begin(), liste.end(), *a) != liste.end()) {
            throw OptionFehler(satzAus("Der Algorithmus {0} steht zweimal in {1}.",
                                       {inAnfuehrung(name), optionsName("--algorithmen")}));
        }
        liste.push_back(*a);
        if (komma == std::string::npos) {
            break;
        }
        von = komma + 1;
    }
    // The list is stored only after every piece has parsed, so a thrown error leaves the previous
    // list untouched.
    o.messreihe.algorithms = liste;
}

void setzeMessreihe(Optionen& o, const std::string& wert) {
    const std::string erwartet(uebersetzt("VON-BIS mit 1 \u2264 VON \u2264 BIS \u2264 1.000.000"));
    // Splits at the first '-'. Because zahl refuses a leading minus, "-5" fails on its empty first
    // part and "3--5" fails on its second part "-5". "2-10" gives minLength 2 and maxLength 10.
    const std::size_t strich = wert.find('-');
    if (strich == std::string::npos) {
        falscherWert("--messreihe", wert, erwartet);
    }
    o.messreihe.minLength =
        zahl<std::int64_t>("--messreihe", wert.substr(0, strich), 1, kMaxWortlaenge, erwartet);
    o.messreihe.maxLength =
        zahl<std::int64_t>("--messreihe", wert.substr(strich + 1), 1, kMaxWortlaenge, erwartet);
    // Equal bounds are allowed and give a series over one word length; only a reversed range
    // fails.
    if (o.messreihe.minLength > o.messreihe.maxLength) {
        falscherWert("--messreihe", wert, erwartet);
    }
}

void setzeArt(Optionen& o, const std::string& wert) {
    // "text" is the same word in both languages, while the random kind has the two spellings
    // "zufall" and "random".
    if (wert == "text") {
        o.messreihe.kind = search::WordKind::text;
    } else if (wert == "zufall" || wert == "random") {
        o.messreihe.kind = search::WordKind::random;
    } else {
        falscherWert("--art", wert, std::string(uebersetzt("text oder zufall")));
    }
}

// One row of the option table: its spellings, whether it takes a value, the mode it selects, where
// it is valid, how it stores its value, and its help lines.
struct OptionDef {
    std::string lang{};           // "--algorithmus"
    std::string englisch{};       // "--algorithm": accepted in every language
    char kurz = 0;                // 'a', or 0 for none
    std::string wert{};           // the value's name in the help ("ALG"); empty: takes none
    std::optional<Modus> modus{}; // the mode the option selects, if any
    std::vector<Modus> giltIn{};  // the modes it may be used in; empty: all
    // Stores the value into Optionen. It receives an empty string for options without a value and
    // throws OptionFehler for a bad one.
    std::function<void(Optionen&, const std::string&)> setze{};
    std::string hilfe{}; // its lines in the help, separated by "\n"

    // Takes a value: "--ab 5", "--ab=5", "-a linear", "-alinear".
    bool mitWert() const { return !wert.empty(); }
};

// Setter for options whose whole effect is the mode they select.
void nichts(Optionen&, const std::string&) {
}

// Built once, on the first call. The row order is the order of the help lines, and findeLang and
// findeKurz return the first matching row.
const std::vector<OptionDef>& optionsTabelle() {
    static const std::vector<OptionDef> tabelle = {
        {.lang = "--algorithmus",
         .englisch = "--algorithm",
         .kurz = 'a',
         .wert = "ALG",
         .giltIn = {Modus::suche, Modus::schritte, Modus::link},
         .setze = setzeAlgorithmus,
         .hilfe = format::zuUebersetzen("linear, boyer-moore, knuth-morris-pratt,\n"
                                        "boyer-moore-voll, sunday, rabin-karp, beide\n"
                                        "(linear und boyer-moore) oder alle (Vorgabe: beide)")},
        {.lang = "--ab",
         .englisch = "--from",
         .wert = "N",
         .giltIn = {Modus::suche, Modus::schritte, Modus::link},
         .setze =
             [](Optionen& o, const std::string& w) {
                 // Any non-negative int64 is accepted; no bound beyond INT64_MAX is checked here.
                 o.ab = zahl<std::int64_t>("--ab", w, 0, INT64_MAX,
                                           std::string(uebersetzt("eine ganze Zahl ab 0")));
             },
         .hilfe = format::zuUebersetzen(
             "Start der ersten Suche: N Zeichen werden\n\u00fcbersprungen (Vorgabe: 0)")},
        {.lang = "--alle",
         .englisch = "--all",
         .giltIn = {Modus::suche},
         .setze = [](Optionen& o, const std::string&) { o.alle = true; },
         .hilfe = format::zuUebersetzen(
             "weitersuchen wie \u201EWeitersuchen\u201C, bis eine Suche\nnichts mehr "
             "findet")},
        {.lang = "--csv",
         .englisch = "--csv",
         .setze = [](Optionen& o, const std::string&) { o.csv = true; },
         .hilfe = format::zuUebersetzen("CSV statt S\u00e4tzen, Kopfzeile\n"
                                        "algorithmus;start;position;dezimalstelle;vergleiche")},
        {.lang = "--hash-vergleiche",
         .englisch = "--hash-comparisons",
         .giltIn = {Modus::suche},
         .setze = [](Optionen& o, const std::string&) { o.hashVergleiche = true; },
         .hilfe = format::zuUebersetzen("mit --csv: Spalte hash_vergleiche (Rabin-Karp)")},
        {.lang = "--modul",
         .englisch = "--modulus",
         .wert = "Q",
         .giltIn = {Modus::suche, Modus::schritte, Modus::messreihe, Modus::link},
         .setze =
             [](Optionen& o, const std::string& w) {
                 // The range is 1 to search::kMaxModulus, and the message spells that bound out as
                 // text, so the two have to agree.
                 o.modul = zahl<std::uint64_t>(
                     "--modul", w, 1, search::kMaxModulus,
                     std::string(uebersetzt("eine ganze Zahl von 1 bis 2.147.483.647")));
                 // The modulus is copied into the series settings, so one --modul serves single
                 // searches and --messreihe alike.
                 o.messreihe.modulus = o.modul;
             },
         .hilfe = format::zuUebersetzen("Modul der Hash-Funktion von Rabin-Karp (Vorgabe: 101)")},
        {.lang = "--messreihe",
         .englisch = "--series",
         .wert = format::zuUebersetzen("VON-BIS"),
         .modus = Modus::messreihe,
         .setze = setzeMessreihe,
         .hilfe =
             format::zuUebersetzen("Messreihe \u00fcber die Wortl\u00e4ngen VON bis BIS, als CSV")},
        {.lang = "--schritte",
         .englisch = "--steps",
         .modus = Modus::schritte,
         .setze = nichts,
         .hilfe = format::zuUebersetzen("je Ausrichtung, die ein Algorithmus versucht, eine\n"
                                        "CSV-Zeile: ausrichtung;verglichen;ergebnis;\n"
                                        "verschiebung;vergleiche (bei mehreren Algorithmen\n"
                                        "vorn algorithmus)")},
        {.lang = "--erklaerung",
         .englisch = "--explanation",
         .giltIn = {Modus::schritte},
         .setze = [](Optionen& o, const std::string&) { o.erklaerung = true; },
         .hilfe = format::zuUebersetzen(
             "mit --schritte: letzte Spalte erklaerung, der Satz,\n"
             "den \u201ESchritt f\u00fcr Schritt\u201C nach dieser Ausrichtung\n"
             "zeigt")},
        {.lang = "--woerter",
         .englisch = "--words",
         .wert = "K",
         .giltIn = {Modus::messreihe},
         .setze =
             [](Optionen& o, const std::string& w) {
                 // Between 1 and kMaxWoerter words per length.
                 o.messreihe.wordsPerLength =
                     zahl<std::int64_t>("--woerter", w, 1, kMaxWoerter,
                                        std::string(uebersetzt("eine Zahl von 1 bis 1.000.000")));
             },
         .hilfe = format::zuUebersetzen("W\u00f6rter je L\u00e4nge (Vorgabe: 100)")},
        {.lang = "--art",
         .englisch = "--kind",
         .wert = format::zuUebersetzen("text|zufall"),
         .giltIn = {Modus::messreihe},
         .setze = setzeArt,
         .hilfe = format::zuUebersetzen("W\u00f6rter von zuf\u00e4lligen Stellen des Textes oder\n"
                                        "Zufallsw\u00f6rter aus seinen Zeichen (Vorgabe: text)")},
        {.lang = "--saat",
         .englisch = "--seed",
         .wert = "S",
         .giltIn = {Modus::messreihe},
         .setze =
             [](Optionen& o, const std::string& w) {
                 // The full uint64 range is allowed, including 0.
                 o.messreihe.seed = zahl<std::uint64_t>(
                     "--saat", w, 0, UINT64_MAX,
                     std::string(uebersetzt("eine ganze Zahl von 0 bis 2^64 \u2212 1")));
             },
         .hilfe = format::zuUebersetzen("Startwert des Zufallsgenerators (Vorgabe: 1)")},
        {.lang = "--algorithmen",
         .englisch = "--algorithms",
         .wert = format::zuUebersetzen("LISTE"),
         .giltIn = {Modus::messreihe},
         .setze = setzeAlgorithmen,
         .hilfe = format::zuUebersetzen("Messreihe der Algorithmen der Liste (mit Kommas\n"
                                        "getrennt), je eine Spalte NAME_vergleiche")},
        {.lang = "--anzahl",
         .englisch = "--count",
         .wert = format::zuUebersetzen("WORT"),
         .modus = Modus::anzahl,
         .setze =
             [](Optionen& o, const std::string& w) {
                 // Keeps both the typed word and its UTF-8 conversion. An argument whose
                 // conversion is empty is refused, as for the positional search word.
                 o.suchwortEingabe = w;
                 o.suchwort = unicodeToText(w, 0, Encoding::Utf8);
                 if (o.suchwort.empty()) {
                     throw OptionFehler(std::string(uebersetzt("Das Suchwort ist leer.")));
                 }
             },
         .hilfe = format::zuUebersetzen("wie oft WORT im Text steht (auch \u00fcberlappend);\n"
                                        "mit --csv unter der Kopfzeile anzahl")},
        {.lang = "--datum",
         .englisch = "--date",
         .wert = format::zuUebersetzen("DATUM"),
         .modus = Modus::datum,
         .setze = [](Optionen& o, const std::string& w) { o.datum = w; },
         .hilfe = format::zuUebersetzen(
             "wo die Ziffernformen eines Datums (T.M.JJJJ oder\n"
             "T.M.JJ) zuerst in Pi stehen, als CSV\nform;ziffern;dezimalstelle")},
        {.lang = "--tabelle",
         .englisch = "--table",
         .wert = format::zuUebersetzen("DATEI"),
         .giltIn = {Modus::messreihe, Modus::anzahl},
         .setze =
             [](Optionen& o, const std::string& w) {
                 // Any string counts as a value, so an empty one, as from "--tabelle=", has to be
                 // refused here.
                 if (w.empty()) {
                     throw OptionFehler(
                         satzAus("{0} braucht einen Dateinamen.", {optionsName("--tabelle")}));
                 }
                 o.tabelle = std::filesystem::path(w);
             },
         .hilfe = format::zuUebersetzen("die Messreihe oder die Fundstellen (--anzahl) auch\n"
                                        "als Arbeitsmappe (.xlsx): Ziffernfolgen als Text,\n"
                                        "Zahlen als Zahlen")},
        {.lang = "--link",
         .englisch = "--link",
         .wert = format::zuUebersetzen("ADRESSE"),
         .modus = Modus::link,
         .setze =
             [](Optionen& o, const std::string& w) {
                 // An empty address, as from "--link=", is refused here for the same reason as an
                 // empty file name.
                 if (w.empty()) {
                     throw OptionFehler(
                         satzAus("{0} braucht eine Adresse.", {optionsName("--link")}));
                 }
                 o.adresse = w;
             },
         .hilfe = format::zuUebersetzen("statt zu suchen den Aufgaben-Link der Suche ausgeben:\n"
                                        "ADRESSE#ansicht=…&wort=… (mit -a, --ab, --modul;\n"
                                        "DATEI, wenn nicht Pi, als eigener Text bis 2.000\n"
                                        "Zeichen)")},
        {.lang = "--ansicht",
         .englisch = "--view",
         .wert = format::zuUebersetzen("ANSICHT"),
         .giltIn = {Modus::link},
         .setze =
             [](Optionen& o, const std::string& w) {
                 // Only names that anzeige::ansichtNamed knows are accepted, and the name is kept
                 // as typed.
                 if (!anzeige::ansichtNamed(w)) {
                     falscherWert("--ansicht", w,
                                  std::string(uebersetzt("suche, schritte, messreihe, geburtstag, "
                                                         "fundstellen oder arbeitsblatt")));
                 }
                 o.ansicht = w;
             },
         .hilfe = format::zuUebersetzen("mit --link: die Ansicht, die der Link \u00f6ffnet\n"
                                        "(Vorgabe: suche)")},
        {.lang = "--schritt",
         .englisch = "--step",
         .wert = "N",
         .giltIn = {Modus::link},
         .setze =
             [](Optionen& o, const std::string& w) {
                 // Any non-negative int64 is accepted as the number of steps already done.
                 o.schritt = zahl<std::int64_t>("--schritt", w, 0, INT64_MAX,
                                                std::string(uebersetzt("eine ganze Zahl ab 0")));
             },
         .hilfe = format::zuUebersetzen("mit --link: so viele Ausrichtungen sind in\n"
                                        "\u201ESchritt f\u00fcr Schritt\u201C schon getan")},
        {.lang = "--hilfe",
         .englisch = "--help",
         .kurz = 'h',
         .modus = Modus::hilfe,
         .setze = nichts,
         .hilfe = format::zuUebersetzen("diese Hilfe")},
        {.lang = "--version",
         .englisch = "--version",
         .modus = Modus::version,
         .setze = nichts,
         .hilfe = format::zuUebersetzen("Versionsnummer")},
    };
    return tabelle;
}

// Matches either spelling, so "--ab" and "--from" find the same row.
const OptionDef* findeLang(const std::string& name) {
    for (const OptionDef& d : optionsTabelle()) {
        if (d.lang == name || d.englisch == name) {
            return &d;
        }
    }
    return nullptr;
}

// The kurz != 0 test keeps a NUL character after '-' from matching the many rows without a short
// letter.
const OptionDef* findeKurz(char kurz) {
    for (const OptionDef& d : optionsTabelle()) {
        if (d.kurz != 0 && d.kurz == kurz) {
            return &d;
        }
    }
    return nullptr;
}

// Returns the English spelling only when the current language is English. A name not in the table
// comes back unchanged.
std::string optionsName(const std::string& lang) {
    const OptionDef* d = findeLang(lang);
    return d != nullptr && format::sprache() == format::Sprache::englisch ? d->englisch : lang;
}

// Returns the German name of the first option that selects m, or an empty string for a mode that
// no option selects, such as suche.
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
    // suche, schritte and link need a word plus an optional file. messreihe, anzahl and datum take
    // only an optional file. hilfe and version skip all checks.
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
    // This check can only fire when one word is expected, because wortZahl 0 never exceeds the
    // size.
    if (positionen.size() < wortZahl) {
        throw OptionFehler(std::string(uebersetzt("Es fehlt das Suchwort.")));
    }
    // At most one argument after the words is allowed, and it is the file. The first surplus
    // argument is quoted: a search given "abc f.txt x" has 3 > 2 and names "x".
    if (positionen.size() > wortZahl + 1) {
        throw OptionFehler(
            satzAus("Zu viele Argumente: {0}.", {inAnfuehrung(positionen[wortZahl + 1])}));
    }
    if (wortZahl == 1) {
        // The argument is read as a plain UTF-8 file is, so the word compares
        // byte for byte with the loaded text.
        o.suchwortEingabe = positionen[0];
        o.suchwort = unicodeToText(positionen[0], 0, Encoding::Utf8);
        if (o.suchwort.empty()) {
            throw OptionFehler(std::string(uebersetzt("Das Suchwort ist leer.")));
        }
    }
    // The file is always the argument at index wortZahl, right after the words.
    if (positionen.size() == wortZahl + 1) {
        if (positionen[wortZahl].empty()) {
            throw OptionFehler(std::string(uebersetzt("Der Dateiname ist leer.")));
        }
        o.datei = std::filesystem::path(positionen[wortZahl]);
    }
}

} // namespace

Optionen leseOptionen(const std::vector<std::string>& argumente) {
    // Help and version first, so that they answer even on a faulty line.
    for (const std::string& a : argumente) {
        // The scan stops at "--", so after it "-h" is a search word and not a request for help.
        if (a == "--") {
            break;
        }
        // Only these exact spellings count here. "--help=x" or "-hx" are left to the main loop,
        // which rejects them because help takes no value.
        if (a == "-h" || a == "--hilfe" || a == "--help" || a == "--version") {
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
        // Arguments after "--", a lone "-", and any argument not starting with '-' are positional.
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
        // Long form: the text before the first '=' is the name and the rest is the value, so
        // "--ab=5" gives "--ab" and "5". Without '=', substr(0, npos) takes the whole argument.
        if (a[1] == '-') {
            const std::size_t gleich = a.find('=');
            def = findeLang(a.substr(0, gleich));
            if (gleich != std::string::npos) {
                wert = a.substr(gleich + 1);
            }
        } else {
            // Short form: the letter after '-' picks the option, and the rest is an inline value,
            // so "-alinear" gives 'a' and "linear".
            def = findeKurz(a[1]);
            if (a.size() > 2) {
                wert = a.substr(2);
            }
        }
        // An inline value on an option that takes none, such as "--csv=1", is reported as an
        // unknown option.
        if (def == nullptr || (wert && !def->mitWert())) {
            throw OptionFehler(satzAus("Unbekannte Option {0}.", {inAnfuehrung(a)}));
        }
        // Without an inline value, the next argument is consumed as the value, even one starting
        // with '-', and i moves past it.
        if (def->mitWert() && !wert) {
            if (i + 1 == argumente.size()) {
                throw OptionFehler(
                    satzAus("Die Option {0} braucht einen Wert.", {optionsName(def->lang)}));
            }
            wert = argumente[++i];
        }
        // Two different mode options conflict. Repeating the same one is allowed, and its setter
        // simply runs again.
        if (def->modus) {
            if (modus && *modus != *def->modus) {
                throw OptionFehler(
                    satzAus("Die Optionen {0} und {1} schlie\u00dfen sich aus.",
                            {optionsName(modusOption(*modus)), optionsName(def->lang)}));
            }
            modus = def->modus;
        }
        // Options without a value get an empty string.
        def->setze(o, wert.value_or(std::string()));
        o.gegeben.insert(def->lang); // the German name, whichever was typed
    }
    // Without a mode option, the run is a plain search.
    o.modus = modus.value_or(Modus::suche);

    // The validity check waits until all arguments are read, because a mode option may follow an
    // option that depends on it, as in "--woerter 5 --messreihe 1-3".
    for (const std::string& name : o.gegeben) {
        // findeLang cannot return null here, because every name in gegeben was taken from a table
        // row's lang.
        const OptionDef& def = *findeLang(name);
        if (!def.giltIn.empty() &&
            std::find(def.giltIn.begin(), def.giltIn.end(), o.modus) == def.giltIn.end()) {
            // The message names the option of the first allowed mode. When that mode is suche,
            // which has no option of its own, the wording speaks of a word search instead.
            throw OptionFehler(
                def.giltIn.front() == Modus::suche
                    ? satzAus("Die Option {0} gilt nur bei der Suche nach einem Wort.",
                              {optionsName(name)})
                    : satzAus("Die Option {0} gilt nur mit {1}.",
                              {optionsName(name), optionsName(modusOption(def.giltIn.front()))}));
        }
    }
    // Checked after the mode test, which already limits this option to suche. Without --csv it has
    // no column to add.
    if (o.hashVergleiche && !o.csv) {
        throw OptionFehler(
            satzAus("Die Option {0} gilt nur mit --csv.", {optionsName("--hash-vergleiche")}));
    }
    // Positionals are checked last, once the mode is fixed.
    pruefePositionen(o, positionen);
    return o;
}

// The help around the options' lines.
constexpr const char* kHilfeKopf = format::zuUebersetzen(
    "Aufruf: trevalo-suche [OPTIONEN] SUCHWORT [DATEI]\n"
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
    "Optionen:\n");
constexpr const char* kHilfeFuss = format::zuUebersetzen(
    "\n"
    "Exit-Status: 0, wenn eine Suche etwas gefunden hat, 1, wenn keine etwas\n"
    "gefunden hat, 2 bei einem Fehler.\n");

std::string hilfeText() {
    // The option lines come from the table: the names, padded to the column
    // where the explanations begin, and the explanation's lines under each
    // other.
    constexpr std::size_t kSpalte = 27;
    std::string optionen;
    for (const OptionDef& d : optionsTabelle()) {
        // A row with a short letter starts with "  -a, " and any other row with six spaces, so the
        // long names line up either way.
        std::string kopf = d.kurz != 0 ? std::string("  -") + d.kurz + ", " : std::string(6, ' ');
        kopf += optionsName(d.lang);
        if (d.mitWert()) {
            kopf += ' ' + std::string(uebersetzt(d.wert));
        }
        // A head shorter than 25 characters is padded to column 27, and a longer one gets just two
        // spaces. Example: "  -a, --algorithmus ALG" is 23 long and gets 4 spaces.
        kopf.append(kopf.size() < kSpalte - 2 ? kSpalte - kopf.size() : 2, ' ');
        const std::string_view hilfe = uebersetzt(d.hilfe);
        std::size_t anfang = 0;
        // Each '\n' in the help starts a new line indented by kSpalte spaces. For the last piece
        // ende is npos, so substr takes the rest of the text.
        for (;;) {
            const std::size_t ende = hilfe.find('\n', anfang);
            optionen += (anfang == 0 ? kopf : std::string(kSpalte, ' ')) +
                        std::string(hilfe.substr(anfang, ende - anfang)) + '\n';
            if (ende == std::string::npos) {
                break;
            }
            anfang = ende + 1;
        }
    }
    // The head and foot are translated as whole blocks around the generated option lines.
    return std::string(uebersetzt(kHilfeKopf)) + optionen + std::string(uebersetzt(kHilfeFuss));
}

} // namespace cli
