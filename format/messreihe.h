#pragma once
// The table of a measurement series (search/series.h) as it is shown and
// written.

#include "format/csv.h"
#include "format/sprache.h"
#include "search/series.h"

#include <optional>
#include <string>
#include <vector>

namespace format {

// The column headers of the spreadsheet CSV and the workbook (UTF-8), in the
// reader's language.
std::vector<std::string> messreiheKopf();

// The series as CSV, one row per length, figures to 4 places, empty fields
// where a figure has no value. tabelle: the headers of messreiheKopf;
// skript: the header, the same in every language,
// laenge;woerter;linear_vergleiche;boyer_moore_vergleiche;verhaeltnis;linear_je_zeichen;boyer_moore_je_zeichen.
std::string messreiheCsv(CsvArt art, const std::vector<search::SeriesRow>& rows);

// The series of chosen algorithms as CSV for scripts: header
// laenge;woerter; and then NAME_vergleiche (the mean comparisons per word)
// per algorithm in the order run, NAME the command-line name with its dashes
// as underscores; otherwise as the skript dialect of messreiheCsv.
std::string messreiheCsvAlgorithmen(const std::vector<search::SeriesRow>& rows,
                                    const std::vector<search::Algorithm>& algorithms);

// The mean comparisons per word of `algorithm` in a row, if it ran there.
std::optional<double> mittelVon(const search::SeriesRow& row, search::Algorithm algorithm);

// The same tables for any builder with the calls of format::Csv (a Csv, or
// a SheetBuilder for a workbook): `lesbar` chooses the headers a reader
// reads, in the reader's language, over the command line's column names.
template <class Tabelle>
void messreiheTabelle(Tabelle& t, bool lesbar, const std::vector<search::SeriesRow>& rows) {
    if (lesbar) {
        for (const std::string& k : messreiheKopf()) {
            t.text(k);
        }
        t.ende();
    } else {
        t.zeile({"laenge", "woerter", "linear_vergleiche", "boyer_moore_vergleiche", "verhaeltnis",
                 "linear_je_zeichen", "boyer_moore_je_zeichen"});
    }
    for (const search::SeriesRow& z : rows) {
        t.zahl(z.length)
            .zahl(z.words)
            .zahl(z.linearMean(), 4)
            .zahl(z.boyerMooreMean(), 4)
            .zahl(z.ratio(), 4)
            .zahl(z.linearPerChar(), 4)
            .zahl(z.boyerMoorePerChar(), 4)
            .ende();
    }
}

template <class Tabelle>
void messreiheTabelleAlgorithmen(Tabelle& t, bool lesbar,
                                 const std::vector<search::SeriesRow>& rows,
                                 const std::vector<search::Algorithm>& algorithms) {
    t.text(lesbar ? uebersetzung("Wortlänge") : "laenge")
        .text(lesbar ? uebersetzung("Wörter") : "woerter");
    for (search::Algorithm a : algorithms) {
        t.text(lesbar ? satzAus("Vergleiche {0} (Mittel)", {verfahrenName(a)})
                      : search::columnName(a) + "_vergleiche");
    }
    t.ende();
    for (const search::SeriesRow& z : rows) {
        t.zahl(z.length).zahl(z.words);
        for (search::Algorithm a : algorithms) {
            t.zahl(mittelVon(z, a), 4);
        }
        t.ende();
    }
}

} // namespace format
