#pragma once
// What assistive technology sees of the program's one-line fields (line
// edits and spin boxes) and of its tool windows.
//
// Qt's own interfaces for line edits and spin boxes answer "the word (or
// sentence, line, paragraph) at offset" through a boundary loop that never
// ends when the offset is the end of the text; a screen reader asks exactly
// that when the caret stands behind the last character. These interfaces
// answer every boundary type themselves, with the same rules as the text view.
//
// Qt exposes a plain QWidget that is a window with the role of a filler, so
// screen readers do not announce it as a window; the program's tool windows
// are plain QWidgets with the Qt::Window flag.

#include <QAccessibleWidget>
#include <QWidget>

#include <utility>

class QLineEdit;

// The piece [start, end) of `text` of the given kind that holds `offset`
// (clamped to [0, size]). At the end of the text the piece is empty for
// characters, words, sentences and paragraphs; a line is the whole field.
std::pair<int, int> feldStueck(const QString& text, int offset, QAccessible::TextBoundaryType art);

// The text interface of a one-line field, read from and written to `feld()`.
class FeldAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    FeldAccessible(QWidget* widget, QAccessible::Role rolle);

    void* interface_cast(QAccessible::InterfaceType type) override;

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

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

    using QAccessibleWidget::text;

protected:
    // The line edit that holds the text; null when there is none.
    virtual QLineEdit* feld() const = 0;
    // What the field shows: its text, or bullets for a password.
    QString gezeigt() const;
};

// Has a screen reader speak `satz` now, as a new result shown in `fenster`,
// without moving the focus. Qt has no announcement event; screen readers
// speak a notification when it appears, so the sentence appears as one: a
// child of `fenster` without size, shown anew for every sentence.
void sprichErgebnis(QWidget& fenster, const QString& satz);

// The notification sprichErgebnis shows; its accessible name is the sentence.
class TAnsage : public QWidget {
    Q_OBJECT
public:
    explicit TAnsage(QWidget* parent);
    void sprich(const QString& satz);
};

// Makes QAccessible::queryAccessibleInterface answer the program's own
// interfaces: for the text view, every line edit and spin box, and every
// plain widget that is a window. Idempotent.
void installAccessibility();
