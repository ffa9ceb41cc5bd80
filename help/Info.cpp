#include "help/Info.h"

TInfoForm::TInfoForm(QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Info"));
}
