/*
 * Builds the example tasks for the lesson menus once per language and returns the list for the
 * current language. quelle writes every entry with German titles and explanations marked by
 * zuUebersetzen. uebersetzt copies that list and passes only the title and explanation of each
 * entry through format::uebersetzt. beispiele keeps both lists in function-local statics and
 * chooses between them on each call by format::sprache().
 */
#include "lessons/anzeige/beispiele.h"

#include "format/sprache.h"

namespace anzeige {

namespace {

using format::zuUebersetzen;

// The examples as written, in German.
std::vector<Beispiel> quelle() {
    using search::Algorithm;
    // The menu shows the entries in this order. Each text must stay ASCII and at most 60
    // characters long. For example, std::string(40, 'a') + "b" gives 41 characters, and the word
    // "aaaab" matches there only once, as the last five.
    return {
        {zuUebersetzen("Lineare Suche: der ung\u00fcnstigste Fall"), std::string(40, 'a') + "b",
         "aaaab", Algorithm::linear, search::kDefaultModulus,
         zuUebersetzen(
             "An jeder Stelle passen vier Zeichen, erst das f\u00fcnfte ist falsch: Die lineare "
             "Suche vergleicht fast jedes Textzeichen f\u00fcnfmal.")},
        {zuUebersetzen("Boyer-Moore: Zeichen, die im Wort fehlen"),
         "ein satz nur aus kleinbuchstaben, ganz ohne grosse", "QUIZ", Algorithm::horspool,
         search::kDefaultModulus,
         zuUebersetzen(
             "Kein Zeichen des Textes steht im Wort: Ein Vergleich je Ausrichtung, und das "
             "Wort springt jedes Mal um seine ganze L\u00e4nge.")},
        {zuUebersetzen("Boyer-Moore (Horspool): der ung\u00fcnstigste Fall"), std::string(40, 'a'),
         "baaa", Algorithm::horspool, search::kDefaultModulus,
         zuUebersetzen("Von hinten passen drei Zeichen, erst das erste ist falsch, und die Tabelle "
                       "verschiebt um 1: viermal so viele Vergleiche wie die lineare Suche.")},
        {zuUebersetzen("Knuth-Morris-Pratt: ein periodisches Wort"),
         "abababababababababababababababac", "ababac", Algorithm::knuthMorrisPratt,
         search::kDefaultModulus,
         zuUebersetzen(
             "Nach jedem Fehlschlag wei\u00df die Pr\u00e4fixtabelle, dass \u201Eabab\u201C schon "
             "passt: Der Text wird nie zur\u00fcck gelesen, die lineare Suche vergleicht dieselben "
             "Zeichen immer wieder.")},
        {zuUebersetzen("Boyer-Moore (vollst\u00e4ndig): die Regel des guten Endes"),
         "abbababbababbababbababcab", "abcab", Algorithm::boyerMooreFull, search::kDefaultModulus,
         zuUebersetzen(
             "Das schlechte Zeichen erlaubt meist nur 1, das gute Ende \u201Eab\u201C oder "
             "\u201Ecab\u201C aber 3 oder 5: weniger Vergleiche als Horspool.")},
        {zuUebersetzen("Sunday: das Zeichen hinter dem Fenster"),
         "Sunday springt weit, wenn das Zeichen dahinter fehlt: Wort", "Wort", Algorithm::sunday,
         search::kDefaultModulus,
         zuUebersetzen(
             "Fehlt das Zeichen hinter dem Fenster im Wort, r\u00fcckt das Wort um m + 1 = 5.")},
        {zuUebersetzen("Rabin-Karp: falsche Treffer"),
         "3.14159265358979323846264338327950288419716939937510", "3993", Algorithm::rabinKarp,
         search::kDefaultModulus,
         zuUebersetzen("Mit q = 101 haben zwei andere Textst\u00fccke denselben Hashwert wie "
                       "\u201E3993\u201C: "
                       "Dort werden Zeichen verglichen, obwohl das Wort nicht dort steht.")},
    };
}

// Starts from a fresh copy of quelle, so the German list is never changed. Text, wort, algorithm
// and modulus stay the same in every language, so a task searches the same text whatever the
// language.
std::vector<Beispiel> uebersetzt(format::Sprache sprache) {
    std::vector<Beispiel> liste = quelle();
    for (Beispiel& b : liste) {
        b.titel = format::uebersetzt(b.titel, sprache);
        b.erklaerung = format::uebersetzt(b.erklaerung, sprache);
    }
    return liste;
}

} // namespace

// Both statics are built on the first call, whatever the language is then. A later change of
// format::sprache() only changes which of the two references comes back, and both stay valid until
// the program ends.
const std::vector<Beispiel>& beispiele() {
    static const std::vector<Beispiel> deutsch = quelle();
    static const std::vector<Beispiel> englisch = uebersetzt(format::Sprache::englisch);
    return format::sprache() == format::Sprache::englisch ? englisch : deutsch;
}

} // namespace anzeige
