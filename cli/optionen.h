#pragma once
// The command line of trevalo-suche, parsed into one struct. Parsing does no
// I/O, so every option and every error is tested without running the program.
//
// Adding an option: a row in the table of optionen.cpp (name, whether it
// takes a value, what it sets), and, for a new mode, a value of Modus, the
// positional arguments it takes in pruefePositionen, and a case in
// programm.cpp.

#include "search/algorithms.h"
#include "search/series.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace cli {

enum class Modus {
    suche,     // SUCHWORT [DATEI]: the counted searches
    messreihe, // [DATEI]: the measurement series as CSV
    schritte,  // SUCHWORT [DATEI]: one CSV row per alignment each routine tries
    anzahl,    // --anzahl WORT [DATEI]: the number of occurrences
    datum,     // --datum DATUM [DATEI]: where a date's digit forms first stand in pi
    link,      // --link ADRESSE SUCHWORT [DATEI]: the task link of the search
    hilfe,
    version,
};

struct Optionen {
    Modus modus = Modus::suche;
    // The algorithms of -a, in the order they run: one name, "beide" (linear
    // and boyer-moore, the default) or "alle" (all six).
    std::vector<search::Algorithm> algorithmen = {search::Algorithm::linear,
                                                  search::Algorithm::horspool};
    bool hashVergleiche = false;                   // --hash-vergleiche: the CSV column
    std::uint64_t modul = search::kDefaultModulus; // Rabin-Karp's q (--modul)
    std::int64_t ab = 0;                           // start offset of the first search
    bool alle = false; // go on from each match's position until nothing is found
    bool csv = false;
    bool erklaerung = false;         // --erklaerung: the step view's sentence in --schritte's rows
    search::SeriesOptions messreihe; // --algorithmen fills its algorithms
    std::string suchwort;            // in the text's code page, converted as the window converts it
                                     // (also the word of --anzahl)
    std::string suchwortEingabe;     // the same word in UTF-8 as typed
    std::string datum;               // the date of --datum as typed
    std::string adresse;             // --link: the browser edition's address
    std::string ansicht = "suche";   // --ansicht: the link's view
    std::optional<std::int64_t> schritt;        // --schritt: the link's alignments done
    std::optional<std::filesystem::path> datei; // none: pi.txt beside the program
    // --tabelle: the series or the list of occurrences also as an .xlsx workbook.
    std::optional<std::filesystem::path> tabelle;
    std::set<std::string> gegeben; // long names of the options given
};

// A command line the program refuses; what() is a German sentence.
class OptionFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arguments after the program's name, in UTF-8 as the shell passes them.
// Throws OptionFehler for an unknown option, a missing or bad value, an
// option that does not fit the mode, a missing, empty or superfluous
// positional argument. -h/--hilfe and --version win over everything else.
Optionen leseOptionen(const std::vector<std::string>& argumente);

// The text of --hilfe (UTF-8, ends with a line feed).
std::string hilfeText();

} // namespace cli
