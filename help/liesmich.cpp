#include "help/liesmich.h"

TLiesmichForm::TLiesmichForm(QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Lies mich!"));
}
