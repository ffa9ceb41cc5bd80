#pragma once
// trevalo-suche --tabelle DATEI.xlsx: a table also as a workbook, written
// atomically (a temporary file beside it, renamed at the end).

#include "format/sheet.h"
#include "search/series.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Writes the workbook; an empty result, else the German reason it failed.
std::string schreibeTabelle(const std::filesystem::path& datei, const format::Sheet& sheet);

// The list of "Alle Fundstellen" (the first 100.000 occurrences of `wort`)
// as a sheet.
format::Sheet fundstellenSheet(std::string_view wort, std::string_view text, bool pi);

// The series as a sheet, with the window's German headers.
format::Sheet messreiheSheet(const search::SeriesOptions& optionen,
                             const std::vector<search::SeriesRow>& rows);

} // namespace cli
