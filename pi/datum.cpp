/*
 * Reads dates typed as day.month.year and turns a date into the digit strings searched for in pi.
 * leseDatum trims spaces and tabs, splits the text into three digit runs with zerlege, checks
 * their lengths, and turns a two-digit year into a full year using the reference year. It then
 * checks year, month and day in that order, because the day limit needs a valid month and a
 * resolved year. It returns either a Datum or one translated message. datumsformen pads the parts
 * with mitNullen and keeps each distinct digit string once.
 */
#include "pi/datum.h"

#include "format/sprache.h"

#include <array>

namespace pi {
namespace {

using format::zuUebersetzen;
// Indexed by monat - 1; leseDatum reads it only after checking that the month is 1 to 12.
constexpr std::array<const char*, 12> kMonatsnamen = {
    zuUebersetzen("Januar"),  zuUebersetzen("Februar"),  zuUebersetzen("M\u00e4rz"),
    zuUebersetzen("April"),   zuUebersetzen("Mai"),      zuUebersetzen("Juni"),
    zuUebersetzen("Juli"),    zuUebersetzen("August"),   zuUebersetzen("September"),
    zuUebersetzen("Oktober"), zuUebersetzen("November"), zuUebersetzen("Dezember")};

const char* const kFormatFehler = zuUebersetzen(
    "Bitte ein Datum als Tag.Monat.Jahr eingeben, zum Beispiel 14.3.1879 oder 14.03.79.");

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

// Splits "d.m.y" into its three digit runs; false on anything else.
bool zerlege(std::string_view s, std::array<std::string_view, 3>& teile) {
    std::size_t teil = 0;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == '.') {
            if (teil == 3 || i == anfang) {
                return false;
            }
            teile[teil++] = s.substr(anfang, i - anfang);
            anfang = i + 1;
        } else if (!istZiffer(s[i])) {
            return false;
        }
    }
    // Fewer than three runs, as in "14.3", fails here.
    return teil == 3;
}

int zahl(std::string_view ziffern) {
    int n = 0;
    for (char c : ziffern) {
        // Cannot overflow int: zerlege passes only digits, and leseDatum has already capped the
        // runs at two or four digits.
        n = n * 10 + (c - '0');
    }
    return n;
}

// n >= 0 with leading zeros to `breite` digits.
std::string mitNullen(int n, std::size_t breite) {
    std::string s = std::to_string(n);
    if (s.size() < breite) {
        s.insert(0, breite - s.size(), '0');
    }
    return s;
}

std::string zweistellig(int n) {
    // Keeps the last two digits, padded: 1879 gives "79", 2005 gives "05".
    return mitNullen(n % 100, 2);
}

std::string vierstellig(int n) {
    // Years below 1000 get leading zeros, so 33 gives "0033".
    return mitNullen(n, 4);
}

} // namespace

bool istSchaltjahr(int jahr) {
    // Gregorian rule: 1900 is not a leap year, 2000 is.
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

int tageImMonat(int monat, int jahr) {
    constexpr std::array<int, 12> tage = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // monat must be 1 to 12, or the index leaves the array.
    return monat == 2 && istSchaltjahr(jahr) ? 29 : tage[static_cast<std::size_t>(monat - 1)];
}

DatumsEingabe leseDatum(std::string_view eingabe, int bezugsjahr) {
    while (!eingabe.empty() && (eingabe.front() == ' ' || eingabe.front() == '\t')) {
        eingabe.remove_prefix(1);
    }
    while (!eingabe.empty() && (eingabe.back() == ' ' || eingabe.back() == '\t')) {
        eingabe.remove_suffix(1);
    }
    std::array<std::string_view, 3> teile;
    // Day and month take one or two digits, the year two or four, so "187" or "01879" is a format
    // error.
    if (!zerlege(eingabe, teile) || teile[0].size() > 2 || teile[1].size() > 2 ||
        (teile[2].size() != 2 && teile[2].size() != 4)) {
        return {std::nullopt, std::string(format::uebersetzt(kFormatFehler))};
    }
    const int tag = zahl(teile[0]);
    const int monat = zahl(teile[1]);
    int jahr = zahl(teile[2]);
    if (teile[2].size() == 2) {
        // With bezugsjahr 2026, "27" first becomes 2027; that is after 2026, so it drops to 1927.
        // "26" stays 2026.
        const int jahrhundert = bezugsjahr - bezugsjahr % 100;
        jahr += jahrhundert;
        if (jahr > bezugsjahr) {
            jahr -= 100;
        }
    }
    // This catches a four-digit "0000".
    if (jahr < 1) {
        return {std::nullopt, std::string(format::uebersetzt(
                                  "Das Jahr 0 gibt es nicht; die Jahre beginnen mit 1."))};
    }
    if (monat < 1 || monat > 12) {
        return {
            std::nullopt,
            format::satzAus("Einen {0}. Monat gibt es nicht; der Monat ist eine Zahl von 1 bis 12.",
                            {std::to_string(monat)})};
    }
    // The day limit depends on the resolved year: 29.2.2024 passes and 29.2.2023 does not.
    const int tage = tageImMonat(monat, jahr);
    if (tag < 1 || tag > tage) {
        if (tag < 1) {
            return {std::nullopt,
                    std::string(format::uebersetzt(
                        "Einen 0. Tag gibt es nicht; die Tage eines Monats beginnen mit 1."))};
        }
        // For example, 31.4.1990 gives "Den 31. April 1990 gibt es nicht: Der April 1990 hat 30
        // Tage."
        return {std::nullopt,
                format::satzAus("Den {0}. {1} {2} gibt es nicht: Der {1} {2} hat {3} Tage.",
                                {std::to_string(tag), format::uebersetzt(kMonatsnamen[monat - 1]),
                                 std::to_string(jahr), std::to_string(tage)})};
    }
    // fehler stays empty on success, which matches the rule stated for DatumsEingabe.
    return {Datum{tag, monat, jahr}, {}};
}

std::vector<Datumsform> datumsformen(const Datum& d) {
    const std::string tt = zweistellig(d.tag);
    const std::string mm = zweistellig(d.monat);
    const std::string t = std::to_string(d.tag);
    const std::string m = std::to_string(d.monat);
    const std::string jj = zweistellig(d.jahr);
    const std::string jjjj = vierstellig(d.jahr);
    // The names stay German here (trevalo-suche writes them for scripts);
    // a window shows them in the reader's letters (DDMMYYYY).
    const std::array<Datumsform, 5> alle = {{{zuUebersetzen("TTMMJJJJ"), tt + mm + jjjj},
                                             {zuUebersetzen("TTMMJJ"), tt + mm + jj},
                                             {zuUebersetzen("TMJJJJ"), t + m + jjjj},
                                             {zuUebersetzen("TMJJ"), t + m + jj},
                                             {zuUebersetzen("JJJJMMTT"), jjjj + mm + tt}}};
    // The first form with given digits is kept and the order stays. When day and month both have
    // two digits, TMJJJJ and TMJJ repeat earlier forms and three forms remain.
    std::vector<Datumsform> formen;
    for (const Datumsform& f : alle) {
        bool neu = true;
        for (const Datumsform& frueher : formen) {
            neu = neu && frueher.ziffern != f.ziffern;
        }
        if (neu) {
            formen.push_back(f);
        }
    }
    return formen;
}

} // namespace pi
