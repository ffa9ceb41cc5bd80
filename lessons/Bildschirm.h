#pragma once
// Every lesson window opens inside the screen's available area, at any scale
// and font size: its content lies in a scroll area that scrolls only where the
// screen is too small, and on its first showing the window is sized and placed
// to fit.

#include <QSize>

class QVBoxLayout;
class QWidget;

struct Fensterflaeche {
    QWidget* inhalt;     // lay the window's content out in this
    QVBoxLayout* aussen; // the window's own layout: the scroll area, then
                         // whatever must stay in sight (a row of buttons)
};

// Gives `fenster` its layout: a frameless scroll area holding `inhalt`.
Fensterflaeche rollbareFlaeche(QWidget* fenster);

// On its first showing, `fenster` takes the size `wunsch`, reduced to what
// fits the available area of its screen with the window frame, and lies
// inside that area: centred over its parent window, or where it was moved to.
void oeffneImBildschirm(QWidget* fenster, QSize wunsch);
