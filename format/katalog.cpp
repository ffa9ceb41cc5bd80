/*
 * Reads a .po text line by line into pairs of German text and translation. It then sorts the pairs
 * by the German for suche and builds an index vector sorted by translation for original. Both
 * lookups are binary searches and rely on these two orders.
 */
#include "format/katalog.h"

#include <algorithm>

namespace format {

namespace {

// The string of a line `"..."` (after a keyword, if any), its C escapes
// undone; none when the line holds no quoted string.
std::optional<std::string> zitat(std::string_view zeile) {
    // The string runs from the first to the last quote of the line, so a line with one quote or
    // none has no string.
    const std::size_t auf = zeile.find('"');
    const std::size_t zu = zeile.rfind('"');
    if (auf == std::string_view::npos || zu == auf) {
        return std::nullopt;
    }
    std::string s;
    for (std::size_t i = auf + 1; i < zu; ++i) {
        char c = zeile[i];
        // Backslash n and t become line feed and tab, and any other escaped character stands for
        // itself, such as a quote or a backslash; a backslash right before the closing quote is
        // kept as is.
        if (c == '\\' && i + 1 < zu) {
            switch (zeile[++i]) {
            case 'n':
                c = '\n';
                break;
            case 't':
                c = '\t';
                break;
            default:
                c = zeile[i];
                break;
            }
        }
        s += c;
    }
    return s;
}

bool beginntMit(std::string_view s, std::string_view anfang) {
    return s.substr(0, anfang.size()) == anfang;
}

} // namespace

Katalog::Katalog(std::string_view po) {
    enum class Feld { keins, id, str, anderes };
    Feld feld = Feld::keins;
    std::string id;
    std::string str;
    bool fuzzy = false;
    bool hatId = false;
    // An entry is kept only with a msgid, a non-empty German text, a non-empty translation and no
    // fuzzy mark, which drops the header (empty msgid) and untranslated entries; the state is
    // reset either way.
    const auto abschliessen = [&] {
        if (hatId && !id.empty() && !str.empty() && !fuzzy) {
            eintraege_.emplace_back(std::move(id), std::move(str));
        }
        id.clear();
        str.clear();
        fuzzy = false;
        hatId = false;
        feld = Feld::keins;
    };
    std::size_t anfang = 0;
    // The <= runs one more pass after the last line break, so a last line without one is still
    // read; an empty remainder is skipped.
    while (anfang <= po.size()) {
        std::size_t ende = po.find('\n', anfang);
        if (ende == std::string_view::npos) {
            ende = po.size();
        }
        std::string_view zeile = po.substr(anfang, ende - anfang);
        anfang = ende + 1;
        while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == ' ')) {
            zeile.remove_suffix(1);
        }
        if (zeile.empty()) {
            continue;
        }
        if (zeile.front() == '#') {
            // A comment line closes any open entry first, so a fuzzy flag set here belongs to the
            // entry that follows.
            if (hatId) {
                abschliessen();
            }
            if (beginntMit(zeile, "#,") && zeile.find("fuzzy") != std::string_view::npos) {
                fuzzy = true;
            }
            continue;
        }
        if (beginntMit(zeile, "msgctxt")) {
            if (hatId) {
                abschliessen();
            }
            feld = Feld::anderes;
        } else if (beginntMit(zeile, "msgid ")) {
            if (hatId) {
                abschliessen();
            }
            feld = Feld::id;
            hatId = true;
            id = zitat(zeile).value_or("");
        } else if (beginntMit(zeile, "msgstr ")) {
            feld = Feld::str;
            str = zitat(zeile).value_or("");
        } else if (beginntMit(zeile, "msgid_plural") || beginntMit(zeile, "msgstr[")) {
            // Plural forms are not used: a sentence picks its German form
            // itself, and each form is an entry of its own.
            feld = Feld::anderes;
            // The fuzzy mark drops the whole entry when it is closed.
            fuzzy = true;
        } else if (zeile.front() == '"') {
            const std::string teil = zitat(zeile).value_or("");
            if (feld == Feld::id) {
                id += teil;
            } else if (feld == Feld::str) {
                str += teil;
            }
        }
    }
    abschliessen();
    // Pairs sort by German, then by translation, so unique keeps, of several entries with the same
    // German, the one with the smallest translation.
    std::sort(eintraege_.begin(), eintraege_.end());
    eintraege_.erase(std::unique(eintraege_.begin(), eintraege_.end(),
                                 [](const auto& a, const auto& b) { return a.first == b.first; }),
                     eintraege_.end());
    nachUebersetzung_.resize(eintraege_.size());
    for (std::size_t i = 0; i < eintraege_.size(); ++i) {
        nachUebersetzung_[i] = i;
    }
    // The stable sort keeps entries with equal translations in German order, which is why original
    // returns the first German text in sort order.
    std::stable_sort(nachUebersetzung_.begin(), nachUebersetzung_.end(),
                     [this](std::size_t a, std::size_t b) {
                         return eintraege_[a].second < eintraege_[b].second;
                     });
}

std::optional<std::string_view> Katalog::original(std::string_view uebersetzung) const {
    const auto it = std::lower_bound(
        nachUebersetzung_.begin(), nachUebersetzung_.end(), uebersetzung,
        [this](std::size_t i, std::string_view u) { return eintraege_[i].second < u; });
    if (it == nachUebersetzung_.end() || eintraege_[*it].second != uebersetzung) {
        return std::nullopt;
    }
    return std::string_view(eintraege_[*it].first);
}

std::optional<std::string_view> Katalog::suche(std::string_view deutsch) const {
    const auto it =
        std::lower_bound(eintraege_.begin(), eintraege_.end(), deutsch,
                         [](const auto& eintrag, std::string_view d) { return eintrag.first < d; });
    if (it == eintraege_.end() || it->first != deutsch) {
        return std::nullopt;
    }
    return std::string_view(it->second);
}

} // namespace format
