#pragma once
// The search line's digit filter in pi mode.

#include <QString>
#include <QValidator>

#include <functional>

// The search line's text in pi mode: the digits of `text` alone, each decimal
// digit of any script as its ASCII digit; `cursor` moves with the characters
// kept before it.
struct NurZiffern {
    QString text;
    int cursor;
};
NurZiffern nurZiffern(const QString& text, int cursor);

// Keeps only digits in a line edit while `aktiv` says so, whatever path the
// text came by: typed, pasted by key, menu or middle click, dropped, or
// committed by an input method. Otherwise it accepts everything. When it
// drops characters, it calls `verworfen` (if given).
class TZiffernFilter : public QValidator {
    Q_OBJECT
public:
    TZiffernFilter(std::function<bool()> aktiv, QObject* parent,
                   std::function<void()> verworfen = {});
    State validate(QString& text, int& cursor) const override;

private:
    std::function<bool()> aktiv_;
    std::function<void()> verworfen_;
};
