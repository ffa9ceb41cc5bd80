#pragma once
// German sentences the windows and the command line share (UTF-8).

#include <cstdint>
#include <string>
#include <string_view>

namespace format {

// The sentence comparing the counters of the same search by the two
// routines. The routine with fewer comparisons is the subject. When the
// larger counter is near a whole multiple k = 2..10 of the smaller (within
// k/10, the nearest k), the sentence names the fraction: "Boyer-Moore braucht
// etwa ein Fünftel der Vergleiche der linearen Suche." ("etwa" left out when
// exact). Otherwise it turns round and says how many times as many the other
// needs: "Die lineare Suche braucht 1,5-mal so viele Vergleiche wie
// Boyer-Moore." Equal counters, a counter of 0 and a ratio that rounds to
// 1,0 have sentences of their own.
std::string vergleichsSatz(std::int64_t linear, std::int64_t boyerMoore);

// The length display of a text (angezeigteLaenge): "Pi mit 1.000.000
// Stellen" or "Textlänge: 17 Zeichen". `umbruch` goes between the words and
// the number, e.g. the main window's line break.
std::string laengenText(std::string_view text, bool piModus, std::string_view umbruch = "");

// How often the word (UTF-8, as typed) stands in the text: "„999“ steht
// 3.223-mal im Text.", "… steht einmal im Text.", "… steht nicht im Text."
std::string anzahlSatz(std::string_view wort, std::int64_t anzahl);

// "Die Liste zeigt die ersten 1.000." when a list of `gelistet` occurrences
// holds fewer than all `anzahl`; else empty.
std::string listenSatz(std::int64_t anzahl, std::int64_t gelistet);

} // namespace format
