// The browser's door to the Qt-free libraries: one session object holds the
// text and the search word, and every call goes straight to the same
// functions the desktop program and trevalo-suche use. Numbers cross to
// JavaScript as doubles (exact up to 2^53, far beyond any text length).
#include "format/messreihe.h"
#include "format/satz.h"
#include "format/stelle.h"
#include "format/zahl.h"
#include "lessons/anzeige/schrittanzeige.h"
#include "pi/datum.h"
#include "pi/odds.h"
#include "search/algorithms.h"
#include "search/occurrences.h"
#include "search/series.h"
#include "search/steps.h"
#include "search/suche.h"
#include "search/tables.h"
#include "text/cp1252.h"
#include "text/decode.h"
#include "text/load.h"
#include "text/unicode.h"
#include "text/utf8.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

using emscripten::val;

namespace {

// The counted searches the search view and the series offer, in the order
// they show them: the CSV name of trevalo-suche, the name in sentences, the
// step engine's routine. The page builds those lists from this table; the
// step view offers the whole family (familie()).
struct Verfahren {
    const char* id;
    const char* name;
    search::Algorithm algorithmus;
    std::optional<std::string> (*suche)(std::string_view, std::string_view, std::int64_t,
                                        std::int64_t&);
};

const std::vector<Verfahren>& verfahren() {
    static const std::vector<Verfahren> liste = {
        {"linear", "Lineare Suche", search::Algorithm::linear, lineareSuche},
        {"boyer-moore", "Boyer-Moore", search::Algorithm::horspool, boyerMooreSuche},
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

val markenListe(const std::vector<anzeige::Mark>& marken) {
    val liste = val::array();
    for (const anzeige::Mark m : marken) {
        liste.call<void>("push", m == anzeige::Mark::equal     ? std::string("gleich")
                                 : m == anzeige::Mark::unequal ? std::string("ungleich")
                                 : m == anzeige::Mark::known   ? std::string("bekannt")
                                                               : std::string("offen"));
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

val zeile(const search::SeriesRow& r) {
    val z = val::object();
    auto wert = [](const std::optional<double>& x) { return x ? val(*x) : val::null(); };
    z.set("laenge", zahl(r.length));
    z.set("woerter", zahl(r.words));
    z.set("linearVergleiche", zahl(r.linearComparisons));
    z.set("boyerMooreVergleiche", zahl(r.boyerMooreComparisons));
    z.set("linearMittel", wert(r.linearMean()));
    z.set("boyerMooreMittel", wert(r.boyerMooreMean()));
    z.set("verhaeltnis", wert(r.ratio()));
    z.set("linearJeZeichen", wert(r.linearPerChar()));
    z.set("boyerMooreJeZeichen", wert(r.boyerMoorePerChar()));
    return z;
}

} // namespace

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
            return "Der Arbeitsspeicher reicht für diesen Text nicht.";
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

    // ---- the search word and the counted searches

    // The word as typed (UTF-8), converted as a loaded text is. Returns its
    // length in the text's characters.
    double setzeWort(const std::string& utf8) {
        wortUtf8_ = utf8;
        wort_ = unicodeToText(utf8, 0, Encoding::Utf8);
        return zahl(static_cast<std::int64_t>(wort_.size()));
    }

    // One search from `start` (characters before the first alignment):
    // {position (1-based, -1 none, 0 no search), vergleiche, vergleicheText}.
    val suche(int algorithmus, double start) const {
        std::int64_t position = 0;
        const std::optional<std::string> v =
            verfahren(algorithmus).suche(wort_, text_, static_cast<std::int64_t>(start), position);
        val r = val::object();
        r.set("position", zahl(v ? position : 0));
        r.set("vergleicheText", v ? *v : std::string());
        std::string ziffern = v ? *v : std::string("0");
        std::erase(ziffern, '.');
        r.set("vergleiche", std::stod(ziffern));
        return r;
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
        search::SearchOptions o;
        o.modulus = static_cast<std::uint64_t>(modul);
        engine_ = std::make_unique<search::StepEngine>(schrittWort_, text_,
                                                       static_cast<std::int64_t>(start),
                                                       familienMitglied(algorithmus).algorithm, o);
        stripStart_.reset();
    }
    bool schritt() { return engine_ && engine_->next().has_value(); }
    bool zurueck() { return engine_ && engine_->back(); }
    void naechsteAusrichtung() {
        if (engine_) {
            engine_->nextAlignment();
        }
    }
    void bisZumEnde() {
        if (engine_) {
            engine_->toEnd();
        }
    }
    void vonVorn() {
        if (engine_) {
            engine_->restart();
            stripStart_.reset();
        }
    }

    // What the step view draws, for a strip of `spalten` columns.
    val schrittBild(int spalten) {
        val r = val::object();
        if (!engine_) {
            return r;
        }
        const anzeige::Strip s = anzeige::stepStrip(*engine_, spalten, stripStart_);
        stripStart_ = s.start;
        r.set("start", zahl(s.start));
        r.set("text", utf8(s.text));
        val codes = val::array();
        for (const char c : s.text) {
            codes.call<void>("push", static_cast<int>(static_cast<unsigned char>(c)));
        }
        r.set("bytes", codes);
        r.set("wort", utf8(engine_->word()));
        r.set("wortSpalte", zahl(s.wordColumn));
        r.set("marken", markenListe(s.marks));
        r.set("aktuell", s.current ? val(zahl(*s.current)) : val::null());
        r.set("verschiebeSpalte", s.shiftColumn ? val(zahl(*s.shiftColumn)) : val::null());
        r.set("vergleiche", zahl(engine_->comparisons()));
        r.set("ausrichtung", zahl(engine_->alignment()));
        r.set("fertig", engine_->finished());
        r.set("amAnfang", engine_->atStart());
        r.set("position", zahl(engine_->position()));
        const std::optional<search::Step> letzter = engine_->lastStep();
        r.set("zeile", anzeige::pseudocodeIndex(engine_->algorithm(), letzter));
        r.set("bekannt", zahl(engine_->known()));
        r.set("hashVergleiche", zahl(engine_->hashComparisons()));
        r.set("falscheTreffer", zahl(engine_->falseHits()));
        if (letzter) {
            val st = val::object();
            st.set("art", schrittArt(letzter->kind));
            st.set("ausrichtung", zahl(letzter->alignment));
            st.set("wortIndex", zahl(letzter->wordIndex));
            st.set("gleich", letzter->equal);
            st.set("verschiebung", zahl(letzter->shift));
            st.set("zeichen", utf8(std::string(1, static_cast<char>(letzter->shiftByte))));
            st.set("eigenerEintrag", letzter->ownEntry);
            st.set("schlechtesZeichen", zahl(letzter->badCharacter));
            st.set("gutesEnde", zahl(letzter->goodSuffix));
            st.set("fehlstelle", zahl(letzter->mismatchIndex));
            st.set("praefixIndex", zahl(letzter->prefixIndex));
            st.set("bekannt", zahl(letzter->known));
            st.set("fensterHash", zahl(static_cast<std::int64_t>(letzter->windowHash)));
            st.set("wortHash", zahl(static_cast<std::int64_t>(letzter->wordHash)));
            st.set("falscherTreffer", letzter->falseHit);
            r.set("schritt", st);
        } else {
            r.set("schritt", val::null());
        }
        r.set("hash", hashBild(letzter));
        return r;
    }

    // The tables of the step view's algorithm, made from its word: rows of
    // {zeichen, wert} for the per-character tables (`andere`: the value of
    // every other character), a list for the per-index ones.
    val schrittTabellen() const {
        val r = val::object();
        if (!engine_) {
            return r;
        }
        const auto m = static_cast<std::int64_t>(schrittWort_.size());
        auto zeichenTabelle = [&](const std::vector<search::ShiftEntry>& eintraege,
                                  std::int64_t andere) {
            val t = val::object();
            val zeilen = val::array();
            for (const search::ShiftEntry& e : eintraege) {
                val z = val::object();
                z.set("zeichen", utf8(std::string(1, static_cast<char>(e.byte))));
                z.set("wert", zahl(e.shift));
                zeilen.call<void>("push", z);
            }
            t.set("zeilen", zeilen);
            t.set("andere", zahl(andere));
            return t;
        };
        auto liste = [](const std::vector<std::int64_t>& werte) {
            val l = val::array();
            for (const std::int64_t w : werte) {
                l.call<void>("push", zahl(w));
            }
            return l;
        };
        switch (engine_->algorithm()) {
        case search::Algorithm::linear:
            break;
        case search::Algorithm::horspool:
            r.set("verschiebung", zeichenTabelle(search::shiftEntries(schrittWort_), m));
            break;
        case search::Algorithm::sunday:
            r.set("verschiebung", zeichenTabelle(search::sundayEntries(schrittWort_), m + 1));
            break;
        case search::Algorithm::boyerMooreFull:
            r.set("letzte", zeichenTabelle(search::lastIndexEntries(schrittWort_), -1));
            r.set("gutesEnde", liste(engine_->goodSuffix()));
            break;
        case search::Algorithm::knuthMorrisPratt:
            r.set("praefix", liste(engine_->prefix()));
            break;
        case search::Algorithm::rabinKarp:
            r.set("modul", zahl(static_cast<std::int64_t>(engine_->modulus())));
            r.set("wortHash", zahl(static_cast<std::int64_t>(engine_->wordHash())));
            r.set("hochPotenz", zahl(static_cast<std::int64_t>(engine_->highPower())));
            break;
        }
        return r;
    }

    // ---- the measurement series, one length per call so the page stays
    // responsive and can stop between lengths

    void messreiheLeeren() { reihe_.clear(); }
    val messreiheLaenge(double laenge, double woerter, bool zufall, double saat) {
        search::SeriesOptions o;
        o.minLength = o.maxLength = static_cast<std::int64_t>(laenge);
        o.wordsPerLength = static_cast<std::int64_t>(woerter);
        o.kind = zufall ? search::WordKind::random : search::WordKind::text;
        o.seed = static_cast<std::uint64_t>(saat);
        const search::SeriesResult r = search::runSeries(text_, o);
        if (r.rows.empty()) {
            return val::null();
        }
        reihe_.push_back(r.rows.front());
        return zeile(r.rows.front());
    }
    // The spreadsheet CSV as bytes: as a string its byte order mark would be
    // dropped by the browser's UTF-8 decoder.
    val messreiheCsv() const {
        const std::string csv = format::messreiheCsv(format::CsvArt::tabelle, reihe_);
        return val::global("Uint8Array")
            .new_(emscripten::typed_memory_view(
                csv.size(), reinterpret_cast<const unsigned char*>(csv.data())));
    }
    std::string messreiheCsvSkript() const {
        return format::messreiheCsv(format::CsvArt::skript, reihe_);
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
            // Offset o is position o + 1, decimal place o - 1.
            z.set("stelle", zahl(offset < 0 ? -1 : offset - 1));
            z.set("chance",
                  pi::prozentText(pi::wahrscheinlichkeit(static_cast<int>(f.ziffern.size()), n)));
            formen.call<void>("push", z);
        }
        r.set("formen", formen);
        return r;
    }

    // ---- every occurrence

    // {anzahl, offsets (0-based, the first `hoechstens`)}.
    val fundstellen(double hoechstens) const {
        const search::Occurrences o =
            search::countOccurrences(wort_, text_, static_cast<std::int64_t>(hoechstens));
        val r = val::object();
        r.set("anzahl", zahl(o.count));
        val liste = val::array();
        for (const std::int64_t x : o.offsets) {
            liste.call<void>("push", zahl(x));
        }
        r.set("offsets", liste);
        return r;
    }

    // ---- helpers the page shares with the desktop

    static std::string gruppiert(double z) {
        return format::gruppiert(static_cast<std::int64_t>(z));
    }
    static std::string vergleichsSatz(double linear, double boyerMoore) {
        return format::vergleichsSatz(static_cast<std::int64_t>(linear),
                                      static_cast<std::int64_t>(boyerMoore));
    }
    static std::string deutscheZahl(double x, int stellen) {
        return format::deutscheZahl(x, stellen);
    }
    static val messreiheKopf() {
        val liste = val::array();
        for (const std::string& k : format::messreiheKopf()) {
            liste.call<void>("push", k);
        }
        return liste;
    }
    // The algorithms: [{id, name}], in the order of the indexes the calls take.
    static val algorithmen() {
        val liste = val::array();
        for (const Verfahren& v : verfahren()) {
            val z = val::object();
            z.set("id", std::string(v.id));
            z.set("name", std::string(v.name));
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
            z.set("name", std::string(a.displayName));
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
            z.set("vergleiche", zahl(c.comparisons));
            z.set("hashVergleiche", zahl(c.hashComparisons));
            z.set("falscheTreffer", zahl(c.falseHits));
            liste.call<void>("push", z);
        }
        return liste;
    }
    // The 256 characters the text's bytes stand for, as one string.
    static std::string zeichentabelle() {
        std::string s;
        for (int b = 0; b < 256; ++b) {
            appendUtf8(s, cp1252ToUnicode(static_cast<unsigned char>(b)));
        }
        return s;
    }
    static double maxTextLaenge() { return zahl(static_cast<std::int64_t>(kMaxTextLength)); }

private:
    // Rabin-Karp: the current window's hash, and after a shift by one the
    // rolling update that gave it from the window before.
    val hashBild(const std::optional<search::Step>& letzter) const {
        if (!engine_ || engine_->algorithm() != search::Algorithm::rabinKarp) {
            return val::null();
        }
        const search::StepEngine& e = *engine_;
        const std::int64_t a = e.alignment();
        val h = val::object();
        const bool imText = a >= 0 && a <= e.lastAlignment();
        h.set("fenster",
              imText ? val(zahl(static_cast<std::int64_t>(e.windowHash(a)))) : val::null());
        if (imText && letzter && letzter->kind == search::StepKind::shift && a >= 1 &&
            letzter->alignment == a - 1) {
            const auto m = static_cast<std::size_t>(e.word().size());
            const auto raus = static_cast<unsigned char>(e.text()[static_cast<std::size_t>(a - 1)]);
            const auto rein =
                static_cast<unsigned char>(e.text()[static_cast<std::size_t>(a) + m - 1]);
            val r = val::object();
            r.set("alt", zahl(static_cast<std::int64_t>(e.windowHash(a - 1))));
            r.set("raus", static_cast<int>(raus));
            r.set("rein", static_cast<int>(rein));
            r.set("rausZeichen", utf8(std::string(1, static_cast<char>(raus))));
            r.set("reinZeichen", utf8(std::string(1, static_cast<char>(rein))));
            h.set("rollend", r);
        } else {
            h.set("rollend", val::null());
        }
        return h;
    }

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
    std::unique_ptr<search::StepEngine> engine_;
    std::optional<std::int64_t> stripStart_;
    std::vector<search::SeriesRow> reihe_;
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
        .function("schrittTabellen", &Sitzung::schrittTabellen)
        .function("familienSuche", &Sitzung::familienSuche)
        .function("messreiheLeeren", &Sitzung::messreiheLeeren)
        .function("messreiheLaenge", &Sitzung::messreiheLaenge)
        .function("messreiheCsv", &Sitzung::messreiheCsv)
        .function("messreiheCsvSkript", &Sitzung::messreiheCsvSkript)
        .function("datum", &Sitzung::datum)
        .function("fundstellen", &Sitzung::fundstellen)
        .class_function("gruppiert", &Sitzung::gruppiert)
        .class_function("vergleichsSatz", &Sitzung::vergleichsSatz)
        .class_function("deutscheZahl", &Sitzung::deutscheZahl)
        .class_function("messreiheKopf", &Sitzung::messreiheKopf)
        .class_function("algorithmen", &Sitzung::algorithmen)
        .class_function("familie", &Sitzung::familie)
        .class_function("pseudocode", &Sitzung::pseudocode)
        .class_function("maxModul", &Sitzung::maxModul)
        .class_function("zeichentabelle", &Sitzung::zeichentabelle)
        .class_function("maxTextLaenge", &Sitzung::maxTextLaenge);
}
