/*
 * Looks up each digit form of a date in the pi text and records the displayed decimal place of its
 * first occurrence. It then renders these results as script CSV, one row per form, with an empty
 * place for a form that does not occur.
 */
#include "cli/datum.h"

#include "format/csv.h"
#include "format/stelle.h"
#include "search/occurrences.h"

namespace cli {

std::vector<DatumsFund> findeDatum(const pi::Datum& datum, std::string_view piText) {
    std::vector<DatumsFund> funde;
    for (pi::Datumsform& f : pi::datumsformen(datum)) {
        // firstOccurrence gives a 0-based offset, and adding 1 gives the 1-based position that
        // angezeigteStelle takes. Any negative offset is stored as -1.
        const std::int64_t offset = search::firstOccurrence(f.ziffern, piText);
        funde.push_back(
            {std::move(f), offset < 0 ? -1 : format::angezeigteStelle(offset + 1, true).zahl});
    }
    return funde;
}

std::string datumCsv(const std::vector<DatumsFund>& funde) {
    format::Csv csv(format::CsvArt::skript);
    csv.zeile({"form", "ziffern", "dezimalstelle"});
    for (const DatumsFund& f : funde) {
        csv.text(f.form.form).text(f.form.ziffern);
        if (f.dezimalstelle < 0) {
            csv.leer();
        } else {
            csv.zahl(f.dezimalstelle);
        }
        csv.ende();
    }
    return csv.nimm();
}

} // namespace cli
