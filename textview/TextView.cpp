#include "textview/TextView.h"

#include "format/zahl.h"
#include "sprache/texte.h"
#include "text/cp1252.h"
#include "textview/FeldAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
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
    installAccessibility();
    connect(this, &TextView::selectionChanged, this, &TextView::announceSelection);
    updateFontMetrics();
    updateScrollBar();
}

TextView::~TextView() = default;

RowLayout TextView::layout() const {
    return RowLayout(text_, columns());
}

int TextView::columns() const {
    return columnsAt(viewport()->width());
}

int TextView::columnsAt(int viewportWidth) const {
    return std::max(1, (viewportWidth - leftMargin) / cellWidth_);
}

int TextView::rowsInView() const {
    return rowsInViewAt(viewport()->height());
}

int TextView::rowsInViewAt(int viewportHeight) const {
    return std::max(1, viewportHeight / lineHeight_);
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

std::int64_t TextView::caretPosition() const {
    return anchor_ == selStart_ ? selStart_ + selLength_ : selStart_;
}

void TextView::announceSelection() {
    if (!QAccessible::isActive()) {
        return;
    }
    // Offsets fit int: texts are shorter than 2^31 bytes.
    const auto caret = static_cast<int>(caretPosition());
    QAccessibleTextSelectionEvent selection(this, static_cast<int>(selStart_),
                                            static_cast<int>(selStart_ + selLength_));
    selection.setCursorPosition(caret);
    QAccessible::updateAccessibility(&selection);
    QAccessibleTextCursorEvent cursor(this, caret);
    QAccessible::updateAccessibility(&cursor);
}

void TextView::zoomIn(int steps) {
    QFont f = font();
    if (f.pixelSize() > 0) {
        f.setPixelSize(std::max(4, f.pixelSize() + steps));
    } else {
        f.setPointSizeF(std::max(4.0, f.pointSizeF() + steps));
    }
    setFont(f);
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
    if (selLength_ > kLargeCopy && !confirmLargeCopy(selLength_)) {
        return;
    }
    QApplication::clipboard()->setText(selectedText());
}

QString TextView::largeCopyQuestion(std::int64_t length) {
    // Grouped like every number the program shows ("." in German).
    return tx("Die Auswahl ist %1 Zeichen groß. Trotzdem kopieren?")
        .arg(QString::fromStdString(format::gruppiert(length)));
}

bool TextView::askLargeCopy(QWidget* parent, std::int64_t length) {
    QMessageBox box(QMessageBox::Question, tx("Frage"), largeCopyQuestion(length),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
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

bool TextView::selectionInSight() const {
    return selectionInSightAt(columns(), rowsInView());
}

bool TextView::selectionInSightAt(int cols, int rowsInView) const {
    const RowLayout rows(text_, cols);
    const std::int64_t top = rows.rowStartOf(verticalScrollBar()->value());
    const std::int64_t startRow = rows.rowStartOf(selStart_);
    const std::int64_t endRow =
        rows.rowStartOf(selLength_ > 0 ? selStart_ + selLength_ - 1 : selStart_);
    return startRow >= top && endRow <= rows.rowsAfter(top, rowsInView - 1);
}

void TextView::ensureSelectionVisible() {
    if (selectionInSight()) {
        return;
    }
    // The start row goes a third of the view's rows below the top, where the
    // eye finds it with some context above; a selection too long for the
    // rest of the view ends on the bottom row instead, but never with its
    // start above the top.
    const RowLayout rows = layout();
    const std::int64_t startRow = rows.rowStartOf(selStart_);
    const std::int64_t endRow =
        rows.rowStartOf(selLength_ > 0 ? selStart_ + selLength_ - 1 : selStart_);
    const std::vector<std::int64_t> context = rows.rowsBefore(startRow, rowsInView() / 3);
    std::int64_t newTop = context.empty() ? startRow : context.front();
    if (endRow > rows.rowsAfter(newTop, rowsInView() - 1)) {
        const std::vector<std::int64_t> above = rows.rowsBefore(endRow, rowsInView() - 1);
        newTop = std::min(above.empty() ? endRow : above.front(), startRow);
    }
    scrollToOffset(newTop);
}

void TextView::keepSelectionInSight(bool wasInSight) {
    if (wasInSight) {
        ensureSelectionVisible();
    }
}

void TextView::scrollContentsBy(int, int) {
    viewport()->update();
}

void TextView::resizeEvent(QResizeEvent* event) {
    // The rows are laid out for the new width already; whether the selection
    // was in sight is judged by the width the user saw it at.
    const QSize old = event->oldSize();
    const bool wasInSight =
        old.isValid() && selectionInSightAt(columnsAt(old.width()), rowsInViewAt(old.height()));
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
    keepSelectionInSight(wasInSight);
}

void TextView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        const bool wasInSight = selectionInSight();
        updateFontMetrics();
        updateScrollBar();
        keepSelectionInSight(wasInSight);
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
    if (moveCaret(event)) {
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TextView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update(); // the caret and the focus frame appear
}

void TextView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

bool TextView::moveCaret(const QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods & ~(Qt::ShiftModifier | Qt::ControlModifier)) {
        return false;
    }
    const bool ctrl = mods & Qt::ControlModifier;
    const auto n = static_cast<std::int64_t>(text_.size());
    const RowLayout rows = layout();
    const std::int64_t caret = caretPosition();
    const RowLayout::Row row = rows.rowAt(rows.rowStartOf(caret));
    // The offset in the row starting at `start` under the caret's column.
    auto sameColumn = [&](std::int64_t start) {
        const RowLayout::Row r = rows.rowAt(start);
        return r.start + std::min(caret - row.start, r.contentEnd - r.start);
    };
    auto isBreak = [&](std::int64_t i) { // CR of a CR LF pair at i
        return i >= 0 && i + 1 < n && text_[static_cast<std::size_t>(i)] == '\r' &&
               text_[static_cast<std::size_t>(i + 1)] == '\n';
    };
    std::int64_t target = caret;
    switch (event->key()) {
    case Qt::Key_Left:
        // A line break is one step, as it is one gap between two rows.
        target = isBreak(caret - 2) ? caret - 2 : std::max<std::int64_t>(0, caret - 1);
        break;
    case Qt::Key_Right:
        target = isBreak(caret) ? caret + 2 : std::min(n, caret + 1);
        break;
    case Qt::Key_Up:
    case Qt::Key_PageUp: {
        if (ctrl) {
            return false;
        }
        const int count = event->key() == Qt::Key_Up ? 1 : rowsInView();
        const std::vector<std::int64_t> above = rows.rowsBefore(row.start, count);
        target = above.empty() ? 0 : sameColumn(above.front());
        break;
    }
    case Qt::Key_Down:
    case Qt::Key_PageDown: {
        if (ctrl) {
            return false;
        }
        const int count = event->key() == Qt::Key_Down ? 1 : rowsInView();
        target = rows.isLast(row) ? n : sameColumn(rows.rowsAfter(row.start, count));
        break;
    }
    case Qt::Key_Home:
        target = ctrl ? 0 : row.start;
        break;
    case Qt::Key_End:
        target = ctrl ? n : row.contentEnd;
        break;
    default:
        return false;
    }
    if (!(mods & Qt::ShiftModifier)) {
        anchor_ = target;
    }
    selectTo(target);
    ensureVisible(target);
    return true;
}

void TextView::ensureVisible(std::int64_t offset) {
    const RowLayout rows = layout();
    const std::int64_t top = firstVisibleOffset();
    const std::int64_t row = rows.rowStartOf(offset);
    if (row < top) {
        scrollToOffset(row);
        return;
    }
    if (row > rows.rowsAfter(top, rowsInView() - 1)) {
        const std::vector<std::int64_t> above = rows.rowsBefore(row, rowsInView() - 1);
        scrollToOffset(above.empty() ? row : above.front());
    }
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
    if (hasFocus()) {
        // Where keyboard and screen reader stand: a caret line before the
        // caret's cell and a frame round the view.
        const QPalette& pal = palette();
        const QRect caret = cellRect(caretPosition());
        if (!caret.isEmpty()) {
            painter.fillRect(QRect(caret.left() - 1, caret.top(), 2, caret.height()),
                             pal.color(QPalette::Active, QPalette::Text));
        }
        painter.setPen(QPen(pal.color(QPalette::Active, QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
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
        // A line along the bottom of the selected cells marks the match for
        // those who cannot tell the highlight's colour from the text's.
        painter.fillRect(QRect(leftMargin + static_cast<int>(from) * cellWidth_,
                               y + lineHeight_ - 1,
                               static_cast<int>(highlightEnd - from) * cellWidth_, 1),
                         pal.color(QPalette::Active, QPalette::HighlightedText));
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
