/*
 * Accessibility interfaces for one-line text fields. FeldAccessible implements Qt's text and
 * editable-text interfaces over whatever QLineEdit a subclass returns from feld(), and feldStueck
 * cuts the shown text into characters, words, sentences or paragraphs. LineEditAccessible wraps a
 * QLineEdit directly. SpinBoxAccessible reaches the spin box's inner line edit and adds the value
 * interface for QSpinBox. fabrik, installed once by installAccessibility, chooses an interface for
 * each object. TAnsage is a hidden zero-size widget whose accessible name carries an announcement;
 * sprichErgebnis finds or creates one as a direct child of a window.
 */
#include "textview/FeldAccessible.h"

#include "textview/TextView.h"
#include "textview/TextViewAccessible.h"
#include "textview/Textstuecke.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <limits>

// Clamps the offset into [0, n] and returns the half-open range of the unit around it. At n, a
// word, sentence or paragraph is the empty range [n, n]. Line and NoBoundary keep the initial [0,
// n].
std::pair<int, int> feldStueck(const QString& text, int offset, QAccessible::TextBoundaryType art) {
    const auto n = static_cast<int>(text.size());
    offset = std::clamp(offset, 0, n);
    auto at = [&text](std::int64_t i) { return text[static_cast<qsizetype>(i)]; };
    constexpr std::int64_t kUeberall = std::numeric_limits<int>::max();
    textstuecke::Range r{0, n};
    switch (art) {
    case QAccessible::CharBoundary:
        // At offset n, std::min keeps the end at n, so the range is the empty [n, n].
        r = {offset, std::min(offset + 1, n)};
        break;
    case QAccessible::WordBoundary:
        r = offset == n ? textstuecke::Range{n, n} : textstuecke::wortUm(n, offset, kUeberall, at);
        break;
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
        // The flag passed to satzUm is true for sentences and false for paragraphs. Both cases
        // share this call.
        r = offset == n ? textstuecke::Range{n, n}
                        : textstuecke::satzUm(n, offset, kUeberall,
                                              art == QAccessible::SentenceBoundary, at);
        break;
    case QAccessible::LineBoundary: // one line: the whole field
    case QAccessible::NoBoundary:
        break;
    }
    return {static_cast<int>(r.first), static_cast<int>(r.second)};
}

// ------------------------------------------------------------ the text interface

FeldAccessible::FeldAccessible(QWidget* widget, QAccessible::Role rolle)
    : QAccessibleWidget(widget, rolle) {
}

// The line edit and its read-only state are checked on every query. The text interface is offered
// only while a field exists, and the editable interface only while it is also writable.
void* FeldAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface && feld()) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface && feld() && !feld()->isReadOnly()) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

// In NoEcho mode no text is reported at all. In every other non-Normal echo mode the displayed
// form is reported instead of the stored text. The text, count and rectangle methods below all
// measure this string.
QString FeldAccessible::gezeigt() const {
    const QLineEdit* f = feld();
    if (!f || f->echoMode() == QLineEdit::NoEcho) {
        return {};
    }
    return f->echoMode() == QLineEdit::Normal ? f->text() : f->displayText();
}

// Only selection 0 can exist. Any other index, or a field without a selection, reports 0 to 0.
void FeldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && feld() && feld()->hasSelectedText()) {
        *startOffset = feld()->selectionStart();
        *endOffset = feld()->selectionEnd();
    }
}

int FeldAccessible::selectionCount() const {
    return feld() && feld()->hasSelectedText() ? 1 : 0;
}

void FeldAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset); // one selection: adding replaces it
}

void FeldAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0 && feld()) {
        feld()->deselect();
    }
}

// Both offsets are clamped to the shown length. QLineEdit::setSelection takes a start and a
// length, so an end before the start is passed as a negative length.
void FeldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0 || !feld()) {
        return;
    }
    const int n = characterCount();
    startOffset = std::clamp(startOffset, 0, n);
    endOffset = std::clamp(endOffset, 0, n);
    feld()->setSelection(startOffset, endOffset - startOffset);
}

int FeldAccessible::cursorPosition() const {
    return feld() ? feld()->cursorPosition() : 0;
}

void FeldAccessible::setCursorPosition(int position) {
    if (feld()) {
        feld()->setCursorPosition(std::clamp(position, 0, characterCount()));
    }
}

// A negative end means up to the end of the text. Otherwise the end is clamped to no less than the
// start, so the range never runs backwards. For example, text(3, 1) on "hello" gives start 3 and
// end 3, which is the empty string.
QString FeldAccessible::text(int startOffset, int endOffset) const {
    const QString s = gezeigt();
    const auto n = static_cast<int>(s.size());
    const int start = std::clamp(startOffset, 0, n);
    const int end = endOffset < 0 ? n : std::clamp(endOffset, start, n);
    return s.mid(start, end - start);
}

QString FeldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                     int* startOffset, int* endOffset) const {
    if (offset == -2) { // the caret, as some bridges ask
        offset = cursorPosition();
    }
    // The range is computed on the shown text and written to both out parameters before the same
    // range is cut out through text().
    const auto [start, end] = feldStueck(gezeigt(), offset, boundaryType);
    *startOffset = start;
    *endOffset = end;
    return text(start, end);
}

// Finds the unit around the offset, then the unit around the character just before that unit's
// start. Its end is capped at that start so the two units never overlap. For example, with
// CharBoundary on "ab cd" at offset 4, the first unit is [4, 5], so here = 4; the unit around 3 is
// [3, 4], so "c" is returned.
QString FeldAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    if (offset == -2) {
        offset = cursorPosition();
    }
    const QString s = gezeigt();
    const int here = feldStueck(s, offset, boundaryType).first;
    // At the start of the text there is nothing before, so the empty range [0, 0] is reported.
    if (here == 0) {
        *startOffset = *endOffset = 0;
        return {};
    }
    const auto [start, end] = feldStueck(s, here - 1, boundaryType);
    *startOffset = start;
    *endOffset = std::min(end, here);
    return text(*startOffset, *endOffset);
}

// Mirrors textBeforeOffset. It takes the unit that starts at the end of the unit around the
// offset, with its start raised to that end. For example, with CharBoundary on "abc" at offset 1,
// the unit is [1, 2] and [2, 3], "c", is returned; at offset 2 the end is 3 = n, so the empty
// range at n is returned.
QString FeldAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    if (offset == -2) {
        offset = cursorPosition();
    }
    const QString s = gezeigt();
    const auto n = static_cast<int>(s.size());
    const int here = feldStueck(s, offset, boundaryType).second;
    if (here >= n) {
        *startOffset = *endOffset = n;
        return {};
    }
    const auto [start, end] = feldStueck(s, here, boundaryType);
    *startOffset = std::max(start, here);
    *endOffset = end;
    return text(*startOffset, *endOffset);
}

int FeldAccessible::characterCount() const {
    return static_cast<int>(gezeigt().size());
}

QRect FeldAccessible::characterRect(int offset) const {
    // QLineEdit keeps its horizontal scroll to itself; this is the place of
    // the character when the text is not scrolled, which a one-line field
    // that shows its whole text is.
    const QLineEdit* f = feld();
    const QString s = gezeigt();
    if (!f || offset < 0 || offset >= s.size()) {
        return {};
    }
    QStyleOptionFrame option;
    option.initFrom(f);
    const QRect innen = f->style()
                            ->subElementRect(QStyle::SE_LineEditContents, &option, f)
                            .marginsRemoved(f->textMargins());
    const QFontMetrics fm(f->font());
    const int breite = fm.horizontalAdvance(s);
    int links = innen.left() + 2; // QLineEdit's horizontal margin
    if (f->alignment() & Qt::AlignRight) {
        // Right-aligned text is placed to end two pixels before the contents' right edge. Centred
        // text is placed by half of the free width.
        links = innen.right() - 2 - breite;
    } else if (f->alignment() & Qt::AlignHCenter) {
        links = innen.left() + (innen.width() - breite) / 2;
    }
    const int x = links + fm.horizontalAdvance(s.left(offset));
    // The cell is centred vertically by the font's height and is as wide as the character's
    // advance. Its top-left corner is mapped to screen coordinates before it is returned.
    const QRect zelle(x, innen.top() + (innen.height() - fm.height()) / 2,
                      fm.horizontalAdvance(s.at(offset)), fm.height());
    return QRect(f->mapToGlobal(zelle.topLeft()), zelle.size());
}

int FeldAccessible::offsetAtPoint(const QPoint& point) const {
    QLineEdit* f = feld();
    if (!f) {
        return -1;
    }
    // The point is taken as screen coordinates. A point outside the field's own rectangle gives
    // -1.
    const QPoint lokal = f->mapFromGlobal(point);
    return f->rect().contains(lokal) ? f->cursorPositionAt(lokal) : -1;
}

// The end index is not used. Moving the caret to the start index leaves the scrolling to
// QLineEdit.
void FeldAccessible::scrollToSubstring(int startIndex, int) {
    setCursorPosition(startIndex);
}

// No attributes are reported. The single empty run covers the whole shown text.
QString FeldAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void FeldAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void FeldAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

// Both deleteText and insertText end here. The offsets are clamped to the stored text, not the
// shown text, and the end to no less than the start. Read-only fields are left unchanged. Because
// the change goes through setText, it clears the field's undo history and selection.
void FeldAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    QLineEdit* f = feld();
    if (!f || f->isReadOnly()) {
        return;
    }
    const auto n = static_cast<int>(f->text().size());
    const int start = std::clamp(startOffset, 0, n);
    const int end = std::clamp(endOffset, start, n);
    f->setText(f->text().replace(start, end - start, text));
}

// ------------------------------------------------------------ the controls

namespace {

class LineEditAccessible : public FeldAccessible {
public:
    explicit LineEditAccessible(QLineEdit* edit)
        : FeldAccessible(edit, QAccessible::EditableText) {}

    // Value is the shown text. When that is empty, or for any other kind of text, the widget's own
    // accessible text is used. An empty Description then falls back to the placeholder text.
    QString text(QAccessible::Text t) const override {
        QString s;
        if (t == QAccessible::Value) {
            s = gezeigt();
        }
        if (s.isEmpty()) {
            s = QAccessibleWidget::text(t);
        }
        if (s.isEmpty() && t == QAccessible::Description) {
            s = feld()->placeholderText();
        }
        return s;
    }

    // Setting the Value of a read-only field is ignored. Every other kind of text goes to the
    // widget's accessible texts.
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
        } else if (!feld()->isReadOnly()) {
            feld()->setText(text);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (feld()->isReadOnly()) {
            s.readOnly = true;
        } else {
            s.editable = true;
        }
        // This is set for every echo mode other than Normal, NoEcho included.
        s.passwordEdit = feld()->echoMode() != QLineEdit::Normal;
        s.selectableText = true;
        return s;
    }

protected:
    QLineEdit* feld() const override { return static_cast<QLineEdit*>(widget()); }
};

// A spin box: its value, and its text through its line edit.
class SpinBoxAccessible : public FeldAccessible, public QAccessibleValueInterface {
public:
    explicit SpinBoxAccessible(QAbstractSpinBox* box)
        : FeldAccessible(box, QAccessible::SpinBox) {}

    // The value interface is offered only for a QSpinBox. A QDoubleSpinBox, or any other spin box,
    // gets only the text interfaces.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface && zahl()) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return FeldAccessible::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            // The Value text is the box's whole text, including any prefix and suffix.
            return box()->text();
        }
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override {
        return zahl() ? QVariant(zahl()->value()) : QVariant();
    }
    void setCurrentValue(const QVariant& value) override {
        if (zahl()) {
            // The value is converted with toInt, and QSpinBox::setValue clamps it to the box's
            // range.
            zahl()->setValue(value.toInt());
        }
    }
    QVariant maximumValue() const override { return zahl() ? zahl()->maximum() : QVariant(); }
    QVariant minimumValue() const override { return zahl() ? zahl()->minimum() : QVariant(); }
    QVariant minimumStepSize() const override { return zahl() ? zahl()->singleStep() : QVariant(); }

protected:
    // lineEdit() is protected in QAbstractSpinBox; the box's one line edit child.
    QLineEdit* feld() const override { return box()->findChild<QLineEdit*>(); }

private:
    QAbstractSpinBox* box() const { return static_cast<QAbstractSpinBox*>(widget()); }
    QSpinBox* zahl() const { return qobject_cast<QSpinBox*>(widget()); }
};

QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt) {
    // Asked once per class of the object's hierarchy, most derived first: the
    // first question decides for line edits and spin boxes of every kind.
    if (auto* edit = qobject_cast<QLineEdit*>(objekt)) {
        return new LineEditAccessible(edit);
    }
    if (auto* box = qobject_cast<QAbstractSpinBox*>(objekt)) {
        return new SpinBoxAccessible(box);
    }
    // TAnsage and TextView are matched by class name rather than by cast. For TextView,
    // isWidgetType guards the static_cast.
    if (klasse == QLatin1String("TAnsage")) {
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Notification);
    }
    if (klasse == QLatin1String("TextView") && objekt && objekt->isWidgetType()) {
        return new TextViewAccessible(static_cast<TextView*>(objekt));
    }
    // A plain QWidget window: asked for "QWidget" only when no class below
    // it has an interface of its own.
    if (klasse == QLatin1String("QWidget") && objekt && objekt->isWidgetType()) {
        auto* w = static_cast<QWidget*>(objekt);
        // Only top-level windows are handled here. Other plain widgets get no interface from this
        // factory.
        if (w->windowType() == Qt::Window) {
            return new QAccessibleWidget(w, QAccessible::Window);
        }
    }
    return nullptr;
}

} // namespace

void installAccessibility() {
    // The function-local static is initialised only once, so repeated calls install the factory a
    // single time.
    static const bool installed = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    (void)installed;
}

// The widget has no size, no focus and no mouse input, and it starts hidden. It exists only to
// carry announcements, and fabrik gives it the Notification role.
TAnsage::TAnsage(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("Ansage"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
    hide();
}

void TAnsage::sprich(const QString& satz) {
    // The sentence is set while the widget is hidden, so it already carries the new name when it
    // is shown again.
    hide();
    setAccessibleName(satz);
    show();
}

void sprichErgebnis(QWidget& fenster, const QString& satz) {
    // Reuses a TAnsage that is a direct child of the window, or creates one on first use. The
    // window, as its parent, owns it.
    auto* ansage = fenster.findChild<TAnsage*>(QString(), Qt::FindDirectChildrenOnly);
    if (!ansage) {
        ansage = new TAnsage(&fenster);
    }
    ansage->sprich(satz);
}
