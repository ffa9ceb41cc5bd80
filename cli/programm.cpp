#include "cli/programm.h"

#include "cli/anzahl.h"
#include "cli/ausgabe.h"
#include "cli/datum.h"
#include "cli/optionen.h"
#include "cli/tabelle.h"
#include "common/build_info.h"
#include "common/datafile.h"
#include "format/csv.h"
#include "format/messreihe.h"
#include "format/satz.h"
#include "format/schritte.h"
#include "format/sprache.h"
#include "format/stelle.h"
#include "lessons/anzeige/aufgabe.h"
#include "lessons/anzeige/schrittsaetze.h"
#include "lessons/anzeige/ziffern.h"
#include "search/count.h"
#include "search/series.h"
#include "search/steps.h"
#include "text/cp1252.h"
#include "text/load.h"
#include "text/utf8.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace cli {

namespace {

// The searches of one routine: from --ab, and with --alle on from each
// match's position (one alignment right of the match, as "Weitersuchen"
// does, so overlapping matches are all found) until a search finds nothing.
// Returns the sum of the counters; sets `gefunden` when a search found.
std::int64_t suchlaeufe(const Optionen& o, search::Algorithm algorithmus, std::string_view text,
                        bool pi, std::ostream& aus, bool& gefunden) {
    std::int64_t summe = 0;
    std::int64_t start = o.ab;
    for (;;) {
        const search::Count c =
            search::countedSearch(algorithmus, o.suchwort, text, start, {o.modul});
        const Lauf lauf{algorithmus,       start,      c.position, c.comparisons,
                        c.hashComparisons, c.falseHits};
        aus << (o.csv ? csvZeile(lauf, pi, o.hashVergleiche) : satz(lauf, pi));
        summe += c.comparisons;
        if (c.position <= 0) {
            return summe;
        }
        gefunden = true;
        if (!o.alle) {
            return summe;
        }
        start = c.position;
    }
}

int suche(const Optionen& o, std::string_view text, std::ostream& aus) {
    const bool pi = format::istPi(text);
    if (o.csv) {
        aus << csvKopf(o.hashVergleiche);
    }
    bool gefunden = false;
    std::vector<std::int64_t> summen;
    for (search::Algorithm a : o.algorithmen) {
        summen.push_back(suchlaeufe(o, a, text, pi, aus, gefunden));
    }
    // The sentence that compares the two of the main window.
    const bool beide = o.algorithmen == std::vector<search::Algorithm>{search::Algorithm::linear,
                                                                       search::Algorithm::horspool};
    if (!o.csv && beide) {
        const std::string satz = format::vergleichsSatz(summen[0], summen[1]);
        aus << (o.alle ? format::satzAus("Insgesamt: {0}", {satz}) : satz) << '\n';
    }
    return gefunden ? kGefunden : kNichtGefunden;
}

// One row per alignment tried, the algorithms' rows one after the other in
// their order; with more than one algorithm each row names its algorithm.
// With --erklaerung each row ends with the sentence the step view shows once
// that alignment is done.
int schritte(const Optionen& o, std::string_view text, std::ostream& aus) {
    const bool mehrere = o.algorithmen.size() > 1;
    const bool pi = format::istPi(text);
    aus << format::schritteKopf(mehrere, o.erklaerung);
    bool gefunden = false;
    for (search::Algorithm a : o.algorithmen) {
        const std::string_view name = mehrere ? search::algorithmInfo(a).name : "";
        std::optional<anzeige::AusrichtungsSaetze> saetze;
        std::function<std::string()> erklaerung;
        if (o.erklaerung) {
            saetze.emplace(o.suchwort, text, o.ab, a, pi, search::SearchOptions{o.modul});
            erklaerung = [&saetze] { return saetze->naechster(); };
        }
        gefunden |=
            format::schritteZeilen(aus, o.suchwort, text, o.ab, a, name, {o.modul}, erklaerung)
                .position > 0;
    }
    return gefunden ? kGefunden : kNichtGefunden;
}

int messreihe(const Optionen& o, std::string_view text, std::ostream& aus, std::ostream& fehler) {
    const search::SeriesResult r = search::runSeries(text, o.messreihe);
    if (o.tabelle) {
        const std::string grund = schreibeTabelle(*o.tabelle, messreiheSheet(o.messreihe, r.rows));
        if (!grund.empty()) {
            fehler << "trevalo-suche: " << grund << '\n';
            return kFehler;
        }
    }
    aus << (o.messreihe.algorithms.empty()
                ? format::messreiheCsv(format::CsvArt::skript, r.rows)
                : format::messreiheCsvAlgorithmen(r.rows, o.messreihe.algorithms));
    return kGefunden;
}

int zaehle(const Optionen& o, std::string_view text, std::ostream& aus, std::ostream& fehler) {
    const std::int64_t n = anzahl(o.suchwort, text);
    if (o.tabelle) {
        const std::string grund =
            schreibeTabelle(*o.tabelle, fundstellenSheet(o.suchwort, text, format::istPi(text)));
        if (!grund.empty()) {
            fehler << "trevalo-suche: " << grund << '\n';
            return kFehler;
        }
    }
    aus << anzahlAusgabe(n, o.csv);
    return n > 0 ? kGefunden : kNichtGefunden;
}

int datum(const pi::Datum& d, std::string_view text, std::ostream& aus, std::ostream& fehler) {
    if (!format::istPi(text)) {
        fehler << "trevalo-suche: "
               << format::uebersetzt("Der Text ist nicht Pi; --datum sucht nur in Pi.") << '\n';
        return kFehler;
    }
    const std::vector<DatumsFund> funde = findeDatum(d, text);
    aus << datumCsv(funde);
    for (const DatumsFund& f : funde) {
        if (f.dezimalstelle >= 0) {
            return kGefunden;
        }
    }
    return kNichtGefunden;
}

// In pi mode the word counts by its digits alone, as in the window's search
// line; the characters dropped are named on `fehler`. False when no digit is
// left.
bool nurZiffernInPi(Optionen& o, std::string_view text, std::ostream& fehler) {
    if (!format::istPi(text) || o.suchwortEingabe.empty()) {
        return true;
    }
    const anzeige::ZiffernWort wort = anzeige::nurZiffern(o.suchwortEingabe);
    if (!wort.entfernt.empty()) {
        std::string weggelassen;
        for (std::size_t i = 0; i < wort.entfernt.size(); ++i) {
            weggelassen += (i > 0 ? ", " : "") + format::inAnfuehrung(wort.entfernt[i]);
        }
        fehler << "trevalo-suche: "
               << format::satzAus("In Pi z\u00e4hlen nur Ziffern; weggelassen: {0}.", {weggelassen})
               << '\n';
    }
    if (wort.ziffern.empty()) {
        fehler << "trevalo-suche: " << format::uebersetzt("Das Suchwort enth\u00e4lt keine Ziffer.")
               << '\n';
        return false;
    }
    o.suchwort = wort.ziffern;
    return true;
}

// The task link of the search: the address, "#" and the fragment. The file,
// when one is named, goes into the link: pi as its number of decimal places,
// any other text itself, if the link can hold it.
int link(const Optionen& o, const std::optional<std::string_view> text, std::ostream& aus,
         std::ostream& fehler) {
    anzeige::Aufgabe a;
    a.ansicht = anzeige::ansichtNamed(o.ansicht).value_or(anzeige::Ansicht::suche);
    // In pi the word is its digits (ASCII); elsewhere the word as typed.
    a.wort = text && format::istPi(*text) ? o.suchwort : o.suchwortEingabe;
    if (o.gegeben.contains("--algorithmus")) {
        a.verfahren = o.algorithmen.front();
    }
    if (o.gegeben.contains("--modul")) {
        a.q = o.modul;
    }
    if (o.gegeben.contains("--ab")) {
        a.start = o.ab;
    }
    a.schritt = o.schritt;
    if (text && format::istPi(*text)) {
        a.text = anzeige::Aufgabe::Text::piStellen;
        a.piStellen = format::angezeigteLaenge(*text, true);
    } else if (text) {
        // The loaded text ends its lines with CR LF; the link keeps the line
        // feed alone, one character less per line of the 2,000.
        const std::u16string zeichen = cp1252ToUtf16(*text);
        for (std::size_t i = 0; i < zeichen.size(); ++i) {
            if (zeichen[i] != u'\r' || i + 1 == zeichen.size() || zeichen[i + 1] != u'\n') {
                appendUtf8(a.eigenerText, zeichen[i]);
            }
        }
        const std::string grund = anzeige::eigenerTextFehler(a.eigenerText);
        if (!grund.empty()) {
            fehler << "trevalo-suche: " << grund << '\n';
            return kFehler;
        }
        a.text = anzeige::Aufgabe::Text::eigen;
    }
    const std::string_view adresse = std::string_view(o.adresse).substr(0, o.adresse.find('#'));
    aus << adresse << '#' << anzeige::aufgabenFragment(a) << '\n';
    return kGefunden;
}

int diesesJahr() {
    const std::chrono::year_month_day heute{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    return static_cast<int>(heute.year());
}

} // namespace

int fuehreAus(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler,
              const std::filesystem::path& programmVerzeichnis) {
    Optionen o;
    try {
        o = leseOptionen(argumente);
    } catch (const OptionFehler& e) {
        fehler << "trevalo-suche: " << e.what() << "\n"
               << format::uebersetzt("Hilfe gibt \u201Etrevalo-suche --hilfe\u201C.") << '\n';
        return kFehler;
    }
    switch (o.modus) {
    case Modus::hilfe:
        aus << hilfeText();
        return kGefunden;
    case Modus::version:
        aus << "trevalo-suche " << trevalo::kVersion << '\n';
        return kGefunden;
    case Modus::suche:
    case Modus::messreihe:
    case Modus::schritte:
    case Modus::anzahl:
    case Modus::datum:
    case Modus::link:
        break;
    }
    // The date is checked before the text is read: a wrong date needs no file.
    pi::DatumsEingabe eingabe;
    if (o.modus == Modus::datum) {
        eingabe = pi::leseDatum(o.datum, diesesJahr());
        if (!eingabe.datum) {
            fehler << "trevalo-suche: " << eingabe.fehler << '\n';
            return kFehler;
        }
    }

    // A link names pi without reading it.
    if (o.modus == Modus::link && !o.datei) {
        return link(o, std::nullopt, aus, fehler);
    }
    const std::filesystem::path datei =
        o.datei.value_or(trevalo::dataFile(programmVerzeichnis, "pi.txt"));
    std::string text;
    try {
        text = loadText(datei);
    } catch (const TextLoadError& e) {
        fehler << "trevalo-suche: " << format::inAnfuehrung(datei.string()) << ": "
               << format::uebersetzt(e.what()) << '\n';
        return kFehler;
    }

    if ((o.modus == Modus::suche || o.modus == Modus::schritte || o.modus == Modus::anzahl ||
         o.modus == Modus::link) &&
        !nurZiffernInPi(o, text, fehler)) {
        return kFehler;
    }
    switch (o.modus) {
    case Modus::suche:
        return suche(o, text, aus);
    case Modus::messreihe:
        return messreihe(o, text, aus, fehler);
    case Modus::schritte:
        return schritte(o, text, aus);
    case Modus::anzahl:
        return zaehle(o, text, aus, fehler);
    case Modus::datum:
        return datum(*eingabe.datum, text, aus, fehler);
    case Modus::link:
        return link(o, text, aus, fehler);
    case Modus::hilfe:
    case Modus::version:
        break;
    }
    return kFehler;
}

} // namespace cli
