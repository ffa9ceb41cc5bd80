#pragma once
// Qt's own texts in German: the file-open and font dialogs, the context menu
// of the edits and the buttons of message boxes belong to the program's German
// user interface as much as its own captions do.

class QCoreApplication;
class QTranslator;

// Installs Qt's German translation into `anwendung`, which owns it. Returns
// the installed translator, or nullptr when Qt's translations are not on
// this system (the platform's texts then stay in English).
QTranslator* ladeQtDeutsch(QCoreApplication& anwendung);
