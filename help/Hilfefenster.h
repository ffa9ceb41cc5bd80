#pragma once
// What the quick guide and the about box share: a fixed-size dialog with the
// program's dialog font and the colour of button faces, centred on the screen.

class QDialog;
class QSize;

// Dialog border without minimise or maximise box, the client area fixed at
// `client`, background in the colour of button faces, the main window's
// dialog font (dialogSchrift() of textview/schrift.h), and
// the window's centre on the centre of its screen (the parent's screen if it
// has a parent).
void richteHilfefensterEin(QDialog& fenster, const QSize& client);
