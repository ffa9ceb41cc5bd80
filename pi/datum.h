#pragma once
// Dates typed the German way and the digit forms in which a date is looked
// for in pi. No Qt.
//
// Accepted input: day "." month "." year, with optional spaces around the
// whole, day and month of one or two digits ("14.3.1879", "04.03.1879"), the
// year of four digits (1 to 9999) or two. A two-digit year is the latest year
// with those last two digits that is not after `bezugsjahr` (the current
// year): in 2026, "26" is 2026 and "27" is 1927, because a birthday lies in
// the past and the last hundred years are the likely ones.
// The calendar is the Gregorian one, extended backwards.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pi {

struct Datum {
    int tag = 0;
    int monat = 0;
    int jahr = 0;
    friend bool operator==(const Datum&, const Datum&) = default;
};

// Either a valid date or a German message saying what is wrong with the input.
struct DatumsEingabe {
    std::optional<Datum> datum;
    std::string fehler; // UTF-8; empty exactly when `datum` holds a value
};

bool istSchaltjahr(int jahr);
int tageImMonat(int monat, int jahr); // monat 1..12

DatumsEingabe leseDatum(std::string_view eingabe, int bezugsjahr);

// One digit form of a date, e.g. {"TTMMJJJJ", "14031879"}.
struct Datumsform {
    std::string form;
    std::string ziffern;
    friend bool operator==(const Datumsform&, const Datumsform&) = default;
};

// The forms TTMMJJJJ, TTMMJJ, TMJJJJ, TMJJ and JJJJMMTT in this order. T and
// M stand for day and month without a leading zero; JJ is the year's last two
// digits, JJJJ the year with four. A form whose digits equal those of a form
// before it is left out (TMJJJJ for 14.12.1879 is TTMMJJJJ again).
std::vector<Datumsform> datumsformen(const Datum& datum);

} // namespace pi
