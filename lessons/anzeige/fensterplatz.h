#pragma once
// Where a lesson window opens on the screen: rectangles in screen pixels in,
// the window's rectangle out. Qt-free, so that every screen size and every
// place of the main window can be tried in a table.

#include <optional>

namespace anzeige {

struct Punkt {
    int x = 0;
    int y = 0;
    friend bool operator==(const Punkt&, const Punkt&) = default;
};

// x and y are the top left pixel; rechts() and unten() lie one past the
// rectangle.
struct Rechteck {
    int x = 0;
    int y = 0;
    int breite = 0;
    int hoehe = 0;

    int rechts() const { return x + breite; }
    int unten() const { return y + hoehe; }
    bool leer() const { return breite <= 0 || hoehe <= 0; }
    friend bool operator==(const Rechteck&, const Rechteck&) = default;
};

struct Groesse {
    int breite = 0;
    int hoehe = 0;
    friend bool operator==(const Groesse&, const Groesse&) = default;
};

// The frame a window manager draws around a window's client area.
struct Rahmen {
    int links = 0;
    int oben = 0;
    int rechts = 0;
    int unten = 0;
};

struct Fensterlage {
    Rechteck frei;      // the screen's available area (without panels)
    Rechteck haupt;     // the main window with its frame; empty when it is not shown
    Rechteck suchzeile; // the top of the main window with its search line, never
                        // covered in projector mode; empty for none
    Groesse wunsch;     // the client size the window asks for
    Groesse bedarf;     // the client size its content needs without scrolling
    Rahmen rahmen;      // the frame the window will get
    bool beamer = false;
    // Where the window's client area was put before (its top left pixel), kept
    // outside projector mode.
    std::optional<Punkt> verschoben;
};

// The window's client area: the larger of wunsch and bedarf, reduced to what
// fits `frei` with the frame, and inside `frei` with the frame.
//
// Outside projector mode the window lies where it was put, else centred over
// the main window (or the screen).
//
// In projector mode it never overlaps `suchzeile`, and overlaps the main
// window only where the screen leaves no room beside it:
//  1. beside the main window (right, left, below, above, in this order) where
//     its full size fits, else where its need fits (shrunk to that side);
//  2. else below the search line, or above it, where its need fits;
//  3. else in whichever of those places shows most of it (it scrolls).
// Within the place chosen it covers as little of the main window as it can.
Rechteck fensterPlatz(const Fensterlage& lage);

} // namespace anzeige
