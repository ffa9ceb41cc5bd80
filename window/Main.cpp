#include "window/Main.h"

#include "format/sprache.h"
#include "window/ladung.h"

#include "format/stelle.h"
#include "format/zahl.h"
#include "help/Info.h"
#include "help/liesmich.h"
#include "lessons/ArbeitsblattDialog.h"
#include "lessons/AufgabeTeilen.h"
#include "lessons/Beide.h"
#include "lessons/Bildschirm.h"
#include "lessons/Chancenzeile.h"
#include "lessons/Datum.h"
#include "lessons/Fundstellen.h"
#include "lessons/Hintergrundarbeit.h"
#include "lessons/MehrStellen.h"
#include "lessons/Messreihe.h"
#include "lessons/Schritte.h"
#include "lessons/anzeige/teilen.h"
#include "lessons/anzeige/ziffern.h"
#include "search/count.h"
#include "sprache/texte.h"
#include "text/load.h"
#include "text/look.h"
#include "text/unicode.h"
#include "textview/FeldAccessible.h"
#include "textview/TextView.h"
#include "textview/schrift.h"
#include "window/Arbeitsfenster.h"
#include "window/Zugang.h"
#include "window/pfad.h"
#include "window/startdatei.h"
#include "window/textart.h"
#include "window/warten.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCompleter>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <utility>

namespace {

// Client area of the window as designed. The outer window was 547 x 447 with
// a minimum of 544 x 400; frame and menu bar took 8 x 46 of it, so the client
// area may shrink to 536 x 354.
constexpr int kKlientBreite = 539;
constexpr int kKlientHoehe = 401;
constexpr int kMinKlientBreite = 536;
constexpr int kMinKlientHoehe = 354;
constexpr int kStatusHoehe = 19;

template <class W> W* benannt(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* neuesLabel(QWidget* eltern, const char* name, const QString& text) {
    return benannt(new QLabel(text, eltern), name);
}

// A read-only result field in the colour of button faces.
QLineEdit* neuesErgebnisfeld(QWidget* eltern, const char* name) {
    auto* feld = benannt(new QLineEdit(eltern), name);
    feld->setReadOnly(true);
    feld->setFocusPolicy(Qt::ClickFocus);
    QPalette p = feld->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    feld->setPalette(p);
    return feld;
}

// How much larger everything is in projector mode.
constexpr double kBeamerMassstab = 1.6;

// The status bar's short words stay this long.
constexpr int kStatusMeldungMs = 15000;

} // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent) {
    installAccessibility(); // before any control is asked for its interface
    meldung = [this](QMessageBox::Icon symbol, const QString& titel, const QString& text,
                     const QString& info) {
        // Over a modal window that is open (the about box reporting its
        // link), else over the main window.
        QWidget* eltern = QApplication::activeModalWidget();
        neueMeldung(eltern ? eltern : this, symbol, titel, text, info)->exec();
    };
    zeigeModal = [](QDialog& dialog) { return dialog.exec(); };
    speicherOrt = [](QWidget* eltern, const QString& titel, const QString& vorschlag,
                     const QString& filter) {
        return QFileDialog::getSaveFileName(eltern, titel, vorschlag, filter, nullptr,
                                            QFileDialog::DontUseNativeDialog);
    };
    frage = [](QWidget* eltern, const QString& titel, const QString& text) {
        QMessageBox box(QMessageBox::Question, titel, text, QMessageBox::Yes | QMessageBox::No,
                        eltern);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::No);
        lesbareMeldung(box);
        return box.exec() == QMessageBox::Yes;
    };
    ladeText = [](const std::filesystem::path& datei, trevalo::Progress& fortschritt) {
        return loadText(datei, &fortschritt);
    };
    zugang = new THauptfensterZugang(*this);
    ladeArbeit_ = new THintergrundarbeit(static_cast<QObject*>(this));
    // Shown in the wait window, whose bar counts in percent.
    connect(ladeArbeit_, &THintergrundarbeit::sichtbarWerden, this, [this] {
        if (ladung_) {
            ladung_->warten->zeigeFortschritt();
        }
    });
    connect(ladeArbeit_, &THintergrundarbeit::standGeaendert, this, [this](int promille) {
        if (ladung_) {
            ladung_->warten->setzeFortschritt(promille / 10);
        }
    });

    setObjectName(QStringLiteral("MainForm"));
    setFont(dialogSchrift());
    setWindowTitle(QStringLiteral("Trevalo"));

    baueSteuerelemente();
    baueMenue();
    verbindeEreignisse();
    richteBedienungEin();
    arbeitsfenster_ = new TArbeitsfenster(*this, [this](QWidget* w) {
        return w == this || qobject_cast<TArbeitsblattDialog*>(w) != nullptr ||
               std::ranges::any_of(std::initializer_list<QWidget*>{BeideForm, MessreiheForm,
                                                                   SchritteForm, FundstellenForm,
                                                                   DatumForm, MehrStellenForm},
                                   [w](const QWidget* fenster) { return fenster == w; });
    });

    massstab_ = std::max(1.0, schriftMassstab(font()));
    setzeEntwurf();
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        move(bildschirm->availableGeometry().center() - rect().center());
    }
    EdSuchwort->setFocus();
}

bool TMainForm::linearGewaehlt() const {
    return RGSuchalgorithmusKnoepfe->checkedId() == 0;
}

void TMainForm::setzeFortschrittNach(std::chrono::milliseconds verzoegerung) {
    fortschrittNach_ = verzoegerung;
}

int TMainForm::entwurf(int pixel) const {
    return static_cast<int>(std::lround(pixel * massstab_));
}

void TMainForm::setzeEntwurf() {
    // Every designed position and size, grown with the font. Labels take
    // the size their captions need.
    const auto e = [this](int pixel) { return entwurf(pixel); };
    Klientbereich->setMinimumSize(e(kMinKlientBreite), e(kMinKlientHoehe));
    const std::pair<QLabel*, QPoint> labels[] = {{LSucheNach, {135, 0}},
                                                 {LTextlaenge, {2, 18}},
                                                 {LGefundenPos, {2, 75}},
                                                 {LAnzVergleiche, {375, 76}}};
    for (const auto& [label, ort] : labels) {
        label->move(e(ort.x()), e(ort.y()));
        label->adjustSize();
    }
    EdSuchwort->setGeometry(e(135), e(18), e(279), e(21));
    BSuche->setGeometry(e(135), e(41), e(280), e(25));
    RGSuchalgorithmus->setGeometry(e(417), 0, e(121), e(67));
    if (QLayout* spalte = RGSuchalgorithmus->layout()) {
        spalte->setContentsMargins(e(6), 0, e(2), 0);
    }
    EdGefundenePos->setGeometry(e(135), e(72), e(90), e(21));
    EdAnzahlVergleiche->setGeometry(e(447), e(72), e(90), e(21));
    textfeld->setGeometry(0, e(96), e(538), e(288));
    resize(e(kKlientBreite), e(kKlientHoehe) + MainMenu1->sizeHint().height());
    Klientbereich->resize(e(kKlientBreite), e(kKlientHoehe));
    FormResize();
}

bool TMainForm::beamer() const {
    return MMBeamer->isChecked();
}

void TMainForm::setzeBeamer(bool an) {
    MMBeamer->setChecked(an);
    const double massstab = an ? kBeamerMassstab : 1.0;
    // The window's geometry follows its font (changeEvent); the view's font
    // starts afresh at the new size.
    setFont(dialogSchrift(massstab));
    textfeld->setFont(textSchrift(massstab));
    if (!isVisible()) {
        // At the top left, so that the rest of the screen, right of the
        // window and below its search line, is one free area for the lesson
        // windows.
        if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
            move(bildschirm->availableGeometry().topLeft());
        }
    } else if (const QScreen* bildschirm = screen()) {
        // Within the screen, its top left corner first.
        const QRect flaeche = bildschirm->availableGeometry();
        QRect rahmen = frameGeometry();
        rahmen.moveLeft(std::clamp(rahmen.left(), flaeche.left(),
                                   std::max(flaeche.left(), flaeche.right() - rahmen.width())));
        rahmen.moveTop(std::clamp(rahmen.top(), flaeche.top(),
                                  std::max(flaeche.top(), flaeche.bottom() - rahmen.height())));
        move(rahmen.topLeft());
    }
    // Lesson windows are windows of their own and take no font from this
    // one; sized and placed afresh for it.
    for (QWidget* fenster : {BeideForm.data(), MessreiheForm.data(), SchritteForm.data(),
                             FundstellenForm.data(), DatumForm.data(), MehrStellenForm.data()}) {
        if (fenster != nullptr) {
            fenster->setFont(font());
            stelleDaneben(*fenster);
        }
    }
}

void TMainForm::stelleDaneben(QWidget& fenster) {
    // In projector mode beside the main window where the screen has room,
    // so that a projected lesson shows both at once; else over the main
    // window's text, but never over its search line: from the title bar to
    // the bottom of the search word, its button and the algorithm choice.
    std::function<QRect()> suchzeile;
    if (beamer()) {
        suchzeile = [this] {
            const QRect rahmen = frameGeometry();
            int unten = rahmen.top();
            for (const QWidget* w :
                 std::initializer_list<const QWidget*>{EdSuchwort, BSuche, RGSuchalgorithmus}) {
                unten = std::max(unten, w->mapToGlobal(QPoint(0, w->height())).y());
            }
            return QRect(rahmen.left(), rahmen.top(), rahmen.width(), unten - rahmen.top());
        };
    }
    setzeBeamerplatz(&fenster, std::move(suchzeile));
}

void TMainForm::changeEvent(QEvent* ereignis) {
    QMainWindow::changeEvent(ereignis);
    if (ereignis->type() == QEvent::LanguageChange && Klientbereich != nullptr) {
        uebersetzeZusammengesetztes();
    }
    if (ereignis->type() == QEvent::FontChange && Klientbereich != nullptr) {
        // Also at the same ratio: the menu bar's height changes with the font.
        massstab_ = std::max(1.0, schriftMassstab(font()));
        setzeEntwurf();
    }
}

void TMainForm::baueSteuerelemente() {
    Klientbereich = benannt(new QWidget(this), "Klientbereich");
    setCentralWidget(Klientbereich);
    QWidget* k = Klientbereich;

    LSucheNach = neuesLabel(k, "LSucheNach", tx("Suche &nach"));
    LTextlaenge = neuesLabel(k, "LTextlaenge", tx("Textlänge:"));
    LGefundenPos = neuesLabel(k, "LGefundenPos", tx("Gefunden an Position"));
    LAnzVergleiche = neuesLabel(k, "LAnzVergleiche", tx("Vergleiche:"));

    EdSuchwort = benannt(new QLineEdit(k), "EdSuchwort");
    // The search word has no length limit. QLineEdit's default would cut a
    // longer word at 32,767 characters and the search would then report a
    // match of that prefix.
    EdSuchwort->setMaxLength(std::numeric_limits<int>::max());
    LSucheNach->setBuddy(EdSuchwort);
    EdSuchwort->setValidator(new TZiffernFilter(
        [this] { return piModus_; }, EdSuchwort,
        [this] { sageInStatuszeile([] { return tx("Im Pi-Modus zählen nur Ziffern."); }); }));

    BSuche = benannt(new QPushButton(tx("&Suchen"), k), "BSuche");
    // Enter on the focused button presses it, as after a search run by Enter.
    BSuche->setAutoDefault(true);

    RGSuchalgorithmus = benannt(new QGroupBox(tx("S&uchalgorithmus"), k), "RGSuchalgorithmus");
    RGSuchalgorithmusKnoepfe = new QButtonGroup(RGSuchalgorithmus);
    // The buttons share the room below the title as the style draws it, with
    // equal gaps, whatever the font.
    auto* spalte = new QVBoxLayout(RGSuchalgorithmus);
    spalte->setSpacing(0);
    spalte->addStretch(1);
    const QString punkte[] = {tx("lineare Suche"), QStringLiteral("Boyer-Moore")};
    for (int i = 0; i < 2; ++i) {
        auto* knopf = new QRadioButton(punkte[i], RGSuchalgorithmus);
        RGSuchalgorithmusKnoepfe->addButton(knopf, i);
        spalte->addWidget(knopf);
        spalte->addStretch(1);
    }
    RGSuchalgorithmusKnoepfe->button(0)->setChecked(true);

    EdGefundenePos = neuesErgebnisfeld(k, "EdGefundenePos");
    EdAnzahlVergleiche = neuesErgebnisfeld(k, "EdAnzahlVergleiche");

    textfeld = benannt(new TextView(k), "textfeld");
    textfeld->setFont(textSchrift());
    textfeld->setFocusPolicy(Qt::ClickFocus);
    textfeld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textfeld->confirmLargeCopy = [this](std::int64_t laenge) {
        return frage(this, tx("Frage"), TextView::largeCopyQuestion(laenge));
    };

    StatusBar1 = benannt(new QStatusBar(k), "StatusBar1");
    LChance = new TChancenLabel(StatusBar1);
    StatusBar1->addWidget(LChance, 1);
    // A long search's progress and "Abbrechen", at the right while it runs.
    auto* suchZeile = benannt(new QWidget(StatusBar1), "Suchfortschritt");
    suchArbeit_ = new THintergrundarbeit(suchZeile);
    suchArbeit_->balken->setAccessibleName(tx("Suche läuft"));
    StatusBar1->addPermanentWidget(suchZeile);
    connect(suchArbeit_, &THintergrundarbeit::beendet, this, &TMainForm::sucheBeendet);

    setTabOrder(EdSuchwort, BSuche);
    setTabOrder(BSuche, RGSuchalgorithmusKnoepfe->button(0));

    OpenDialog = benannt(new QFileDialog(this), "OpenDialog");
    OpenDialog->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog->setFileMode(QFileDialog::AnyFile);
    // The default extension ".txt" is applied by MMTextoeffnenClick after the
    // name as typed was tried; the dialog's own default suffix would replace
    // the typed name, also by selecting "namen.txt" while "namen" is typed.
    OpenDialog->setNameFilters(
        {tx("Textdateien (*.txt)"), tx("alle Dateien (*)"), tx("RTF-Dokumente (*.rtf)")});
    OpenDialog->selectNameFilter(tx("Textdateien (*.txt)"));

    FontDialog = benannt(new QFontDialog(this), "FontDialog");
    FontDialog->setOption(QFontDialog::DontUseNativeDialog);
}

void TMainForm::baueMenue() {
    MainMenu1 = benannt(new QMenuBar(this), "MainMenu1");
    setMenuBar(MainMenu1);

    MMDatei = benannt(MainMenu1->addMenu(tx("&Datei")), "MMDatei");
    MMTextoeffnen = benannt(MMDatei->addAction(tx("&Text öffnen")), "MMTextoeffnen");
    MMAufgabeTeilen = benannt(MMDatei->addAction(tx("&Aufgabe teilen\u2026")), "MMAufgabeTeilen");
    N1 = benannt(MMDatei->addSeparator(), "N1");
    MMBeenden = benannt(MMDatei->addAction(tx("&Beenden")), "MMBeenden");

    Ansicht1 = benannt(MainMenu1->addMenu(tx("&Ansicht")), "Ansicht1");
    Textart1 = benannt(Ansicht1->addMenu(tx("&Textart")), "Textart1");
    Textart1Gruppe = new QActionGroup(Textart1);
    Textart1Gruppe->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    SMPi = benannt(Textart1->addAction(QStringLiteral("Pi")), "SMPi");
    SMnormalerText = benannt(Textart1->addAction(tx("normaler Text")), "SMnormalerText");
    for (QAction* punkt : {SMPi, SMnormalerText}) {
        punkt->setCheckable(true);
        Textart1Gruppe->addAction(punkt);
    }
    SMPi->setChecked(true);
    N2 = benannt(Ansicht1->addSeparator(), "N2");
    Schriftart1 = benannt(Ansicht1->addAction(tx("&Schriftart...")), "Schriftart1");
    MMBeamer = benannt(Ansicht1->addAction(tx("&Beamer")), "MMBeamer");
    MMBeamer->setCheckable(true);
    MMBeamer->setToolTip(tx("Alles etwa 1,6-mal so groß, für den Projektor"));
    Sprache1 = benannt(Ansicht1->addMenu(tx("S&prache")), "Sprache1");
    auto* sprachen = new QActionGroup(Sprache1);
    SMDeutsch = benannt(Sprache1->addAction(QStringLiteral("Deutsch")), "SMDeutsch");
    SMEnglisch = benannt(Sprache1->addAction(QStringLiteral("English")), "SMEnglisch");
    for (QAction* punkt : {SMDeutsch, SMEnglisch}) {
        punkt->setCheckable(true);
        sprachen->addAction(punkt);
    }
    (format::sprache() == format::Sprache::englisch ? SMEnglisch : SMDeutsch)->setChecked(true);

    MMVergleich = benannt(MainMenu1->addMenu(tx("&Vergleich")), "MMVergleich");
    MMBeide = benannt(MMVergleich->addAction(tx("Algorithmen &vergleichen…")), "MMBeide");
    MMMessreihe = benannt(MMVergleich->addAction(tx("&Messreihe…")), "MMMessreihe");
    MMSchritte = benannt(MMVergleich->addAction(tx("&Schritt für Schritt…")), "MMSchritte");
    MMExtras = benannt(MainMenu1->addMenu(tx("E&xtras")), "MMExtras");
    MMAlleFundstellen = benannt(MMExtras->addAction(tx("&Alle Fundstellen…")), "MMAlleFundstellen");
    MMDatum = benannt(MMExtras->addAction(tx("&Datum in Pi suchen…")), "MMDatum");
    MMMehrStellen = benannt(MMExtras->addAction(tx("&Mehr Stellen von Pi…")), "MMMehrStellen");

    MMHilfe = benannt(MainMenu1->addMenu(tx("&Hilfe")), "MMHilfe");
    MMKurzanleitung = benannt(MMHilfe->addAction(tx("&Kurzanleitung...")), "MMKurzanleitung");
    MMUeber = benannt(MMHilfe->addAction(tx("Ü&ber...")), "MMUeber");

    MMTextoeffnen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    MMBeenden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    MMKurzanleitung->setShortcut(QKeySequence(Qt::Key_F1));
    AWeitersuchen = benannt(new QAction(tx("Weitersuchen"), this), "AWeitersuchen");
    AWeitersuchen->setShortcut(QKeySequence(Qt::Key_F3));
    ASucheAbbrechen = benannt(new QAction(tx("Suche abbrechen"), this), "ASucheAbbrechen");
    ASucheAbbrechen->setShortcut(QKeySequence(Qt::Key_Escape));
    ASucheAbbrechen->setEnabled(false);
    ASchriftGroesser = benannt(new QAction(tx("Schrift größer"), this), "ASchriftGroesser");
    // Ctrl+= too: where "+" needs Shift, Ctrl and the key under it.
    ASchriftGroesser->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    ASchriftKleiner = benannt(new QAction(tx("Schrift kleiner"), this), "ASchriftKleiner");
    ASchriftKleiner->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    addActions({AWeitersuchen, ASucheAbbrechen, ASchriftGroesser, ASchriftKleiner});
}

void TMainForm::verbindeEreignisse() {
    Klientbereich->installEventFilter(this);
    EdSuchwort->installEventFilter(this);
    BSuche->installEventFilter(this);

    connect(MMTextoeffnen, &QAction::triggered, this, &TMainForm::MMTextoeffnenClick);
    connect(MMBeenden, &QAction::triggered, this, &TMainForm::MMBeendenClick);
    connect(Schriftart1, &QAction::triggered, this, &TMainForm::Schriftart1Click);
    connect(MMKurzanleitung, &QAction::triggered, this, &TMainForm::MMKurzanleitungClick);
    connect(MMUeber, &QAction::triggered, this, &TMainForm::MMUeberClick);
    connect(MMAufgabeTeilen, &QAction::triggered, this, &TMainForm::MMAufgabeTeilenClick);
    connect(AWeitersuchen, &QAction::triggered, this, &TMainForm::BSucheClick);
    connect(ASucheAbbrechen, &QAction::triggered, suchArbeit_, &THintergrundarbeit::brichAb);
    connect(ASchriftGroesser, &QAction::triggered, this, [this] { textfeld->zoomIn(2); });
    connect(ASchriftKleiner, &QAction::triggered, this, [this] { textfeld->zoomOut(2); });
    connect(MMBeamer, &QAction::triggered, this, [this](bool an) {
        setzeBeamer(an);
        emit beamerGewechselt(an);
    });
    connect(SMDeutsch, &QAction::triggered, this,
            [this] { emit spracheGewaehlt(QStringLiteral("de")); });
    connect(SMEnglisch, &QAction::triggered, this,
            [this] { emit spracheGewaehlt(QStringLiteral("en")); });
    connect(MMBeide, &QAction::triggered, this, [this] { zeigeFenster<TBeideForm>(BeideForm); });
    connect(MMMessreihe, &QAction::triggered, this,
            [this] { zeigeFenster<TMessreiheForm>(MessreiheForm); });
    connect(MMSchritte, &QAction::triggered, this,
            [this] { zeigeFenster<TSchritteForm>(SchritteForm); });
    connect(MMAlleFundstellen, &QAction::triggered, this,
            [this] { zeigeFenster<TFundstellenForm>(FundstellenForm); });
    connect(MMDatum, &QAction::triggered, this, [this] { zeigeFenster<TDatumForm>(DatumForm); });
    connect(MMMehrStellen, &QAction::triggered, this,
            [this] { zeigeFenster<TMehrStellenForm>(MehrStellenForm); });
    // A checkable action toggles itself before it reports the click; the text
    // kind is checked only by its handlers, so the click's own check is undone
    // first (the check always mirrors piModus).
    connect(SMPi, &QAction::triggered, this, [this] {
        setzePiModus(piModus_);
        SMPiClick();
    });
    connect(SMnormalerText, &QAction::triggered, this, [this] {
        setzePiModus(piModus_);
        SMnormalerTextClick();
    });

    connect(textfeld, &TextView::textChanged, this, &TMainForm::textfeldChange);
    connect(BSuche, &QPushButton::clicked, this, &TMainForm::BSucheClick);
    // The edit also reports a change when its digit filter left the text as
    // it was (a paste without digits); that is no change of the word.
    connect(EdSuchwort, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text != letztesSuchwort) {
            letztesSuchwort = text;
            EdSuchwortChange();
        }
    });
    connect(RGSuchalgorithmusKnoepfe, &QButtonGroup::idToggled, this, [this](int, bool an) {
        if (an) {
            RGSuchalgorithmusClick();
        }
    });
}

bool TMainForm::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == Klientbereich && ereignis->type() == QEvent::Resize) {
        FormResize();
    } else if (objekt == EdSuchwort && ereignis->type() == QEvent::KeyPress) {
        return EdSuchwortKeyPress(static_cast<QKeyEvent*>(ereignis));
    } else if (objekt == BSuche && ereignis->type() == QEvent::KeyPress) {
        return BSucheKeyPress(static_cast<QKeyEvent*>(ereignis));
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void TMainForm::richteBedienungEin() {
    // Screen readers name an edit by the label whose buddy it is; the result
    // labels change with each search, and so do the fields' names.
    LGefundenPos->setBuddy(EdGefundenePos);
    LAnzVergleiche->setBuddy(EdAnzahlVergleiche);
    EdGefundenePos->setAccessibleDescription(tx("Fundstelle der letzten Suche"));
    EdAnzahlVergleiche->setAccessibleDescription(tx("Zeichenvergleiche der letzten Suche"));
    textfeld->setAccessibleName(QStringLiteral("Text"));
    textfeld->setAccessibleDescription(tx("Der geladene Text; die Fundstelle ist markiert"));

    // Tab reaches the results and the text, so keyboard and screen reader
    // users can read them: search line, button, algorithm, results, text.
    for (QWidget* feld :
         {static_cast<QWidget*>(EdGefundenePos), static_cast<QWidget*>(EdAnzahlVergleiche),
          static_cast<QWidget*>(textfeld)}) {
        feld->setFocusPolicy(Qt::StrongFocus);
    }
    setTabOrder(RGSuchalgorithmusKnoepfe->button(1), EdGefundenePos);
    setTabOrder(EdGefundenePos, EdAnzahlVergleiche);
    setTabOrder(EdAnzahlVergleiche, textfeld);

    LDateiname = benannt(new QLabel(StatusBar1), "LDateiname");
    // The loaded file on the left, before the odds of the last search.
    StatusBar1->insertWidget(0, LDateiname);
    connect(textfeld, &TextView::textChanged, this, [this] {
        LDateiname->setText(QFileInfo(ladendeDatei).fileName());
        LDateiname->setToolTip(QDir::toNativeSeparators(ladendeDatei));
    });

    setAcceptDrops(true);
    connect(zugang, &Hauptfenster::sucheGelaufen, this, &TMainForm::meldeSuchergebnis);
}

void TMainForm::meldeSuchergebnis() {
    // A value event even when the text stayed the same (the same count after
    // another search), and a name event for the position's rewritten label.
    for (QLineEdit* feld : {EdGefundenePos, EdAnzahlVergleiche}) {
        QAccessibleEvent name(feld, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
        QAccessibleValueChangeEvent wert(feld, feld->text());
        QAccessible::updateAccessibility(&wert);
    }
    // Spoken where the user is, as one sentence: the place and the count.
    angesagt_ = ergebnisSatz();
    sprichErgebnis(*this, angesagt_);
}

QString TMainForm::ergebnisSatz() const {
    return QStringLiteral("%1 %2, %3 %4")
        .arg(LGefundenPos->text(), EdGefundenePos->text(), LAnzVergleiche->text(),
             EdAnzahlVergleiche->text());
}

void TMainForm::setzeTitel(const QString& titel) {
    // The main window's title is the application's title. Qt's application
    // display name stays unset: where it is set, X11 window titles get it
    // appended (" — Korvinth" behind "Fehler"), so no other window would
    // show its own title alone.
    setWindowTitle(titel);
}

void TMainForm::setzePiModus(bool pi) {
    piModus_ = pi;
    (pi ? SMPi : SMnormalerText)->setChecked(true);
}

template <class Form> void TMainForm::zeigeFenster(QPointer<QWidget>& fenster) {
    if (!fenster) {
        // A child window of the main window: above it, closed with it, and
        // deleted when the user closes it, so the next command starts afresh.
        fenster = new Form(*zugang, this);
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        if (beamer()) {
            stelleDaneben(*fenster);
        }
    }
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

std::string TMainForm::suchwort() const {
    const QString wort = EdSuchwort->text();
    return utf16ToText(
        std::u16string_view(reinterpret_cast<const char16_t*>(wort.utf16()), wort.size()));
}

// ---- Start, layout, exit, font ----

void TMainForm::FormCreate(const std::optional<QString>& ersterParameter) {
    std::optional<std::filesystem::path> parameter;
    if (ersterParameter) {
        parameter = zuPfad(*ersterParameter);
    }
    const auto datei = startDatei(parameter, zuPfad(QCoreApplication::applicationDirPath()));
    if (datei) {
        // An argument is handed on as given; pi.txt by the program's own path.
        LadeDatei(datei == parameter ? *ersterParameter : vonPfad(*datei));
    }
    if (startHinweis(parameter, datei)) {
        // Said once the load has ended, so that the new file's name in the
        // status bar does not come after it.
        const auto satz = [parameter, datei] {
            return QString::fromStdString(startHinweis(parameter, datei).value_or(std::string()));
        };
        if (laedt()) {
            connect(
                this, &TMainForm::ladenBeendet, this, [this, satz] { sageInStatuszeile(satz); },
                Qt::SingleShotConnection);
        } else {
            sageInStatuszeile(satz);
        }
    }
}

void TMainForm::sageInStatuszeile(std::function<QString()> satz) {
    statusText_ = satz();
    statusSatz_ = std::move(satz);
    StatusBar1->showMessage(statusText_, kStatusMeldungMs);
}

void TMainForm::sageInStatuszeile(const QString& text) {
    sageInStatuszeile([text] { return text; });
}

void TMainForm::uebersetzeZusammengesetztes() {
    // The last sentence spoken stays readable as the announcement's name; it
    // is said anew (not spoken again) when it was the result or the status.
    auto* ansage = findChild<TAnsage*>(QString(), Qt::FindDirectChildrenOnly);
    const QString gesagt = ansage != nullptr ? ansage->accessibleName() : QString();
    const bool ergebnisGesagt = !gesagt.isEmpty() && gesagt == angesagt_;
    const bool statusGesagt = !gesagt.isEmpty() && gesagt == statusText_;
    aktualisiereLaengenLabel();
    if (gezeigterFund_) {
        const auto [position, pi] = *gezeigterFund_;
        LGefundenPos->setText(QString::fromStdString(format::fundArt(position, pi)));
        if (position > 0 && !EdGefundenePos->text().isEmpty()) {
            EdGefundenePos->setText(QString::fromStdString(
                format::gruppiert(format::angezeigteStelle(position, pi).zahl)));
        }
    }
    if (gezeigteVergleiche_ && !EdAnzahlVergleiche->text().isEmpty()) {
        EdAnzahlVergleiche->setText(
            QString::fromStdString(format::gruppiert(*gezeigteVergleiche_)));
    }
    for (QLabel* label : {LSucheNach, LGefundenPos, LAnzVergleiche}) {
        label->adjustSize();
    }
    FormResize();
    // The status bar's word while it shows, for the time it has left.
    if (statusSatz_ && !statusText_.isEmpty() && StatusBar1->currentMessage() == statusText_) {
        statusText_ = statusSatz_();
        StatusBar1->showMessage(statusText_, kStatusMeldungMs);
    }
    if (!LChance->satz().isEmpty()) {
        if (const auto lauf = zugang->letzterSuchlauf()) {
            LChance->zeigeChance(piModus_, lauf->wort, textfeld->text());
        }
    }
    if (ergebnisGesagt) {
        angesagt_ = ergebnisSatz();
        ansage->setAccessibleName(angesagt_);
    } else if (statusGesagt) {
        ansage->setAccessibleName(statusText_);
    }
}

void TMainForm::FormResize() {
    const int breite = Klientbereich->width();
    const int hoehe = Klientbereich->height();
    // Docked and anchored controls: the status bar along the bottom, the text
    // view's width one pixel short of the right edge. The designed distances
    // grow with the font (entwurf), the one-pixel edges stay.
    StatusBar1->setGeometry(0, hoehe - entwurf(kStatusHoehe), breite, entwurf(kStatusHoehe));
    textfeld->resize(breite - 1, textfeld->height());

    textfeld->setGeometry(textfeld->x(), entwurf(96), textfeld->width(), hoehe - entwurf(113));
    RGSuchalgorithmus->move(breite - RGSuchalgorithmus->width() - 1, RGSuchalgorithmus->y());
    EdAnzahlVergleiche->move(breite - EdAnzahlVergleiche->width() - 1, EdAnzahlVergleiche->y());
    LAnzVergleiche->move(EdAnzahlVergleiche->x() - LAnzVergleiche->width() - 2,
                         LAnzVergleiche->y());
    EdSuchwort->move(entwurf(135), EdSuchwort->y());
    EdSuchwort->resize(RGSuchalgorithmus->x() - EdSuchwort->x() - 2, EdSuchwort->height());
    BSuche->setGeometry(EdSuchwort->x(), BSuche->y(), EdSuchwort->width(), BSuche->height());
    textfeld->viewport()->update();
}

void TMainForm::MMBeendenClick() {
    close();
}

void TMainForm::Schriftart1Click() {
    // The dialog lists only installed families: preset it with the one the
    // view actually shows, not with the designed "Courier New" it may lack.
    // Its style too: without one, the dialog would preselect the family's
    // first style, which may be "Oblique", and a change of size alone would
    // make the text slanted.
    QFont schrift = textfeld->font();
    const QFontInfo gezeigt(schrift);
    schrift.setFamilies({gezeigt.family()});
    schrift.setStyleName(gezeigt.styleName());
    FontDialog->setCurrentFont(schrift);
    if (zeigeModal(*FontDialog) == QDialog::Accepted) {
        textfeld->setFont(FontDialog->selectedFont());
    }
}

// ---- Text kind and length display ----

void TMainForm::textfeldChange() {
    aktualisiereLaengenLabel();
}

void TMainForm::aktualisiereLaengenLabel() {
    LTextlaenge->setText(QString::fromStdString(laengenText(textfeld->text(), piModus_)));
    LTextlaenge->adjustSize();
    setzeTitel(QString::fromLatin1(fensterTitel(piModus_)));
}

void TMainForm::SMPiClick() {
    if (istPi(textfeld->text())) {
        setzePiModus(true);
        // The search line keeps only what pi mode lets one type.
        const QString wort = EdSuchwort->text();
        const NurZiffern ziffern = nurZiffern(wort, EdSuchwort->cursorPosition());
        if (ziffern.text != wort) {
            EdSuchwort->setText(ziffern.text);
            EdSuchwort->setCursorPosition(ziffern.cursor);
        }
    } else {
        meldung(QMessageBox::Warning, tx("Warnung"), tx("Der geladene Text ist ungleich Pi!"),
                QString());
        setzePiModus(false);
        LChance->leere();
        EdSuchwort->setFocus();
    }
    aktualisiereLaengenLabel();
    emit zugang->textGeaendert();
}

void TMainForm::SMnormalerTextClick() {
    setzePiModus(false);
    LChance->leere(); // no odds of pi over a plain text
    EdSuchwort->setFocus();
    aktualisiereLaengenLabel();
    emit zugang->textGeaendert();
}

// ---- Help ----

void TMainForm::MMKurzanleitungClick() {
    TLiesmichForm form;
    zeigeModal(form);
}

void TMainForm::MMUeberClick() {
    TInfoForm form;
    // The report may come after the box has closed; the main window stays.
    form.meldung = [this](QMessageBox::Icon symbol, const QString& titel, const QString& text) {
        meldung(symbol, titel, text, QString());
    };
    zeigeModal(form);
}

// ---- Sharing the task ----

QWidget* TMainForm::arbeitsfenster() const {
    return arbeitsfenster_->fenster();
}

TMainForm::GeteilteAufgabe TMainForm::aufgabeVon(const QWidget* fenster) const {
    GeteilteAufgabe geteilt;
    anzeige::Aufgabe& a = geteilt.aufgabe;
    // The main window's search: its word, its algorithm, and where its last
    // search of that word began (opening the link runs it again and shows
    // the same find).
    const std::string wort = suchwort();
    a.wort = anzeige::alsUtf8(wort);
    a.verfahren = linearGewaehlt() ? search::Algorithm::linear : search::Algorithm::horspool;
    if (const auto lauf = zugang->letzterSuchlauf();
        lauf && lauf->wort == wort && lauf->start > 0) {
        a.start = lauf->start;
    }
    geteilt.herkunft = tx("dem Hauptfenster");
    const auto imFenster = [&](anzeige::Ansicht ansicht) {
        a.ansicht = ansicht;
        geteilt.herkunft = tx("dem Fenster \u201E%1\u201C").arg(fenster->windowTitle());
    };
    if (fenster == nullptr || fenster == this) {
        // The main window's own state, as above.
    } else if (fenster == SchritteForm.data()) {
        a = static_cast<const TSchritteForm*>(fenster)->aufgabe();
        imFenster(anzeige::Ansicht::schritte);
    } else if (const auto* blatt = qobject_cast<const TArbeitsblattDialog*>(fenster)) {
        // The worksheet's algorithm and word; the text stays the main
        // window's, from which the worksheet took its piece.
        const Arbeitsblatt b = blatt->blatt();
        a.verfahren = b.verfahren;
        a.wort = anzeige::alsUtf8(b.wort);
        a.start.reset();
        if (b.verfahren == search::Algorithm::rabinKarp) {
            a.q = static_cast<std::uint64_t>(blatt->SEModul->value());
        }
        imFenster(anzeige::Ansicht::arbeitsblatt);
    } else if (fenster == MessreiheForm.data() || fenster == DatumForm.data() ||
               fenster == FundstellenForm.data()) {
        // Views of every algorithm at once: the main window's word, no
        // algorithm of its own.
        a.verfahren.reset();
        imFenster(fenster == MessreiheForm.data() ? anzeige::Ansicht::messreihe
                  : fenster == DatumForm.data()   ? anzeige::Ansicht::geburtstag
                                                  : anzeige::Ansicht::fundstellen);
    }
    geteilt.textFehler = QString::fromStdString(anzeige::setzeText(a, zugang->text()));
    return geteilt;
}

void TMainForm::MMAufgabeTeilenClick() {
    const GeteilteAufgabe geteilt = aufgabeVon(arbeitsfenster());
    TAufgabeTeilenDialog dialog(geteilt.aufgabe, geteilt.textFehler, geteilt.herkunft, this);
    zeigeModal(dialog);
}
