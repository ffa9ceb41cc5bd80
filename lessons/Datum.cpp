#include "lessons/Datum.h"

#include "lessons/Hauptfenster.h"

TDatumForm::TDatumForm(Hauptfenster& haupt, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , haupt_(haupt) {
    setObjectName(QStringLiteral("DatumForm"));
    setWindowTitle(QStringLiteral("Datum in Pi suchen"));
    setFont(haupt_.dialogSchrift());
}
