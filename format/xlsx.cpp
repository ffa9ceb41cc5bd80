#include "format/xlsx.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale.h>
#include <memory>
#include <unistd.h>

namespace format {
namespace {

// A file name reserved with mkstemp and removed again when the writer is done.
class TempPath {
public:
    TempPath() {
        std::error_code fehler;
        std::filesystem::path dir = std::filesystem::temp_directory_path(fehler);
        if (fehler)
            dir = "/tmp";
        std::string muster = (dir / "trevalo-XXXXXX.xlsx").string();
        const int fd = mkstemps(muster.data(), 5);
        if (fd < 0)
            throw XlsxError("keine temporäre Datei für die Arbeitsmappe");
        ::close(fd);
        path_ = muster;
    }
    ~TempPath() {
        std::error_code ignoriert;
        std::filesystem::remove(path_, ignoriert);
    }
    TempPath(const TempPath&) = delete;
    TempPath& operator=(const TempPath&) = delete;
    const std::string& str() const { return path_; }

private:
    std::string path_;
};

struct WorkbookCloser {
    void operator()(lxw_workbook* w) const {
        if (w)
            workbook_close(w);
    }
};

// The "C" number format for the calling thread while the object lives.
// libxlsxwriter writes numbers and column widths with the C library's
// printf, which follows LC_NUMERIC: under a German locale "10,74" would
// reach the file, and spreadsheets read it as 10. The program sets
// LC_NUMERIC to "C" once it starts; this makes the workbook right for every
// caller, whatever the process's locale, without touching other threads.
class CZahlen {
public:
    CZahlen()
        : c_(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr))) {
        if (c_ == static_cast<locale_t>(nullptr))
            throw XlsxError("kein Zahlenformat für die Arbeitsmappe");
        alt_ = uselocale(c_);
    }
    ~CZahlen() {
        uselocale(alt_);
        freelocale(c_);
    }
    CZahlen(const CZahlen&) = delete;
    CZahlen& operator=(const CZahlen&) = delete;

private:
    locale_t c_;
    locale_t alt_ = LC_GLOBAL_LOCALE;
};

void pruefe(lxw_error e) {
    if (e != LXW_NO_ERROR)
        throw XlsxError(lxw_strerror(e));
}

// A width in characters that shows the longest entry of a column, within reason.
double spaltenBreite(const Sheet& sheet, std::size_t spalte) {
    std::size_t breite = spalte < sheet.header.size() ? sheet.header[spalte].size() : 0;
    for (const auto& zeile : sheet.rows) {
        if (spalte < zeile.size())
            if (const auto* s = std::get_if<std::string>(&zeile[spalte].value))
                breite = std::max(breite, s->size());
    }
    return static_cast<double>(std::clamp<std::size_t>(breite + 2, 8, 60));
}

} // namespace

std::string xlsxBytes(const Sheet& sheet) {
    TempPath ziel;
    {
        const CZahlen zahlen;
        lxw_workbook_options optionen{};
        optionen.constant_memory = LXW_TRUE; // rows go to disk as written: 10^5 rows stay small
        std::unique_ptr<lxw_workbook, WorkbookCloser> buch(
            workbook_new_opt(ziel.str().c_str(), &optionen));
        if (!buch)
            throw XlsxError("Arbeitsmappe konnte nicht angelegt werden");
        const std::string name = sheet.name.empty() ? "Tabelle1" : sheet.name.substr(0, 31);
        lxw_worksheet* blatt = workbook_add_worksheet(buch.get(), name.c_str());
        if (!blatt)
            throw XlsxError("ungültiger Name des Tabellenblatts");
        lxw_format* fett = workbook_add_format(buch.get());
        format_set_bold(fett);

        std::size_t spalten = sheet.header.size();
        for (const auto& zeile : sheet.rows)
            spalten = std::max(spalten, zeile.size());
        for (std::size_t s = 0; s < spalten; ++s)
            pruefe(worksheet_set_column(blatt, static_cast<lxw_col_t>(s), static_cast<lxw_col_t>(s),
                                        spaltenBreite(sheet, s), nullptr));
        worksheet_freeze_panes(blatt, 1, 0);

        for (std::size_t s = 0; s < sheet.header.size(); ++s)
            pruefe(worksheet_write_string(blatt, 0, static_cast<lxw_col_t>(s),
                                          sheet.header[s].c_str(), fett));
        lxw_row_t r = 1;
        for (const auto& zeile : sheet.rows) {
            for (std::size_t s = 0; s < zeile.size(); ++s) {
                const auto c = static_cast<lxw_col_t>(s);
                const auto& v = zeile[s].value;
                if (const auto* text = std::get_if<std::string>(&v))
                    pruefe(worksheet_write_string(blatt, r, c, text->c_str(), nullptr));
                else if (const auto* zahl = std::get_if<double>(&v))
                    pruefe(worksheet_write_number(blatt, r, c, *zahl, nullptr));
            }
            ++r;
        }
        lxw_workbook* roh = buch.release();
        pruefe(workbook_close(roh));
    }
    std::ifstream ein(ziel.str(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    if (!ein.good() && !ein.eof())
        throw XlsxError("Arbeitsmappe konnte nicht gelesen werden");
    return bytes;
}

} // namespace format
