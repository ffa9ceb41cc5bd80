#pragma once
// Draws a worksheet (lessons/arbeitsblatt.h) on a paged device, a PDF writer
// or a printer: first the pupils' pages with the frame to fill in, then, on a
// new page, the solution; of several variants all pupils' pages first. A4; landscape when the text
// needs the width. Every mark has a sign (✓ equal, ✗ unequal) besides its colour, so that a black
// and white print reads the same.

#include "lessons/anzeige/arbeitsblatt.h"

#include <QFont>

#include <cstdint>
#include <vector>

class QPagedPaintDevice;

// `schrift` is the family to draw with; sizes are the worksheet's own.
// Returns false when the device could not be painted on.
bool druckeArbeitsblatt(QPagedPaintDevice& geraet, const Arbeitsblatt& blatt, const QFont& schrift);

// Several sheets of a kind in blattDruckSeiten's order, each page on a page
// of its own: every pupils' page, then every solution. False for none.
bool druckeArbeitsblaetter(QPagedPaintDevice& geraet, const std::vector<Arbeitsblatt>& blaetter,
                           BlattArt art, std::uint64_t saat, const QFont& schrift);
