#pragma once
// What the desktop puts into a task link besides a lesson's own state: the
// loaded text as the link names it, the alignments the step view has done,
// and the whole link from the browser edition's address.

#include "lessons/anzeige/aufgabe.h"
#include "search/steps.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace anzeige {

// The decimal places of the pi.txt that comes with the program (the build
// computes it with this many): a text of exactly these is "pi" in a link,
// which every face has; any other pi is named by its places.
inline constexpr std::int64_t kMitgeliefertePiStellen = 1'000'000;

// The most alignments counted again for a link: the page walks no more when
// it opens one.
inline constexpr std::int64_t kHoechstensGezaehlt = 10'000;

// Windows-1252 as UTF-8.
std::string alsUtf8(std::string_view cp1252);

// Sets the link's text from the loaded text (Windows-1252, lines ending in
// CR LF): pi as "pi" or by its places, any other text as an own text with
// line feeds alone; no text at all as pi. Returns why the own text cannot go into the link
// (eigenerTextFehler's sentence), the task's text then left as pi; else
// an empty string.
std::string setzeText(Aufgabe& aufgabe, std::string_view text);

// The alignments done to reach `jetzt` from the beginning of its search:
// each that ended in a shift or the match (the alignment under way not yet).
// Counted by walking a copy from the beginning, so nothing when more than
// `hoechstens` alignments would have to be walked.
std::optional<std::int64_t> erledigteAusrichtungen(const search::StepEngine& jetzt,
                                                   std::int64_t hoechstens = kHoechstensGezaehlt);

// The link: the address up to any "#" of its own, "#" and the fragment; the
// address without surrounding spaces.
std::string aufgabenLink(std::string_view adresse, const Aufgabe& aufgabe);

} // namespace anzeige
