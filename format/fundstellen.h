#pragma once
// The list of "Alle Fundstellen" as it is shown and written: each occurrence
// with its place and the characters on either side of it.

#include "format/sprache.h"
#include "format/stelle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace format {

// Characters shown on each side of an occurrence.
inline constexpr std::int64_t kFundstellenUmfeld = 10;

struct FundstellenTeile {
    std::string_view davor; // up to kFundstellenUmfeld characters before the word
    std::string_view fund;  // the occurrence itself
    std::string_view danach;
};

// What stands before, at and after the occurrence at 0-based `offset` of `text`.
FundstellenTeile fundstellenTeile(std::string_view text, std::int64_t offset,
                                  std::int64_t wortLaenge);

// The table: a header (place word, "davor", "Fundstelle", "danach", in the
// reader's language: a spreadsheet's, not a script's), then one
// row per offset: the place as a number, the three pieces as text (converted
// by `alsUtf8` from the text's code page), so that a spreadsheet keeps the
// leading zeros of a digit string. `Tabelle` is format::Csv or
// format::SheetBuilder.
template <class Tabelle>
void fundstellenTabelle(Tabelle& t, std::string_view text, const std::vector<std::int64_t>& offsets,
                        std::int64_t wortLaenge, bool pi,
                        const std::function<std::string(std::string_view)>& alsUtf8) {
    t.zeile({stellenBezeichnung(pi), uebersetzt("davor"), uebersetzt("Fundstelle"),
             uebersetzt("danach")});
    for (const std::int64_t o : offsets) {
        const FundstellenTeile teile = fundstellenTeile(text, o, wortLaenge);
        t.zahl(angezeigteStelle(o + 1, pi).zahl)
            .text(alsUtf8(teile.davor))
            .text(alsUtf8(teile.fund))
            .text(alsUtf8(teile.danach))
            .ende();
    }
}

} // namespace format
