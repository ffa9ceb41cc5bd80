#pragma once
#include <QWidget>

class Hauptfenster;

class TSchritteForm : public QWidget {
    Q_OBJECT
public:
    explicit TSchritteForm(Hauptfenster& haupt, QWidget* parent = nullptr);

private:
    Hauptfenster& haupt_;
};
