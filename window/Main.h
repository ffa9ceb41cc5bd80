#pragma once
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <string>

class QAction;
class QActionGroup;
class QButtonGroup;
class QDialog;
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
    // The search word in the text's code page.
    std::string suchwort() const;
    // The main window as the lesson windows see it.
    THauptfensterZugang* zugang;
    // The lesson windows, each created on first use and kept while open.
    QPointer<QWidget> BeideForm, MessreiheForm, SchritteForm, FundstellenForm, DatumForm,
        MehrStellenForm;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void baueSteuerelemente();
    void baueMenue();
    void verbindeEreignisse();
    void setzeTitel(const QString& titel);
    // Checks SMPi or SMnormalerText; the other one loses its check.
    void hakeTextart(bool pi);
    // Shows the lesson window in `fenster`, creating it first when needed.
    template <class Form> void zeigeFenster(QPointer<QWidget>& fenster);
};
