#include "pi/odds.h"

#include "format/zahl.h"

#include <cmath>

namespace pi {
namespace {

// "1" followed by k zeros, grouped: exact for every k, unlike a double.
std::string zehnHoch(int k) {
    std::string s(static_cast<std::size_t>(k) + 1, '0');
    s.front() = '1';
    return format::gruppierteZiffern(std::move(s));
}

// A percentage with a decimal comma and trailing zeros of its fraction
// dropped ("0,25", "1", "99,5").
std::string mitKomma(double wert, int nachkomma) {
    std::string s = format::deutscheZahl(wert, nachkomma);
    if (s.find(',') != std::string::npos) {
        while (s.back() == '0') {
            s.pop_back();
        }
        if (s.back() == ',') {
            s.pop_back();
        }
    }
    return s;
}

} // namespace

double wahrscheinlichkeit(int k, std::int64_t n) {
    if (k < 1 || n < k) {
        return 0.0;
    }
    const double stellen = static_cast<double>(n - k + 1);
    return -std::expm1(stellen * std::log1p(-std::pow(10.0, -k)));
}

std::string prozentText(double p) {
    const double prozent = p * 100.0;
    if (prozent <= 0.0) {
        return "0 %";
    }
    if (prozent < 0.01) {
        return "unter 0,01 %";
    }
    if (prozent > 99.99) {
        return "über 99,99 %";
    }
    if (prozent >= 99.0) {
        return mitKomma(std::floor(prozent * 100.0) / 100.0, 2) + " %";
    }
    if (prozent >= 9.95) { // would round to two digits before the comma
        return mitKomma(std::round(prozent), 0) + " %";
    }
    // Two significant digits: one decimal from 1 %, more below.
    const int stellen = 1 - static_cast<int>(std::floor(std::log10(prozent)));
    const double skala = std::pow(10.0, stellen);
    return mitKomma(std::round(prozent * skala) / skala, stellen) + " %";
}

std::string chancenSatz(int k, std::int64_t n) {
    if (k < 1) {
        return {};
    }
    const std::string stellen = format::gruppiert(n) + (n == 1 ? " Stelle" : " Stellen");
    const std::string folge = "Eine " + std::to_string(k) + "-stellige Ziffernfolge ";
    if (n < k) {
        return folge + "passt nicht in " + stellen + ".";
    }
    const double p = wahrscheinlichkeit(k, n);
    const std::string text = prozentText(p);
    const bool genau = text.starts_with("unter") || text.starts_with("über");
    // The first occurrence is expected around 10^k: "erst" when that lies
    // beyond the loaded places.
    const bool jenseits = k > 18 || std::pow(10.0, k) > static_cast<double>(n);
    return folge + "steht in " + stellen + " mit " + (genau ? "" : "etwa ") + text +
           " Wahrscheinlichkeit; erwartet wird sie " + (jenseits ? "erst " : "") + "um Stelle " +
           zehnHoch(k) + ".";
}

std::vector<std::string> chancenFormen(int k, std::int64_t n) {
    if (k < 1) {
        return {};
    }
    const std::string satz = chancenSatz(k, n);
    const std::string stellen = format::gruppiert(n) + (n == 1 ? " Stelle" : " Stellen");
    if (n < k) {
        return {satz, std::to_string(k) + " Ziffern passen nicht in " + stellen + "."};
    }
    const std::string text = prozentText(wahrscheinlichkeit(k, n));
    const bool genau = text.starts_with("unter") || text.starts_with("über");
    const std::string chance = (genau ? "" : "etwa ") + text;
    return {satz,
            "Eine " + std::to_string(k) + "-stellige Ziffernfolge steht in " + stellen + " mit " +
                chance + " Wahrscheinlichkeit.",
            std::to_string(k) + " Ziffern in " + stellen + ": " + chance, "Chance: " + chance};
}

} // namespace pi
