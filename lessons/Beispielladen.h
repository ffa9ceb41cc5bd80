#pragma once
// Loads one of the classic tasks (lessons/anzeige/beispiele.h) as the main window's
// text, as "Text öffnen" would, and then searches its word there, so that
// every lesson window takes the task up.

#include "lessons/anzeige/beispiele.h"

#include <QString>

class Hauptfenster;
class QObject;
class QWidget;

// The file the example is written to, in the program's data directory. Empty
// when it cannot be written; `fehler` then says why.
QString beispielDatei(const anzeige::Beispiel& beispiel, QString& fehler);

// Writes the example's file, loads it and, once the text is in place,
// searches the example's word, all without taking the keyboard from the
// lesson window. `kontext` ends the wait for the load when it
// is destroyed first. Returns false (and has told the user, over `anlass`)
// when the file could not be written.
bool ladeBeispiel(Hauptfenster& haupt, const anzeige::Beispiel& beispiel, QObject* kontext,
                  QWidget* anlass);
