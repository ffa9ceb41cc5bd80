#pragma once
// German sentences the windows and the command line share (UTF-8).

#include <cstdint>
#include <string>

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

} // namespace format
