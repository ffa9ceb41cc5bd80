// The local, partly arithmetic row layout of the text view against a plain
// reference that wraps the whole text character by character.

#include "textview/RowLayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Row = RowLayout::Row;

// Every row of `text`, one character at a time, following the definition in
// RowLayout.h literally.
std::vector<Row> referenceRows(const std::string& text, std::int64_t cols, std::int64_t block) {
    // The text length is taken as a signed 64-bit value, so every offset comparison below stays in
    // the same signed type as cols and block.
    const auto n = static_cast<std::int64_t>(text.size());
    std::vector<Row> rows;
    std::int64_t s = 0;
    // Each pass builds one row that starts at s. The loop ends only once a row reaches n, so an
    // empty text still yields the single row {0, 0, 0}.
    for (;;) {
        // This is the offset of the last space inside the current row, or -1 if there is none yet.
        // With -1, a full row is cut in the middle of the word, at s + cols.
        std::int64_t lastSpace = -1;
        std::int64_t i = s;
        Row row;
        for (;;) {
            // A block boundary (a multiple of block) forces a row end, except between a CR and its
            // LF, which stay together. The test i > s keeps a row that starts on a boundary from
            // being cut at length zero. Example: block 4 in "abc\r\ndefgh" puts the LF on offset
            // 4, so no cut is made there.
            const bool forced =
                i > s && i < n && i % block == 0 && !(text[i - 1] == '\r' && text[i] == '\n');
            if (i == n || forced) {
                // At a forced cut or at the end of the text nothing beyond the content is
                // consumed, so contentEnd and end are equal.
                row = {s, i, i};
                break;
            }
            if (text[i] == '\n') {
                // A lone LF ends the row without taking a cell: the content stops before it and
                // the next row starts after it.
                row = {s, i, i + 1};
                break;
            }
            // A CR is consumed together with the LF right behind it. A lone CR falls through and
            // takes a cell like any other character.
            if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') {
                row = {s, i, i + 2};
                break;
            }
            // The row already holds cols cells. This test comes after the line-break tests, so a
            // break right after a full row still closes that row: in "abcd\r\nef" at width 4 the
            // first row is {0, 4, 6}, not two rows.
            if (i - s == cols) {
                if (text[i] == ' ') {
                    // The space just past the full row takes no cell; a
                    // line break right behind it ends the row with it.
                    std::int64_t e = i + 1;
                    // This repeats the forced-boundary test for the offset just past the hung
                    // space. If a block boundary falls there, the line break is left to the next
                    // row.
                    const auto forcedAt = [&](std::int64_t o) {
                        return o < n && o % block == 0 && !(text[o - 1] == '\r' && text[o] == '\n');
                    };
                    // Example: "abcd \nef" at width 4 hangs the space at 4 and finds the LF at 5,
                    // so e becomes 6 and the row is {0, 4, 6}.
                    if (e < n && !forcedAt(e) && text[e] == '\n') {
                        e += 1;
                    } else if (e + 1 < n && !forcedAt(e) && text[e] == '\r' &&
                               text[e + 1] == '\n') {
                        e += 2;
                    }
                    row = {s, i, e};
                    break;
                }
                // The row breaks after the last space that fit, and that space stays in the
                // content. Example: "ab cd efgh" at width 6 has lastSpace 5, giving {0, 6, 6}.
                const std::int64_t end = lastSpace >= 0 ? lastSpace + 1 : i;
                row = {s, end, end};
                break;
            }
            // The space is recorded only after the full-row test, so a space at i - s == cols is
            // never a break candidate; the branch above handles it.
            if (text[i] == ' ') {
                lastSpace = i;
            }
            ++i;
        }
        rows.push_back(row);
        // A row that consumed an LF, lone or as part of CR LF, leaves one more empty row when it
        // ends the text. A row that ends at n any other way does not.
        const bool endsWithLf = row.end > row.contentEnd && text[row.end - 1] == '\n';
        if (row.end == n) {
            if (endsWithLf) {
                rows.push_back({n, n, n});
            }
            return rows;
        }
        // The next row starts where this one's consumed characters end, so the rows cover the text
        // without gaps or overlaps.
        s = row.end;
    }
}

// The start of the row holding each offset 0..n, from the reference rows.
std::vector<std::int64_t> referenceRowStarts(const std::vector<Row>& rows, std::int64_t n) {
    // The vector has n + 1 entries, one per offset, including the end offset n itself.
    std::vector<std::int64_t> starts(static_cast<std::size_t>(n) + 1);
    for (const Row& r : rows) {
        // The loop runs up to end, not contentEnd, so hung spaces and consumed line breaks map to
        // the row they close.
        for (std::int64_t o = r.start; o < r.end; ++o) {
            starts[static_cast<std::size_t>(o)] = r.start;
        }
    }
    // The end of the text belongs to the last row.
    starts[static_cast<std::size_t>(n)] = rows.back().start;
    return starts;
}

// CR and LF are spelled out so that a failing case's trace stays on one line and shows which break
// it holds.
std::string show(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c == '\r'   ? std::string("<CR>")
               : c == '\n' ? std::string("<LF>")
                           : std::string(1, c);
    }
    return out;
}

// Checks every operation of the fast layout against the reference.
void expectSameLayout(const std::string& text, std::int64_t cols, std::int64_t rowsPerBlock) {
    SCOPED_TRACE("text \"" + show(text) + "\" cols " + std::to_string(cols) + " rows/block " +
                 std::to_string(rowsPerBlock));
    const RowLayout layout(text, cols, rowsPerBlock);
    const auto n = static_cast<std::int64_t>(text.size());
    // The reference block is cols * rowsPerBlock characters long, the same size as a block of
    // rowsPerBlock full rows in the layout.
    const std::vector<Row> rows = referenceRows(text, cols, cols * rowsPerBlock);

    // Forward walk over all rows.
    std::int64_t s = 0;
    // The walk starts at offset 0 and uses each returned row's end as the next start. ASSERT stops
    // at the first mismatch, since every later start would be off as well.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row row = layout.rowAt(s);
        ASSERT_EQ(row, rows[i]) << "row " << i;
        EXPECT_EQ(layout.isLast(row), i + 1 == rows.size()) << "row " << i;
        s = row.end;
    }

    const std::vector<std::int64_t> starts = referenceRowStarts(rows, n);
    // Every offset from 0 through n is checked, including the end of the text.
    for (std::int64_t o = 0; o <= n; ++o) {
        ASSERT_EQ(layout.rowStartOf(o), starts[static_cast<std::size_t>(o)]) << "offset " << o;
    }

    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::int64_t count : {1, 2, 5}) {
            std::vector<std::int64_t> expected;
            // The expected result is up to count preceding row starts in text order, fewer near
            // the top. Example: at i = 1 with count 5 it holds only rows[0].start.
            for (std::size_t k = i >= static_cast<std::size_t>(count) ? i - count : 0; k < i; ++k) {
                expected.push_back(rows[k].start);
            }
            ASSERT_EQ(layout.rowsBefore(rows[i].start, count), expected)
                << "row " << i << " count " << count;
            // rowsAfter is expected to clamp at the last row. Example: with 3 rows, i = 2 and
            // count 1 still give rows[2].start.
            const std::size_t after =
                std::min(rows.size() - 1, i + static_cast<std::size_t>(count));
            ASSERT_EQ(layout.rowsAfter(rows[i].start, count), rows[after].start)
                << "row " << i << " count " << count;
        }
    }
}

// The name becomes the test's suffix through the generator below. rows holds the expected
// reference rows for text at width cols.
struct WrapCase {
    const char* name;
    std::string text;
    std::int64_t cols;
    std::vector<Row> rows;
};

class WrapTable : public ::testing::TestWithParam<WrapCase> {};

// The definition on hand-made cases, so the reference itself is checked too.
TEST_P(WrapTable, RowsAsDefined) {
    const WrapCase& c = GetParam();
    // A block of 4096 rows is far longer than any case text, so no forced cut interferes with the
    // wrapping rules under test.
    EXPECT_EQ(referenceRows(c.text, c.cols, c.cols * 4096), c.rows);
    expectSameLayout(c.text, c.cols, 4096);
}

INSTANTIATE_TEST_SUITE_P(
    RowLayout, WrapTable,
    ::testing::Values(
        WrapCase{"empty_text_has_one_empty_row", "", 4, {{0, 0, 0}}},
        WrapCase{"short_line_is_one_row", "abc", 4, {{0, 3, 3}}},
        WrapCase{"line_that_fills_the_row", "abcd", 4, {{0, 4, 4}}},
        WrapCase{
            "no_space_breaks_at_row_end", "abcdefghij", 4, {{0, 4, 4}, {4, 8, 8}, {8, 10, 10}}},
        WrapCase{"breaks_after_last_space_that_fits", "ab cd efgh", 6, {{0, 6, 6}, {6, 10, 10}}},
        WrapCase{"space_just_past_the_row_takes_no_cell", "abcd efg", 4, {{0, 4, 5}, {5, 8, 8}}},
        WrapCase{
            "space_past_the_row_wins_over_an_earlier_one", "ab cd efg", 5, {{0, 5, 6}, {6, 9, 9}}},
        WrapCase{"second_of_two_spaces_hangs", "ab.  cd", 4, {{0, 4, 5}, {5, 7, 7}}},
        WrapCase{"hung_space_takes_the_crlf_behind_it", "abcd \r\nef", 4, {{0, 4, 7}, {7, 9, 9}}},
        WrapCase{"hung_space_takes_the_lf_behind_it", "abcd \nef", 4, {{0, 4, 6}, {6, 8, 8}}},
        WrapCase{"hung_space_at_the_end_of_the_text", "abcd ", 4, {{0, 4, 5}}},
        WrapCase{"hung_space_and_final_crlf", "abcd \r\n", 4, {{0, 4, 7}, {7, 7, 7}}},
        WrapCase{"crlf_ends_row_and_takes_no_cell", "ab\r\ncd", 4, {{0, 2, 4}, {4, 6, 6}}},
        WrapCase{"crlf_after_full_row_still_fits", "abcd\r\nef", 4, {{0, 4, 6}, {6, 8, 8}}},
        WrapCase{"final_crlf_leaves_empty_row", "ab\r\n", 4, {{0, 2, 4}, {4, 4, 4}}},
        WrapCase{"empty_lines", "\r\n\r\n", 4, {{0, 0, 2}, {2, 2, 4}, {4, 4, 4}}},
        WrapCase{"lone_lf_ends_row", "ab\ncd", 4, {{0, 2, 3}, {3, 5, 5}}},
        WrapCase{"lone_cr_takes_a_cell", "ab\rcd", 4, {{0, 4, 4}, {4, 5, 5}}},
        WrapCase{"long_word_after_words", "a bcdefghi", 4, {{0, 2, 2}, {2, 6, 6}, {6, 10, 10}}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

// Blocks are 12 characters. The line of sevens starts at 2 and fills rows from 2, 6 and 10, then
// offset 12 forces a new row, as do 24 and, at the end, 28 to 32.
TEST(RowLayout, BlockBoundariesForceRowStarts) {
    // Three rows of 4 per block: a line starting at 2 is cut at 12 and 24.
    const std::string text = "x\n" + std::string(30, '7');
    const RowLayout layout(text, 4, 3);
    EXPECT_EQ(layout.rowStartOf(11), 10);
    EXPECT_EQ(layout.rowStartOf(12), 12);
    // The row from 10 holds only two cells, because the block boundary at 12 cuts it.
    EXPECT_EQ(layout.rowAt(10), (Row{10, 12, 12}));
    // Offset 31 is the last character of the 32-character text and lies in the row 28 to 32.
    EXPECT_EQ(layout.rowStartOf(31), 28);
    expectSameLayout(text, 4, 3);
}

// At width 2 the rows begin "ab" {0, 2, 2}. The next row holds "c" and consumes the CR LF across
// offset 4, giving {2, 3, 5}.
TEST(RowLayout, BlockBoundaryBetweenCrAndLfIsNoRowStart) {
    // Block size 4; the CR LF at offsets 3 and 4 straddles the boundary.
    const std::string text = "abc\r\ndefgh";
    const RowLayout layout(text, 2, 2);
    EXPECT_EQ(layout.rowStartOf(4), 2);
    EXPECT_EQ(layout.rowAt(2), (Row{2, 3, 5}));
    expectSameLayout(text, 2, 2);
}

// This layout is built without a rows-per-block argument, so the block size is read back from
// blockSize.
TEST(RowLayout, DigitsLayOutArithmetically) {
    const std::string digits(1'000'003, '5');
    const RowLayout layout(digits, 80);
    const std::int64_t n = 1'000'003;
    const std::int64_t block = layout.blockSize();
    // lastBlock is the largest multiple of block not above n, where the last block starts.
    const std::int64_t lastBlock = n / block * block;
    // Rows are cols long from each block start; the end belongs to the last row.
    EXPECT_EQ(layout.rowStartOf(n), lastBlock + (n - 1 - lastBlock) / 80 * 80);
    // Offset block + 85 lies in the second row of the second block, and that row starts 80 past
    // the block start.
    EXPECT_EQ(layout.rowStartOf(block + 85), block + 80);
    const std::vector<std::int64_t> before = layout.rowsBefore(block + 80, 3);
    // The three rows before block + 80 cross the boundary: block itself, then the last two rows of
    // the first block. This holds when the block is a whole number of 80-column rows.
    EXPECT_EQ(before, (std::vector<std::int64_t>{block - 160, block - 80, block}));
}

// Random small texts over an alphabet that makes spaces, line breaks and lone
// CR and LF frequent, at several widths and block sizes.
TEST(RowLayout, AgreesWithReferenceOnRandomTexts) {
    // A fixed seed makes every run see the same texts.
    std::mt19937 rng(20261215);
    const std::string alphabet = "ab  \r\n";
    // The upper bound alphabet.size() is one more than the last index and stands for a whole CR LF
    // pair. The doubled space makes spaces twice as likely as a letter.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size());
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 400; ++round) {
        std::string text;
        for (int i = length(rng); i > 0; --i) {
            const std::size_t k = pick(rng);
            text += k == alphabet.size() ? std::string("\r\n") : std::string(1, alphabet[k]);
        }
        for (std::int64_t cols : {1, 2, 3, 5, 8}) {
            for (std::int64_t rowsPerBlock : {1, 2, 3, 4096}) {
                expectSameLayout(text, cols, rowsPerBlock);
                // A failed ASSERT inside expectSameLayout only leaves that function, so this check
                // stops the whole test at the first failing text.
                if (::testing::Test::HasFatalFailure()) {
                    return;
                }
            }
        }
    }
}

} // namespace
