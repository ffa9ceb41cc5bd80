#pragma once
// Where the rows of the text view begin and end, computed locally around any
// offset so that a single line of 10^9 characters needs no pass over the text
// and no storage beyond the text itself.
//
// Definition of the rows, for a text t of n bytes, `cols` cells per row and the
// block size B = cols * rowsPerBlock:
// - A line break is a line feed (LF); a carriage return (CR) directly before
//   an LF belongs to the break. Breaks take no cell and are not drawn; any
//   other byte, a lone CR included, takes one cell.
// - A row starts at offset 0, after every LF, and at every multiple of B in
//   (0, n) that does not fall between a CR and its LF. These forced starts
//   bound the work: the layout around an offset begins at most one block back.
// - From its start s a row takes the rest of its line (up to the next forced
//   start) if that fits into `cols` cells, the line break included. Otherwise
//   it wraps at the last space among its first `cols` + 1 characters:
//   - the space at s + cols, just past the full row, takes no cell: the row
//     shows [s, s + cols) and ends behind the space, and behind a line break
//     that directly follows it, so that the next row starts with neither;
//   - a space before it stays on the row, in its cell, the row ends behind it;
//   - without such a space the row ends after exactly `cols` characters.
// - After a final LF (and in the empty text) one empty row starts at n.
// A stretch without space or LF therefore lays out arithmetically: its rows are
// exactly `cols` long, which is what makes a text of digits cheap.

#include <cstdint>
#include <string_view>
#include <vector>

class RowLayout {
public:
    // One row: the cells show [start, contentEnd); [contentEnd, end) is the
    // line break the row ends with, if any. The next row starts at `end`.
    struct Row {
        std::int64_t start = 0;
        std::int64_t contentEnd = 0;
        std::int64_t end = 0;
        bool operator==(const Row&) const = default;
    };

    static constexpr std::int64_t defaultRowsPerBlock = 4096;

    // `text` must outlive the layout; cols and rowsPerBlock are taken as at least 1.
    RowLayout(std::string_view text, std::int64_t cols,
              std::int64_t rowsPerBlock = defaultRowsPerBlock);

    std::int64_t columns() const { return cols_; }
    std::int64_t blockSize() const { return block_; }

    // The row that starts at `start`, which must be a row start.
    // Cost: O(cols).
    Row rowAt(std::int64_t start) const;

    // Whether `row` is the last one of the text (no row follows it).
    bool isLast(const Row& row) const;

    // The start of the row that holds `offset` (0 <= offset <= n; the end of the
    // text belongs to the last row). Cost: a backward scan of at most two blocks
    // and a forward walk over the rows of at most two blocks, arithmetic
    // over stretches without space or LF.
    std::int64_t rowStartOf(std::int64_t offset) const;

    // The starts of up to `count` rows before the row starting at `start`
    // (fewer at the top of the text), in ascending order. Cost as rowStartOf,
    // once per block the rows span.
    std::vector<std::int64_t> rowsBefore(std::int64_t start, std::int64_t count) const;

    // The start of the row `count` rows after the row starting at `start`, or
    // of the last row if the text ends earlier. Cost: O(count * cols).
    std::int64_t rowsAfter(std::int64_t start, std::int64_t count) const;

private:
    bool isForcedStart(std::int64_t offset) const;
    // A row start at or before `offset` from which walking reaches `offset`.
    std::int64_t anchorFor(std::int64_t offset) const;
    // Whether [from, to) holds neither space nor LF.
    bool plainStretch(std::int64_t from, std::int64_t to) const;

    std::string_view text_;
    std::int64_t size_;
    std::int64_t cols_;
    std::int64_t block_;
};
