#pragma once
// A gettext catalogue (.po) read into a table from the German source text
// to its translation. Entries without a translation, fuzzy entries and the
// header are left out, so that their texts stay German.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace format {

class Katalog {
public:
    Katalog() = default;
    // The catalogue in `po`, the text of a .po file (UTF-8). Lines it does
    // not understand are passed over.
    explicit Katalog(std::string_view po);

    std::optional<std::string_view> suche(std::string_view deutsch) const;
    // The German text of a translation; of several, the first in sort order.
    std::optional<std::string_view> original(std::string_view uebersetzung) const;
    std::size_t groesse() const { return eintraege_.size(); }

private:
    std::vector<std::pair<std::string, std::string>> eintraege_; // sorted by the German
    std::vector<std::size_t> nachUebersetzung_; // indices into eintraege_, by translation
};

} // namespace format
