#include "lessons/Messreihe.h"

#include "lessons/Hauptfenster.h"

TMessreiheForm::TMessreiheForm(Hauptfenster& haupt, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , haupt_(haupt) {
    setObjectName(QStringLiteral("MessreiheForm"));
    setWindowTitle(QStringLiteral("Messreihe"));
    setFont(haupt_.dialogSchrift());
}
