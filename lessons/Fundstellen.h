#pragma once
#include <QWidget>

class Hauptfenster;

class TFundstellenForm : public QWidget {
    Q_OBJECT
public:
    explicit TFundstellenForm(Hauptfenster& haupt, QWidget* parent = nullptr);

private:
    Hauptfenster& haupt_;
};
