#pragma once
#include <QWidget>

class Hauptfenster;

class TMehrStellenForm : public QWidget {
    Q_OBJECT
public:
    explicit TMehrStellenForm(Hauptfenster& haupt, QWidget* parent = nullptr);

private:
    Hauptfenster& haupt_;
};
