#pragma once
// Puts a window's fixed texts into the current language: every caption,
// label, button, menu, tooltip, accessible name and header that is a text of
// the catalogue, in either language (a text already shown in English is read
// back to its German first). Texts made of a sentence and its numbers are
// the windows' own to make anew; they hear of a switch by the LanguageChange
// event Qt sends when its translator changes.

class QWidget;
class QApplication;

void uebersetzeFenster(QWidget* fenster);

// From now on every window is translated when it is shown, and Qt's own
// texts (dialog buttons, the file dialog) follow the language: German from
// Qt's translation, English as Qt writes them. Call once, after the
// language is set.
void folgeDerSprache(QApplication& anwendung);

// Switches the language of the running program: the catalogue, Qt's own
// texts and every open window.
void wechsleSprache(QApplication& anwendung);
