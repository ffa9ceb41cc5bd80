#pragma once
// The program's message boxes, readable by a screen reader.

#include <QMessageBox>

#include <memory>

// Makes a screen reader read a message box's text with its buttons too, not
// only "OK" where it reads the focused button alone.
void lesbareMeldung(QMessageBox& box);

// The message box TMainForm::meldung shows by default: icon, title, text and
// informative text, all as plain text, one OK button.
std::unique_ptr<QMessageBox> neueMeldung(QWidget* eltern, QMessageBox::Icon symbol,
                                         const QString& titel, const QString& text,
                                         const QString& info);
