#include "lessons/MehrStellen.h"

#include "lessons/Hauptfenster.h"

TMehrStellenForm::TMehrStellenForm(Hauptfenster& haupt, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , haupt_(haupt) {
    setObjectName(QStringLiteral("MehrStellenForm"));
    setWindowTitle(QStringLiteral("Mehr Stellen von Pi"));
    setFont(haupt_.dialogSchrift());
}
