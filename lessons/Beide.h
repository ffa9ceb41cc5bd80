#pragma once
#include <QWidget>

class Hauptfenster;

class TBeideForm : public QWidget {
    Q_OBJECT
public:
    explicit TBeideForm(Hauptfenster& haupt, QWidget* parent = nullptr);

private:
    Hauptfenster& haupt_;
};
