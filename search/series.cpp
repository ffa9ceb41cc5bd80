#include "search/series.h"

#include "search/count.h"
#include "search/suche.h"

#include <algorithm>
#include <charconv>

namespace search {

std::uint64_t Zufall::naechste() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

namespace {

// The generator of one length: the seed and the length mixed, so that each
// length has its own stream whatever range it is part of.
Zufall zufallFuer(std::uint64_t saat, std::int64_t laenge) {
    Zufall mischer(saat ^ (static_cast<std::uint64_t>(laenge) * 0xD1B54A32D192ED03ULL));
    return Zufall(mischer.naechste());
}

// Characters a search from offset 0 has passed: p + m - 1 up to and
// including a match at position p, all n when there is none.
std::int64_t zeichenBis(std::int64_t position, std::int64_t m, std::int64_t n) {
    return position > 0 ? position + m - 1 : n;
}

std::optional<double> quotient(double zaehler, std::int64_t nenner) {
    if (nenner == 0) {
        return std::nullopt;
    }
    return zaehler / static_cast<double>(nenner);
}

} // namespace

namespace {

// The words of one length, one at a time, so that a series holds one word
// at a time whatever K and the length are.
class WortQuelle {
public:
    WortQuelle(std::string_view text, std::int64_t laenge, WortArt art, std::uint64_t saat)
        : text_(text)
        , laenge_(laenge)
        , art_(art)
        , zufall_(zufallFuer(saat, laenge)) {}

    // No word of this length can be drawn from the text.
    bool leer() const {
        const auto n = static_cast<std::int64_t>(text_.size());
        return n == 0 || laenge_ < 1 || (art_ == WortArt::text && laenge_ > n);
    }

    // The next word into `wort` (reusing its storage); requires !leer().
    void naechstes(std::string& wort) {
        const auto n = static_cast<std::uint64_t>(text_.size());
        const auto m = static_cast<std::size_t>(laenge_);
        if (art_ == WortArt::text) {
            wort.assign(text_.substr(zufall_.unter(n - m + 1), m));
        } else {
            wort.resize(m);
            for (char& c : wort) {
                c = text_[zufall_.unter(n)];
            }
        }
    }

private:
    std::string_view text_;
    std::int64_t laenge_;
    WortArt art_;
    Zufall zufall_;
};

} // namespace

std::vector<std::string> seriesWords(std::string_view text, std::int64_t laenge,
                                     std::int64_t anzahl, WortArt art, std::uint64_t saat) {
    std::vector<std::string> woerter;
    WortQuelle quelle(text, laenge, art, saat);
    if (quelle.leer()) {
        return woerter;
    }
    for (std::int64_t w = 0; w < anzahl; ++w) {
        quelle.naechstes(woerter.emplace_back());
    }
    return woerter;
}

std::optional<double> SeriesRow::linearMittel() const {
    return quotient(static_cast<double>(linearVergleiche), woerter);
}
std::optional<double> SeriesRow::boyerMooreMittel() const {
    return quotient(static_cast<double>(boyerMooreVergleiche), woerter);
}
std::optional<double> SeriesRow::verhaeltnis() const {
    if (woerter == 0) {
        return std::nullopt;
    }
    return quotient(static_cast<double>(linearVergleiche), boyerMooreVergleiche);
}
std::optional<double> SeriesRow::linearJeZeichen() const {
    return quotient(static_cast<double>(linearVergleiche), linearZeichen);
}
std::optional<double> SeriesRow::boyerMooreJeZeichen() const {
    return quotient(static_cast<double>(boyerMooreVergleiche), boyerMooreZeichen);
}

std::vector<Algorithm> seriesAlgorithms(const SeriesOptions& options) {
    if (options.algorithms.empty()) {
        return {Algorithm::linear, Algorithm::horspool};
    }
    return options.algorithms;
}

std::vector<AlgorithmSums> summen(const SeriesRow& row) {
    if (!row.algorithms.empty()) {
        return row.algorithms;
    }
    return {{Algorithm::linear, row.linearVergleiche, row.linearZeichen, 0, 0},
            {Algorithm::horspool, row.boyerMooreVergleiche, row.boyerMooreZeichen, 0, 0}};
}

std::optional<double> mittel(const SeriesRow& row, const AlgorithmSums& sums) {
    return quotient(static_cast<double>(sums.comparisons), row.woerter);
}

std::optional<double> jeZeichen(const AlgorithmSums& sums) {
    return quotient(static_cast<double>(sums.comparisons), sums.characters);
}

SeriesResult runSeries(std::string_view text, const SeriesOptions& optionen,
                       SeriesProgress* fortschritt,
                       const std::function<void(const SeriesRow&)>& jeZeile) {
    SeriesResult ergebnis;
    const auto n = static_cast<std::int64_t>(text.size());
    if (fortschritt != nullptr) {
        const std::int64_t laengen = std::max<std::int64_t>(0, optionen.bis - optionen.von + 1);
        fortschritt->total = laengen * optionen.woerter;
        fortschritt->done = 0;
    }
    const std::vector<Algorithm> algorithmen = seriesAlgorithms(optionen);
    const bool gewaehlt = !optionen.algorithms.empty();
    const SearchOptions suche{optionen.modulus};
    for (std::int64_t m = optionen.von; m <= optionen.bis; ++m) {
        SeriesRow zeile;
        zeile.laenge = m;
        for (Algorithm a : algorithmen) {
            zeile.algorithms.push_back({a, 0, 0, 0, 0});
        }
        WortQuelle quelle(text, m, optionen.art, optionen.saat);
        std::string wort;
        for (std::int64_t w = 0; !quelle.leer() && w < optionen.woerter; ++w) {
            quelle.naechstes(wort);
            if (fortschritt != nullptr && fortschritt->cancel.load(std::memory_order_relaxed)) {
                ergebnis.abgebrochen = true;
                return ergebnis;
            }
            ++zeile.woerter;
            for (AlgorithmSums& summe : zeile.algorithms) {
                const Count c = countedSearch(summe.algorithm, wort, text, 0, suche);
                summe.comparisons += c.comparisons;
                summe.characters += zeichenBis(c.position, m, n);
                summe.hashComparisons += c.hashComparisons;
                summe.falseHits += c.falseHits;
                if (summe.algorithm == Algorithm::linear) {
                    zeile.linearVergleiche += c.comparisons;
                    zeile.linearZeichen += zeichenBis(c.position, m, n);
                } else if (summe.algorithm == Algorithm::horspool) {
                    zeile.boyerMooreVergleiche += c.comparisons;
                    zeile.boyerMooreZeichen += zeichenBis(c.position, m, n);
                }
            }
            if (fortschritt != nullptr) {
                fortschritt->done.fetch_add(1, std::memory_order_relaxed);
            }
        }
        if (!gewaehlt) {
            zeile.algorithms.clear(); // the default pair: in the fields of its own
        }
        ergebnis.rows.push_back(zeile);
        if (jeZeile) {
            jeZeile(zeile);
        }
        if (fortschritt != nullptr) {
            // Also counts the words a length could not draw from a short text.
            fortschritt->done = (m - optionen.von + 1) * optionen.woerter;
        }
    }
    return ergebnis;
}

std::string festkomma(double x, int stellen) {
    char puffer[64];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::fixed, stellen);
    if (fehler != std::errc()) {
        return {};
    }
    return std::string(puffer, ende);
}

std::string gruppiert(std::int64_t zahl) {
    std::string s = std::to_string(zahl);
    punkteEinbauen(s);
    return s;
}

std::string deutscheZahl(double x, int stellen) {
    const std::string s = festkomma(x, stellen);
    const std::size_t punkt = s.find('.');
    std::string ganz = s.substr(0, punkt);
    std::string vorzeichen;
    if (!ganz.empty() && ganz.front() == '-') {
        vorzeichen = "-";
        ganz.erase(0, 1);
    }
    punkteEinbauen(ganz);
    std::string ergebnis = vorzeichen + ganz;
    if (punkt != std::string::npos) {
        ergebnis += ',' + s.substr(punkt + 1);
    }
    return ergebnis;
}

namespace {

// One table, either form. The spreadsheet form groups nothing: a
// spreadsheet reads "1234,5" as a number, "1.234,5" not in every locale.
std::string csv(const std::vector<SeriesRow>& rows, bool tabelle) {
    const char* const zeilenende = tabelle ? "\r\n" : "\n";
    std::string aus;
    if (tabelle) {
        aus = "\xEF\xBB\xBF";
        const std::vector<std::string> kopf = seriesKopf();
        for (std::size_t i = 0; i < kopf.size(); ++i) {
            aus += (i > 0 ? ";" : "") + kopf[i];
        }
        aus += zeilenende;
    } else {
        aus = "laenge;woerter;linear_vergleiche;boyer_moore_vergleiche;verhaeltnis;"
              "linear_je_zeichen;boyer_moore_je_zeichen\n";
    }
    const auto zahl = [tabelle](const std::optional<double>& wert) {
        if (!wert) {
            return std::string();
        }
        std::string s = festkomma(*wert, 4);
        if (tabelle) {
            s[s.find('.')] = ',';
        }
        return s;
    };
    for (const SeriesRow& z : rows) {
        aus += std::to_string(z.laenge) + ';' + std::to_string(z.woerter) + ';' +
               zahl(z.linearMittel()) + ';' + zahl(z.boyerMooreMittel()) + ';' +
               zahl(z.verhaeltnis()) + ';' + zahl(z.linearJeZeichen()) + ';' +
               zahl(z.boyerMooreJeZeichen()) + zeilenende;
    }
    return aus;
}

} // namespace

std::string seriesCsvAlgorithmen(const std::vector<SeriesRow>& rows,
                                 const std::vector<Algorithm>& algorithms) {
    std::string aus = "laenge;woerter";
    for (Algorithm a : algorithms) {
        aus += ';' + columnName(a) + "_vergleiche";
    }
    aus += '\n';
    for (const SeriesRow& z : rows) {
        aus += std::to_string(z.laenge) + ';' + std::to_string(z.woerter);
        for (Algorithm a : algorithms) {
            aus += ';';
            const auto it = std::find_if(z.algorithms.begin(), z.algorithms.end(),
                                         [a](const AlgorithmSums& s) { return s.algorithm == a; });
            if (it != z.algorithms.end()) {
                if (const auto wert = mittel(z, *it)) {
                    aus += festkomma(*wert, 4);
                }
            }
        }
        aus += '\n';
    }
    return aus;
}

std::vector<std::string> seriesKopf() {
    return {"Wortlänge",
            "Wörter",
            "Vergleiche linear (Mittel)",
            "Vergleiche Boyer-Moore (Mittel)",
            "Verhältnis linear : Boyer-Moore",
            "Vergleiche je Zeichen linear",
            "Vergleiche je Zeichen Boyer-Moore"};
}

std::string seriesCsvSkript(const std::vector<SeriesRow>& rows) {
    return csv(rows, false);
}

std::string seriesCsvTabelle(const std::vector<SeriesRow>& rows) {
    return csv(rows, true);
}

std::string vergleichsSatz(std::int64_t linear, std::int64_t boyerMoore) {
    if (linear == boyerMoore) {
        return "Beide Algorithmen brauchen gleich viele Vergleiche.";
    }
    const bool bmBesser = boyerMoore < linear;
    const std::string besser = bmBesser ? "Boyer-Moore" : "Die lineare Suche";
    const std::string andere = bmBesser ? "die lineare Suche" : "Boyer-Moore";
    const std::int64_t wenig = bmBesser ? boyerMoore : linear;
    const std::int64_t viel = bmBesser ? linear : boyerMoore;
    if (wenig == 0) {
        return besser + " braucht keine Vergleiche, " + andere + ' ' + gruppiert(viel) + '.';
    }
    const std::string faktor =
        deutscheZahl(static_cast<double>(viel) / static_cast<double>(wenig), 1);
    if (faktor == "1,0") {
        return besser + " braucht etwas weniger Vergleiche als " + andere + '.';
    }
    return besser + " braucht " + faktor + "-mal weniger Vergleiche als " + andere + '.';
}

} // namespace search
