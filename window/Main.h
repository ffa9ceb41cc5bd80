#pragma once
#include <QMainWindow>
#include <QMessageBox>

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
class TextView;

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

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void baueSteuerelemente();
    void baueMenue();
    void verbindeEreignisse();
    void setzeTitel(const QString& titel);
    // Checks SMPi or SMnormalerText; the other one loses its check.
    void hakeTextart(bool pi);
    // The search word in the text's code page.
    std::string suchwort() const;
};
