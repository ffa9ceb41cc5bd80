#pragma once
// A read-only view of the program's text (Windows-1252 bytes, CR LF line
// breaks) that stays fast for a single line of 10^9 characters: it paints only
// the rows in sight and keeps nothing per character beyond the text itself.

#include <QAbstractScrollArea>

#include <cstdint>
#include <string>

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
    // scrolls the selection into sight.
    void setSelectionLength(std::int64_t length);

    // The selected characters as Unicode; copy() puts them on the clipboard.
    QString selectedText() const;
    void copy() const;

signals:
    void textChanged();
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string text_;
    std::int64_t selStart_ = 0;
    std::int64_t selLength_ = 0;
};
