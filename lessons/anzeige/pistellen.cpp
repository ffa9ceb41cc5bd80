/*
 * Builds the hint shown when a pi link asks for a different number of decimal places than is
 * loaded. Equal counts give an empty string, which the caller can treat as no hint. Both counts
 * are grouped by format::gruppiert before going into the sentence.
 */
#include "lessons/anzeige/pistellen.h"

#include "format/sprache.h"
#include "format/zahl.h"

namespace anzeige {

std::string piStellenHinweis(std::int64_t verlangt, std::int64_t vorhanden, bool mehrLadbar) {
    if (verlangt == vorhanden) {
        return {};
    }
    const std::string v = format::gruppiert(verlangt);
    const std::string h = format::gruppiert(vorhanden);
    // With `mehrLadbar` the sentence offers to load the rest; without it, it warns that counts can
    // differ where the word lies past the loaded digits.
    return mehrLadbar ? format::satzAus("Der Link rechnet mit Pi mit {0} Stellen; geladen ist Pi "
                                        "mit {1} Stellen. \u201EMehr Stellen laden\u201C l\u00e4dt "
                                        "die \u00fcbrigen.",
                                        {v, h})
                      : format::satzAus("Der Link rechnet mit Pi mit {0} Stellen; geladen ist Pi "
                                        "mit {1} Stellen. Wo das Wort erst dahinter steht, "
                                        "z\u00e4hlt diese Seite anders.",
                                        {v, h});
}

} // namespace anzeige
