#pragma once
// A link that names pi with a number of decimal places (text=pi:N) opened
// where another number is loaded: what the face says, since the counts of a
// search can differ when the word lies beyond the shorter text.

#include <cstdint>
#include <string>

namespace anzeige {

// Empty when `verlangt` equals `vorhanden`; else the sentence, with how to
// load more when `mehrLadbar` (the face offers `verlangt` places).
std::string piStellenHinweis(std::int64_t verlangt, std::int64_t vorhanden, bool mehrLadbar);

} // namespace anzeige
