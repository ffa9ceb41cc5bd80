#pragma once
// The task link: a lesson's state as the fragment of the browser edition's
// address ("ansicht=schritte&wort=14159&verfahren=sunday&schritt=12"), so
// that a teacher hands out one link and every pupil opens the same task.
// Written and read here for every face: the desktop, trevalo-suche --link
// and the page. Nothing read from a link runs code or names a file.

#include "search/algorithms.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace anzeige {

enum class Ansicht { suche, schritte, messreihe, geburtstag, fundstellen, arbeitsblatt };

// The link's names of the views: "suche", "schritte", …
std::string_view ansichtName(Ansicht ansicht);
std::optional<Ansicht> ansichtNamed(std::string_view name);

// The most characters (code points) an own text in a link may have.
inline constexpr std::size_t kMaxEigenerText = 2000;

struct Aufgabe {
    enum class Text {
        pi,        // pi with the digits the face has
        piStellen, // pi with `piStellen` decimal places
        eigen,     // `eigenerText`
    };
    Ansicht ansicht = Ansicht::suche;
    Text text = Text::pi;
    std::int64_t piStellen = 0;
    std::string eigenerText; // UTF-8, at most kMaxEigenerText characters
    std::string wort;        // UTF-8; empty: none
    std::optional<search::Algorithm> verfahren;
    std::optional<std::uint64_t> q;      // Rabin-Karp's modulus
    std::optional<std::int64_t> start;   // 0-based offset, as --ab takes it
    std::optional<std::int64_t> schritt; // alignments done in the step view
    std::optional<std::string> sprache;  // "de" or "en"; kept, not used yet
    friend bool operator==(const Aufgabe&, const Aufgabe&) = default;
};

// Why an own text cannot go into a link ("Der eigene Text hat 2.001
// Zeichen; ein Link fasst höchstens 2.000."), or empty when it can.
std::string eigenerTextFehler(std::string_view utf8);

// The fragment without "#": the keys in their fixed order, values
// percent-encoded as encodeURIComponent does; a key without a value (pi,
// an empty word, no algorithm) is left out. An own text that
// eigenerTextFehler refuses is left out too (the link then opens pi).
std::string aufgabenFragment(const Aufgabe& aufgabe);

struct AufgabeGelesen {
    Aufgabe aufgabe;
    // One German sentence per part passed over, in the link's order.
    std::vector<std::string> fehler;
};

// The task of a fragment (with or without its leading "#"). Unknown keys and
// broken values are passed over, each with its sentence; what is left stands.
AufgabeGelesen liesAufgabe(std::string_view fragment);

} // namespace anzeige
