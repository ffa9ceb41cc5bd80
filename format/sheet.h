#pragma once
// A table as a spreadsheet sees it: a header row and rows of cells, each cell
// either text or a number. Text cells keep what a spreadsheet would otherwise
// reinterpret (the leading zeros of "0123", digit strings longer than a
// number holds); number cells stay numbers, so a chart or a sum works on them.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace format {

struct Cell {
    // monostate: an empty cell (a figure without a value, as an empty CSV field).
    std::variant<std::monostate, std::string, double> value;

    static Cell empty() { return {}; }
    static Cell text(std::string utf8) { return {std::move(utf8)}; }
    static Cell number(double x) { return {x}; }
    static Cell number(std::int64_t n) { return {static_cast<double>(n)}; }
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct Sheet {
    std::string name;                // the worksheet's tab, at most 31 characters
    std::vector<std::string> header; // UTF-8
    std::vector<std::vector<Cell>> rows;
};

// Builds a Sheet row by row with the calls that build a Csv (format/csv.h),
// so that one function fills either: the first row given is the header.
class SheetBuilder {
public:
    explicit SheetBuilder(std::string name) { sheet_.name = std::move(name); }

    SheetBuilder& text(std::string_view feld) { return zelle(Cell::text(std::string(feld))); }
    SheetBuilder& zahl(std::int64_t wert) { return zelle(Cell::number(wert)); }
    // Unrounded: the spreadsheet shows as many places as its format asks.
    SheetBuilder& zahl(std::optional<double> wert, int /*stellen*/) {
        return zelle(wert ? Cell::number(*wert) : Cell::empty());
    }
    SheetBuilder& leer() { return zelle(Cell::empty()); }
    SheetBuilder& ende() {
        if (kopfFertig_) {
            sheet_.rows.push_back(std::move(zeile_));
        } else {
            for (const Cell& c : zeile_)
                if (const auto* t = std::get_if<std::string>(&c.value))
                    sheet_.header.push_back(*t);
            kopfFertig_ = true;
        }
        zeile_.clear();
        return *this;
    }
    SheetBuilder& zeile(std::initializer_list<std::string_view> felder) {
        for (std::string_view f : felder)
            text(f);
        return ende();
    }
    const Sheet& sheet() const { return sheet_; }

private:
    SheetBuilder& zelle(Cell c) {
        zeile_.push_back(std::move(c));
        return *this;
    }

    Sheet sheet_;
    std::vector<Cell> zeile_;
    bool kopfFertig_ = false;
};

} // namespace format
