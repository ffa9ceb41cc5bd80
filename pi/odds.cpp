/*
 * Estimates how likely a k-digit sequence occurs among n places of pi and puts that into
 * translated text. wahrscheinlichkeit gives the probability, and prozentText turns it into percent
 * text with bands for tiny, small, large and near-certain values. chanceText adds "etwa" except at
 * the bounds. chancenSatz and chancenFormen build sentences from these pieces; chancenFormen's
 * first entry is chancenSatz itself, and the later entries are shorter.
 */
#include "pi/odds.h"

#include "format/sprache.h"
#include "format/zahl.h"

#include <cmath>

namespace pi {
namespace {

// "1" followed by k zeros, grouped: exact for every k, unlike a double.
std::string zehnHoch(int k) {
    // k + 1 characters, a '1' and k zeros, so 10^20 is written exactly where a double would round.
    std::string s(static_cast<std::size_t>(k) + 1, '0');
    s.front() = '1';
    return format::gruppierteZiffern(std::move(s));
}

// A percentage written as the reader's language writes decimals, trailing
// zeros of its fraction dropped ("0,25", "1", "99,5"; English "0.25").
std::string mitKomma(double wert, int nachkomma) {
    std::string s = format::dezimalZahl(wert, nachkomma);
    // The decimal sign follows the reader's language. Zeros are stripped only when a sign is
    // present, so "100" stays while "0,250" becomes "0,25" and "1,00" becomes "1".
    const char komma = format::sprache() == format::Sprache::englisch ? '.' : ',';
    if (s.find(komma) != std::string::npos) {
        while (s.back() == '0') {
            s.pop_back();
        }
        if (s.back() == komma) {
            s.pop_back();
        }
    }
    return s;
}

std::string stellenText(std::int64_t n) {
    return n == 1 ? format::uebersetzung("1 Stelle")
                  : format::satzAus("{0} Stellen", {format::gruppiert(n)});
}

// "etwa 63 %", or the bound alone ("unter 0,01 %"), which says it exactly.
std::string chanceText(double p) {
    const std::string text = prozentText(p);
    const double prozent = p * 100.0;
    // The bound texts already say "unter" or "über", so "etwa" would add nothing there.
    const bool grenze = prozent > 0.0 && (prozent < 0.01 || prozent > 99.99);
    return grenze ? text : format::satzAus("etwa {0}", {text});
}

} // namespace

double wahrscheinlichkeit(int k, std::int64_t n) {
    if (k < 1 || n < k) {
        return 0.0;
    }
    const double stellen = static_cast<double>(n - k + 1);
    // With k = 8 and n = 10^6: (10^6 - 7) * log1p(-10^-8) is about -0.01, and -expm1 of that is
    // about 0.00995, which prozentText shows as "1 %".
    return -std::expm1(stellen * std::log1p(-std::pow(10.0, -k)));
}

std::string prozentText(double p) {
    const double prozent = p * 100.0;
    if (prozent <= 0.0) {
        return format::uebersetzung("0 %");
    }
    if (prozent < 0.01) {
        return format::uebersetzung("unter 0,01 %");
    }
    if (prozent > 99.99) {
        return format::uebersetzung("\u00fcber 99,99 %");
    }
    if (prozent >= 99.0) {
        // Rounds down to hundredths, so 99.456 % reads "99,45 %".
        return format::satzAus("{0} %", {mitKomma(std::floor(prozent * 100.0) / 100.0, 2)});
    }
    // From 9.95 %, two significant digits would round to 10, so whole percents are used instead.
    if (prozent >= 9.95) { // would round to two digits before the comma
        return format::satzAus("{0} %", {mitKomma(std::round(prozent), 0)});
    }
    // Two significant digits: one decimal from 1 %, more below.
    const int stellen = 1 - static_cast<int>(std::floor(std::log10(prozent)));
    const double skala = std::pow(10.0, stellen);
    return format::satzAus("{0} %", {mitKomma(std::round(prozent * skala) / skala, stellen)});
}

std::string chancenSatz(int k, std::int64_t n) {
    if (k < 1) {
        return {};
    }
    const std::string stellen = stellenText(n);
    const std::string ziffern = std::to_string(k);
    if (n < k) {
        return format::satzAus("Eine {0}-stellige Ziffernfolge passt nicht in {1}.",
                               {ziffern, stellen});
    }
    const std::string chance = chanceText(wahrscheinlichkeit(k, n));
    // The first occurrence is expected around 10^k: "erst" when that lies
    // beyond the loaded places.
    const bool jenseits = k > 18 || std::pow(10.0, k) > static_cast<double>(n);
    return jenseits ? format::satzAus("Eine {0}-stellige Ziffernfolge steht in {1} mit {2} "
                                      "Wahrscheinlichkeit; erwartet wird sie erst um Stelle {3}.",
                                      {ziffern, stellen, chance, zehnHoch(k)})
                    : format::satzAus("Eine {0}-stellige Ziffernfolge steht in {1} mit {2} "
                                      "Wahrscheinlichkeit; erwartet wird sie um Stelle {3}.",
                                      {ziffern, stellen, chance, zehnHoch(k)});
}

std::vector<std::string> chancenFormen(int k, std::int64_t n) {
    if (k < 1) {
        return {};
    }
    const std::string satz = chancenSatz(k, n);
    const std::string stellen = stellenText(n);
    const std::string ziffern = std::to_string(k);
    if (n < k) {
        // When the sequence cannot fit, only two forms come back.
        return {satz, format::satzAus("{0} Ziffern passen nicht in {1}.", {ziffern, stellen})};
    }
    const std::string chance = chanceText(wahrscheinlichkeit(k, n));
    return {
        satz,
        format::satzAus("Eine {0}-stellige Ziffernfolge steht in {1} mit {2} Wahrscheinlichkeit.",
                        {ziffern, stellen, chance}),
        format::satzAus("{0} Ziffern in {1}: {2}", {ziffern, stellen, chance}),
        format::satzAus("Chance: {0}", {chance})};
}

} // namespace pi
