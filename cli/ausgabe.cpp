#include "cli/ausgabe.h"

#include "format/csv.h"
#include "format/stelle.h"
#include "format/zahl.h"

namespace cli {

namespace {

const char* name(Algorithmus a) {
    return a == Algorithmus::linear ? "linear" : "boyer-moore";
}

} // namespace

std::string csvKopf() {
    return format::Csv(format::CsvArt::skript)
        .zeile({"algorithmus", "start", "position", "dezimalstelle", "vergleiche"})
        .nimm();
}

std::string csvZeile(const Lauf& lauf, bool pi) {
    format::Csv csv(format::CsvArt::skript);
    csv.text(name(lauf.algorithmus)).zahl(lauf.start).zahl(lauf.position);
    if (pi && lauf.position > 0) {
        csv.zahl(format::angezeigteStelle(lauf.position, true).zahl);
    } else {
        csv.leer();
    }
    return csv.zahl(lauf.vergleiche).ende().nimm();
}

std::string satz(const Lauf& lauf, bool pi) {
    std::string s = lauf.algorithmus == Algorithmus::linear ? "Lineare Suche" : "Boyer-Moore";
    s += " ab " + format::gruppiert(lauf.start) + ": ";
    if (lauf.position > 0) {
        const format::Stelle stelle = format::angezeigteStelle(lauf.position, pi);
        s += "gefunden an ";
        s += stelle.bezeichnung;
        s += ' ' + format::gruppiert(stelle.zahl);
    } else {
        s += "nicht gefunden";
    }
    s += " nach " + format::gruppiert(lauf.vergleiche) +
         (lauf.vergleiche == 1 ? " Vergleich.\n" : " Vergleichen.\n");
    return s;
}

} // namespace cli
