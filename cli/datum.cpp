#include "cli/datum.h"

#include "search/occurrences.h"

namespace cli {

std::vector<DatumsFund> findeDatum(const pi::Datum& datum, std::string_view piText) {
    std::vector<DatumsFund> funde;
    for (pi::Datumsform& f : pi::datumsformen(datum)) {
        const std::int64_t offset = search::firstOccurrence(f.ziffern, piText);
        // Offset o is position o + 1, decimal place o - 1.
        funde.push_back({std::move(f), offset < 0 ? -1 : offset - 1});
    }
    return funde;
}

std::string datumCsv(const std::vector<DatumsFund>& funde) {
    std::string csv = "form;ziffern;dezimalstelle\n";
    for (const DatumsFund& f : funde) {
        csv += f.form.form + ';' + f.form.ziffern + ';' +
               (f.dezimalstelle < 0 ? std::string() : std::to_string(f.dezimalstelle)) + '\n';
    }
    return csv;
}

} // namespace cli
