#pragma once
// Which of the program's windows the user works in, for commands of the main
// window's menu that act on it ("Aufgabe teilen…"): the last one clicked or
// typed into, or a lesson window brought to the front. Activating the main
// window alone does not count, since that is how its menu is reached.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class TArbeitsfenster : public QObject {
    Q_OBJECT
public:
    // `zaehlt`: whether a top-level window is one that counts (the main
    // window and the lesson windows). Watches the whole application.
    TArbeitsfenster(QWidget& hauptfenster, std::function<bool(QWidget*)> zaehlt);
    ~TArbeitsfenster() override;

    // The window worked in, while it is open; else the main window.
    QWidget* fenster() const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void merke(QWidget* fenster);

    QWidget& haupt_;
    std::function<bool(QWidget*)> zaehlt_;
    QPointer<QWidget> letztes_;
};
