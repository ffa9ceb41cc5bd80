/*
 * Turns comparison counts into the sentences of the algorithm comparison. It reports how many
 * characters a search reads and how a count relates to the linear search's, as a fraction, a
 * percentage or a factor. It also names which character-comparing algorithm needs the fewest
 * comparisons and what Rabin-Karp adds in hash checks. vergleichsSatz ties these together: it
 * finds the winner with sieger, words the result against the linear row when there is one, and
 * appends one hashSatz per Rabin-Karp row.
 */
#include "lessons/anzeige/vergleich.h"

#include "format/sprache.h"
#include "format/zahl.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace anzeige {

// A position above 0 counts up to position + m − 1; otherwise the count runs up to n. The start,
// clamped at 0, is then subtracted, and the result never falls below 0. Example: start 2, position
// 10 and m 3 give 12 − 2 = 10; position 0 with n 50 and start −1 gives 50.
std::int64_t zeichenBis(std::int64_t start, std::int64_t position, std::int64_t m, std::int64_t n) {
    const std::int64_t bis = position > 0 ? position + m - 1 : n;
    return std::max<std::int64_t>(0, bis - std::max<std::int64_t>(0, start));
}

namespace {

using format::satzAus;
using format::uebersetzung;
using format::zuUebersetzen;

// The unit fractions a class reads at a glance, 1/2 .. 1/12.
constexpr std::array<const char*, 11> kBrueche = {
    zuUebersetzen("die H\u00e4lfte"),  zuUebersetzen("ein Drittel"),
    zuUebersetzen("ein Viertel"),      zuUebersetzen("ein F\u00fcnftel"),
    zuUebersetzen("ein Sechstel"),     zuUebersetzen("ein Siebtel"),
    zuUebersetzen("ein Achtel"),       zuUebersetzen("ein Neuntel"),
    zuUebersetzen("ein Zehntel"),      zuUebersetzen("ein Elftel"),
    zuUebersetzen("ein Zw\u00f6lftel")};

// Below linear: a unit fraction when close to one, else a percentage.
std::string wenigerText(std::int64_t vergleiche, std::int64_t linear) {
    // Entry i of kBrueche is 1/(i + 2), so denominators 2 to 12 are tried in turn. Each is tested
    // first exactly in integers and then within 5 %, and the first that fits wins. Example: 33 of
    // 100 is not exactly a third (33 · 3 = 99), but 0.33 · 3 = 0.99 lies within 0.05 of 1, so the
    // result is "etwa ein Drittel".
    const double anteil = static_cast<double>(vergleiche) / static_cast<double>(linear);
    for (std::size_t i = 0; i < kBrueche.size(); ++i) {
        const auto nenner = static_cast<std::int64_t>(i + 2);
        // The integer test catches exact fractions without rounding error. For example, 25 of 100
        // fits denominator 4 exactly after 2 and 3 have failed.
        if (vergleiche * nenner == linear) {
            return uebersetzung(kBrueche[i]);
        }
        if (std::abs(anteil * static_cast<double>(nenner) - 1.0) <=
            0.05 + 1e-9) { // 5 % exactly counts too
            return satzAus("etwa {0}", {format::uebersetzt(kBrueche[i])});
        }
    }
    // Otherwise the ratio becomes a percentage, with no decimals from 10 %, one from 1 % and two
    // below. The rounded text decides two edge cases: "0.00" means under 0.01 %, and "100" means a
    // ratio such as 99.6 % that would read as a whole 100 %.
    const double prozent = anteil * 100.0;
    const int stellen = prozent >= 10 ? 0 : prozent >= 1 ? 1 : 2;
    const std::string gerundet = format::festkomma(prozent, stellen);
    if (gerundet == "0.00") {
        return uebersetzung("unter 0,01 %");
    }
    if (gerundet == "100") {
        return uebersetzung("etwas weniger");
    }
    return satzAus("etwa {0} %", {format::dezimalZahl(prozent, stellen)});
}

} // namespace

std::string anteilText(std::int64_t vergleiche, std::int64_t linear) {
    // A linear count of 0 or less gives an empty string, which wenigsteSatz takes as "no ratio".
    if (linear <= 0) {
        return {};
    }
    if (vergleiche == linear) {
        return uebersetzung("gleich viele");
    }
    if (vergleiche == 0) {
        return uebersetzung("keine");
    }
    if (vergleiche < linear) {
        return wenigerText(vergleiche, linear);
    }
    // For more comparisons than linear, the factor is given to one decimal. A factor that rounds
    // to 1.0, such as 104 against 100, reads "etwas mehr"; 250 against 100 gives the factor 2.5.
    const double faktor = static_cast<double>(vergleiche) / static_cast<double>(linear);
    if (format::festkomma(faktor, 1) == "1.0") {
        return uebersetzung("etwas mehr");
    }
    return satzAus("{0}-mal so viele", {format::dezimalZahl(faktor, 1)});
}

std::string wenigsteSatz(std::string_view name, std::int64_t vergleiche, std::int64_t linear) {
    const std::string anteil = anteilText(vergleiche, linear);
    // An empty ratio, or a winner at or above the linear count, leaves the linear search as the
    // one needing the fewest comparisons.
    if (anteil.empty() || vergleiche >= linear) {
        return uebersetzung("Die lineare Suche braucht hier die wenigsten Vergleiche.");
    }
    if (vergleiche == 0) {
        return satzAus("Am wenigsten Vergleiche braucht {0}: keine.", {name});
    }
    // anteilText's wording is compared as text, so "etwas weniger" gets its own sentence instead
    // of being inserted as a fraction.
    if (anteil == uebersetzung("etwas weniger")) {
        return satzAus("Am wenigsten Vergleiche braucht {0}: etwas weniger als die lineare Suche.",
                       {name});
    }
    return satzAus("Am wenigsten Vergleiche braucht {0}: {1} der Vergleiche der linearen Suche.",
                   {name, anteil});
}

// Only Rabin-Karp is excluded. sieger skips its rows, and vergleichsSatz words them with hashSatz
// instead.
bool vergleichtNurZeichen(search::Algorithm algorithmus) {
    return algorithmus != search::Algorithm::rabinKarp;
}

// Picks the row with the fewest comparisons among those that compare only characters. On a tie,
// the earlier row stays because the test is a strict <. No such row, or no rows at all, gives no
// value.
std::optional<std::size_t> sieger(std::span<const Vergleichszeile> zeilen) {
    std::optional<std::size_t> beste;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (vergleichtNurZeichen(zeilen[i].algorithmus) &&
            (!beste || zeilen[i].vergleiche < zeilen[*beste].vergleiche)) {
            beste = i;
        }
    }
    return beste;
}

namespace {

// "1 Zeichen", "6.954 Hashwerte": the number grouped, the noun in its number
// (`einer` for 1, else `mehrere` with the number for "{0}").
std::string anzahl(std::int64_t n, const char* einer, const char* mehrere) {
    return n == 1 ? uebersetzung(einer) : satzAus(mehrere, {format::gruppiert(n)});
}

} // namespace

std::string hashSatz(std::int64_t vergleiche, std::int64_t hashVergleiche,
                     std::optional<std::int64_t> sieger) {
    // weniger holds only when there is a winner and Rabin-Karp compared fewer characters than that
    // winner. The sentence then stresses the hashes it checked in exchange.
    const bool weniger = sieger && vergleiche < *sieger;
    const std::string zeichen =
        anzahl(vergleiche, zuUebersetzen("1 Zeichen"), zuUebersetzen("{0} Zeichen"));
    const std::string hashwerte =
        anzahl(hashVergleiche, zuUebersetzen("1 Hashwert"), zuUebersetzen("{0} Hashwerte"));
    return weniger ? satzAus("Rabin-Karp vergleicht nur {0}, rechnet daf\u00fcr aber {1} nach.",
                             {zeichen, hashwerte})
                   : satzAus("Rabin-Karp vergleicht {0} und rechnet dazu {1} nach.",
                             {zeichen, hashwerte});
}

// The winner's sentence comes first, measured against the linear row when the rows contain one.
// Each Rabin-Karp row then adds a hashSatz, joined by single spaces. No rows give an empty string.
std::string vergleichsSatz(std::span<const Vergleichszeile> zeilen) {
    std::string satz;
    const std::optional<std::size_t> bester = sieger(zeilen);
    if (bester) {
        const Vergleichszeile& b = zeilen[*bester];
        const std::string_view name = format::verfahrenName(b.algorithmus);
        const auto linear =
            std::find_if(zeilen.begin(), zeilen.end(), [](const Vergleichszeile& z) {
                return z.algorithmus == search::Algorithm::linear;
            });
        if (linear != zeilen.end()) {
            satz = wenigsteSatz(name, b.vergleiche, linear->vergleiche);
        } else {
            satz = satzAus("Am wenigsten Vergleiche braucht {0}.", {name});
        }
    }
    for (const Vergleichszeile& z : zeilen) {
        if (!vergleichtNurZeichen(z.algorithmus)) {
            if (!satz.empty()) {
                satz += ' ';
            }
            satz += hashSatz(z.vergleiche, z.hashVergleiche,
                             bester ? std::optional(zeilen[*bester].vergleiche) : std::nullopt);
        }
    }
    return satz;
}

} // namespace anzeige
