#include "window/warten.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

TwartenForm::TwartenForm(QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , Label1(new QLabel(QStringLiteral("...die Datei wird geladen!"), this)) {
    setObjectName(QStringLiteral("wartenForm"));
    setWindowTitle(QStringLiteral("Bitte warten..."));
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPixelSize(11);
    schrift.setStyleHint(QFont::SansSerif);
    setFont(schrift);
    setFixedSize(131, 28);

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(6, 6, 117, 13);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        move(bildschirm->availableGeometry().center() - rect().center());
    }
}
