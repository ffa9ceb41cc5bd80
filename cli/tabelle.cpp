/*
 * Turns a measurement series or a list of occurrences into a sheet and writes it as an .xlsx
 * workbook. fundstellenSheet and messreiheSheet fill a format::SheetBuilder and hand back its
 * sheet; schreibeTabelle serializes that sheet, writes the bytes to a file named after the target
 * with ".neu" appended, and only then renames it over the target. Failures come back as a German
 * sentence and success as an empty string, so the caller decides what to print.
 */
#include "cli/tabelle.h"

#include "format/fundstellen.h"
#include "format/messreihe.h"
#include "format/sprache.h"
#include "format/xlsx.h"
#include "search/occurrences.h"
#include "text/cp1252.h"
#include "text/unicode.h"
#include "text/utf8.h"

#include <fstream>
#include <system_error>

namespace cli {

std::string schreibeTabelle(const std::filesystem::path& datei, const format::Sheet& sheet) {
    std::string bytes;
    try {
        bytes = format::xlsxBytes(sheet);
    } catch (const format::XlsxError& e) {
        return format::satzAus("Die Arbeitsmappe l\u00e4sst sich nicht erstellen: {0}", {e.what()});
    }
    // For "reihe.xlsx" the bytes first go to "reihe.xlsx.neu", so an existing workbook stays whole
    // until the new one is complete.
    std::filesystem::path neu = datei;
    neu += ".neu";
    {
        std::ofstream aus(neu, std::ios::binary | std::ios::trunc);
        aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing before the check makes an error while flushing the last bytes show up in the
        // stream state.
        aus.close();
        if (!aus) {
            std::error_code weg;
            // The error_code form of remove cannot throw, so a failed cleanup never hides the
            // write error reported next.
            std::filesystem::remove(neu, weg);
            return format::satzAus("Die Datei {0} l\u00e4sst sich nicht schreiben.",
                                   {datei.string()});
        }
    }
    std::error_code fehler;
    // The rename is the one step that replaces the target; if it fails, the finished temporary
    // file is removed.
    std::filesystem::rename(neu, datei, fehler);
    if (fehler) {
        std::error_code weg;
        std::filesystem::remove(neu, weg);
        return format::satzAus("Die Datei {0} l\u00e4sst sich nicht schreiben: {1}",
                               {datei.string(), fehler.message()});
    }
    return {};
}

format::Sheet fundstellenSheet(std::string_view wort, std::string_view text, bool pi) {
    const search::Occurrences funde = search::countOccurrences(wort, text);
    format::SheetBuilder blatt("Fundstellen");
    format::fundstellenTabelle(blatt, text, funde.offsets, static_cast<std::int64_t>(wort.size()),
                               pi, [](std::string_view cp1252) {
                                   std::string utf8;
                                   for (const char c : cp1252) {
                                       appendUtf8(utf8,
                                                  cp1252ToUnicode(static_cast<unsigned char>(c)));
                                   }
                                   return utf8;
                               });
    return blatt.sheet();
}

format::Sheet messreiheSheet(const search::SeriesOptions& optionen,
                             const std::vector<search::SeriesRow>& rows) {
    format::SheetBuilder blatt("Messreihe");
    // No chosen algorithms selects the same layout as the script CSV in messreihe; otherwise there
    // is one set of columns per algorithm.
    if (optionen.algorithms.empty()) {
        format::messreiheTabelle(blatt, true, rows);
    } else {
        format::messreiheTabelleAlgorithmen(blatt, true, rows, optionen.algorithms);
    }
    return blatt.sheet();
}

} // namespace cli
