#include "lessons/Werkzeugfenster.h"

#include "textview/FeldAccessible.h"

#include <QAbstractItemView>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

void richteWerkzeugfensterEin(QWidget& fenster) {
    installAccessibility();
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), &fenster);
    esc->setObjectName(QStringLiteral("Esc"));
    QObject::connect(esc, &QShortcut::activated, &fenster, &QWidget::close);
    for (QAbstractItemView* liste : fenster.findChildren<QAbstractItemView*>()) {
        liste->setTabKeyNavigation(false);
    }
}
