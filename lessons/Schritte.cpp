#include "lessons/Schritte.h"

#include "lessons/Hauptfenster.h"

TSchritteForm::TSchritteForm(Hauptfenster& haupt, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , haupt_(haupt) {
    setObjectName(QStringLiteral("SchritteForm"));
    setWindowTitle(QStringLiteral("Schritt für Schritt"));
    setFont(haupt_.dialogSchrift());
}
