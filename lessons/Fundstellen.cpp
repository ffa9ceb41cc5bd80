#include "lessons/Fundstellen.h"

#include "lessons/Hauptfenster.h"

TFundstellenForm::TFundstellenForm(Hauptfenster& haupt, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , haupt_(haupt) {
    setObjectName(QStringLiteral("FundstellenForm"));
    setWindowTitle(QStringLiteral("Alle Fundstellen"));
    setFont(haupt_.dialogSchrift());
}
