#pragma once
#include <QDialog>

// The quick guide: liesmich.txt beside the program, read-only, in a modal window.
class TLiesmichForm : public QDialog {
    Q_OBJECT
public:
    explicit TLiesmichForm(QWidget* parent = nullptr);
};
