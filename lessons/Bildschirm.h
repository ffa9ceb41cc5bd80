#pragma once
// Every lesson window opens inside the screen's available area, at any scale
// and font size: its content lies in a scroll area that scrolls only where the
// screen is too small, and on its first showing the window is sized and placed
// to fit (by anzeige::fensterPlatz).

#include <QRect>
#include <QSize>

#include <functional>

class QVBoxLayout;
class QWidget;

struct Fensterflaeche {
    QWidget* inhalt;     // lay the window's content out in this
    QVBoxLayout* aussen; // the window's own layout: the scroll area, then
                         // whatever must stay in sight (a row of buttons)
};

// Gives `fenster` its layout: a frameless scroll area holding `inhalt`.
Fensterflaeche rollbareFlaeche(QWidget* fenster);

// On its first showing, `fenster` takes the size `wunsch` (designed for the
// program's 11-pixel font and grown with the window's font), or more where
// its content needs more, reduced to what fits the available area of its
// screen with the window frame, and lies inside that area: centred over its
// parent window, or where it was moved to.
void oeffneImBildschirm(QWidget* fenster, QSize wunsch);

// Projector mode for `fenster` (a window that oeffneImBildschirm prepared):
// it goes beside its parent window where the screen has room, else over the
// parent but never over the rectangle `suchzeile` gives (screen coordinates:
// the parent's search line with its title bar and menu). An empty function
// ends projector mode. A window already on the screen is sized and placed
// afresh at once, as after its font changed; outside projector mode it keeps
// its place.
void setzeBeamerplatz(QWidget* fenster, std::function<QRect()> suchzeile);

// Scrolls the content of `teil`'s window so that `teil` is in sight, whole
// where the window is large enough (a chart as a run begins).
void zeigeGanz(QWidget* teil);
