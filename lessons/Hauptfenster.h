#pragma once
// What the lesson windows may know of the main window and ask of it. The main
// window implements this; the lesson windows never reach into its controls,
// and their tests drive them through a fake.

#include <QFont>
#include <QMessageBox>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

// One run of the main window's search command.
struct Suchlauf {
    std::string wort;                       // the search word as searched (the text's code page)
    std::int64_t start = 0;                 // the start offset handed to the routine
    bool linear = true;                     // which routine ran
    std::int64_t ergebnis = 0;              // 1-based position, -1 not found, 0 no search ran
    std::optional<std::int64_t> vergleiche; // the routine's counter, when it ran
};

class Hauptfenster : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The loaded text: Windows-1252, one byte per character, CR LF. Valid and
    // unchanged until textWirdErsetzt is emitted.
    virtual std::string_view text() const = 0;
    virtual bool piModus() const = 0;
    // The current search word, converted exactly as the search converts it.
    virtual std::string suchwort() const = 0;
    virtual bool linearGewaehlt() const = 0;
    virtual std::int64_t suchStart() const = 0;
    // The last run of the search command on the current text, if any.
    virtual std::optional<Suchlauf> letzterSuchlauf() const { return std::nullopt; }

    // Selects the characters [start, start + laenge) (0-based) in the main
    // window's view, scrolls them into sight and raises the main window. The
    // main window shows it as a find: its place in the result field, no
    // comparisons, and the next search continues behind it.
    virtual void zeigeBereich(std::int64_t start, std::int64_t laenge) = 0;
    // Puts `wort` into the search line and runs the search command from the
    // beginning of the text.
    virtual void sucheNach(const QString& wort) = 0;
    // Loads a file as "Text öffnen" does (wait window, errors, text kind);
    // afterwards the main window is active with the keyboard in its search
    // line.
    virtual void ladeDatei(const QString& datei) = 0;
    // The same two for a lesson window that loads a task and stays where the
    // pupil works: the main window takes the text and shows the find, but
    // neither comes to the front nor takes the keyboard, and the window that
    // was active has it again after the load.
    virtual void ladeDateiOhneAktivieren(const QString& datei) { ladeDatei(datei); }
    virtual void sucheNachOhneAktivieren(const QString& wort) { sucheNach(wort); }

    // The main window's fonts: for controls, and for strips of text.
    virtual QFont dialogSchrift() const = 0;
    virtual QFont textSchrift() const = 0;

    // Seams for everything modal, so that tests never wait on a dialog.
    // A message about `anlass`, the control whose input or command caused it:
    // the box opens over anlass's window, and afterwards the focus is back
    // in `anlass`.
    virtual void meldung(QWidget* anlass, QMessageBox::Icon symbol, const QString& titel,
                         const QString& text) = 0;
    // Asks where to save; an empty result means the user cancelled.
    virtual QString speicherOrt(QWidget* eltern, const QString& titel, const QString& vorschlag,
                                const QString& filter) = 0;
    // Asks a yes/no question; true for yes.
    virtual bool frage(QWidget* eltern, const QString& titel, const QString& text) = 0;

signals:
    // After every run of the main window's search command.
    void sucheGelaufen(const Suchlauf& lauf);
    // Right before the text is replaced: every worker that reads text() must
    // stop (or finish) before the slot returns.
    void textWirdErsetzt();
    // After a new text is in place or the text kind changed.
    void textGeaendert();
};
