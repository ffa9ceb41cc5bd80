#include "textview/TextView.h"

#include "text/cp1252.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <QtMath>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace {

// Space between the viewport's left edge and the first cell.
constexpr int leftMargin = 2;

// The character a byte is drawn as; control characters show as blanks, and
// the soft hyphen as a hyphen, because fonts give it no width, which in a
// row drawn at once would move every later character off its cell.
QChar displayChar(unsigned char byte) {
    if (byte == static_cast<unsigned char>(kReplacement)) {
        return QChar(QChar::ReplacementCharacter); // a character Windows-1252 lacks
    }
    const char16_t c = cp1252ToUnicode(byte);
    if (c == 0xAD) {
        return QChar(u'-');
    }
    return (c < 0x20 || (c >= 0x7F && c < 0xA0)) ? QChar(u' ') : QChar(c);
}

} // namespace

TextView::TextView(QWidget* parent)
    : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::ClickFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            &TextView::onScrollAction);
    updateFontMetrics();
    updateScrollBar();
}

TextView::~TextView() = default;

RowLayout TextView::layout() const {
    return RowLayout(text_, columns());
}

int TextView::columns() const {
    return std::max(1, (viewport()->width() - leftMargin) / cellWidth_);
}

int TextView::rowsInView() const {
    return std::max(1, viewport()->height() / lineHeight_);
}

std::int64_t TextView::firstVisibleOffset() const {
    return layout().rowStartOf(verticalScrollBar()->value());
}

std::vector<RowLayout::Row> TextView::rowsInSight() const {
    const RowLayout rows = layout();
    std::vector<RowLayout::Row> out;
    std::int64_t start = firstVisibleOffset();
    for (int y = 0; y < viewport()->height(); y += lineHeight_) {
        out.push_back(rows.rowAt(start));
        if (rows.isLast(out.back())) {
            break;
        }
        start = out.back().end;
    }
    return out;
}

std::int64_t TextView::visibleEnd() const {
    const RowLayout rows = layout();
    const std::int64_t last = rows.rowsAfter(firstVisibleOffset(), rowsInView() - 1);
    return rows.rowAt(last).end;
}

QRect TextView::cellRect(std::int64_t offset) const {
    const RowLayout layout = this->layout();
    const std::vector<RowLayout::Row> rows = rowsInSight();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowLayout::Row& row = rows[i];
        if (offset >= row.start && (offset < row.end || layout.isLast(row))) {
            const auto column = static_cast<int>(std::min(offset, row.contentEnd) - row.start);
            return QRect(leftMargin + column * cellWidth_, static_cast<int>(i) * lineHeight_,
                         cellWidth_, lineHeight_);
        }
    }
    return {};
}

void TextView::setText(std::string text) {
    // Move-assigning would hand the old buffer to `text` or, from a short
    // string, keep it as capacity; either way a huge old text would outlive
    // this call or stay resident. Take it out first so it is freed here.
    std::string old;
    old.swap(text_);
    text_ = std::move(text);
    selStart_ = 0;
    selLength_ = 0;
    anchor_ = 0;
    updateScrollBar();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    emit textChanged();
    emit selectionChanged();
}

void TextView::setSelectionStart(std::int64_t start) {
    selStart_ = std::clamp<std::int64_t>(start, 0, static_cast<std::int64_t>(text_.size()));
    selLength_ = 0;
    anchor_ = selStart_;
    viewport()->update();
    emit selectionChanged();
}

void TextView::setSelectionLength(std::int64_t length) {
    selLength_ =
        std::clamp<std::int64_t>(length, 0, static_cast<std::int64_t>(text_.size()) - selStart_);
    anchor_ = selStart_;
    ensureSelectionVisible();
    viewport()->update();
    emit selectionChanged();
}

QString TextView::selectedText() const {
    // Written straight into the result by a table look-up per byte: copying
    // a whole text of 10^9 characters costs its 2 GB of UTF-16 and no
    // intermediate string (which, decoded once more, tripled memory and time).
    std::array<QChar, 256> unicode;
    for (int byte = 0; byte < 256; ++byte) {
        unicode[static_cast<std::size_t>(byte)] =
            QChar(cp1252ToUnicode(static_cast<unsigned char>(byte)));
    }
    QString out(static_cast<qsizetype>(selLength_), Qt::Uninitialized);
    QChar* to = out.data();
    const auto* from = reinterpret_cast<const unsigned char*>(text_.data() + selStart_);
    for (std::int64_t i = 0; i < selLength_; ++i) {
        to[i] = unicode[from[i]];
    }
    return out;
}

void TextView::copy() const {
    // Nothing selected: leave the clipboard's content to the user, as Qt's
    // own text widgets do, rather than replace it by the empty string.
    if (selLength_ == 0) {
        return;
    }
    QApplication::clipboard()->setText(selectedText());
}

void TextView::updateFontMetrics() {
    const QFontMetricsF metrics(font());
    const qreal advance = metrics.horizontalAdvance(QLatin1Char('M'));
    cellWidth_ = std::max(1, qRound(advance));
    lineHeight_ = std::max(1, qCeil(metrics.lineSpacing()));
    ascent_ = qRound(metrics.ascent());
    fixedPitch_ = QFontInfo(font()).fixedPitch();
    paintFont_ = font();
    if (fixedPitch_) {
        // Stretch or shrink each advance to the whole-pixel cell.
        paintFont_.setLetterSpacing(QFont::AbsoluteSpacing, cellWidth_ - advance);
    }
}

void TextView::updateScrollBar() {
    const RowLayout rows = layout();
    const std::int64_t lastRow = rows.rowStartOf(static_cast<std::int64_t>(text_.size()));
    const std::vector<std::int64_t> above = rows.rowsBefore(lastRow, rowsInView() - 1);
    const std::int64_t maxTop = above.empty() ? lastRow : above.front();
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, static_cast<int>(std::min<std::int64_t>(maxTop, INT_MAX)));
    bar->setSingleStep(columns());
    bar->setPageStep(static_cast<int>(
        std::min<std::int64_t>(static_cast<std::int64_t>(columns()) * rowsInView(), INT_MAX)));
}

void TextView::scrollToOffset(std::int64_t offset) {
    QScrollBar* bar = verticalScrollBar();
    const std::int64_t top = layout().rowStartOf(std::min<std::int64_t>(offset, bar->maximum()));
    bar->setValue(static_cast<int>(std::min<std::int64_t>(top, bar->maximum())));
}

void TextView::onScrollAction(int action) {
    // Called after the bar moved its slider by the byte-sized steps; replace
    // that by whole rows. Dragging (SliderMove) keeps any offset: the row
    // holding it goes to the top.
    QScrollBar* bar = verticalScrollBar();
    const RowLayout rows = layout();
    const std::int64_t top = rows.rowStartOf(bar->value());
    std::int64_t target = -1;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        target = rows.rowsAfter(top, 1);
        break;
    case QAbstractSlider::SliderPageStepAdd:
        target = rows.rowsAfter(top, rowsInView());
        break;
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepSub: {
        const int count = action == QAbstractSlider::SliderSingleStepSub ? 1 : rowsInView();
        const std::vector<std::int64_t> above = rows.rowsBefore(top, count);
        target = above.empty() ? top : above.front();
        break;
    }
    default:
        return;
    }
    bar->setSliderPosition(static_cast<int>(std::min<std::int64_t>(target, bar->maximum())));
}

void TextView::ensureSelectionVisible() {
    const RowLayout rows = layout();
    const std::int64_t top = firstVisibleOffset();
    const std::int64_t selEnd = selStart_ + selLength_;
    const std::int64_t startRow = rows.rowStartOf(selStart_);
    const std::int64_t endRow = rows.rowStartOf(selLength_ > 0 ? selEnd - 1 : selStart_);
    if (startRow < top) {
        scrollToOffset(startRow);
        return;
    }
    const std::int64_t bottomRow = rows.rowsAfter(top, rowsInView() - 1);
    if (endRow > bottomRow) {
        // Put the end on the bottom row, unless that hides the start.
        const std::vector<std::int64_t> above = rows.rowsBefore(endRow, rowsInView() - 1);
        const std::int64_t newTop = above.empty() ? endRow : above.front();
        scrollToOffset(std::min(newTop, startRow));
    }
}

void TextView::scrollContentsBy(int, int) {
    viewport()->update();
}

void TextView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
}

void TextView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        updateFontMetrics();
        updateScrollBar();
        viewport()->update();
    }
    QAbstractScrollArea::changeEvent(event);
}

void TextView::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        copy();
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

std::int64_t TextView::offsetAt(QPointF pos) const {
    const RowLayout rows = layout();
    const int rowIndex = static_cast<int>(std::floor(pos.y() / lineHeight_));
    std::int64_t start = firstVisibleOffset();
    if (rowIndex < 0) {
        const std::vector<std::int64_t> above = rows.rowsBefore(start, 1);
        start = above.empty() ? start : above.front();
    }
    for (int i = 0; i < rowIndex; ++i) {
        const RowLayout::Row row = rows.rowAt(start);
        if (rows.isLast(row)) {
            return static_cast<std::int64_t>(text_.size()); // below the last row
        }
        start = row.end;
    }
    const RowLayout::Row row = rows.rowAt(start);
    const auto column = static_cast<std::int64_t>(std::lround((pos.x() - leftMargin) / cellWidth_));
    return row.start + std::clamp<std::int64_t>(column, 0, row.contentEnd - row.start);
}

void TextView::selectTo(std::int64_t caret) {
    selStart_ = std::min(anchor_, caret);
    selLength_ = std::max(anchor_, caret) - selStart_;
    viewport()->update();
    emit selectionChanged();
}

void TextView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const std::int64_t offset = offsetAt(event->position());
    if (!(event->modifiers() & Qt::ShiftModifier)) {
        anchor_ = offset;
    }
    selectTo(offset);
}

void TextView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    // Dragging past the top or bottom edge scrolls by a row per move.
    const qreal y = event->position().y();
    if (y < 0) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    } else if (y >= viewport()->height()) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    const qreal clampedY = std::clamp<qreal>(y, 0, rowsInView() * lineHeight_ - 1);
    selectTo(offsetAt(QPointF(event->position().x(), clampedY)));
}

void TextView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    event->accept(); // the selection is complete with the last move
}

void TextView::wheelEvent(QWheelEvent* event) {
    // Whole rows per notch, as many as the platform's setting asks for.
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    const RowLayout rows = layout();
    const std::int64_t top = firstVisibleOffset();
    const int count = std::abs(notches) * QApplication::wheelScrollLines();
    if (notches < 0) {
        scrollToOffset(rows.rowsAfter(top, count));
    } else {
        const std::vector<std::int64_t> above = rows.rowsBefore(top, count);
        scrollToOffset(above.empty() ? top : above.front());
    }
    event->accept();
}

void TextView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Active, QPalette::Base));
    painter.setFont(paintFont_);
    const RowLayout rows = layout();
    std::int64_t start = firstVisibleOffset();
    for (int y = 0; y < viewport()->height(); y += lineHeight_) {
        const RowLayout::Row row = rows.rowAt(start);
        if (y + lineHeight_ > event->rect().top() && y <= event->rect().bottom()) {
            paintRow(painter, row, y);
        }
        if (rows.isLast(row)) {
            break;
        }
        start = row.end;
    }
}

void TextView::paintRow(QPainter& painter, const RowLayout::Row& row, int y) const {
    const std::int64_t length = row.contentEnd - row.start;
    QString cells(static_cast<qsizetype>(length), Qt::Uninitialized);
    for (std::int64_t i = 0; i < length; ++i) {
        cells[static_cast<qsizetype>(i)] =
            displayChar(static_cast<unsigned char>(text_[static_cast<std::size_t>(row.start + i)]));
    }
    // The selected cells of this row, [from, to); a selected line break shows
    // as one more highlighted cell.
    const std::int64_t selEnd = selStart_ + selLength_;
    const std::int64_t from = std::clamp<std::int64_t>(selStart_ - row.start, 0, length);
    const std::int64_t to = std::clamp<std::int64_t>(selEnd - row.start, 0, length);
    const bool breakSelected =
        row.end > row.contentEnd && selStart_ <= row.contentEnd && selEnd > row.contentEnd;
    // The Active colours also while the view has no focus or its window is
    // inactive: a search result must stay visible.
    const QPalette& pal = palette();
    const std::int64_t highlightEnd = breakSelected ? length + 1 : to;
    if (selLength_ > 0 && highlightEnd > from) {
        painter.fillRect(QRect(leftMargin + static_cast<int>(from) * cellWidth_, y,
                               static_cast<int>(highlightEnd - from) * cellWidth_, lineHeight_),
                         pal.color(QPalette::Active, QPalette::Highlight));
    }
    const int baseline = y + ascent_;
    auto drawRun = [&](std::int64_t a, std::int64_t b, QPalette::ColorRole role) {
        if (a >= b) {
            return;
        }
        painter.setPen(pal.color(QPalette::Active, role));
        if (fixedPitch_) {
            painter.drawText(QPointF(leftMargin + static_cast<qreal>(a) * cellWidth_, baseline),
                             cells.mid(static_cast<qsizetype>(a), static_cast<qsizetype>(b - a)));
            return;
        }
        for (std::int64_t i = a; i < b; ++i) {
            painter.drawText(QPointF(leftMargin + static_cast<qreal>(i) * cellWidth_, baseline),
                             QString(cells[static_cast<qsizetype>(i)]));
        }
    };
    drawRun(0, from, QPalette::Text);
    drawRun(from, to, QPalette::HighlightedText);
    drawRun(to, length, QPalette::Text);
}
