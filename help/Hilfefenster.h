#pragma once
// What the quick guide and the about box share: a fixed-size dialog with the
// program's dialog font and the colour of button faces, centred on the screen.

#include <QFont>

class QDialog;
class QSize;

// "MS Sans Serif" at 11 pixels, or the system's nearest sans-serif font.
QFont dialogSchrift();

// Dialog border without minimise or maximise box, the client area fixed at
// `client`, background in the colour of button faces, dialogSchrift(), and
// the window's centre on the centre of its screen (the parent's screen if it
// has a parent).
void richteHilfefensterEin(QDialog& fenster, const QSize& client);
