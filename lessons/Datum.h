#pragma once
#include <QWidget>

class Hauptfenster;

class TDatumForm : public QWidget {
    Q_OBJECT
public:
    explicit TDatumForm(Hauptfenster& haupt, QWidget* parent = nullptr);

private:
    Hauptfenster& haupt_;
};
