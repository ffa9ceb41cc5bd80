#include "textview/RowLayout.h"

#include <algorithm>

RowLayout::RowLayout(std::string_view text, std::int64_t cols, std::int64_t rowsPerBlock)
    : text_(text)
    , size_(static_cast<std::int64_t>(text.size()))
    , cols_(std::max<std::int64_t>(1, cols))
    , block_(cols_ * std::max<std::int64_t>(1, rowsPerBlock)) {
}

bool RowLayout::isForcedStart(std::int64_t offset) const {
    return offset > 0 && offset < size_ && offset % block_ == 0 &&
           !(text_[offset - 1] == '\r' && text_[offset] == '\n');
}

bool RowLayout::plainStretch(std::int64_t from, std::int64_t to) const {
    const std::string_view s = text_.substr(from, to - from);
    // Space first: in prose it turns up at once, so the LF scan rarely runs.
    return s.find(' ') == std::string_view::npos && s.find('\n') == std::string_view::npos;
}

RowLayout::Row RowLayout::rowAt(std::int64_t start) const {
    if (start >= size_) {
        return {size_, size_, size_};
    }
    // The row ends at the next forced start at the latest; a block boundary
    // between CR and LF is none, so the row may take that LF as its break.
    std::int64_t limit = std::min(size_, (start / block_ + 1) * block_);
    if (limit < size_ && text_[limit - 1] == '\r' && text_[limit] == '\n') {
        ++limit;
    }
    // A break counts only if the content before it fits: at most cols
    // characters, so the LF lies within cols + 2 bytes (content, CR, LF).
    const std::int64_t reach = std::min(limit, start + cols_ + 2);
    const std::size_t lf = text_.substr(0, reach).find('\n', start);
    if (lf != std::string_view::npos) {
        const auto p = static_cast<std::int64_t>(lf);
        const std::int64_t contentEnd = (p > start && text_[p - 1] == '\r') ? p - 1 : p;
        if (contentEnd - start <= cols_) {
            return {start, contentEnd, p + 1};
        }
    }
    if (limit - start <= cols_) {
        return {start, limit, limit};
    }
    // Here start + cols < limit, so the character past the full row exists.
    const std::size_t space = text_.substr(start, cols_ + 1).rfind(' ');
    if (space == static_cast<std::size_t>(cols_)) {
        const std::int64_t full = start + cols_;
        std::int64_t end = full + 1;
        if (end < limit && text_[end] == '\n') {
            end += 1;
        } else if (end + 1 < limit && text_[end] == '\r' && text_[end + 1] == '\n') {
            end += 2;
        }
        return {start, full, end};
    }
    const std::int64_t end = space == std::string_view::npos
                                 ? start + cols_
                                 : start + static_cast<std::int64_t>(space) + 1;
    return {start, end, end};
}

bool RowLayout::isLast(const Row& row) const {
    return row.end >= size_ && (row.end == row.start || text_[row.end - 1] != '\n');
}

std::int64_t RowLayout::anchorFor(std::int64_t offset) const {
    // Look for the last LF before `offset` in its block; failing that the block
    // start is a row start, unless it is the text's end or splits CR LF, in
    // which case the block before holds the anchor (its start, or the LF at
    // its end). So at most two blocks are scanned.
    std::int64_t hi = offset;
    std::int64_t lo = offset / block_ * block_;
    for (;;) {
        const std::size_t lf = text_.substr(lo, hi - lo).rfind('\n');
        if (lf != std::string_view::npos) {
            return lo + static_cast<std::int64_t>(lf) + 1;
        }
        if (lo == 0 || isForcedStart(lo)) {
            return lo;
        }
        hi = lo;
        lo -= block_;
    }
}

std::int64_t RowLayout::rowStartOf(std::int64_t offset) const {
    offset = std::clamp<std::int64_t>(offset, 0, size_);
    std::int64_t start = anchorFor(offset);
    // Rows that end before `offset` lie in [start, offset + 2) with their
    // breaks, so if that stretch has no space and no LF and no forced start,
    // they are all exactly cols long.
    const std::int64_t limit = std::min(size_, (start / block_ + 1) * block_);
    if (offset < limit && plainStretch(start, std::min(offset + 2, size_))) {
        return start + (offset - start) / cols_ * cols_;
    }
    for (;;) {
        const Row row = rowAt(start);
        if (offset < row.end || isLast(row)) {
            return start;
        }
        start = row.end;
    }
}

std::vector<std::int64_t> RowLayout::rowsBefore(std::int64_t start, std::int64_t count) const {
    std::vector<std::int64_t> found; // descending
    std::vector<std::int64_t> walked;
    std::int64_t hi = std::clamp<std::int64_t>(start, 0, size_);
    while (hi > 0 && static_cast<std::int64_t>(found.size()) < count) {
        const std::int64_t anchor = anchorFor(hi - 1);
        const std::int64_t limit = std::min(size_, (anchor / block_ + 1) * block_);
        if (hi - 1 < limit && plainStretch(anchor, std::min(hi + 1, size_))) {
            for (std::int64_t r = anchor + (hi - 1 - anchor) / cols_ * cols_;
                 r >= anchor && static_cast<std::int64_t>(found.size()) < count; r -= cols_) {
                found.push_back(r);
            }
        } else {
            walked.clear();
            for (std::int64_t r = anchor; r < hi;) {
                walked.push_back(r);
                const Row row = rowAt(r);
                if (isLast(row)) {
                    break;
                }
                r = row.end;
            }
            for (auto it = walked.rbegin();
                 it != walked.rend() && static_cast<std::int64_t>(found.size()) < count; ++it) {
                found.push_back(*it);
            }
        }
        hi = anchor;
    }
    std::reverse(found.begin(), found.end());
    return found;
}

std::int64_t RowLayout::rowsAfter(std::int64_t start, std::int64_t count) const {
    for (std::int64_t i = 0; i < count; ++i) {
        const Row row = rowAt(start);
        if (isLast(row)) {
            break;
        }
        start = row.end;
    }
    return start;
}
