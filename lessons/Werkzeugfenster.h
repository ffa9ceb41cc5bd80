#pragma once
// What every tool window shares at the keyboard and for screen readers.

class QWidget;

// Called at the end of a tool window's constructor: Esc closes the window,
// Tab and Shift+Tab leave its tables and lists (arrow keys move inside them),
// and its controls answer screen readers through the program's own
// accessible interfaces.
void richteWerkzeugfensterEin(QWidget& fenster);
