#pragma once
// A table as a spreadsheet sees it: a header row and rows of cells, each cell
// either text or a number. Text cells keep what a spreadsheet would otherwise
// reinterpret (the leading zeros of "0123", digit strings longer than a
// number holds); number cells stay numbers, so a chart or a sum works on them.

#include <cstdint>
#include <string>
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

} // namespace format
