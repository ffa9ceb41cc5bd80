// The browser's door to the Qt-free libraries: one session object holds the
// text and the search word, and every call goes straight to the same
// functions the desktop program and trevalo-suche use. Numbers cross to
// JavaScript as doubles (exact up to 2^53, far beyond any text length).
#include "format/fundstellen.h"
#include "format/messreihe.h"
#include "format/satz.h"
#include "format/sprache.h"
#include "format/stelle.h"
#include "format/zahl.h"
#include "lessons/anzeige/arbeitsblatt.h"
#include "lessons/anzeige/aufgabe.h"
#include "lessons/anzeige/marken.h"
#include "lessons/anzeige/messreihe.h"
#include "lessons/anzeige/pistellen.h"
#include "lessons/anzeige/schrittanzeige.h"
#include "lessons/anzeige/schrittsaetze.h"
#include "lessons/anzeige/tabellen.h"
#include "lessons/anzeige/vorhersage.h"
#include "lessons/anzeige/zeichen.h"
#include "lessons/anzeige/ziffern.h"
#include "pi/datum.h"
#include "pi/odds.h"
#include "search/algorithms.h"
#include "search/occurrences.h"
#include "search/series.h"
#include "search/steps.h"
#include "search/tables.h"
#include "text/cp1252.h"
#include "text/decode.h"
#include "text/load.h"
#include "text/unicode.h"
#include "text/utf8.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using emscripten::val;

namespace {

// The counted searches the search view offers, in the order it shows them:
// the name of trevalo-suche, the name in sentences, the algorithm. The page
// builds its results table from this list; the step view and the series
// offer the whole family (familie()).
struct Verfahren {
    const char* id;
    const char* name;
    search::Algorithm algorithmus;
};

const std::vector<Verfahren>& verfahren() {
    static const std::vector<Verfahren> liste = {
        {"linear", format::zuUebersetzen("Lineare Suche"), search::Algorithm::linear},
        {"boyer-moore", "Boyer-Moore", search::Algorithm::horspool},
    };
    return liste;
}

const Verfahren& verfahren(int index) {
    const auto& liste = verfahren();
    return liste.at(static_cast<std::size_t>(index));
}

double zahl(std::int64_t z) {
    return static_cast<double>(z);
}

// A colour of the model as CSS writes it: "#b8e8b8".
std::string cssFarbe(anzeige::Rgb rgb) {
    static constexpr char kZiffern[] = "0123456789abcdef";
    std::string s = "#";
    for (const std::uint8_t teil : {rgb.r, rgb.g, rgb.b}) {
        s += kZiffern[teil >> 4];
        s += kZiffern[teil & 0xf];
    }
    return s;
}

// The key the page's style sheet knows a mark by.
std::string markenArt(anzeige::Mark m) {
    switch (m) {
    case anzeige::Mark::equal:
        return "gleich";
    case anzeige::Mark::unequal:
        return "ungleich";
    case anzeige::Mark::known:
        return "bekannt";
    case anzeige::Mark::notCompared:
        break;
    }
    return "offen";
}

// A mark with the model's sign, name and colours.
val markeBild(anzeige::Mark m) {
    const anzeige::MarkenStil& stil = anzeige::markenStil(m);
    val marke = val::object();
    marke.set("art", markenArt(m));
    marke.set("zeichen", std::string(stil.zeichen));
    marke.set("name", std::string(stil.name));
    marke.set("grund", cssFarbe(stil.grund));
    marke.set("zeichenFarbe", cssFarbe(stil.zeichenFarbe));
    return marke;
}

// Each byte of `bytes` as the lessons show it, and whether that is a short
// name drawn small.
val zeichenListe(std::string_view bytes) {
    val liste = val::array();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        val z = val::object();
        z.set("text", anzeige::zeichenText(byte));
        z.set("name", anzeige::istZeichenName(byte));
        liste.call<void>("push", z);
    }
    return liste;
}

val textListe(const std::vector<std::string>& texte) {
    val liste = val::array();
    for (const std::string& t : texte) {
        liste.call<void>("push", t);
    }
    return liste;
}

// The step view's strip.
val streifenBild(const anzeige::Strip& s, std::string_view wort) {
    val r = val::object();
    r.set("start", zahl(s.start));
    r.set("zeichen", zeichenListe(s.text));
    r.set("wort", zeichenListe(wort));
    r.set("wortSpalte", zahl(s.wordColumn));
    val marken = val::array();
    for (const anzeige::Mark m : s.marks) {
        marken.call<void>("push", markeBild(m));
    }
    r.set("marken", marken);
    r.set("aktuell", s.current ? val(zahl(*s.current)) : val::null());
    r.set("verschiebeSpalte", s.shiftColumn ? val(zahl(*s.shiftColumn)) : val::null());
    return r;
}

// The step view's tables with their own headers, each row's key as the
// window writes it and whether the search uses that entry now.
val schrittTabellenBild(const search::StepEngine& e) {
    const std::vector<BlattTabelle> tabellen = anzeige::schrittTabellen(e);
    const std::vector<anzeige::TabellenEintrag> benutzt = anzeige::eintraegeInGebrauch(e);
    val liste = val::array();
    for (std::size_t i = 0; i < tabellen.size(); ++i) {
        const BlattTabelle& t = tabellen[i];
        val zeilen = val::array();
        for (std::size_t k = 0; k < t.kopf.size(); ++k) {
            val z = val::object();
            z.set("schluessel", anzeige::schluesselText(t, k));
            z.set("wert", k < t.werte.size() ? t.werte[k] : std::string());
            z.set("inGebrauch", std::find(benutzt.begin(), benutzt.end(),
                                          anzeige::TabellenEintrag{i, k}) != benutzt.end());
            zeilen.call<void>("push", z);
        }
        val tabelle = val::object();
        tabelle.set("titel", t.titel);
        tabelle.set("kopfName", t.kopfName);
        tabelle.set("werteName", t.werteName);
        tabelle.set("zeilen", zeilen);
        liste.call<void>("push", tabelle);
    }
    return liste;
}

// A worksheet's page as the model lays it out.
val blattSeiteBild(const BlattSeite& seite) {
    val r = val::object();
    r.set("titel", seite.titel);
    r.set("auftrag", seite.auftrag);
    r.set("text", textListe(seite.text));
    r.set("wort", textListe(seite.wort));
    val tabellen = val::array();
    for (const BlattTabelle& t : seite.tabellen) {
        val tabelle = val::object();
        tabelle.set("titel", t.titel);
        tabelle.set("kopfName", t.kopfName);
        tabelle.set("werteName", t.werteName);
        tabelle.set("kopf", textListe(t.kopf));
        tabelle.set("werte", textListe(t.werte));
        tabellen.call<void>("push", tabelle);
    }
    r.set("tabellen", tabellen);
    val reihen = val::array();
    for (const BlattReihe& reihe : seite.reihen) {
        val felder = val::array();
        for (const BlattFeld& f : reihe.felder) {
            val feld = val::object();
            feld.set("text", f.text);
            feld.set("marke", f.marke ? markeBild(*f.marke) : val::null());
            felder.call<void>("push", feld);
        }
        val z = val::object();
        z.set("nummer", reihe.nummer);
        z.set("felder", felder);
        z.set("verschiebung", reihe.verschiebung);
        z.set("zaehler", reihe.zaehler);
        z.set("notiz", reihe.notiz);
        reihen.call<void>("push", z);
    }
    r.set("reihen", reihen);
    r.set("ergebnis", seite.ergebnis);
    r.set("spalteVerschiebung", seite.spalteVerschiebung);
    r.set("spalteZaehler", seite.spalteZaehler);
    return r;
}

// Bytes as a running text shows them.
std::string fliesstext(std::string_view bytes) {
    std::string s;
    for (const char c : bytes) {
        s += fliesstextZeichen(static_cast<unsigned char>(c));
    }
    return s;
}

// A list of the algorithms of familie() by their indexes, in the family's
// order whatever the order given.
std::vector<search::Algorithm> algorithmenVon(const val& indexe) {
    std::vector<bool> gewaehlt(search::allAlgorithms().size());
    for (const int i : emscripten::vecFromJSArray<int>(indexe)) {
        gewaehlt.at(static_cast<std::size_t>(i)) = true;
    }
    std::vector<search::Algorithm> liste;
    for (std::size_t i = 0; i < gewaehlt.size(); ++i) {
        if (gewaehlt[i]) {
            liste.push_back(search::allAlgorithms()[i].algorithm);
        }
    }
    return liste;
}

// The step view's algorithms: the whole family, in its usual order.
const search::AlgorithmInfo& familienMitglied(int index) {
    return search::allAlgorithms().at(static_cast<std::size_t>(index));
}

std::string schrittArt(search::StepKind art) {
    switch (art) {
    case search::StepKind::compare:
        return "vergleich";
    case search::StepKind::match:
        return "treffer";
    case search::StepKind::shift:
        return "verschiebung";
    case search::StepKind::hashCompare:
        return "hashVergleich";
    case search::StepKind::notFound:
        break;
    }
    return "nichtGefunden";
}

// A row of the series as the window shows it: the table's cells (length,
// words, the chosen algorithms' mean comparisons per word) and, for the
// chart, their comparisons per character passed.
val zeile(const search::SeriesRow& r, const std::vector<search::Algorithm>& algorithmen) {
    val z = val::object();
    z.set("laenge", zahl(r.length));
    val zellen = val::array();
    zellen.call<void>("push", std::to_string(r.length));
    zellen.call<void>("push", format::gruppiert(r.words));
    for (const std::optional<double>& m : anzeige::messreiheMittel(r, algorithmen)) {
        zellen.call<void>("push", m ? format::dezimalZahl(*m, 2) : std::string("--"));
    }
    val jeZeichen = val::array();
    const std::vector<search::AlgorithmSums> summen = search::sumsOf(r);
    for (const search::Algorithm a : algorithmen) {
        std::optional<double> j;
        for (const search::AlgorithmSums& s : summen) {
            if (s.algorithm == a) {
                j = search::perCharacterOf(s);
            }
        }
        jeZeichen.call<void>("push", j ? val(*j) : val::null());
    }
    z.set("zellen", zellen);
    z.set("jeZeichen", jeZeichen);
    return z;
}

} // namespace

// A task link's task as the page holds it: the algorithm by trevalo-suche's
// name, absent values as null.
val aufgabeBild(const anzeige::Aufgabe& a) {
    val r = val::object();
    r.set("ansicht", std::string(anzeige::ansichtName(a.ansicht)));
    r.set("text", a.text == anzeige::Aufgabe::Text::pi          ? "pi"
                  : a.text == anzeige::Aufgabe::Text::piStellen ? "stellen"
                                                                : "eigen");
    r.set("piStellen", zahl(a.piStellen));
    r.set("eigenerText", a.eigenerText);
    r.set("wort", a.wort);
    r.set("verfahren",
          a.verfahren ? val(std::string(search::algorithmInfo(*a.verfahren).name)) : val::null());
    r.set("q", a.q ? val(static_cast<double>(*a.q)) : val::null());
    r.set("start", a.start ? val(zahl(*a.start)) : val::null());
    r.set("schritt", a.schritt ? val(zahl(*a.schritt)) : val::null());
    r.set("lang", a.sprache ? val(*a.sprache) : val::null());
    return r;
}

// The page's task back; fields missing or of another type count as absent.
anzeige::Aufgabe aufgabeAus(const val& o) {
    anzeige::Aufgabe a;
    const auto text = [&o](const char* name) -> std::optional<std::string> {
        const val v = o[name];
        return v.isString() ? std::optional(v.as<std::string>()) : std::nullopt;
    };
    const auto ganz = [&o](const char* name) -> std::optional<double> {
        const val v = o[name];
        if (!v.isNumber()) {
            return std::nullopt;
        }
        const double d = v.as<double>();
        return d >= 0 && d < 9e15 ? std::optional(d) : std::nullopt;
    };
    a.ansicht =
        anzeige::ansichtNamed(text("ansicht").value_or("")).value_or(anzeige::Ansicht::suche);
    const std::string art = text("text").value_or("pi");
    if (art == "stellen") {
        a.text = anzeige::Aufgabe::Text::piStellen;
        a.piStellen = static_cast<std::int64_t>(ganz("piStellen").value_or(0));
    } else if (art == "eigen") {
        a.text = anzeige::Aufgabe::Text::eigen;
        a.eigenerText = text("eigenerText").value_or("");
    }
    a.wort = text("wort").value_or("");
    if (const auto v = text("verfahren")) {
        a.verfahren = search::algorithmNamed(*v);
    }
    if (const auto q = ganz("q")) {
        a.q = static_cast<std::uint64_t>(*q);
    }
    if (const auto v = ganz("start")) {
        a.start = static_cast<std::int64_t>(*v);
    }
    if (const auto v = ganz("schritt")) {
        a.schritt = static_cast<std::int64_t>(*v);
    }
    a.sprache = text("lang");
    return a;
}

class Sitzung {
public:
    // ---- the text

    // A buffer of n bytes for a file's contents; JavaScript writes it, then
    // calls uebernimm. Returns its address, 0 when memory runs out.
    std::uintptr_t puffer(double n) {
        try {
            eingang_.resize(static_cast<std::size_t>(n));
        } catch (const std::bad_alloc&) {
            eingang_ = std::string();
            return 0;
        }
        return reinterpret_cast<std::uintptr_t>(eingang_.data());
    }

    // The buffer's bytes through the text pipeline. Returns "" when they
    // became the text, else the German reason, and the old text stays.
    std::string uebernimm() {
        try {
            std::string neu = decodeText(std::move(eingang_));
            text_ = std::move(neu);
        } catch (const TextLoadError& e) {
            eingang_ = std::string();
            return e.what();
        } catch (const std::bad_alloc&) {
            eingang_ = std::string();
            return std::string(
                format::uebersetzt("Der Arbeitsspeicher reicht für diesen Text nicht."));
        }
        eingang_ = std::string();
        engine_.reset();
        setzeWort(wortUtf8_);
        return "";
    }

    // The buffer's bytes as the text itself, already through the pipeline
    // (a text decoded by another session of the page).
    void uebernimmRoh() {
        text_ = std::move(eingang_);
        eingang_ = std::string();
        engine_.reset();
        setzeWort(wortUtf8_);
    }

    std::uintptr_t textZeiger() const { return reinterpret_cast<std::uintptr_t>(text_.data()); }
    double textLaenge() const { return zahl(static_cast<std::int64_t>(text_.size())); }
    bool pi() const { return format::istPi(text_); }
    double angezeigteLaenge() const { return zahl(format::angezeigteLaenge(text_, pi())); }
    // "Pi mit 1.000.000 Stellen", "Textlänge: 17 Zeichen".
    std::string laengenText() const { return format::laengenText(text_, pi()); }
    // "Dezimalstelle" or "Position", e.g. for a column's header.
    std::string stellenBezeichnung() const { return std::string(format::stellenBezeichnung(pi())); }
    // "gefunden an Dezimalstelle", "gefunden an Position", "nicht gefunden".
    std::string fundArt(double position) const {
        return format::fundArt(static_cast<std::int64_t>(position), pi());
    }
    // "nicht in den ersten 1.000.000 Stellen".
    std::string nichtInDenErsten() const {
        return format::nichtInDenErsten(format::angezeigteLaenge(text_, pi()), pi());
    }

    // ---- the search word and the counted searches

    // The word as typed (UTF-8), converted as a loaded text is. Returns its
    // length in the text's characters.
    double setzeWort(const std::string& utf8) {
        wortUtf8_ = utf8;
        wort_ = unicodeToText(utf8, 0, Encoding::Utf8);
        return zahl(static_cast<std::int64_t>(wort_.size()));
    }

    // One search from `start` (characters before the first alignment):
    // {position (1-based, -1 none, 0 no search: empty word or text),
    // vergleiche, vergleicheText (grouped), stelle (the displayed place)}.
    val suche(int algorithmus, double start) const {
        val r = val::object();
        if (wort_.empty() || text_.empty()) {
            r.set("position", 0);
            r.set("vergleiche", 0);
            r.set("vergleicheText", std::string());
            r.set("stelle", val::null());
            return r;
        }
        const search::Count c = search::countedSearch(verfahren(algorithmus).algorithmus, wort_,
                                                      text_, static_cast<std::int64_t>(start));
        r.set("position", zahl(c.position));
        r.set("vergleiche", zahl(c.comparisons));
        r.set("vergleicheText", format::gruppiert(c.comparisons));
        r.set("stelle", stelle(c.position));
        return r;
    }

    // The place of a match at the 1-based `position` as the page shows it:
    // {zahl ("762"), text ("Dezimalstelle 762")}; null for no match.
    val stelle(double position) const {
        const auto p = static_cast<std::int64_t>(position);
        if (p <= 0) {
            return val::null();
        }
        val s = val::object();
        s.set("zahl", format::gruppiert(format::angezeigteStelle(p, pi()).zahl));
        s.set("text", format::stelleText(p, pi()));
        return s;
    }

    // The status bar's odds sentence for the current word in pi; "" else.
    std::string chancenSatz() const {
        if (!pi() || wort_.empty()) {
            return "";
        }
        const std::int64_t n = std::max<std::int64_t>(format::angezeigteLaenge(text_, true), 0);
        return pi::chancenSatz(static_cast<int>(wort_.size()), n);
    }

    // ---- step by step

    // `algorithmus` indexes familie(); `modul` is Rabin-Karp's q (1 ..
    // 2^31 - 1, checked by the page).
    void schritteStart(int algorithmus, double start, double modul) {
        // The engine keeps views: its own copy of the word, so that a new
        // search word meanwhile changes nothing here.
        engine_.reset();
        schrittWort_ = wort_;
        schrittStart_ = std::max<std::int64_t>(static_cast<std::int64_t>(start), 0);
        search::SearchOptions o;
        o.modulus = static_cast<std::uint64_t>(modul);
        engine_ = std::make_unique<search::StepEngine>(schrittWort_, text_,
                                                       static_cast<std::int64_t>(start),
                                                       familienMitglied(algorithmus).algorithm, o);
        stripStart_.reset();
        beantwortet_ = false;
    }
    bool schritt() {
        beantwortet_ = false;
        return engine_ && engine_->next().has_value();
    }
    bool zurueck() {
        beantwortet_ = false;
        return engine_ && engine_->back();
    }
    void naechsteAusrichtung() {
        beantwortet_ = false;
        if (engine_) {
            engine_->nextAlignment();
        }
    }
    void bisZumEnde() {
        beantwortet_ = false;
        if (engine_) {
            engine_->toEnd();
        }
    }
    void vonVorn() {
        beantwortet_ = false;
        if (engine_) {
            engine_->restart();
            stripStart_.reset();
        }
    }

    // ---- predictions in the step view: the question at the engine's state
    // ("" when it asks none), the verdict on an answer (counted once per
    // state, an unreadable one not at all), and the tally.
    std::string vorhersageFrage() const {
        return engine_ ? anzeige::Vorhersage(*engine_, pi()).frage() : std::string();
    }
    val vorhersagePruefe(const std::string& antwort) {
        val r = val::object();
        anzeige::Urteil u;
        if (engine_) {
            u = anzeige::Vorhersage(*engine_, pi()).pruefe(antwort);
        }
        if (u.gezaehlt && !beantwortet_ && engine_ && !engine_->finished()) {
            strichliste_.zaehle(u);
            beantwortet_ = true;
        }
        r.set("gezaehlt", u.gezaehlt);
        r.set("richtig", u.richtig);
        r.set("satz", u.satz);
        r.set("eintrag", u.eintrag);
        r.set("begruendung", u.begruendung);
        r.set("stand", strichliste_.text());
        return r;
    }
    std::string vorhersageStand() const { return strichliste_.text(); }
    void vorhersageZuruecksetzen() { strichliste_.zuruecksetzen(); }

    // What the step view shows, for a strip of `spalten` columns: every
    // sentence, the strip, the pseudocode line and the tables from the
    // lesson model, and the engine's counts.
    val schrittBild(int spalten) {
        val r = val::object();
        if (!engine_) {
            return r;
        }
        const search::StepEngine& e = *engine_;
        const anzeige::Strip s = anzeige::stepStrip(e, spalten, stripStart_);
        stripStart_ = s.start;
        const bool p = pi();
        const std::optional<search::Step> letzter = e.lastStep();
        r.set("kopf", anzeige::suchwortZeile(schrittWort_, schrittStart_, p));
        r.set("erklaerung", anzeige::schrittSatz(e, p));
        r.set("zaehlung", anzeige::zaehlungSatz(e));
        r.set("ausrichtungSatz", anzeige::ausrichtungSatz(e, p));
        r.set("zaehler", anzeige::zaehlerZeile(e));
        r.set("beschreibung", anzeige::streifenBeschreibung(e));
        r.set("pseudocodeZeile", anzeige::pseudocodeIndex(e.algorithm(), letzter));
        r.set("streifen", streifenBild(s, e.word()));
        r.set("tabellen", schrittTabellenBild(e));
        r.set("schritt", letzter ? val(schrittArt(letzter->kind)) : val::null());
        r.set("vergleiche", zahl(e.comparisons()));
        r.set("ausrichtung", zahl(e.alignment()));
        r.set("fertig", e.finished());
        r.set("amAnfang", e.atStart());
        r.set("hashVergleiche", zahl(e.hashComparisons()));
        r.set("falscheTreffer", zahl(e.falseHits()));
        return r;
    }

    // The text a worksheet starts with for a search whose alignment is at
    // `ausrichtung` (UTF-8).
    std::string arbeitsblattText(double ausrichtung) const {
        return utf8(blattTextAb(text_, static_cast<std::int64_t>(ausrichtung)));
    }
    // The pages of a print (arbeitsblattSatz, blattDruckSeiten): `art` 0 the
    // worksheet, 1 the prediction sheet; `anzahl` 1 the sheet of `text` and
    // `wort` (UTF-8, as typed), more their variants from random digits
    // (`quelle` 0) or passages of the loaded text (1), titled with `saat`.
    // {koepfe, quer, seiten: [{loesung, seite}]}; {fehler} without text or
    // word, or when the source gives no variant.
    val blattSatz(int art, int anzahl, double saat, int quelle, int algorithmus,
                  const std::string& text, const std::string& wort, double modul) const {
        val r = val::object();
        BlattSatzWunsch w;
        w.verfahren = familienMitglied(algorithmus).algorithm;
        w.text = unicodeToText(text, 0, Encoding::Utf8);
        w.wort = unicodeToText(wort, 0, Encoding::Utf8);
        if (w.text.empty() || w.wort.empty()) {
            r.set("fehler", format::uebersetzung(kBlattOhneEingabe));
            return r;
        }
        w.modul = static_cast<std::uint64_t>(modul);
        w.anzahl = std::clamp(anzahl, 1, kMaxVarianten);
        w.saat = static_cast<std::uint64_t>(std::max(saat, 0.0));
        w.quelle = quelle == 1 ? VariantenQuelle::textstellen : VariantenQuelle::zufallsziffern;
        if (w.quelle == VariantenQuelle::textstellen) {
            w.quellText = text_;
        }
        const std::vector<Arbeitsblatt> blaetter = arbeitsblattSatz(w);
        if (blaetter.empty()) {
            r.set("fehler", format::uebersetzung(kBlattKeineVarianten));
            return r;
        }
        r.set("koepfe", blattKoepfe());
        bool quer = false;
        for (const Arbeitsblatt& b : blaetter) {
            quer = quer || blattQuer(b);
        }
        r.set("quer", quer);
        val seiten = val::array();
        for (const BlattDruckSeite& s : blattDruckSeiten(
                 blaetter, art == 1 ? BlattArt::vorhersage : BlattArt::arbeitsblatt, w.saat)) {
            val seite = val::object();
            seite.set("loesung", s.loesung);
            seite.set("seite", blattSeiteBild(s.seite));
            seiten.call<void>("push", seite);
        }
        r.set("seiten", seiten);
        return r;
    }

    // ---- the measurement series, one length per call so the page stays
    // responsive and can stop between lengths

    // `algorithmen`: indexes into familie(); the series runs them in the
    // family's order.
    void messreiheLeeren(const val& algorithmen) {
        reihe_.clear();
        reiheAlgorithmen_ = algorithmenVon(algorithmen);
    }
    // The row of one length, as messreiheZeile shows it; null when the text
    // gives no words of that length.
    val messreiheLaenge(double laenge, double woerter, bool zufall, double saat) {
        search::SeriesOptions o;
        o.minLength = o.maxLength = static_cast<std::int64_t>(laenge);
        o.wordsPerLength = static_cast<std::int64_t>(woerter);
        o.kind = zufall ? search::WordKind::random : search::WordKind::text;
        o.seed = static_cast<std::uint64_t>(saat);
        o.algorithms = reiheAlgorithmen_;
        const search::SeriesResult r = search::runSeries(text_, o);
        if (r.rows.empty()) {
            return val::null();
        }
        reihe_.push_back(r.rows.front());
        return zeile(r.rows.front(), reiheAlgorithmen_);
    }
    // The table's headers for the algorithms of the series.
    val messreiheKopf() const {
        val liste = val::array();
        for (const std::string& k : anzeige::messreiheKopf(reiheAlgorithmen_)) {
            liste.call<void>("push", k);
        }
        return liste;
    }
    // The spreadsheet CSV the desktop window saves, as bytes: as a string
    // its byte order mark would be dropped by the browser's UTF-8 decoder.
    val messreiheCsv() const {
        const std::string csv = anzeige::messreiheCsvTabelle(reihe_, reiheAlgorithmen_);
        return val::global("Uint8Array")
            .new_(emscripten::typed_memory_view(
                csv.size(), reinterpret_cast<const unsigned char*>(csv.data())));
    }
    // The CSV of trevalo-suche --messreihe --algorithmen: NAME_vergleiche
    // per algorithm.
    std::string messreiheCsvSkript() const {
        return format::messreiheCsvAlgorithmen(reihe_, reiheAlgorithmen_);
    }

    // ---- dates in pi

    // {fehler} or {formen: [{form, ziffern, stelle (-1: not in the text), chance}]}.
    val datum(const std::string& eingabe, int jahr) const {
        val r = val::object();
        const pi::DatumsEingabe e = pi::leseDatum(eingabe, jahr);
        if (!e.datum) {
            r.set("fehler", e.fehler);
            return r;
        }
        const std::int64_t n = std::max<std::int64_t>(format::angezeigteLaenge(text_, true), 0);
        val formen = val::array();
        for (const pi::Datumsform& f : pi::datumsformen(*e.datum)) {
            const std::int64_t offset = search::firstOccurrence(f.ziffern, text_);
            val z = val::object();
            z.set("form", f.form);
            z.set("ziffern", f.ziffern);
            z.set("stelle", offset < 0 ? val::null() : stelle(zahl(offset + 1)));
            z.set("chance",
                  pi::prozentText(pi::wahrscheinlichkeit(static_cast<int>(f.ziffern.size()), n)));
            formen.call<void>("push", z);
        }
        r.set("formen", formen);
        return r;
    }

    // ---- every occurrence

    // {anzahl, satz, zeilen: the first `hoechstens` occurrences as the
    // desktop's list shows them: {stelle, davor, fund, danach, offset}}.
    val fundstellen(double hoechstens) const {
        const search::Occurrences o =
            search::countOccurrences(wort_, text_, static_cast<std::int64_t>(hoechstens));
        val r = val::object();
        r.set("anzahl", zahl(o.count));
        std::string satz = format::anzahlSatz(utf8(wort_), o.count);
        if (const std::string liste =
                format::listenSatz(o.count, static_cast<std::int64_t>(o.offsets.size()));
            !liste.empty()) {
            satz += ' ' + liste;
        }
        r.set("satz", satz);
        const auto m = static_cast<std::int64_t>(wort_.size());
        val zeilen = val::array();
        for (const std::int64_t x : o.offsets) {
            const format::FundstellenTeile t = format::fundstellenTeile(text_, x, m);
            val z = val::object();
            z.set("offset", zahl(x));
            z.set("stelle", format::gruppiert(format::angezeigteStelle(x + 1, pi()).zahl));
            z.set("davor", fliesstext(t.davor));
            z.set("fund", fliesstext(t.fund));
            z.set("danach", fliesstext(t.danach));
            zeilen.call<void>("push", z);
        }
        r.set("zeilen", zeilen);
        return r;
    }

    // ---- the language

    // The module's language ("de", "en"; also "en-GB"): every sentence made
    // afterwards follows it. Returns whether the language is known (an
    // unknown one leaves the language as it is).
    static bool setzeSprache(const std::string& kuerzel) {
        const std::optional<format::Sprache> s = format::spracheMitKuerzel(kuerzel);
        if (s) {
            format::setzeSprache(*s);
        }
        return s.has_value();
    }
    static std::string sprache() { return std::string(format::sprachKuerzel(format::sprache())); }
    // A German text of the page in the current language (the catalogue's
    // English, or the German itself).
    static std::string uebersetzt(const std::string& deutsch) {
        return std::string(format::uebersetzt(deutsch));
    }
    // The pattern in the current language with "{0}" … "{3}" replaced by
    // `werte` (strings), as format::satzAus does for the C++.
    static std::string satzAus(const std::string& muster, const val& werte) {
        const auto w = emscripten::vecFromJSArray<std::string>(werte);
        const std::string leer;
        const auto wert = [&](std::size_t i) -> const std::string& {
            return i < w.size() ? w[i] : leer;
        };
        if (w.size() > 4) {
            throw std::invalid_argument("satzAus: more than four values");
        }
        return format::satzAus(muster, {wert(0), wert(1), wert(2), wert(3)});
    }
    // The text in the language's quotation marks: „Wort“, “word”.
    static std::string inAnfuehrung(const std::string& text) { return format::inAnfuehrung(text); }

    // ---- helpers the page shares with the desktop

    static std::string gruppiert(double z) {
        return format::gruppiert(static_cast<std::int64_t>(z));
    }
    static std::string vergleichsSatz(double linear, double boyerMoore) {
        return format::vergleichsSatz(static_cast<std::int64_t>(linear),
                                      static_cast<std::int64_t>(boyerMoore));
    }
    static std::string dezimalZahl(double x, int stellen) {
        return format::dezimalZahl(x, stellen);
    }
    // The algorithms: [{id, name}], in the order of the indexes the calls take.
    static val algorithmen() {
        val liste = val::array();
        for (const Verfahren& v : verfahren()) {
            val z = val::object();
            z.set("id", std::string(v.id));
            z.set("name", std::string(format::uebersetzt(v.name)));
            liste.call<void>("push", z);
        }
        return liste;
    }
    // The step view's algorithms: [{id, name}], the whole family in the
    // order of the indexes schritteStart and pseudocode take.
    static val familie() {
        val liste = val::array();
        for (const search::AlgorithmInfo& a : search::allAlgorithms()) {
            val z = val::object();
            z.set("id", std::string(a.name));
            z.set("name", std::string(format::verfahrenName(a.algorithm)));
            liste.call<void>("push", z);
        }
        return liste;
    }
    // The pseudocode lines of an algorithm of familie() (UTF-8).
    static val pseudocode(int algorithmus) {
        val liste = val::array();
        for (const anzeige::PseudoZeile& z :
             anzeige::pseudocode(familienMitglied(algorithmus).algorithm)) {
            liste.call<void>("push", z.text);
        }
        return liste;
    }
    static double maxModul() { return zahl(static_cast<std::int64_t>(search::kMaxModulus)); }
    // Every algorithm of familie() on the current word from `start`:
    // [{position (1-based, -1 none), vergleiche, hashVergleiche, falscheTreffer}],
    // as trevalo-suche -a alle counts them.
    val familienSuche(double start, double modul) const {
        val liste = val::array();
        search::SearchOptions o;
        o.modulus = static_cast<std::uint64_t>(modul);
        for (const search::AlgorithmInfo& a : search::allAlgorithms()) {
            val z = val::object();
            search::Count c;
            if (!wort_.empty() && !text_.empty()) {
                c = search::countedSearch(a.algorithm, wort_, text_,
                                          static_cast<std::int64_t>(start), o);
            }
            z.set("position", zahl(c.position));
            z.set("stelle", stelle(zahl(c.position)));
            z.set("vergleiche", zahl(c.comparisons));
            z.set("hashVergleiche", zahl(c.hashComparisons));
            z.set("falscheTreffer", zahl(c.falseHits));
            liste.call<void>("push", z);
        }
        return liste;
    }
    // How a running text shows each of the 256 bytes.
    static val zeichentabelle() {
        val liste = val::array();
        for (int b = 0; b < 256; ++b) {
            liste.call<void>("push", fliesstextZeichen(static_cast<unsigned char>(b)));
        }
        return liste;
    }
    // The step view's legend for an algorithm of familie(), lines parted by "\n".
    static std::string schrittLegende(int algorithmus) {
        return anzeige::legende(familienMitglied(algorithmus).algorithm);
    }
    // A lesson's sentence as a screen reader should speak it.
    static std::string gesprochen(const std::string& satz) { return anzeige::gesprochen(satz); }
    // The worksheet of a search of `text` for `wort` (both UTF-8, as typed)
    // with an algorithm of familie(): {koepfe, quer, schueler, loesung}, the pages
    // the desktop prints; {fehler} without text or word.
    static val arbeitsblatt(int algorithmus, const std::string& text, const std::string& wort,
                            double modul) {
        val r = val::object();
        std::string t = unicodeToText(text, 0, Encoding::Utf8);
        std::string w = unicodeToText(wort, 0, Encoding::Utf8);
        if (t.empty() || w.empty()) {
            r.set("fehler", format::uebersetzung(kBlattOhneEingabe));
            return r;
        }
        const Arbeitsblatt blatt =
            arbeitsblattFuer(familienMitglied(algorithmus).algorithm, std::move(t), std::move(w),
                             static_cast<std::uint64_t>(modul));
        return blattBild(blatt, blattSeite(blatt, false), blattSeite(blatt, true));
    }
    // Variants of a worksheet (arbeitsblattVarianten): from random digits
    // when `text` is empty, else from its passages; each page titled with
    // its number and the seed. None for a wish out of bounds.
    static val arbeitsblattVarianten(double saat, int anzahl, int algorithmus, double wortLaenge,
                                     double textLaenge, const std::string& text, double modul) {
        VariantenWunsch wunsch;
        wunsch.saat = static_cast<std::uint64_t>(std::max(saat, 0.0));
        wunsch.anzahl = anzahl;
        wunsch.verfahren = familienMitglied(algorithmus).algorithm;
        wunsch.wortLaenge = static_cast<std::int64_t>(wortLaenge);
        wunsch.textLaenge = static_cast<std::int64_t>(textLaenge);
        wunsch.text = unicodeToText(text, 0, Encoding::Utf8);
        wunsch.quelle =
            wunsch.text.empty() ? VariantenQuelle::zufallsziffern : VariantenQuelle::textstellen;
        wunsch.modul = static_cast<std::uint64_t>(modul);
        val liste = val::array();
        int nummer = 0;
        for (const Arbeitsblatt& blatt : ::arbeitsblattVarianten(wunsch)) {
            ++nummer;
            liste.call<void>("push",
                             blattBild(blatt, variantenSeite(blatt, nummer, wunsch.saat, false),
                                       variantenSeite(blatt, nummer, wunsch.saat, true)));
        }
        return liste;
    }

private:
    static val blattKoepfe() {
        val koepfe = val::object();
        koepfe.set("nummer", format::uebersetzung(kBlattNummer));
        koepfe.set("text", format::uebersetzung(kBlattText));
        koepfe.set("wort", format::uebersetzung(kBlattWort));
        koepfe.set("verschiebung", format::uebersetzung(kBlattVerschiebung));
        koepfe.set("zaehler", format::uebersetzung(kBlattZaehler));
        return koepfe;
    }
    static val blattBild(const Arbeitsblatt& blatt, const BlattSeite& schueler,
                         const BlattSeite& loesung) {
        val r = val::object();
        r.set("koepfe", blattKoepfe());
        r.set("quer", blattQuer(blatt));
        r.set("schueler", blattSeiteBild(schueler));
        r.set("loesung", blattSeiteBild(loesung));
        return r;
    }

public:
    static double maxBlattText() { return zahl(kMaxBlattText); }
    static int maxVarianten() { return kMaxVarianten; }
    // The search line's text in pi mode: {ziffern (ASCII), verworfen}.
    static val nurZiffern(const std::string& utf8) {
        const anzeige::ZiffernWort z = anzeige::nurZiffern(utf8);
        val r = val::object();
        r.set("ziffern", z.ziffern);
        r.set("verworfen", z.verworfen());
        return r;
    }
    static std::string aufgabenFragment(const val& aufgabe) {
        return anzeige::aufgabenFragment(aufgabeAus(aufgabe));
    }
    static val liesAufgabe(const std::string& fragment) {
        const anzeige::AufgabeGelesen g = anzeige::liesAufgabe(fragment);
        val r = val::object();
        r.set("aufgabe", aufgabeBild(g.aufgabe));
        r.set("fehler", textListe(g.fehler));
        return r;
    }
    static std::string eigenerTextFehler(const std::string& utf8) {
        return anzeige::eigenerTextFehler(utf8);
    }
    static std::string piStellenHinweis(double verlangt, double vorhanden, bool mehrLadbar) {
        return anzeige::piStellenHinweis(static_cast<std::int64_t>(verlangt),
                                         static_cast<std::int64_t>(vorhanden), mehrLadbar);
    }
    static double maxTextLaenge() { return zahl(static_cast<std::int64_t>(kMaxTextLength)); }

private:
    static std::string utf8(std::string_view cp1252) {
        std::string s;
        for (const char c : cp1252) {
            appendUtf8(s, cp1252ToUnicode(static_cast<unsigned char>(c)));
        }
        return s;
    }

    std::string text_;
    std::string eingang_;
    std::string wortUtf8_;
    std::string wort_;
    std::string schrittWort_;
    std::int64_t schrittStart_ = 0;
    std::unique_ptr<search::StepEngine> engine_;
    std::optional<std::int64_t> stripStart_;
    anzeige::Strichliste strichliste_;
    bool beantwortet_ = false; // the state's answer has been counted
    std::vector<search::SeriesRow> reihe_;
    std::vector<search::Algorithm> reiheAlgorithmen_;
};

EMSCRIPTEN_BINDINGS(trevalo) {
    emscripten::class_<Sitzung>("Sitzung")
        .constructor<>()
        .function("puffer", &Sitzung::puffer)
        .function("uebernimm", &Sitzung::uebernimm)
        .function("uebernimmRoh", &Sitzung::uebernimmRoh)
        .function("textZeiger", &Sitzung::textZeiger)
        .function("textLaenge", &Sitzung::textLaenge)
        .function("pi", &Sitzung::pi)
        .function("angezeigteLaenge", &Sitzung::angezeigteLaenge)
        .function("laengenText", &Sitzung::laengenText)
        .function("stellenBezeichnung", &Sitzung::stellenBezeichnung)
        .function("fundArt", &Sitzung::fundArt)
        .function("nichtInDenErsten", &Sitzung::nichtInDenErsten)
        .function("stelle", &Sitzung::stelle)
        .function("setzeWort", &Sitzung::setzeWort)
        .function("suche", &Sitzung::suche)
        .function("chancenSatz", &Sitzung::chancenSatz)
        .function("schritteStart", &Sitzung::schritteStart)
        .function("schritt", &Sitzung::schritt)
        .function("zurueck", &Sitzung::zurueck)
        .function("naechsteAusrichtung", &Sitzung::naechsteAusrichtung)
        .function("bisZumEnde", &Sitzung::bisZumEnde)
        .function("vonVorn", &Sitzung::vonVorn)
        .function("schrittBild", &Sitzung::schrittBild)
        .function("arbeitsblattText", &Sitzung::arbeitsblattText)
        .function("blattSatz", &Sitzung::blattSatz)
        .function("familienSuche", &Sitzung::familienSuche)
        .function("messreiheLeeren", &Sitzung::messreiheLeeren)
        .function("messreiheLaenge", &Sitzung::messreiheLaenge)
        .function("messreiheKopf", &Sitzung::messreiheKopf)
        .function("messreiheCsv", &Sitzung::messreiheCsv)
        .function("messreiheCsvSkript", &Sitzung::messreiheCsvSkript)
        .function("datum", &Sitzung::datum)
        .function("fundstellen", &Sitzung::fundstellen)
        .function("vorhersageFrage", &Sitzung::vorhersageFrage)
        .function("vorhersagePruefe", &Sitzung::vorhersagePruefe)
        .function("vorhersageStand", &Sitzung::vorhersageStand)
        .function("vorhersageZuruecksetzen", &Sitzung::vorhersageZuruecksetzen)
        .class_function("setzeSprache", &Sitzung::setzeSprache)
        .class_function("sprache", &Sitzung::sprache)
        .class_function("uebersetzt", &Sitzung::uebersetzt)
        .class_function("satzAus", &Sitzung::satzAus)
        .class_function("inAnfuehrung", &Sitzung::inAnfuehrung)
        .class_function("gruppiert", &Sitzung::gruppiert)
        .class_function("vergleichsSatz", &Sitzung::vergleichsSatz)
        .class_function("dezimalZahl", &Sitzung::dezimalZahl)
        .class_function("algorithmen", &Sitzung::algorithmen)
        .class_function("familie", &Sitzung::familie)
        .class_function("pseudocode", &Sitzung::pseudocode)
        .class_function("maxModul", &Sitzung::maxModul)
        .class_function("zeichentabelle", &Sitzung::zeichentabelle)
        .class_function("schrittLegende", &Sitzung::schrittLegende)
        .class_function("gesprochen", &Sitzung::gesprochen)
        .class_function("arbeitsblatt", &Sitzung::arbeitsblatt)
        .class_function("maxBlattText", &Sitzung::maxBlattText)
        .class_function("maxVarianten", &Sitzung::maxVarianten)
        .class_function("nurZiffern", &Sitzung::nurZiffern)
        .class_function("maxTextLaenge", &Sitzung::maxTextLaenge)
        .class_function("arbeitsblattVarianten", &Sitzung::arbeitsblattVarianten)
        .class_function("aufgabenFragment", &Sitzung::aufgabenFragment)
        .class_function("liesAufgabe", &Sitzung::liesAufgabe)
        .class_function("eigenerTextFehler", &Sitzung::eigenerTextFehler)
        .class_function("piStellenHinweis", &Sitzung::piStellenHinweis);
}
