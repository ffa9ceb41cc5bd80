#include "window/warten.h"

#include "window/schrift.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>

TwartenForm::TwartenForm(QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , Label1(new QLabel(QStringLiteral("...die Datei wird geladen!"), this)) {
    setObjectName(QStringLiteral("wartenForm"));
    setWindowTitle(QStringLiteral("Bitte warten..."));
    setFont(dialogSchrift());
    setFixedSize(131, 28);

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(6, 6, 117, 13);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Wider fallback fonts may need more than the designed 117 pixels.
    Label1->resize(std::max(Label1->width(), Label1->sizeHint().width()), Label1->height());

    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        move(bildschirm->availableGeometry().center() - rect().center());
    }
}
