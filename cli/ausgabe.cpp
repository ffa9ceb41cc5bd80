#include "cli/ausgabe.h"

#include "search/series.h"

namespace cli {

namespace {

const char* name(Algorithmus a) {
    return a == Algorithmus::linear ? "linear" : "boyer-moore";
}

} // namespace

std::string csvKopf() {
    return "algorithmus;start;position;dezimalstelle;vergleiche\n";
}

std::string csvZeile(const Lauf& lauf, bool pi) {
    std::string zeile = std::string(name(lauf.algorithmus)) + ';' + std::to_string(lauf.start) +
                        ';' + std::to_string(lauf.position) + ';';
    if (pi && lauf.position > 0) {
        zeile += std::to_string(lauf.position - 2);
    }
    return zeile + ';' + std::to_string(lauf.vergleiche) + '\n';
}

std::string satz(const Lauf& lauf, bool pi) {
    std::string s = lauf.algorithmus == Algorithmus::linear ? "Lineare Suche" : "Boyer-Moore";
    s += " ab " + search::gruppiert(lauf.start) + ": ";
    if (lauf.position > 0) {
        s += pi ? "gefunden an Dezimalstelle " + search::gruppiert(lauf.position - 2)
                : "gefunden an Position " + search::gruppiert(lauf.position);
    } else {
        s += "nicht gefunden";
    }
    s += " nach " + search::gruppiert(lauf.vergleiche) +
         (lauf.vergleiche == 1 ? " Vergleich.\n" : " Vergleichen.\n");
    return s;
}

} // namespace cli
