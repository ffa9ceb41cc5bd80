#pragma once
#include <QWidget>

class Hauptfenster;

class TMessreiheForm : public QWidget {
    Q_OBJECT
public:
    explicit TMessreiheForm(Hauptfenster& haupt, QWidget* parent = nullptr);

private:
    Hauptfenster& haupt_;
};
