#include "format/zahl.h"

#include "format/sprache.h"

#include <charconv>
#ifdef __EMSCRIPTEN__
#include <cstdio>
#endif

void punkteEinbauen(std::string& s) {
    // The sign is no digit: group only what follows it, so that "-123" does
    // not become "-.123".
    const std::size_t first = (!s.empty() && s.front() == '-') ? 1 : 0;
    const std::size_t digits = s.size() - first;
    if (digits <= 3) {
        return;
    }
    std::size_t lead = digits % 3;
    if (lead == 0) {
        lead = 3;
    }
    const std::size_t separators = (digits - lead) / 3;
    const char tausender = format::sprache() == format::Sprache::englisch ? ',' : '.';
    std::string grouped;
    grouped.reserve(s.size() + separators);
    grouped.append(s, 0, first + lead);
    for (std::size_t at = first + lead; at < s.size(); at += 3) {
        grouped.push_back(tausender);
        grouped.append(s, at, 3);
    }
    s = std::move(grouped);
}

namespace format {
namespace {

// The fixed form of x with `stellen` places, as std::to_chars writes it.
std::to_chars_result festkommaZeichen(char* erstes, char* letztes, double x, int stellen) {
#ifdef __EMSCRIPTEN__
    // The browser build's C++ library has std::to_chars for integers only.
    // Its C library's printf rounds exactly as well, and knows no locale
    // but "C" (the decimal point is always '.').
    const auto platz = letztes - erstes;
    const int n = std::snprintf(erstes, static_cast<std::size_t>(platz), "%.*f", stellen, x);
    if (n < 0 || n >= platz) {
        return {letztes, std::errc::value_too_large};
    }
    return {erstes + n, std::errc()};
#else
    return std::to_chars(erstes, letztes, x, std::chars_format::fixed, stellen);
#endif
}

} // namespace

std::string gruppiert(std::int64_t zahl) {
    char puffer[24];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, zahl).ptr;
    std::string s(puffer, ende);
    punkteEinbauen(s);
    return s;
}

std::string gruppierteZiffern(std::string ziffern) {
    punkteEinbauen(ziffern);
    return ziffern;
}

std::string festkomma(double x, int stellen) {
    char puffer[400]; // the fixed form of any double with up to 60 places
    const auto [ende, fehler] = festkommaZeichen(puffer, puffer + sizeof puffer, x, stellen);
    if (fehler != std::errc()) {
        return {};
    }
    return std::string(puffer, ende);
}

std::string kommaZahl(double x, int stellen) {
    std::string s = festkomma(x, stellen);
    if (const std::size_t punkt = s.find('.'); punkt != std::string::npos) {
        s[punkt] = ',';
    }
    return s;
}

std::string dezimalZahl(double x, int stellen) {
    const std::string s = festkomma(x, stellen);
    const std::size_t punkt = s.find('.');
    std::string ganz = s.substr(0, punkt);
    punkteEinbauen(ganz); // keeps a leading minus sign in front
    if (punkt != std::string::npos) {
        ganz += (sprache() == Sprache::englisch ? '.' : ',') + s.substr(punkt + 1);
    }
    return ganz;
}

} // namespace format
