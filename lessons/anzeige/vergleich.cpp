#include "lessons/anzeige/vergleich.h"

#include "format/zahl.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace anzeige {

std::int64_t zeichenBis(std::int64_t start, std::int64_t position, std::int64_t m, std::int64_t n) {
    const std::int64_t bis = position > 0 ? position + m - 1 : n;
    return std::max<std::int64_t>(0, bis - std::max<std::int64_t>(0, start));
}

namespace {

// The unit fractions a class reads at a glance, 1/2 .. 1/12.
constexpr std::array<std::string_view, 11> kBrueche = {
    "die Hälfte", "ein Drittel", "ein Viertel", "ein Fünftel", "ein Sechstel", "ein Siebtel",
    "ein Achtel", "ein Neuntel", "ein Zehntel", "ein Elftel",  "ein Zwölftel"};

// Below linear: a unit fraction when close to one, else a percentage.
std::string wenigerText(std::int64_t vergleiche, std::int64_t linear) {
    const double anteil = static_cast<double>(vergleiche) / static_cast<double>(linear);
    for (std::size_t i = 0; i < kBrueche.size(); ++i) {
        const auto nenner = static_cast<std::int64_t>(i + 2);
        if (vergleiche * nenner == linear) {
            return std::string(kBrueche[i]);
        }
        if (std::abs(anteil * static_cast<double>(nenner) - 1.0) <=
            0.05 + 1e-9) { // 5 % exactly counts too
            return "etwa " + std::string(kBrueche[i]);
        }
    }
    const double prozent = anteil * 100.0;
    const int stellen = prozent >= 10 ? 0 : prozent >= 1 ? 1 : 2;
    const std::string zahl = format::deutscheZahl(prozent, stellen);
    if (zahl == "0,00") {
        return "unter 0,01 %";
    }
    if (zahl == "100") {
        return "etwas weniger";
    }
    return "etwa " + zahl + " %";
}

} // namespace

std::string anteilText(std::int64_t vergleiche, std::int64_t linear) {
    if (linear <= 0) {
        return {};
    }
    if (vergleiche == linear) {
        return "gleich viele";
    }
    if (vergleiche == 0) {
        return "keine";
    }
    if (vergleiche < linear) {
        return wenigerText(vergleiche, linear);
    }
    const std::string faktor =
        format::deutscheZahl(static_cast<double>(vergleiche) / static_cast<double>(linear), 1);
    if (faktor == "1,0") {
        return "etwas mehr";
    }
    return faktor + "-mal so viele";
}

std::string wenigsteSatz(std::string_view name, std::int64_t vergleiche, std::int64_t linear) {
    const std::string anteil = anteilText(vergleiche, linear);
    if (anteil.empty() || vergleiche >= linear) {
        return "Die lineare Suche braucht hier die wenigsten Vergleiche.";
    }
    const std::string wer = "Am wenigsten Vergleiche braucht " + std::string(name) + ": ";
    if (anteil == "keine") {
        return wer + "keine.";
    }
    if (anteil == "etwas weniger") {
        return wer + "etwas weniger als die lineare Suche.";
    }
    return wer + anteil + " der Vergleiche der linearen Suche.";
}

bool vergleichtNurZeichen(search::Algorithm algorithmus) {
    return algorithmus != search::Algorithm::rabinKarp;
}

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

// "1 Zeichen", "6.954 Hashwerte": the number grouped, the noun in its number.
std::string anzahl(std::int64_t n, std::string_view einer, std::string_view mehrere) {
    std::string s = format::gruppiert(n);
    s += ' ';
    s += n == 1 ? einer : mehrere;
    return s;
}

} // namespace

std::string hashSatz(std::int64_t vergleiche, std::int64_t hashVergleiche,
                     std::optional<std::int64_t> sieger) {
    const bool weniger = sieger && vergleiche < *sieger;
    std::string satz = weniger ? "Rabin-Karp vergleicht nur " : "Rabin-Karp vergleicht ";
    satz += anzahl(vergleiche, "Zeichen", "Zeichen");
    satz += weniger ? ", rechnet dafür aber " : " und rechnet dazu ";
    satz += anzahl(hashVergleiche, "Hashwert", "Hashwerte");
    satz += " nach.";
    return satz;
}

std::string vergleichsSatz(std::span<const Vergleichszeile> zeilen) {
    std::string satz;
    const std::optional<std::size_t> bester = sieger(zeilen);
    if (bester) {
        const Vergleichszeile& b = zeilen[*bester];
        const std::string_view name = search::algorithmInfo(b.algorithmus).displayName;
        const auto linear =
            std::find_if(zeilen.begin(), zeilen.end(), [](const Vergleichszeile& z) {
                return z.algorithmus == search::Algorithm::linear;
            });
        if (linear != zeilen.end()) {
            satz = wenigsteSatz(name, b.vergleiche, linear->vergleiche);
        } else {
            satz = "Am wenigsten Vergleiche braucht ";
            satz += name;
            satz += '.';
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
