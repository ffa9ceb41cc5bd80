#pragma once
// trevalo-suche --tabelle DATEI.xlsx: a table also as a workbook, written
// atomically (a temporary file beside it, renamed at the end).

#include "format/sheet.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace cli {

// Writes the workbook; an empty result, else the German reason it failed.
std::string schreibeTabelle(const std::filesystem::path& datei, const format::Sheet& sheet);

// The list of "Alle Fundstellen" (the first 100.000 occurrences of `wort`)
// as a sheet.
format::Sheet fundstellenSheet(std::string_view wort, std::string_view text, bool pi);

} // namespace cli
