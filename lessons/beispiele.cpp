/*
 * Builds the example tasks on the first call to beispiele and returns that same list on every
 * later call. Each entry pairs a menu title and an explanation with a text and word chosen to show
 * one algorithm at its best or worst. falscheTreffer generates a text of two-letter pieces that
 * all share the word's Rabin-Karp hash.
 */
#include "lessons/beispiele.h"

#include "search/tables.h"

namespace {

// Concatenates `teil` `mal` times; zero or a negative count gives an empty string.
std::string wiederholt(const std::string& teil, int mal) {
    std::string s;
    for (int i = 0; i < mal; ++i)
        s += teil;
    return s;
}

// A text of two-letter pieces that all share the hash of `wort` (two
// letters), so that Rabin-Karp compares characters at many alignments
// without a match: false hits.
std::string falscheTreffer(const std::string& wort, std::uint64_t modul) {
    // Every pair of lowercase letters is hashed, and the word's own pair is excluded. Matching
    // pairs are separated by "-" and the word comes last, so the word occurs only at the end.
    const std::uint64_t ziel = search::rabinKarpHash(wort, modul);
    std::string text;
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b) {
            const std::string paar{a, b};
            if (paar != wort && search::rabinKarpHash(paar, modul) == ziel)
                text += paar + "-";
        }
    }
    return text + wort;
}

std::vector<Beispiel> baue() {
    std::vector<Beispiel> b;
    // 200 a's and a ten-letter word give 191 alignments of ten comparisons each, 1,910 in all,
    // close to ten times the text length.
    b.push_back({"Lineare Suche: schlechtester Fall",
                 "Text aus lauter a, das Wort aaaaaaaaab. An jeder Ausrichtung stimmen neun "
                 "Zeichen, erst das letzte nicht: die lineare Suche vergleicht fast zehnmal so "
                 "oft, wie der Text Zeichen hat. Knuth-Morris-Pratt liest jedes Zeichen des Textes "
                 "höchstens zweimal.",
                 std::string(200, 'a'), "aaaaaaaaab"});
    b.push_back({"Boyer-Moore: seltenes letztes Zeichen",
                 "Ein Satz, in dem das letzte Zeichen des Wortes kaum vorkommt. Boyer-Moore "
                 "springt fast immer um die ganze Wortlänge weiter und sieht nur einen Bruchteil "
                 "der Zeichen an.",
                 wiederholt("der hund und die katze liegen in der sonne am see. ", 4) +
                     "zum schluss kommt das wort quiz.",
                 "quiz"});
    // The last character 'a' occurs throughout the word, so Horspool's shift after each mismatch
    // is 1, as the explanation says.
    b.push_back({"Boyer-Moore: schlechtester Fall",
                 "Text aus lauter a, das Wort baaaaaaaaa. Von rechts verglichen stimmen neun "
                 "Zeichen, erst das erste nicht, und die Verschiebung ist nur 1: Horspool "
                 "vergleicht so oft wie die lineare Suche im schlechtesten Fall.",
                 std::string(200, 'a'), "baaaaaaaaa"});
    b.push_back({"Knuth-Morris-Pratt: periodisches Wort",
                 "Das Wort abababac wiederholt sich fast. Nach einem Fehlschlag weiß "
                 "Knuth-Morris-Pratt aus der Präfixtabelle, wie viel schon passt, und geht im "
                 "Text nie zurück.",
                 wiederholt("ab", 60) + "abababac", "abababac"});
    b.push_back({"Sunday: Zeichen hinter dem Fenster",
                 "Das Zeichen hinter dem Fenster kommt im Wort meist nicht vor: Sunday springt "
                 "dann um Wortlänge + 1, eins weiter als Horspool.",
                 wiederholt("xyzuvw", 30) + "abc", "abc"});
    // Modulus 101 both builds the colliding pairs and is the modulus the explanation names.
    b.push_back({"Rabin-Karp: falsche Treffer",
                 "Viele Textstücke haben denselben Hashwert modulo 101 wie das Wort. An jedem "
                 "vergleicht Rabin-Karp Zeichen, obwohl das Wort dort nicht steht: ein falscher "
                 "Treffer.",
                 falscheTreffer("ok", 101), "ok"});
    return b;
}

} // namespace

// A function-local static is initialised once, on the first call, and C++ guarantees that
// initialisation is thread-safe.
const std::vector<Beispiel>& beispiele() {
    static const std::vector<Beispiel> liste = baue();
    return liste;
}
