#pragma once
#include "lessons/anzeige/aufgabe.h"
#include "window/meldung.h"
#include "window/ziffernfilter.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QValidator>

#include <chrono>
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
class TArbeitsfenster;
class TChancenLabel;
class TextView;
class THauptfensterZugang;
class THintergrundarbeit;
class TwartenForm;
namespace trevalo {
struct Progress;
}

// The program's main window: the text view, the search line, the algorithm
// choice, the two result fields and the menu. The controls sit at the
// positions they were designed at for an 11-pixel dialog font; with a larger
// window font every designed position and size grows by the font's ratio
// (setzeEntwurf). FormResize stretches the search line and keeps the
// right-hand controls at the right edge.
//
// The window state (text kind, algorithm, start offset) is private: the
// lesson windows see it through THauptfensterZugang, tests through the
// read-only accessors. The text kind lives in piModus_ and the menu's check
// mirrors it; the algorithm lives in the radio buttons alone.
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

    // The window state, read-only.
    bool piModus() const { return piModus_; }             // the text is treated as the digits of pi
    bool linearGewaehlt() const;                          // the linear search is chosen
    std::int64_t suchStart() const { return suchStart_; } // start offset of the next search
    // A load runs (from LadeDatei until ladenBeendet).
    bool laedt() const { return ladung_ != nullptr; }
    // A search runs on the worker (from BSucheClick until sucheBeendet, or
    // until it is cancelled).
    bool sucht() const;
    // How long a load runs before the wait window shows its progress and
    // "Abbrechen"; half a second unless changed.
    void setzeFortschrittNach(std::chrono::milliseconds verzoegerung);
    // How long a long search runs on the window's thread before the rest
    // goes to the worker; a tenth of a second unless changed.
    void setzeSuchVorlauf(std::chrono::milliseconds vorlauf) { suchVorlauf_ = vorlauf; }

    // The start-up load: the file named by the first command-line argument
    // if it exists, else pi.txt beside the program. An argument that names
    // no file is said so in the status bar.
    void FormCreate(const std::optional<QString>& ersterParameter);

    // What "Aufgabe teilen…" shares of a window: the lesson's state and the
    // main window's text, why the text is left out (empty when it is in),
    // and whose state it is ("dem Hauptfenster"). A window without a lesson
    // state of its own shares the main window's search.
    struct GeteilteAufgabe {
        anzeige::Aufgabe aufgabe;
        QString textFehler;
        QString herkunft;
    };
    GeteilteAufgabe aufgabeVon(const QWidget* fenster) const;
    // The window the user works in: a lesson window or this one.
    QWidget* arbeitsfenster() const;

    // Projector mode: the window, its fonts and the lesson windows about 1.6
    // times as large, new lesson windows beside the main window.
    bool beamer() const;
    void setzeBeamer(bool an);

    // Controls and menu, named as their objectName.
    QWidget* Klientbereich = nullptr;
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
    QAction* MMAufgabeTeilen; // "Aufgabe teilen…": the task link of the window worked in
    QAction* N1;
    QAction* MMBeenden;
    QMenu* Ansicht1;
    QMenu* Textart1;
    QActionGroup* Textart1Gruppe;
    QAction* SMPi;
    QAction* SMnormalerText;
    QAction* N2;
    QAction* Schriftart1;
    QAction* MMBeamer; // projector mode, checkable
    // "Sprache": German or English, each named in its own language.
    QMenu* Sprache1;
    QAction* SMDeutsch;
    QAction* SMEnglisch;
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
    // Esc while a search runs on the worker: stops it.
    QAction* ASucheAbbrechen;
    QAction* ASchriftGroesser;
    QAction* ASchriftKleiner;
    // The main window as the lesson windows see it.
    THauptfensterZugang* zugang;

signals:
    // A load started by LadeDatei has ended: with a new text, cancelled or
    // failed (after its message).
    void ladenBeendet();
    // A search that ran on the worker has ended and shown its result, or
    // that it was cancelled.
    void sucheBeendet();
    // The user switched projector mode in the menu (to remember it).
    void beamerGewechselt(bool an);
    // The user chose a language in the menu ("de", "en"); the program's
    // entry point switches it and remembers it.
    void spracheGewaehlt(const QString& kuerzel);

public slots:
    void FormResize();
    void MMBeendenClick();
    void Schriftart1Click();
    void textfeldChange();
    void SMPiClick();
    void SMnormalerTextClick();
    void MMTextoeffnenClick();
    // Starts loading the file in the background and returns. While it runs
    // the wait window shows and the window takes no input; a second request
    // meanwhile is refused with a word in the status bar.
    void LadeDatei(const QString& dateiname);
    void BSucheClick();
    void markiere(std::int64_t position);
    void EdSuchwortChange();
    void RGSuchalgorithmusClick();
    void aktualisiereLaengenLabel();
    void MMKurzanleitungClick();
    void MMUeberClick();
    // Shows the task link of the window worked in, and its QR code.
    void MMAufgabeTeilenClick();

public:
    // Sees every key press of EdSuchwort before the edit does; returns true
    // when the typed character is dropped (Enter runs the search instead).
    bool EdSuchwortKeyPress(QKeyEvent* taste);
    // Sees every key press of BSuche: a printable character moves the focus
    // to EdSuchwort, selects its text and is typed there; returns true then.
    bool BSucheKeyPress(QKeyEvent* taste);
    // The search word in the text's code page.
    std::string suchwort() const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    // A file dropped on the window is loaded as if it had been opened.
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    friend class THauptfensterZugang;
    struct Ladung;
    struct Ladeergebnis;

    void baueSteuerelemente();
    void baueMenue();
    void verbindeEreignisse();
    // Accessible names, the tab chain through results and text, the file
    // name in the status bar and file drops.
    void richteBedienungEin();
    // Places and sizes every control as designed, times the window font's
    // ratio to the designed 11 pixels, then applies FormResize.
    void setzeEntwurf();
    int entwurf(int pixel) const;
    // Announces the result fields to assistive technology after a search.
    void meldeSuchergebnis();
    // That sentence: the found line and place, the comparisons' label and count.
    QString ergebnisSatz() const;
    void setzeTitel(const QString& titel);
    // The error box of a failed load: the file name and the reason.
    void meldeLadefehler(const QString& dateiname, const QString& grund);
    // LadeDatei's work. With `hauptfensterVorn` false (a task a lesson
    // window loads) the window that was active keeps the keyboard.
    void starteLadung(const QString& dateiname, bool hauptfensterVorn);
    // The worker has ended: takes its text or reports its failure, then
    // releases the wait window and the window's input.
    void ladungBeendet(bool abgebrochen);
    void uebernimmText(std::string text);
    // Says in the status bar what was loaded, or that the file is empty or
    // does not look like text, and which files were refused meanwhile;
    // returns the sentence.
    QString meldeGeladen(const QString& dateiname, const QStringList& abgewiesen);
    // Speaks `satz` to a screen reader once the main window's activation
    // after a load has come (when it is to come).
    void sprichNachAktivierung(const QString& satz, bool hauptfensterVorn);
    // After a load the wait window has gone, and with it the activation the
    // window manager gave it: the search line takes the keyboard again, and
    // the main window (or `vorher`, the window that was active) is activated.
    void gibTastaturZurueck(bool hauptfensterVorn, const QPointer<QWidget>& vorher);
    // Sets the text kind and its menu check together.
    void setzePiModus(bool pi);
    // Shows a found range as a search result would, without a search having
    // run: the place, an empty comparisons field, the next search behind it.
    void zeigeFund(std::int64_t start, std::int64_t laenge);
    void markiereBereich(std::int64_t position, std::int64_t laenge);
    // Shows a search's result (ergebnis: the position, -1 for none, 0 when
    // no search ran) and tells the lesson windows.
    void zeigeSuchlauf(const std::string& wort, bool linear, std::int64_t ergebnis,
                       std::optional<std::int64_t> vergleiche);
    // Cancels the search on the worker, if one runs, and waits for it.
    void brichSucheAb();
    void sucheVorbei();
    // Places a new lesson window beside the main window where there is room.
    void stelleDaneben(QWidget& fenster);
    // A short word for the user in the status bar. The sentence is made
    // again in the new language when the language changes while it shows.
    void sageInStatuszeile(std::function<QString()> satz);
    void sageInStatuszeile(const QString& text);
    // The texts the window composes of a sentence and its numbers, in the
    // current language: the length line, the found line and the result
    // fields, the status bar's word and the odds line.
    void uebersetzeZusammengesetztes();
    // Shows the lesson window in `fenster`, creating it first when needed.
    template <class Form> void zeigeFenster(QPointer<QWidget>& fenster);

    bool piModus_ = true;
    std::int64_t suchStart_ = 0;
    // What the found line and the result fields show, to write them again
    // in another language: the position shown (and whether in pi), the
    // comparisons counted.
    std::optional<std::pair<std::int64_t, bool>> gezeigterFund_;
    std::optional<std::int64_t> gezeigteVergleiche_;
    // The status bar's last word, shown as `statusText_`, and how to make it.
    std::function<QString()> statusSatz_;
    QString statusText_;
    // The last search result spoken (meldeSuchergebnis).
    QString angesagt_;
    double massstab_ = 1.0;
    // The search line's text at its last change event.
    QString letztesSuchwort;
    // The file of the load under way, named in the status bar once loaded.
    QString ladendeDatei;
    std::chrono::milliseconds fortschrittNach_{500};
    std::chrono::milliseconds suchVorlauf_{100};
    std::unique_ptr<Ladung> ladung_;
    THintergrundarbeit* suchArbeit_ = nullptr;
    THintergrundarbeit* ladeArbeit_ = nullptr;
    TArbeitsfenster* arbeitsfenster_ = nullptr;
    // The lesson windows, each created on first use and kept while open.
    QPointer<QWidget> BeideForm, MessreiheForm, SchritteForm, FundstellenForm, DatumForm,
        MehrStellenForm;
};
