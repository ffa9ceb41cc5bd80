#include "window/meldung.h"

#include <QAbstractButton>
#include <QLabel>

void lesbareMeldung(QMessageBox& box) {
    // Orca reads an alert's labels when the box becomes the active window,
    // but where the activation is lost (or comes late), only the button
    // that has the focus: "OK". Each button carries the text in its
    // description, which is read with it.
    QString text = box.text();
    if (!box.informativeText().isEmpty()) {
        text += QLatin1Char('\n') + box.informativeText();
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (QAbstractButton* knopf : box.buttons()) {
        knopf->setAccessibleDescription(text);
    }
}

std::unique_ptr<QMessageBox> neueMeldung(QWidget* eltern, QMessageBox::Icon symbol,
                                         const QString& titel, const QString& text,
                                         const QString& info) {
    // File names and reasons are outside data: never read as markup.
    auto box = std::make_unique<QMessageBox>(symbol, titel, text, QMessageBox::Ok, eltern);
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(info);
    if (auto* infoLabel = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
        infoLabel->setTextFormat(Qt::PlainText);
    }
    lesbareMeldung(*box);
    return box;
}
