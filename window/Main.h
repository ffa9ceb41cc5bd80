#pragma once
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QValidator>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QActionGroup;
class QButtonGroup;
class QDialog;
class QDragEnterEvent;
class QDropEvent;
class QFileDialog;
class QFontDialog;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class TChancenLabel;
class TextView;
class THauptfensterZugang;
class TwartenForm;
namespace trevalo {
struct Progress;
}

// The message box TMainForm::meldung shows by default: icon, title, text and
// informative text, all as plain text, one OK button.
std::unique_ptr<QMessageBox> neueMeldung(QWidget* eltern, QMessageBox::Icon symbol,
                                         const QString& titel, const QString& text,
                                         const QString& info);

// The search line's text in pi mode: the digits of `text` alone, each decimal
// digit of any script as its ASCII digit; `cursor` moves with the characters
// kept before it.
struct NurZiffern {
    QString text;
    int cursor;
};
NurZiffern nurZiffern(const QString& text, int cursor);

// Keeps only digits in a line edit while `aktiv` says so, whatever path the
// text came by: typed, pasted by key, menu or middle click, dropped, or
// committed by an input method. Otherwise it accepts everything.
class TZiffernFilter : public QValidator {
    Q_OBJECT
public:
    TZiffernFilter(std::function<bool()> aktiv, QObject* parent);
    State validate(QString& text, int& cursor) const override;

private:
    std::function<bool()> aktiv_;
};

// The program's main window: the text view, the search line, the algorithm
// choice, the two result fields and the menu. The controls sit at fixed
// positions in the client area (the central widget); FormResize stretches the
// search line and keeps the right-hand controls at the right edge.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Every message box goes through here: icon, title, text and an optional
    // informative text, one OK button, modal. Replaceable, so that nothing
    // has to wait on a modal box in tests.
    std::function<void(QMessageBox::Icon, const QString& titel, const QString& text,
                       const QString& info)>
        meldung;
    // Runs a dialog modally and returns its result (QDialog::DialogCode);
    // used for OpenDialog, FontDialog and the help windows. Replaceable.
    std::function<int(QDialog&)> zeigeModal;
    // Asks for a file name to save to (empty: cancelled). Replaceable.
    std::function<QString(QWidget* eltern, const QString& titel, const QString& vorschlag,
                          const QString& filter)>
        speicherOrt;
    // Asks a yes/no question (true: yes). Replaceable.
    std::function<bool(QWidget* eltern, const QString& titel, const QString& text)> frage;
    // Reads and decodes a file into the program's text (loadText). Runs in
    // the load's worker thread, so it must touch no widget; throws as
    // loadText does. Replaceable, so that tests can hold a load open.
    std::function<std::string(const std::filesystem::path& datei, trevalo::Progress& fortschritt)>
        ladeText;

    // Window state.
    bool piModus = true;        // the text is treated as the digits of pi
    bool linearGewaehlt = true; // the linear search is chosen
    std::int64_t suchStart = 0; // start offset of the next search

    // Controls and menu, named as their objectName.
    QWidget* Klientbereich;
    QLabel* LSucheNach;
    QLabel* LTextlaenge;
    QLabel* LGefundenPos;
    QLabel* LAnzVergleiche;
    QLineEdit* EdSuchwort;
    QPushButton* BSuche;
    QGroupBox* RGSuchalgorithmus;
    QButtonGroup* RGSuchalgorithmusKnoepfe;
    QLineEdit* EdGefundenePos;
    QLineEdit* EdAnzahlVergleiche;
    TextView* textfeld;
    QStatusBar* StatusBar1;
    QLabel* LDateiname;     // left in StatusBar1: the loaded file's name
    TChancenLabel* LChance; // the odds of the last search in pi mode, in StatusBar1
    QFileDialog* OpenDialog;
    QFontDialog* FontDialog;

    QMenuBar* MainMenu1;
    QMenu* MMDatei;
    QAction* MMTextoeffnen;
    QAction* N1;
    QAction* MMBeenden;
    QMenu* Ansicht1;
    QMenu* Textart1;
    QActionGroup* Textart1Gruppe;
    QAction* SMPi;
    QAction* SMnormalerText;
    QAction* N2;
    QAction* Schriftart1;
    QMenu* MMVergleich;
    QAction* MMBeide;
    QAction* MMMessreihe;
    QAction* MMSchritte;
    QMenu* MMExtras;
    QAction* MMAlleFundstellen;
    QAction* MMDatum;
    QAction* MMMehrStellen;
    QMenu* MMHilfe;
    QAction* MMKurzanleitung;
    QAction* MMUeber;
    // Keyboard commands of the window outside the menu: F3 searches on,
    // Ctrl++ and Ctrl+- enlarge and shrink the text view's font.
    QAction* AWeitersuchen;
    QAction* ASchriftGroesser;
    QAction* ASchriftKleiner;

public slots:
    void FormCreate();
    void FormResize();
    void MMBeendenClick();
    void Schriftart1Click();
    void textfeldChange();
    void SMPiClick();
    void SMnormalerTextClick();
    void MMTextoeffnenClick();
    void LadeDatei(const QString& dateiname);
    void BSucheClick();
    void markiere(std::int64_t position);
    void EdSuchwortChange();
    void RGSuchalgorithmusClick();
    void aktualiesiereLaengenLabel();
    void MMKurzanleitungClick();
    void MMUeberClick();

public:
    // Sees every key press of EdSuchwort before the edit does; returns true
    // when the typed character is dropped (Enter runs the search instead).
    bool EdSuchwortKeyPress(QKeyEvent* taste);
    // Sees every key press of BSuche: a printable character moves the focus
    // to EdSuchwort, selects its text and is typed there; returns true then.
    bool BSucheKeyPress(QKeyEvent* taste);
    // The search word in the text's code page.
    std::string suchwort() const;
    // The main window as the lesson windows see it.
    THauptfensterZugang* zugang;
    // The lesson windows, each created on first use and kept while open.
    QPointer<QWidget> BeideForm, MessreiheForm, SchritteForm, FundstellenForm, DatumForm,
        MehrStellenForm;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    // A file dropped on the window is loaded as if it had been opened.
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    // How a load in the worker ended: a text, cancelled, or failed (with a
    // German reason when there is one).
    struct Ladeergebnis {
        std::optional<std::string> text;
        bool abgebrochen = false;
        QString grund;
    };
    // Runs ladeText in a worker thread while the event loop goes on, and
    // returns when the worker has ended. After half a second the wait window
    // shows the progress and "Abbrechen", which cancels the load.
    Ladeergebnis ladeImHintergrund(const std::filesystem::path& datei, TwartenForm& warten);
    void baueSteuerelemente();
    void baueMenue();
    void verbindeEreignisse();
    // Accessible names, the tab chain through results and text, the file
    // name in the status bar and file drops.
    void richteBedienungEin();
    // Announces the result fields to assistive technology after a search.
    void meldeSuchergebnis();
    void setzeTitel(const QString& titel);
    // The error box of a failed load: the file name and the reason.
    void meldeLadefehler(const QString& dateiname, const QString& grund);
    // The search line's text at its last change event.
    QString letztesSuchwort;
    // Places the two radio buttons in the part of RGSuchalgorithmus below
    // its title, as the style and font draw it.
    void ordneAlgorithmusKnoepfe();
    // Checks SMPi or SMnormalerText; the other one loses its check.
    void hakeTextart(bool pi);
    // Shows the lesson window in `fenster`, creating it first when needed.
    template <class Form> void zeigeFenster(QPointer<QWidget>& fenster);

    // The file of the load under way, named in the status bar once loaded.
    QString ladendeDatei;
};
