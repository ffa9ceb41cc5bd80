#include "textview/TextView.h"

#include "text/cp1252.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>

#include <algorithm>

// Placeholder implementation: holds text and selection, paints nothing yet.

TextView::TextView(QWidget* parent)
    : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::ClickFocus);
}

TextView::~TextView() = default;

void TextView::setText(std::string text) {
    text_ = std::move(text);
    selStart_ = 0;
    selLength_ = 0;
    viewport()->update();
    emit textChanged();
}

void TextView::setSelectionStart(std::int64_t start) {
    selStart_ = std::clamp<std::int64_t>(start, 0, static_cast<std::int64_t>(text_.size()));
    selLength_ = 0;
    emit selectionChanged();
}

void TextView::setSelectionLength(std::int64_t length) {
    selLength_ = std::clamp<std::int64_t>(length, 0, static_cast<std::int64_t>(text_.size()) - selStart_);
    emit selectionChanged();
}

QString TextView::selectedText() const {
    const std::u16string s = cp1252ToUtf16(std::string_view(text_).substr(selStart_, selLength_));
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

void TextView::copy() const {
    QApplication::clipboard()->setText(selectedText());
}

void TextView::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), palette().base());
}
