#pragma once
// The language the program starts in and the one the menu chooses, kept
// between runs with the program's other settings.

#include "format/sprache.h"

class QApplication;
class QSettings;
class QString;

// The language chosen in the menu before, else the one the environment asks
// for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
format::Sprache startSprache(const QSettings& einstellungen);

// The menu's choice ("de", "en"): switches the running program and remembers
// it. False for an unknown choice or the language already in use.
bool waehleSprache(QApplication& anwendung, QSettings& einstellungen, const QString& kuerzel);
