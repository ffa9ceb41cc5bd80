#pragma once
// Marks a German text for the translation catalogue (po/) where it is
// written, in a library that does not translate itself: the face that shows
// the text looks it up (format::uebersetzt), as it does with every fixed text.

namespace trevalo {

constexpr const char* zuUebersetzen(const char* deutsch) {
    return deutsch;
}

} // namespace trevalo
