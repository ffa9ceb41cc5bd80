// The browser's door to the Qt-free libraries: one session object holds the
// text and the search word, and every call goes straight to the same
// functions the desktop program and trevalo-suche use. Numbers cross to
// JavaScript as doubles (exact up to 2^53, far beyond any text length).
#include "format/fundstellen.h"
#include "format/messreihe.h"
#include "format/satz.h"
#include "format/stelle.h"
#include "format/zahl.h"
#include "lessons/anzeige/messreihe.h"
#include "lessons/anzeige/schrittanzeige.h"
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

#include <cstdint>
#include <memory>
#include <new>
#include <optional>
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
        {"linear", "Lineare Suche", search::Algorithm::linear},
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

// The strip's marks: the class the page colours by, and the sign that says
// the same without colour.
val markenListe(const std::vector<anzeige::Mark>& marken) {
    val liste = val::array();
    for (const anzeige::Mark m : marken) {
        val marke = val::object();
        switch (m) {
        case anzeige::Mark::equal:
            marke.set("art", std::string("gleich"));
            marke.set("zeichen", std::string("\u2713"));
            break;
        case anzeige::Mark::unequal:
            marke.set("art", std::string("ungleich"));
            marke.set("zeichen", std::string("\u2717"));
            break;
        case anzeige::Mark::known:
            marke.set("art", std::string("bekannt"));
            marke.set("zeichen", std::string("(\u2713)"));
            break;
        case anzeige::Mark::notCompared:
            marke.set("art", std::string("offen"));
            marke.set("zeichen", std::string());
            break;
        }
        liste.call<void>("push", marke);
    }
    return liste;
}

// The signs of the strip and the names of the pseudocode, one line each.
std::string schrittLegende(search::Algorithm algorithmus) {
    std::string zeichen = "\u2713 gleich (gr\u00fcn)   \u2717 ungleich (rot)   grau: noch nicht "
                          "verglichen   \u2423 Leerzeichen   CR LF Zeilenende "
                          "(Wagenr\u00fccklauf, Zeilenvorschub)   TAB Tabulator";
    switch (algorithmus) {
    case search::Algorithm::horspool:
    case search::Algorithm::boyerMooreFull:
    case search::Algorithm::sunday:
        zeichen += "   \u25BC das Textzeichen, dessen Tabelleneintrag die Verschiebung gibt";
        break;
    case search::Algorithm::knuthMorrisPratt:
        zeichen += "   hellgr\u00fcn (\u2713): aus der Pr\u00e4fixtabelle bekannt, nicht noch "
                   "einmal verglichen";
        break;
    case search::Algorithm::rabinKarp:
        zeichen += "   Hash: die Zeichen als Ziffern zur Basis 256, modulo q";
        break;
    case search::Algorithm::linear:
        break;
    }
    return zeichen + "\ni: wie viele Textzeichen vor dem Wort liegen (Wort ab Position i + 1)   "
                     "j: Stelle im Wort, ab 0 gez\u00e4hlt   m: L\u00e4nge des Wortes   n: "
                     "L\u00e4nge des Textes   Start: \u00fcbersprungene Zeichen, wie in der "
                     "Suche und bei trevalo-suche --ab";
}

// Each byte of `bytes` as the strip shows it.
val anzeigeListe(std::string_view bytes) {
    val liste = val::array();
    for (const char c : bytes) {
        liste.call<void>("push", anzeige::zeichenText(static_cast<unsigned char>(c)));
    }
    return liste;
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
        zellen.call<void>("push", m ? format::deutscheZahl(*m, 2) : std::string("--"));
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
    // "Pi mit 1.000.000 Stellen", "Textlänge: 17 Zeichen".
    std::string laengenText() const { return format::laengenText(text_, pi()); }
    // "Dezimalstelle" or "Position", e.g. for a column's header.
    std::string stellenBezeichnung() const { return std::string(format::stellenBezeichnung(pi())); }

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
        r.set("kopf", "Suchwort \u201E" + utf8(schrittWort_) + "\u201C " +
                          format::abStartText(schrittStart_, pi()));
        r.set("start", zahl(s.start));
        r.set("zeichen", anzeigeListe(s.text));
        r.set("wort", anzeigeListe(engine_->word()));
        r.set("wortSpalte", zahl(s.wordColumn));
        r.set("marken", markenListe(s.marks));
        r.set("aktuell", s.current ? val(zahl(*s.current)) : val::null());
        r.set("verschiebeSpalte", s.shiftColumn ? val(zahl(*s.shiftColumn)) : val::null());
        r.set("vergleiche", zahl(engine_->comparisons()));
        r.set("ausrichtung", zahl(engine_->alignment()));
        r.set("fertig", engine_->finished());
        r.set("amAnfang", engine_->atStart());
        r.set("position", zahl(engine_->position()));
        r.set("stelle", stelle(zahl(engine_->position())));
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
            st.set("zeichen", anzeige::zeichenText(letzter->shiftByte));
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
                z.set("zeichen", anzeige::zeichenText(e.byte));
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
        return ::schrittLegende(familienMitglied(algorithmus).algorithm);
    }
    // The search line's text in pi mode: {ziffern (ASCII), verworfen}.
    static val nurZiffern(const std::string& utf8) {
        const anzeige::ZiffernWort z = anzeige::nurZiffern(utf8);
        val r = val::object();
        r.set("ziffern", z.ziffern);
        r.set("verworfen", z.verworfen());
        return r;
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
            r.set("rausZeichen", anzeige::zeichenText(raus));
            r.set("reinZeichen", anzeige::zeichenText(rein));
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
    std::int64_t schrittStart_ = 0;
    std::unique_ptr<search::StepEngine> engine_;
    std::optional<std::int64_t> stripStart_;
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
        .function("schrittTabellen", &Sitzung::schrittTabellen)
        .function("familienSuche", &Sitzung::familienSuche)
        .function("messreiheLeeren", &Sitzung::messreiheLeeren)
        .function("messreiheLaenge", &Sitzung::messreiheLaenge)
        .function("messreiheKopf", &Sitzung::messreiheKopf)
        .function("messreiheCsv", &Sitzung::messreiheCsv)
        .function("messreiheCsvSkript", &Sitzung::messreiheCsvSkript)
        .function("datum", &Sitzung::datum)
        .function("fundstellen", &Sitzung::fundstellen)
        .class_function("gruppiert", &Sitzung::gruppiert)
        .class_function("vergleichsSatz", &Sitzung::vergleichsSatz)
        .class_function("deutscheZahl", &Sitzung::deutscheZahl)
        .class_function("algorithmen", &Sitzung::algorithmen)
        .class_function("familie", &Sitzung::familie)
        .class_function("pseudocode", &Sitzung::pseudocode)
        .class_function("maxModul", &Sitzung::maxModul)
        .class_function("zeichentabelle", &Sitzung::zeichentabelle)
        .class_function("schrittLegende", &Sitzung::schrittLegende)
        .class_function("nurZiffern", &Sitzung::nurZiffern)
        .class_function("maxTextLaenge", &Sitzung::maxTextLaenge);
}
