#pragma once
// The table of a measurement series (search/series.h) as it is shown and
// written.

#include "format/csv.h"
#include "search/series.h"

#include <string>
#include <vector>

namespace format {

// The column headers of the window's table and of the spreadsheet CSV (UTF-8).
const std::vector<std::string>& messreiheKopf();

// The series as CSV, one row per length, figures to 4 places, empty fields
// where a figure has no value. tabelle: the German headers of messreiheKopf;
// skript: the header
// laenge;woerter;linear_vergleiche;boyer_moore_vergleiche;verhaeltnis;linear_je_zeichen;boyer_moore_je_zeichen.
std::string messreiheCsv(CsvArt art, const std::vector<search::SeriesRow>& rows);

} // namespace format
