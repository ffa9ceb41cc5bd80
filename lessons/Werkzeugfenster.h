#pragma once
// What every tool window shares at the keyboard and for screen readers, and
// how its tables keep their columns in sight.

class QChartView;
class QTableView;
class QWidget;

// Called at the end of a tool window's constructor: Esc closes the window,
// Tab and Shift+Tab leave its tables and lists (arrow keys move inside them),
// and its controls answer screen readers through the program's own
// accessible interfaces.
void richteWerkzeugfensterEin(QWidget& fenster);

// A table's columns take the width of their contents (the last one
// stretching, where it did): its headers break at spaces into two lines
// where that makes a column narrower, and the table is never narrower than
// all its columns, so that a window (or its scroll area) sized for it shows
// every column, at every font.
void zeigeAlleSpalten(QTableView* tabelle);

// For a chart whose axes are set up: its least height leaves the plot room
// for each left or right axis' title and labels whole (a chart squeezed lower
// shortens them to "..."), with the chart's title, legend and bottom axes
// around it, at the chart's own fonts; and the chart is drawn whole at each
// change.
void haltePlatzFuerAchsen(QChartView* diagramm);
