#pragma once
// A read-only view of the program's text (Windows-1252 bytes, CR LF line
// breaks) that stays fast for a single line of 10^9 characters: it paints only
// the rows in sight and keeps nothing per character beyond the text itself.
//
// Characters sit in a fixed grid of cells as wide as the font's "M"; rows are
// laid out by RowLayout, only around the offsets in use. The vertical scroll
// bar counts text offsets, not rows: its value is an offset in the top row, so
// nothing ever needs the number of rows. Texts must be shorter than 2^31 bytes
// so that offsets fit the scroll bar's int range.

#include "textview/RowLayout.h"

#include <QAbstractScrollArea>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TextView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TextView(QWidget* parent = nullptr);
    ~TextView() override;

    // The whole text, never copied.
    const std::string& text() const { return text_; }
    // Replaces the text, clears the selection, scrolls to the top and emits
    // textChanged.
    void setText(std::string text);

    // Selection as a 0-based start index into text() and a length in bytes.
    std::int64_t selectionStart() const { return selStart_; }
    std::int64_t selectionLength() const { return selLength_; }
    // Moves the caret: the selection becomes empty at `start` (clamped to the text).
    void setSelectionStart(std::int64_t start);
    // Selects `length` bytes from the selection start (clamped to the text) and
    // scrolls the selection into sight unless it is wholly in sight already:
    // its first row then stands a third of the view's height below the top.
    void setSelectionLength(std::int64_t length);
    // The end of the selection that moves when it is extended: where a
    // screen reader reads on from.
    std::int64_t caretPosition() const;

    // Enlarge or shrink the font by `steps` units of its size (pixels or
    // points, as the font is given), for reading from afar; at least 4.
    void zoomIn(int steps = 1);
    void zoomOut(int steps = 1) { zoomIn(-steps); }

    // The selected characters as Unicode; copy() puts them on the clipboard
    // (and leaves the clipboard alone when nothing is selected).
    QString selectedText() const;
    void copy() const;

    // A selection of more than kLargeCopy characters is copied only when
    // confirmLargeCopy(its length) says yes: on the clipboard it takes
    // several times its size (a whole text of 2^31 characters some 6 GB).
    static constexpr std::int64_t kLargeCopy = std::int64_t{64} << 20;
    // The question, "Die Auswahl ist ... groß. Trotzdem kopieren?".
    static QString largeCopyQuestion(std::int64_t length);
    // Replaceable; by default a yes/no message box over the view.
    std::function<bool(std::int64_t length)> confirmLargeCopy = [this](std::int64_t length) {
        return askLargeCopy(this, length);
    };

    // Characters per row at the current width and font (at least 1).
    int columns() const;
    // Rows that fit wholly into the viewport (at least 1).
    int rowsInView() const;
    // Whether the rows of the selection's start and end (the caret's row
    // for an empty selection) are all among the rows wholly in sight.
    bool selectionInSight() const;
    // The rows the viewport shows, partly shown last row included.
    std::vector<RowLayout::Row> rowsInSight() const;
    // The offset the top row starts at, and the end of the last row wholly in
    // sight: [firstVisibleOffset(), visibleEnd()) is what the user can read.
    std::int64_t firstVisibleOffset() const;
    std::int64_t visibleEnd() const;
    // The viewport rectangle of the cell that shows `offset`, or an empty
    // rectangle when that offset is not in sight.
    QRect cellRect(std::int64_t offset) const;

signals:
    void textChanged();
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class TextViewAccessible;

    static bool askLargeCopy(QWidget* parent, std::int64_t length);
    RowLayout layout() const;
    void updateFontMetrics();
    // Recomputes the scroll bar's range and steps for text, width and height.
    void updateScrollBar();
    // Moves the top row to the row holding `offset` (clamped to the range).
    void scrollToOffset(std::int64_t offset);
    // Turns a scroll bar action into whole rows (a step) or pages of rows.
    void onScrollAction(int action);
    // Scrolls a selection that is not wholly in sight so that its first row
    // is a third of the view's rows below the top (its last row on the
    // bottom row if it is longer than the rest of the view).
    void ensureSelectionVisible();
    // Scrolls the least so that the row holding `offset` is in sight.
    void ensureVisible(std::int64_t offset);
    // Moves the caret for a navigation key (arrows, Home, End, pages; Shift
    // extends the selection). Returns false for any other key.
    bool moveCaret(const QKeyEvent* event);
    // After a change of width, height or font: a selection that was in
    // sight before is brought back into sight.
    void keepSelectionInSight(bool wasInSight);
    int columnsAt(int viewportWidth) const;
    int rowsInViewAt(int viewportHeight) const;
    bool selectionInSightAt(int cols, int rowsInView) const;
    // The text offset nearest to a point of the viewport.
    std::int64_t offsetAt(QPointF pos) const;
    // Sets the selection between the anchor and `caret`.
    void selectTo(std::int64_t caret);
    void paintRow(QPainter& painter, const RowLayout::Row& row, int y) const;
    // Tells assistive technology where the selection and the caret are.
    void announceSelection();

    std::string text_;
    std::int64_t selStart_ = 0;
    std::int64_t selLength_ = 0;
    // The fixed end of a mouse or shift-click selection.
    std::int64_t anchor_ = 0;

    int cellWidth_ = 1;
    int lineHeight_ = 1;
    int ascent_ = 0;
    // Whether the font's glyphs all advance alike, so a run of characters can
    // be drawn in one call (spaced to the cell grid) instead of one by one.
    bool fixedPitch_ = false;
    QFont paintFont_;
};
