#pragma once
// What assistive technology sees of a TextView: a read-only, multi-line text
// with a caret and one selection, read through QAccessibleTextInterface.
//
// The text may hold up to 2^31 - 1 Windows-1252 characters, so nothing here
// converts it whole: every answer is a bounded piece around an offset. Words,
// sentences and paragraphs end at most kMaxPiece characters from the asked
// offset (a line of 10^9 digits is one "word"), and text(start, end) gives at
// most kMaxPiece characters from `start`. Lines are the rows the view shows.

#include <QAccessibleWidget>

#include <cstdint>

class QAccessibleInterface;
class TextView;

class TextViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The longest piece of text handed out at once.
    static constexpr std::int64_t kMaxPiece = 1 << 16;

    explicit TextViewAccessible(TextView* view);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    // QAccessibleTextInterface; offsets are indices into TextView::text().
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    TextView* view() const;
    // The piece [start, end) of the given kind that holds `offset`.
    std::pair<std::int64_t, std::int64_t> pieceAt(std::int64_t offset,
                                                  QAccessible::TextBoundaryType type) const;
};
