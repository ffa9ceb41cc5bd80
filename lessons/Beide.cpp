#include "lessons/Beide.h"

#include "lessons/Hauptfenster.h"

TBeideForm::TBeideForm(Hauptfenster& haupt, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , haupt_(haupt) {
    setObjectName(QStringLiteral("BeideForm"));
    setWindowTitle(QStringLiteral("Beide Algorithmen"));
    setFont(haupt_.dialogSchrift());
}
