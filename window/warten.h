#pragma once
#include <QWidget>

class QLabel;

// The small stay-on-top window shown while a file is being loaded. It has no
// border icons and nothing the user can operate.
class TwartenForm : public QWidget {
    Q_OBJECT
public:
    explicit TwartenForm(QWidget* parent = nullptr);

    QLabel* Label1;
};
