/*
 * Builds printable worksheets for a string search, from the pupil's blank page to the filled
 * solution. arbeitsblattFuer runs the search's step engine over a clipped text and word and
 * records one row per alignment: its compared characters, shift, counter and note. blattSeite and
 * vorhersageSeite turn such a sheet into a page, either filled for the solution or emptied for the
 * pupil to fill in. arbeitsblattVarianten draws several different tasks of similar length from a
 * seed, and blattDruckSeiten lays out every pupil page before every solution page. The seeded
 * generator makes one seed give the same tasks each time.
 */
#include "lessons/anzeige/arbeitsblatt.h"

#include "format/sprache.h"
#include "format/zahl.h"
#include "lessons/anzeige/zeichen.h"
#include "search/tables.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

Arbeitsblatt arbeitsblattFuer(search::Algorithm algorithmus, std::string text, std::string wort,
                              std::uint64_t modul) {
    // The text is clipped before anything else, so that the tables, the engine, the rows and the
    // result all see only the clipped text.
    if (static_cast<std::int64_t>(text.size()) > kMaxBlattText)
        text.resize(static_cast<std::size_t>(kMaxBlattText));
    Arbeitsblatt blatt;
    blatt.verfahren = algorithmus;
    blatt.algorithmus = std::string(search::algorithmInfo(algorithmus).displayName);
    blatt.text = std::move(text);
    blatt.wort = std::move(wort);
    blatt.tabellen = algorithmusTabellen(algorithmus, blatt.wort, modul);
    // The first window's hash row is filled only where the word fits into the text; otherwise
    // there is no full first window to hash.
    if (algorithmus == search::Algorithm::rabinKarp && !blatt.tabellen.empty() &&
        blatt.wort.size() <= blatt.text.size()) {
        // The first window's hash, which the search computes before its loop.
        anzeige::fensterZeile(
            blatt.tabellen[0], 0,
            search::rabinKarpHash(std::string_view(blatt.text).substr(0, blatt.wort.size()),
                                  modul));
    }

    search::StepEngine engine(blatt.wort, blatt.text, 0, algorithmus, search::SearchOptions{modul});
    std::optional<BlattZeile> offen;
    // A row is opened lazily by the first step of an alignment that is not notFound. It takes that
    // alignment and engine.known() at that moment, the characters already known before any
    // comparison there.
    while (const auto schritt = engine.next()) {
        if (!offen && schritt->kind != search::StepKind::notFound)
            offen = BlattZeile{schritt->alignment, engine.known(), {}, false, std::nullopt, 0, {}};
        switch (schritt->kind) {
        case search::StepKind::hashCompare: {
            const std::string fenster =
                format::gruppiert(static_cast<std::int64_t>(schritt->windowHash));
            const std::string wort =
                format::gruppiert(static_cast<std::int64_t>(schritt->wordHash));
            offen->notiz =
                schritt->equal
                    ? format::satzAus(
                          "Hash Fenster {0}, Wort {1} \u2192 gleich, Zeichen vergleichen",
                          {fenster, wort})
                    : format::satzAus("Hash Fenster {0}, Wort {1} \u2192 ungleich",
                                      {fenster, wort});
        } break;
        case search::StepKind::compare:
            // Each comparison records the word index and whether it matched; the row's counter
            // takes the comparisons value of its latest step.
            offen->vergleiche.push_back({schritt->wordIndex, schritt->equal});
            offen->zaehler = schritt->comparisons;
            break;
        case search::StepKind::match:
            offen->treffer = true;
            offen->zaehler = schritt->comparisons;
            blatt.zeilen.push_back(std::move(*offen));
            offen.reset();
            break;
        // A shift closes the row. A step flagged falseHit adds its remark to the hash note written
        // by the preceding hashCompare step.
        case search::StepKind::shift:
            if (schritt->falseHit)
                offen->notiz += format::uebersetzt(" (falscher Treffer)");
            offen->verschiebung = schritt->shift;
            offen->zaehler = schritt->comparisons;
            blatt.zeilen.push_back(std::move(*offen));
            offen.reset();
            break;
        case search::StepKind::notFound:
            // A row still open when the engine reports notFound is kept, so an alignment without a
            // closing shift still appears.
            if (offen)
                blatt.zeilen.push_back(std::move(*offen));
            offen.reset();
            break;
        }
    }
    // The last shift leads past the text's end: no further alignment, so the
    // last row shows no shift to fill in.
    if (!blatt.zeilen.empty() && !blatt.zeilen.back().treffer)
        blatt.zeilen.back().verschiebung.reset();
    // blattSeite reads a result above 0 as found and anything else as not found.
    blatt.ergebnis = engine.position();
    blatt.vergleiche = engine.comparisons();
    return blatt;
}

// A compared index wins with its outcome; otherwise indexes below the row's known count are marked
// known, and the rest not compared. Example: bekannt 2 and one unequal comparison at j = 2 give
// known, known, unequal, not compared for j = 0 to 3.
anzeige::Mark blattMarke(const BlattZeile& zeile, std::int64_t j) {
    for (const BlattVergleich& v : zeile.vergleiche) {
        if (v.wortIndex == j) {
            return v.gleich ? anzeige::Mark::equal : anzeige::Mark::unequal;
        }
    }
    return j < zeile.bekannt ? anzeige::Mark::known : anzeige::Mark::notCompared;
}

std::vector<anzeige::Mark> blattMarken(const Arbeitsblatt& blatt) {
    // The marks listed are those the algorithm uses, as anzeige::markenVon gives them, so the
    // legend names no mark the sheet cannot show.
    return anzeige::markenVon(blatt.verfahren);
}

namespace {

// The legend of every mark in blattMarken, "; "-separated: its sign and
// meaning, on the solution also its colour.
std::string blattLegende(const Arbeitsblatt& blatt, bool loesung) {
    std::string legende;
    for (const anzeige::Mark m : blattMarken(blatt)) {
        const anzeige::MarkenStil& s = anzeige::markenStil(m);
        legende += legende.empty() ? "" : "; ";
        // A mark with no sign is named only as "ohne Zeichen" on the pupil's page; on the solution
        // its colour comes first.
        if (s.zeichen.empty()) {
            legende += loesung ? format::satzAus("{0}, ohne Zeichen", {s.farbName})
                               : format::uebersetzung("ohne Zeichen");
        } else {
            legende += std::string(s.zeichen);
            if (loesung) {
                legende += " (" + std::string(s.farbName) + ")";
            }
        }
        legende += ": " + std::string(s.bedeutung);
    }
    return legende;
}

// The solution's sentence on the marks: "Zeichen des Wortes: …."
std::string zeichenDesWortes(const Arbeitsblatt& blatt) {
    return format::satzAus("Zeichen des Wortes: {0}.", {blattLegende(blatt, true)});
}

// The line a pupil writes name and date on.
std::string namensZeile() {
    return format::uebersetzung("Name: ______________________   Datum: ____________");
}

} // namespace

std::string blattAuftrag(const Arbeitsblatt& blatt, bool loesung) {
    if (loesung) {
        return format::uebersetzung("Jede Zeile ist eine Ausrichtung des Wortes.") + " " +
               zeichenDesWortes(blatt);
    }
    return namensZeile() + "\n" +
           format::satzAus("Trage f\u00fcr jede Ausrichtung das Wort unter den Text ein und "
                           "markiere jedes seiner Zeichen. {0}. Schreibe die Verschiebung und den "
                           "Z\u00e4hler daneben. F\u00fclle vorher die Tabellen aus.",
                           {blattLegende(blatt, false)});
}

namespace {

// The characters of `s`, each as every lesson shows it.
std::vector<std::string> zeichenListe(std::string_view s) {
    std::vector<std::string> liste;
    liste.reserve(s.size());
    for (const char c : s) {
        liste.push_back(anzeige::zeichenText(static_cast<unsigned char>(c)));
    }
    return liste;
}

// The solution's row of an alignment: the word where it stands, each of its
// characters with its mark.
BlattReihe geloesteReihe(const Arbeitsblatt& blatt, const BlattZeile& z, std::size_t nr) {
    // The fields are number, cells, shift, counter and note; the counter and note come straight
    // from the row.
    BlattReihe r{std::to_string(nr) + ".", {}, {}, std::to_string(z.zaehler), z.notiz};
    const auto m = static_cast<std::int64_t>(blatt.wort.size());
    for (std::size_t i = 0; i < blatt.text.size(); ++i) {
        // Text column i holds word character j = i - alignment. Example: alignment 3 and a word of
        // length 2 fill columns 3 and 4 with j = 0 and 1, and every other column is left empty.
        const std::int64_t j = static_cast<std::int64_t>(i) - z.ausrichtung;
        if (j < 0 || j >= m) {
            r.felder.push_back({});
            continue;
        }
        const anzeige::Mark marke = blattMarke(z, j);
        // The cell's text is the character followed by its mark's sign. vorhersageSeite relies on
        // this when it strips the sign by its length.
        r.felder.push_back({anzeige::zeichenText(static_cast<unsigned char>(
                                blatt.wort[static_cast<std::size_t>(j)])) +
                                std::string(anzeige::markenStil(marke).zeichen),
                            marke});
    }
    // A match shows "Treffer". The last row, whose shift was reset, shows a dash.
    r.verschiebung = z.treffer                    ? format::uebersetzung("Treffer")
                     : z.verschiebung.has_value() ? std::to_string(*z.verschiebung)
                                                  : std::string("\u2013");
    return r;
}

} // namespace

// The solution page gets one filled row per alignment and a result sentence. The pupil's page
// keeps the tables' shape with every value emptied and gets blank rows, each with one empty cell
// per text character.
BlattSeite blattSeite(const Arbeitsblatt& blatt, bool loesung) {
    BlattSeite seite;
    const std::string_view name = format::verfahrenName(blatt.verfahren);
    seite.titel = loesung ? format::satzAus("Arbeitsblatt: {0} \u2013 L\u00f6sung", {name})
                          : format::satzAus("Arbeitsblatt: {0}", {name});
    seite.spalteVerschiebung = format::uebersetzt(kBlattVerschiebung);
    seite.spalteZaehler = format::uebersetzt(kBlattZaehler);
    seite.auftrag = blattAuftrag(blatt, loesung);
    seite.text = zeichenListe(blatt.text);
    seite.wort = zeichenListe(blatt.wort);
    seite.tabellen = blatt.tabellen;
    if (loesung) {
        for (std::size_t k = 0; k < blatt.zeilen.size(); ++k) {
            seite.reihen.push_back(geloesteReihe(blatt, blatt.zeilen[k], k + 1));
        }
        const std::string vergleiche = format::gruppiert(blatt.vergleiche);
        seite.ergebnis =
            blatt.ergebnis > 0
                ? format::satzAus("Ergebnis: gefunden an Position {0} mit {1} Vergleichen.",
                                  {format::gruppiert(blatt.ergebnis), vergleiche})
                : format::satzAus("Ergebnis: nicht gefunden, {0} Vergleiche.", {vergleiche});
        return seite;
    }
    for (BlattTabelle& t : seite.tabellen) {
        std::fill(t.werte.begin(), t.werte.end(), std::string());
    }
    // At least four rows, and two more than the solution has. Example: 3 alignments give 5 rows; 1
    // alignment gives 4.
    const std::size_t reihen = std::max<std::size_t>(4, blatt.zeilen.size() + 2);
    for (std::size_t k = 0; k < reihen; ++k) {
        seite.reihen.push_back(
            {std::to_string(k + 1) + ".", std::vector<BlattFeld>(blatt.text.size()), {}, {}, {}});
    }
    seite.ergebnis =
        format::uebersetzung("Ergebnis: Position ________   Vergleiche insgesamt ________");
    return seite;
}

BlattSeite vorhersageSeite(const Arbeitsblatt& blatt, bool loesung) {
    // The page starts as the solution so that each row already holds the placed word; reihen[k]
    // matches zeilen[k] because the solution adds exactly one row per alignment.
    BlattSeite seite = blattSeite(blatt, true);
    const bool kmp = blatt.verfahren == search::Algorithm::knuthMorrisPratt;
    const bool rabinKarp = blatt.verfahren == search::Algorithm::rabinKarp;
    const std::string_view name = format::verfahrenName(blatt.verfahren);
    seite.titel = loesung ? format::satzAus("Vorhersage: {0} \u2013 L\u00f6sung", {name})
                          : format::satzAus("Vorhersage: {0}", {name});
    if (kmp) {
        seite.spalteZaehler = format::uebersetzt(kBlattJDanach);
    } else if (rabinKarp) {
        seite.spalteZaehler = format::uebersetzt(kBlattHashGleich);
    }
    for (std::size_t k = 0; k < seite.reihen.size(); ++k) {
        BlattReihe& r = seite.reihen[k];
        const BlattZeile& z = blatt.zeilen[k];
        // For KMP the counter column shows the next row's known count, the j the comparison goes
        // on with. The last row and a match show a dash.
        if (kmp) {
            // The characters known at the next alignment are those the
            // prefix table lets the search skip: its j.
            r.zaehler = k + 1 < blatt.zeilen.size() && !z.treffer
                            ? std::to_string(blatt.zeilen[k + 1].bekannt)
                            : std::string("\u2013");
        } else if (rabinKarp) {
            // Characters are compared only where the hashes are equal.
            r.zaehler =
                z.vergleiche.empty() ? format::uebersetzung("nein") : format::uebersetzung("ja");
        }
        if (loesung) {
            continue;
        }
        // On the pupil's page shift, counter and note are emptied, while the word's cells stay in
        // place for every algorithm.
        r.verschiebung.clear();
        r.zaehler.clear();
        r.notiz.clear();
        // Only on the Rabin-Karp pupil page the cells lose their marks, leaving the bare
        // characters; the length of the mark's sign is cut from the end of each marked cell.
        if (rabinKarp) {
            for (BlattFeld& f : r.felder) {
                if (f.marke) {
                    const std::string_view zeichen = anzeige::markenStil(*f.marke).zeichen;
                    f.text.resize(f.text.size() - zeichen.size());
                    f.marke.reset();
                }
            }
        }
    }
    if (loesung) {
        seite.auftrag = format::uebersetzung("Jede Zeile ist eine Ausrichtung des Wortes; rechts "
                                             "steht, was der Algorithmus danach tut.") +
                        " " + zeichenDesWortes(blatt);
        return seite;
    }
    // The tables keep their size with every value emptied, as on the plain worksheet.
    for (BlattTabelle& t : seite.tabellen) {
        std::fill(t.werte.begin(), t.werte.end(), std::string());
    }
    // Whole sentences per algorithm, so that a translation need not follow
    // the German word order.
    const std::string zeile =
        rabinKarp ? format::uebersetzung("Jede Zeile zeigt eine Ausrichtung des Wortes.")
                  : format::uebersetzung("Jede Zeile zeigt eine Ausrichtung des Wortes mit den "
                                         "Zeichen, die dort verglichen werden.");
    const std::string treffer = format::inAnfuehrung(format::uebersetzt("Treffer"));
    const std::string schreibe =
        kmp ? format::satzAus("Sage vorher, was der Algorithmus danach tut, und schreibe daneben "
                              "die Verschiebung und das j, mit dem der Vergleich an der neuen "
                              "Stelle weitergeht (nach einem Treffer {0}).",
                              {treffer})
        : rabinKarp
            ? format::satzAus(
                  "Sage vorher, was der Algorithmus danach tut, und schreibe daneben "
                  "ob die Hashes von Fenster und Wort gleich sind, und die Verschiebung "
                  "(nach einem Treffer {0}).",
                  {treffer})
            : format::satzAus("Sage vorher, was der Algorithmus danach tut, und schreibe daneben "
                              "die Verschiebung und den Z\u00e4hler (nach einem Treffer {0}).",
                              {treffer});
    // The task text chains the name line, the covering instruction, the per-algorithm sentences
    // and the legend with its colours.
    seite.auftrag =
        namensZeile() + "\n" +
        format::uebersetzung("Decke die Zeilen unter der ersten mit einem Blatt ab.") + " " +
        zeile + " " + schreibe + " " +
        format::uebersetzung("Dann schiebe das Blatt eine Zeile weiter und pr\u00fcfe deine "
                             "Vorhersage an der neuen Zeile. F\u00fclle vorher die Tabellen aus.") +
        " " + zeichenDesWortes(blatt);
    seite.ergebnis =
        format::uebersetzung("Ergebnis: Position ________   Vergleiche insgesamt ________");
    return seite;
}

BlattSeite blattSeite(const Arbeitsblatt& blatt, BlattArt art, bool loesung) {
    // Dispatches on the sheet kind; every kind other than vorhersage gets the plain worksheet.
    return art == BlattArt::vorhersage ? vorhersageSeite(blatt, loesung)
                                       : blattSeite(blatt, loesung);
}

bool blattQuer(const Arbeitsblatt& blatt) {
    // True for texts longer than 32 characters, e.g. 33; 32 gives false.
    return blatt.text.size() > 32;
}

// Returns at most kMaxBlattText characters starting five before the alignment, with the start
// clamped to the text. Each CR, LF or CR LF pair becomes one space. Example: alignment 3 starts at
// 0, alignment 100 at 95.
std::string blattTextAb(std::string_view text, std::int64_t ausrichtung) {
    const auto n = static_cast<std::int64_t>(text.size());
    const std::int64_t ab = std::clamp<std::int64_t>(ausrichtung - 5, 0, n);
    const std::string_view stueck =
        text.substr(static_cast<std::size_t>(ab), static_cast<std::size_t>(kMaxBlattText));
    std::string zeile;
    zeile.reserve(stueck.size());
    for (std::size_t i = 0; i < stueck.size(); ++i) {
        if (stueck[i] == '\r' && i + 1 < stueck.size() && stueck[i + 1] == '\n') {
            continue; // CR LF: one space, for the LF
        }
        zeile += stueck[i] == '\r' || stueck[i] == '\n' ? ' ' : stueck[i];
    }
    return zeile;
}

namespace {

// splitmix64: small, and the same numbers everywhere (the standard
// library's distributions are not).
class Zufall {
public:
    explicit Zufall(std::uint64_t saat)
        : x_(saat) {}
    std::uint64_t naechste() {
        // The state advances by a fixed odd step each call and the output is mixed from it, so the
        // sequence depends only on the seed.
        std::uint64_t z = (x_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. grenze - 1
    std::int64_t bis(std::int64_t grenze) {
        // grenze must be at least 1; with 1 the result is always 0.
        return static_cast<std::int64_t>(naechste() % static_cast<std::uint64_t>(grenze));
    }

private:
    std::uint64_t x_;
};

} // namespace

std::vector<Arbeitsblatt> arbeitsblattVarianten(const VariantenWunsch& w) {
    const auto quelleLaenge = static_cast<std::int64_t>(w.text.size());
    // Out-of-range requests, or a source text shorter than the text length for text-place tasks,
    // return no sheets at all.
    if (w.anzahl < 1 || w.anzahl > kMaxVarianten || w.textLaenge < 1 ||
        w.textLaenge > kMaxBlattText || w.wortLaenge < 1 || w.wortLaenge > w.textLaenge ||
        (w.quelle == VariantenQuelle::textstellen && quelleLaenge < w.textLaenge)) {
        return {};
    }
    Zufall zufall(w.saat);
    const auto kandidat = [&] {
        std::string text;
        if (w.quelle == VariantenQuelle::zufallsziffern) {
            for (std::int64_t i = 0; i < w.textLaenge; ++i) {
                text += static_cast<char>('0' + zufall.bis(10));
            }
        } else {
            // blattTextAb begins five before the place it is given.
            text = blattTextAb(w.text, zufall.bis(quelleLaenge - w.textLaenge + 1) + 5);
            text.resize(std::min<std::size_t>(text.size(), static_cast<std::size_t>(w.textLaenge)));
        }
        const auto n = static_cast<std::int64_t>(text.size());
        // The word is cut from the candidate's own text and capped at its length, which can fall
        // below wortLaenge after line breaks collapse.
        const std::int64_t m = std::min(w.wortLaenge, n);
        std::string wort = text.substr(static_cast<std::size_t>(zufall.bis(n - m + 1)),
                                       static_cast<std::size_t>(m));
        return arbeitsblattFuer(w.verfahren, std::move(text), std::move(wort), w.modul);
    };
    const auto gleicheAufgabe = [](const Arbeitsblatt& a, const Arbeitsblatt& b) {
        return a.text == b.text && a.wort == b.wort;
    };
    std::vector<Arbeitsblatt> blaetter;
    // The first sheet sets the others' length: of a few candidates the one
    // of middle length, so that a word that happens to stand at the text's
    // start does not make every sheet a one-row task.
    {
        std::vector<Arbeitsblatt> proben;
        // Nine candidates are sorted by row count, stably, and the one at index 4 is kept.
        for (int k = 0; k < 9; ++k) {
            proben.push_back(kandidat());
        }
        std::stable_sort(proben.begin(), proben.end(),
                         [](const Arbeitsblatt& a, const Arbeitsblatt& b) {
                             return a.zeilen.size() < b.zeilen.size();
                         });
        blaetter.push_back(std::move(proben[proben.size() / 2]));
    }
    constexpr int kVersuche = 200;
    for (int v = 1; v < w.anzahl; ++v) {
        std::optional<Arbeitsblatt> bestes;
        std::int64_t besteAbweichung = INT64_MAX;
        // Up to 200 tries per sheet, stopping early at a candidate with the same row count as the
        // first sheet. A candidate with the same text and word as a kept sheet is skipped.
        for (int versuch = 0; versuch < kVersuche && besteAbweichung > 0; ++versuch) {
            Arbeitsblatt b = kandidat();
            if (std::any_of(blaetter.begin(), blaetter.end(),
                            [&](const Arbeitsblatt& x) { return gleicheAufgabe(x, b); })) {
                continue;
            }
            const std::int64_t abweichung =
                blaetter.empty() ? 0
                                 : std::abs(static_cast<std::int64_t>(b.zeilen.size()) -
                                            static_cast<std::int64_t>(blaetter[0].zeilen.size()));
            if (abweichung < besteAbweichung) {
                besteAbweichung = abweichung;
                bestes = std::move(b);
            }
        }
        // If every try repeated a kept task, no more sheets are made, and fewer than anzahl are
        // returned.
        if (!bestes) {
            break; // the source has no further task
        }
        blaetter.push_back(std::move(*bestes));
    }
    return blaetter;
}

BlattSeite variantenSeite(const Arbeitsblatt& blatt, int nummer, std::uint64_t saat, bool loesung,
                          BlattArt art) {
    BlattSeite seite = blattSeite(blatt, art, loesung);
    // The variant number and seed are appended to the title, so a page can be matched to its seed.
    seite.titel += format::satzAus(" \u2013 Variante {0} (Saat {1})",
                                   {std::to_string(nummer), std::to_string(saat)});
    return seite;
}

std::vector<Arbeitsblatt> arbeitsblattSatz(const BlattSatzWunsch& w) {
    // For one sheet the given text and word are used as they are. For more, variants are drawn
    // with the given word's length and the text's length, capped at kMaxBlattText.
    if (w.anzahl <= 1) {
        return {arbeitsblattFuer(w.verfahren, w.text, w.wort, w.modul)};
    }
    VariantenWunsch v;
    v.saat = w.saat;
    v.anzahl = w.anzahl;
    v.verfahren = w.verfahren;
    v.wortLaenge = static_cast<std::int64_t>(w.wort.size());
    v.textLaenge = std::min(static_cast<std::int64_t>(w.text.size()), kMaxBlattText);
    v.quelle = w.quelle;
    v.text = w.quellText;
    v.modul = w.modul;
    return arbeitsblattVarianten(v);
}

std::vector<BlattDruckSeite> blattDruckSeiten(const std::vector<Arbeitsblatt>& blaetter,
                                              BlattArt art, std::uint64_t saat) {
    std::vector<BlattDruckSeite> seiten;
    // Every pupil page comes first, then every solution, each with its sheet's index. A single
    // sheet gets no variant title.
    for (const bool loesung : {false, true}) {
        for (std::size_t i = 0; i < blaetter.size(); ++i) {
            seiten.push_back(
                {i, loesung,
                 blaetter.size() == 1
                     ? blattSeite(blaetter[i], art, loesung)
                     : variantenSeite(blaetter[i], static_cast<int>(i) + 1, saat, loesung, art)});
        }
    }
    return seiten;
}
