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

} // namespace anzeige
