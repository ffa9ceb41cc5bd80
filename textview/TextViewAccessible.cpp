/*
 * Answers assistive technology's text queries for a TextView by reading the view's text,
 * selection, layout and private geometry through its accessors and friend access. Every string
 * handed out is cut to at most kMaxPiece characters and converted byte by byte from Windows-1252,
 * so no call converts the whole text. pieceAt sets the bounds of characters, words, sentences,
 * paragraphs and shown rows. textAtOffset, textBeforeOffset and textAfterOffset build on it by
 * stepping one position across a bound. Selection and caret changes call setSelectionStart before
 * setSelectionLength, because the length counts from the start that was just set.
 */
#include "textview/TextViewAccessible.h"

#include "text/cp1252.h"
#include "textview/TextView.h"
#include "textview/Textstuecke.h"

#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace {

using Range = std::pair<std::int64_t, std::int64_t>;

// Half of the longest piece: how far a boundary search looks either way.
constexpr std::int64_t kReach = TextViewAccessible::kMaxPiece / 2;

// The character at byte i of a Windows-1252 text.
auto zeichenIn(std::string_view text) {
    // The lambda holds only a view of the TextView's text, so it is valid only while that text is
    // unchanged. It does no bounds check; wortUm and satzUm call it only for indices in [0, n).
    return [text](std::int64_t i) {
        return QChar(
            cp1252ToUnicode(static_cast<unsigned char>(text[static_cast<std::size_t>(i)])));
    };
}

} // namespace

TextViewAccessible::TextViewAccessible(TextView* view)
    : QAccessibleWidget(view, QAccessible::EditableText) {
}

TextView* TextViewAccessible::view() const {
    return static_cast<TextView*>(widget());
}

void* TextViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The text interface is this same object, reached through its second base class.
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TextViewAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    // Read-only but selectable and multi-line, so readers offer reading and selecting, not
    // editing.
    s.readOnly = true;
    s.editable = false;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

QString TextViewAccessible::text(QAccessible::Text type) const {
    // The value would be the whole text; readers take it piecewise through
    // the text interface instead.
    if (type == QAccessible::Value) {
        return {};
    }
    return QAccessibleWidget::text(type);
}

void TextViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // An empty selection is only the caret, which cursorPosition reports, so it counts as no
    // selection. The int casts rely on texts being shorter than 2^31 bytes.
    if (selectionIndex == 0 && view()->selectionLength() > 0) {
        *startOffset = static_cast<int>(view()->selectionStart());
        *endOffset = static_cast<int>(view()->selectionStart() + view()->selectionLength());
    }
}

int TextViewAccessible::selectionCount() const {
    return view()->selectionLength() > 0 ? 1 : 0;
}

void TextViewAccessible::addSelection(int startOffset, int endOffset) {
    // The view has one selection; adding one replaces it.
    setSelection(0, startOffset, endOffset);
}

void TextViewAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        // Collapses the selection onto its moving end, so the caret stays where the reader last
        // was.
        view()->setSelectionStart(view()->caretPosition());
    }
}

void TextViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) {
        return;
    }
    // Reversed ranges are accepted; for example (10, 4) selects from 4 with length 6. The length
    // is computed in 64 bits so that the subtraction cannot overflow int.
    if (startOffset > endOffset) {
        std::swap(startOffset, endOffset);
    }
    view()->setSelectionStart(startOffset);
    view()->setSelectionLength(std::int64_t{endOffset} - startOffset);
}

int TextViewAccessible::cursorPosition() const {
    return static_cast<int>(view()->caretPosition());
}

void TextViewAccessible::setCursorPosition(int position) {
    view()->setSelectionStart(position);
    // setSelectionStart alone does not scroll; setting the length, even to zero, does.
    view()->setSelectionLength(0); // scrolls the caret into sight
}

QString TextViewAccessible::text(int startOffset, int endOffset) const {
    const auto n = static_cast<std::int64_t>(view()->text().size());
    const std::int64_t start = std::clamp<std::int64_t>(startOffset, 0, n);
    // -1 as the end means "to the end of the text", here: as far as allowed.
    const std::int64_t asked = endOffset < 0 ? n : std::clamp<std::int64_t>(endOffset, start, n);
    // Example: with n = 100000, startOffset 10 and endOffset -1, asked is 100000 and end is
    // min(100000, 10 + 65536) = 65546, so 65536 characters are returned.
    const std::int64_t end = std::min(asked, start + kMaxPiece);
    QString out(static_cast<qsizetype>(end - start), Qt::Uninitialized);
    const std::string& text = view()->text();
    for (std::int64_t i = start; i < end; ++i) {
        out[static_cast<qsizetype>(i - start)] =
            QChar(cp1252ToUnicode(static_cast<unsigned char>(text[static_cast<std::size_t>(i)])));
    }
    return out;
}

std::pair<std::int64_t, std::int64_t>
TextViewAccessible::pieceAt(std::int64_t offset, QAccessible::TextBoundaryType type) const {
    const std::string_view text = view()->text();
    const auto n = static_cast<std::int64_t>(text.size());
    offset = std::clamp<std::int64_t>(offset, 0, n);
    switch (type) {
    case QAccessible::CharBoundary:
        // At offset n the range is the empty [n, n).
        return {offset, std::min(offset + 1, n)};
    case QAccessible::WordBoundary:
        // At offset n wortUm would read the byte at n, past the text; an empty range is returned
        // instead.
        return offset == n ? Range{n, n} : textstuecke::wortUm(n, offset, kReach, zeichenIn(text));
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
        return offset == n
                   ? Range{n, n}
                   : textstuecke::satzUm(n, offset, kReach, type == QAccessible::SentenceBoundary,
                                         zeichenIn(text));
    case QAccessible::LineBoundary: {
        const RowLayout rows = view()->layout();
        // Finds the start of the row holding the offset, then that row's [start, end).
        const RowLayout::Row row = rows.rowAt(rows.rowStartOf(offset));
        return {row.start, row.end};
    }
    case QAccessible::NoBoundary:
        break;
    }
    // NoBoundary gives the whole text as the range; text() then returns at most kMaxPiece
    // characters of it.
    return {0, n};
}

QString TextViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    if (offset == -2) { // the caret, as some bridges ask
        offset = cursorPosition();
    }
    const auto [start, end] = pieceAt(offset, boundaryType);
    *startOffset = static_cast<int>(start);
    *endOffset = static_cast<int>(end);
    return text(*startOffset, *endOffset);
}

QString TextViewAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    if (offset == -2) {
        offset = cursorPosition();
    }
    // The piece before is the one holding the character just left of the current piece's start.
    // Its end is cut at `here`, so the two never overlap even when a reach limit cuts pieces
    // unevenly. Example: in "ab cd" at offset 3, here is 3 and the piece at 2 is " ", [2, 3).
    const std::int64_t here = pieceAt(offset, boundaryType).first;
    if (here == 0) {
        *startOffset = *endOffset = 0;
        return {};
    }
    const auto [start, end] = pieceAt(here - 1, boundaryType);
    *startOffset = static_cast<int>(start);
    *endOffset = static_cast<int>(std::min(end, here));
    return text(*startOffset, *endOffset);
}

QString TextViewAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    if (offset == -2) {
        offset = cursorPosition();
    }
    const auto n = static_cast<std::int64_t>(view()->text().size());
    // The piece after starts where the current one ends; its start is raised to `here` for the
    // same reason as in textBeforeOffset.
    const std::int64_t here = pieceAt(offset, boundaryType).second;
    if (here >= n) {
        *startOffset = *endOffset = static_cast<int>(n);
        return {};
    }
    const auto [start, end] = pieceAt(here, boundaryType);
    *startOffset = static_cast<int>(std::max(start, here));
    *endOffset = static_cast<int>(end);
    return text(*startOffset, *endOffset);
}

int TextViewAccessible::characterCount() const {
    return static_cast<int>(view()->text().size());
}

QRect TextViewAccessible::characterRect(int offset) const {
    const QRect cell = view()->cellRect(offset);
    if (cell.isEmpty()) {
        return {};
    }
    // The interface wants screen coordinates, so the cell's viewport position is mapped to global
    // coordinates.
    return QRect(view()->viewport()->mapToGlobal(cell.topLeft()), cell.size());
}

int TextViewAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = view()->viewport()->mapFromGlobal(point);
    // Points outside the viewport map to no character, reported as -1.
    if (!view()->viewport()->rect().contains(local)) {
        return -1;
    }
    // offsetAt finds the nearest gap between characters; half a cell to the
    // left, it finds the start of the character under the point.
    const QPointF links(local.x() - view()->cellWidth_ / 2.0, local.y());
    // The result never exceeds the text length.
    return static_cast<int>(
        std::min(view()->offsetAt(links), static_cast<std::int64_t>(view()->text().size())));
}

void TextViewAccessible::scrollToSubstring(int startIndex, int) {
    // Only the start is used: its row becomes the top row, and the end index is ignored.
    view()->scrollToOffset(
        std::clamp<std::int64_t>(startIndex, 0, static_cast<std::int64_t>(view()->text().size())));
}

QString TextViewAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One font, one colour: the whole text shares its (default) attributes.
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
