#include "window/Main.h"

#include "help/Info.h"
#include "help/liesmich.h"
#include "lessons/Beide.h"
#include "lessons/Chancenzeile.h"
#include "lessons/Datum.h"
#include "lessons/Fundstellen.h"
#include "lessons/MehrStellen.h"
#include "lessons/Messreihe.h"
#include "lessons/Schritte.h"
#include "search/suche.h"
#include "text/cp1252.h"
#include "text/load.h"
#include "textview/TextView.h"
#include "window/Zugang.h"
#include "window/pfad.h"
#include "window/schrift.h"
#include "window/startdatei.h"
#include "window/textart.h"
#include "window/warten.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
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
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>

#include <limits>
#include <memory>
#include <new>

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

QLabel* neuesLabel(QWidget* eltern, const char* name, const QString& text, int x, int y) {
    auto* label = benannt(new QLabel(text, eltern), name);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// A read-only result field in the colour of button faces that tab skips.
QLineEdit* neuesErgebnisfeld(QWidget* eltern, const char* name, int x, int y) {
    auto* feld = benannt(new QLineEdit(eltern), name);
    feld->setGeometry(x, y, 90, 21);
    feld->setReadOnly(true);
    feld->setFocusPolicy(Qt::ClickFocus);
    QPalette p = feld->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    feld->setPalette(p);
    return feld;
}

void zeigeMeldung(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel,
                  const QString& text, const QString& info) {
    QMessageBox box(symbol, titel, text, QMessageBox::Ok, eltern);
    box.setInformativeText(info);
    box.exec();
}

} // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent) {
    meldung = [this](QMessageBox::Icon symbol, const QString& titel, const QString& text,
                     const QString& info) { zeigeMeldung(this, symbol, titel, text, info); };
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
        return box.exec() == QMessageBox::Yes;
    };
    zugang = new THauptfensterZugang(*this);

    setObjectName(QStringLiteral("MainForm"));
    setFont(dialogSchrift());
    setWindowTitle(QStringLiteral("Trevalo"));

    baueSteuerelemente();
    baueMenue();
    verbindeEreignisse();

    resize(kKlientBreite, kKlientHoehe + MainMenu1->sizeHint().height());
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        move(bildschirm->availableGeometry().center() - rect().center());
    }
    EdSuchwort->setFocus();
    FormCreate();
}

TMainForm::~TMainForm() = default;

void TMainForm::baueSteuerelemente() {
    Klientbereich = benannt(new QWidget(this), "Klientbereich");
    Klientbereich->setMinimumSize(kMinKlientBreite, kMinKlientHoehe);
    Klientbereich->resize(kKlientBreite, kKlientHoehe);
    setCentralWidget(Klientbereich);
    QWidget* k = Klientbereich;

    LSucheNach = neuesLabel(k, "LSucheNach", QStringLiteral("Suche &nach"), 135, 0);
    LTextlaenge = neuesLabel(k, "LTextlaenge", QStringLiteral("Textlänge:"), 2, 18);
    LGefundenPos = neuesLabel(k, "LGefundenPos", QStringLiteral("Gefunden an Position"), 2, 75);
    LAnzVergleiche = neuesLabel(k, "LAnzVergleiche", QStringLiteral("Vergleiche:"), 375, 76);

    EdSuchwort = benannt(new QLineEdit(k), "EdSuchwort");
    EdSuchwort->setGeometry(135, 18, 279, 21);
    // The search word has no length limit. QLineEdit's default would cut a
    // longer word at 32,767 characters and the search would then report a
    // match of that prefix.
    EdSuchwort->setMaxLength(std::numeric_limits<int>::max());
    LSucheNach->setBuddy(EdSuchwort);

    BSuche = benannt(new QPushButton(QStringLiteral("&Suchen"), k), "BSuche");
    BSuche->setGeometry(135, 41, 280, 25);
    // Enter on the focused button presses it, as after a search run by Enter.
    BSuche->setAutoDefault(true);

    RGSuchalgorithmus =
        benannt(new QGroupBox(QStringLiteral("S&uchalgorithmus"), k), "RGSuchalgorithmus");
    RGSuchalgorithmus->setGeometry(417, 0, 121, 67);
    RGSuchalgorithmusKnoepfe = new QButtonGroup(RGSuchalgorithmus);
    const QString punkte[] = {QStringLiteral("lineare Suche"), QStringLiteral("Boyer-Moore")};
    for (int i = 0; i < 2; ++i) {
        auto* knopf = new QRadioButton(punkte[i], RGSuchalgorithmus);
        knopf->setGeometry(8, 17 + 23 * i, 105, 17);
        RGSuchalgorithmusKnoepfe->addButton(knopf, i);
    }
    RGSuchalgorithmusKnoepfe->button(0)->setChecked(true);

    EdGefundenePos = neuesErgebnisfeld(k, "EdGefundenePos", 135, 72);
    EdAnzahlVergleiche = neuesErgebnisfeld(k, "EdAnzahlVergleiche", 447, 72);

    textfeld = benannt(new TextView(k), "textfeld");
    textfeld->setGeometry(0, 96, 538, 288);
    textfeld->setFont(textSchrift());
    textfeld->setFocusPolicy(Qt::ClickFocus);
    textfeld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    StatusBar1 = benannt(new QStatusBar(k), "StatusBar1");
    StatusBar1->setGeometry(0, kKlientHoehe - kStatusHoehe, kKlientBreite, kStatusHoehe);
    LChance = new TChancenLabel(StatusBar1);
    StatusBar1->addWidget(LChance, 1);

    setTabOrder(EdSuchwort, BSuche);
    setTabOrder(BSuche, RGSuchalgorithmusKnoepfe->button(0));

    OpenDialog = benannt(new QFileDialog(this), "OpenDialog");
    OpenDialog->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog->setFileMode(QFileDialog::AnyFile);
    OpenDialog->setDefaultSuffix(QStringLiteral("txt"));
    OpenDialog->setNameFilters(
        {QStringLiteral("Textdateien (*.txt)"), QStringLiteral("alle Dateien (*)")});
    OpenDialog->selectNameFilter(QStringLiteral("Textdateien (*.txt)"));

    FontDialog = benannt(new QFontDialog(this), "FontDialog");
    FontDialog->setOption(QFontDialog::DontUseNativeDialog);
}

void TMainForm::baueMenue() {
    MainMenu1 = benannt(new QMenuBar(this), "MainMenu1");
    setMenuBar(MainMenu1);

    MMDatei = benannt(MainMenu1->addMenu(QStringLiteral("&Datei")), "MMDatei");
    MMTextoeffnen = benannt(MMDatei->addAction(QStringLiteral("&Text öffnen")), "MMTextoeffnen");
    N1 = benannt(MMDatei->addSeparator(), "N1");
    MMBeenden = benannt(MMDatei->addAction(QStringLiteral("&Beenden")), "MMBeenden");

    Ansicht1 = benannt(MainMenu1->addMenu(QStringLiteral("&Ansicht")), "Ansicht1");
    Textart1 = benannt(Ansicht1->addMenu(QStringLiteral("&Textart")), "Textart1");
    Textart1Gruppe = new QActionGroup(Textart1);
    Textart1Gruppe->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    SMPi = benannt(Textart1->addAction(QStringLiteral("Pi")), "SMPi");
    SMnormalerText =
        benannt(Textart1->addAction(QStringLiteral("normaler Text")), "SMnormalerText");
    for (QAction* punkt : {SMPi, SMnormalerText}) {
        punkt->setCheckable(true);
        Textart1Gruppe->addAction(punkt);
    }
    SMPi->setChecked(true);
    N2 = benannt(Ansicht1->addSeparator(), "N2");
    Schriftart1 = benannt(Ansicht1->addAction(QStringLiteral("&Schriftart...")), "Schriftart1");

    MMVergleich = benannt(MainMenu1->addMenu(QStringLiteral("&Vergleich")), "MMVergleich");
    MMBeide = benannt(MMVergleich->addAction(QStringLiteral("&Beide Algorithmen…")), "MMBeide");
    MMMessreihe = benannt(MMVergleich->addAction(QStringLiteral("&Messreihe…")), "MMMessreihe");
    MMSchritte =
        benannt(MMVergleich->addAction(QStringLiteral("&Schritt für Schritt…")), "MMSchritte");
    MMExtras = benannt(MainMenu1->addMenu(QStringLiteral("E&xtras")), "MMExtras");
    MMAlleFundstellen =
        benannt(MMExtras->addAction(QStringLiteral("&Alle Fundstellen…")), "MMAlleFundstellen");
    MMDatum = benannt(MMExtras->addAction(QStringLiteral("&Datum in Pi suchen…")), "MMDatum");
    MMMehrStellen =
        benannt(MMExtras->addAction(QStringLiteral("&Mehr Stellen von Pi…")), "MMMehrStellen");

    MMHilfe = benannt(MainMenu1->addMenu(QStringLiteral("&Hilfe")), "MMHilfe");
    MMKurzanleitung =
        benannt(MMHilfe->addAction(QStringLiteral("&Kurzanleitung...")), "MMKurzanleitung");
    MMUeber = benannt(MMHilfe->addAction(QStringLiteral("Ü&ber...")), "MMUeber");
}

void TMainForm::verbindeEreignisse() {
    Klientbereich->installEventFilter(this);
    EdSuchwort->installEventFilter(this);

    connect(MMTextoeffnen, &QAction::triggered, this, &TMainForm::MMTextoeffnenClick);
    connect(MMBeenden, &QAction::triggered, this, &TMainForm::MMBeendenClick);
    connect(Schriftart1, &QAction::triggered, this, &TMainForm::Schriftart1Click);
    connect(MMKurzanleitung, &QAction::triggered, this, &TMainForm::MMKurzanleitungClick);
    connect(MMUeber, &QAction::triggered, this, &TMainForm::MMUeberClick);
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
        hakeTextart(piModus);
        SMPiClick();
    });
    connect(SMnormalerText, &QAction::triggered, this, [this] {
        hakeTextart(piModus);
        SMnormalerTextClick();
    });

    connect(textfeld, &TextView::textChanged, this, &TMainForm::textfeldChange);
    connect(BSuche, &QPushButton::clicked, this, &TMainForm::BSucheClick);
    connect(EdSuchwort, &QLineEdit::textChanged, this, &TMainForm::EdSuchwortChange);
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
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void TMainForm::setzeTitel(const QString& titel) {
    // The display name first: a window title that equals it gets no suffix.
    QApplication::setApplicationDisplayName(titel);
    setWindowTitle(titel);
}

void TMainForm::hakeTextart(bool pi) {
    (pi ? SMPi : SMnormalerText)->setChecked(true);
}

template <class Form> void TMainForm::zeigeFenster(QPointer<QWidget>& fenster) {
    if (!fenster) {
        // A child window of the main window: above it, closed with it, and
        // deleted when the user closes it, so the next command starts afresh.
        fenster = new Form(*zugang, this);
        fenster->setAttribute(Qt::WA_DeleteOnClose);
    }
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

std::string TMainForm::suchwort() const {
    const QString wort = EdSuchwort->text();
    return utf16ToCp1252(
        std::u16string_view(reinterpret_cast<const char16_t*>(wort.utf16()), wort.size()));
}

// ---- Start, layout, exit, font ----

void TMainForm::FormCreate() {
    const QStringList argumente = QCoreApplication::arguments();
    std::optional<std::filesystem::path> parameter;
    if (argumente.size() > 1) {
        parameter = zuPfad(argumente.at(1));
    }
    if (const auto datei = startDatei(parameter, zuPfad(QCoreApplication::applicationDirPath()))) {
        // An argument is handed on as given; pi.txt by the program's own path.
        LadeDatei(datei == parameter ? argumente.at(1) : vonPfad(*datei));
    }
}

void TMainForm::FormResize() {
    const int breite = Klientbereich->width();
    const int hoehe = Klientbereich->height();
    // Docked and anchored controls: the status bar along the bottom, the text
    // view's width one pixel short of the right edge.
    StatusBar1->setGeometry(0, hoehe - kStatusHoehe, breite, kStatusHoehe);
    textfeld->resize(breite - 1, textfeld->height());

    textfeld->setGeometry(textfeld->x(), 96, textfeld->width(), hoehe - 113);
    RGSuchalgorithmus->move(breite - RGSuchalgorithmus->width() - 1, RGSuchalgorithmus->y());
    EdAnzahlVergleiche->move(breite - EdAnzahlVergleiche->width() - 1, EdAnzahlVergleiche->y());
    LAnzVergleiche->move(EdAnzahlVergleiche->x() - LAnzVergleiche->width() - 2,
                         LAnzVergleiche->y());
    EdSuchwort->move(135, EdSuchwort->y());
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
    QFont schrift = textfeld->font();
    schrift.setFamilies({QFontInfo(schrift).family()});
    FontDialog->setCurrentFont(schrift);
    if (zeigeModal(*FontDialog) == QDialog::Accepted) {
        textfeld->setFont(FontDialog->selectedFont());
    }
}

// ---- Text kind and length display ----

void TMainForm::textfeldChange() {
    aktualiesiereLaengenLabel();
}

void TMainForm::aktualiesiereLaengenLabel() {
    LTextlaenge->setText(QString::fromStdString(laengenText(textfeld->text(), piModus)));
    LTextlaenge->adjustSize();
    setzeTitel(QString::fromLatin1(fensterTitel(piModus)));
}

void TMainForm::SMPiClick() {
    if (istPi(textfeld->text())) {
        hakeTextart(true);
    } else {
        meldung(QMessageBox::Warning, QStringLiteral("Warnung"),
                QStringLiteral("Der geladene Text ist ungleich Pi!"), QString());
        hakeTextart(false);
        EdSuchwort->setFocus();
    }
    piModus = SMPi->isChecked();
    aktualiesiereLaengenLabel();
    emit zugang->textGeaendert();
}

void TMainForm::SMnormalerTextClick() {
    hakeTextart(false);
    EdSuchwort->setFocus();
    piModus = SMPi->isChecked();
    aktualiesiereLaengenLabel();
    emit zugang->textGeaendert();
}

// ---- Loading ----

void TMainForm::LadeDatei(const QString& dateiname) {
    // Parentless, like every window the application owns; released with a
    // deferred delete whatever happens below.
    auto freigeben = [](TwartenForm* w) {
        w->hide();
        w->deleteLater();
    };
    std::unique_ptr<TwartenForm, decltype(freigeben)> warten(new TwartenForm, freigeben);
    warten->show();
    QCoreApplication::processEvents();

    QString grund;
    try {
        std::string text = loadText(zuPfad(dateiname));
        emit zugang->textWirdErsetzt();
        textfeld->setText(std::move(text));
        piModus = istPi(textfeld->text());
        hakeTextart(piModus);
        aktualiesiereLaengenLabel();
        emit zugang->textGeaendert();
        return;
    } catch (const TextLoadError& fehler) {
        grund = QString::fromUtf8(fehler.what());
    } catch (const std::bad_alloc&) {
        grund = QStringLiteral("Für diese Datei reicht der Arbeitsspeicher nicht.");
    } catch (const std::exception&) {
        // Other failures carry no German reason; the message names the file.
    }
    meldung(QMessageBox::Critical, QStringLiteral("Fehler"),
            QStringLiteral("Konnte die Datei ") + dateiname + QStringLiteral("\r\nnicht öffnen"),
            grund);
}

void TMainForm::MMTextoeffnenClick() {
    if (zeigeModal(*OpenDialog) != QDialog::Accepted) {
        return;
    }
    const QStringList gewaehlt = OpenDialog->selectedFiles();
    if (gewaehlt.isEmpty()) {
        return;
    }
    const QFileInfo datei(gewaehlt.first());
    if (datei.exists() && !datei.isDir()) {
        LadeDatei(gewaehlt.first());
    }
}

// ---- Search ----

void TMainForm::BSucheClick() {
    EdGefundenePos->clear();
    std::int64_t ergebnis = 0;
    const std::string wort = suchwort();
    const std::string_view text = textfeld->text();
    const std::optional<std::string> vergleiche =
        linearGewaehlt ? lineareSuche(wort, text, suchStart, ergebnis)
                       : boyerMooreSuche(wort, text, suchStart, ergebnis);
    Suchlauf lauf{wort, suchStart, linearGewaehlt, ergebnis, std::nullopt};
    if (vergleiche) {
        EdAnzahlVergleiche->setText(QString::fromStdString(*vergleiche));
        std::string ziffern = *vergleiche;
        std::erase(ziffern, '.');
        lauf.vergleiche = std::stoll(ziffern);
    }
    markiere(ergebnis);
    // After a match at position p the next search starts at offset p: one
    // alignment right of the match, so overlapping matches are found one after
    // another and none twice. After no match, or no search, from the start.
    suchStart = ergebnis > 0 ? ergebnis : 0;
    BSuche->setText(ergebnis > 0 ? QStringLiteral("Weiter&suchen") : QStringLiteral("&Suchen"));
    LChance->zeigeChance(piModus, wort, text);
    emit zugang->sucheGelaufen(lauf);
}

void TMainForm::markiere(std::int64_t position) {
    if (position > 0) {
        std::int64_t zahl = position;
        if (piModus) {
            LGefundenPos->setText(QStringLiteral("gefunden an Dezimalstelle"));
            zahl = position - 2;
        } else {
            LGefundenPos->setText(QStringLiteral("gefunden an Position"));
        }
        LGefundenPos->adjustSize();
        std::string text = std::to_string(zahl);
        punkteEinbauen(text);
        EdGefundenePos->setText(QString::fromStdString(text));
        textfeld->setSelectionStart(position - 1);
        textfeld->setSelectionLength(static_cast<std::int64_t>(suchwort().size()));
    } else {
        LGefundenPos->setText(QStringLiteral("nicht gefunden"));
        LGefundenPos->adjustSize();
        EdGefundenePos->setText(QStringLiteral("--"));
        textfeld->setSelectionStart(0);
        textfeld->setSelectionLength(0);
        meldung(QMessageBox::Information, QStringLiteral("Info"),
                QStringLiteral("Der Suchtext wurde nicht gefunden!"), QString());
    }
}

void TMainForm::EdSuchwortChange() {
    suchStart = 0;
    BSuche->setText(QStringLiteral("&Suchen"));
}

void TMainForm::RGSuchalgorithmusClick() {
    linearGewaehlt = RGSuchalgorithmusKnoepfe->checkedId() == 0;
    suchStart = 0;
    BSuche->setText(QStringLiteral("&Suchen"));
}

bool TMainForm::EdSuchwortKeyPress(QKeyEvent* taste) {
    if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
        BSucheClick();
        BSuche->setFocus();
        return true;
    }
    if (!piModus) {
        return false;
    }
    switch (taste->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        // Some platforms report a character ("\t", "\x7f") for these keys,
        // but they type none: Tab moves the focus, Delete deletes.
        return false;
    default:
        break;
    }
    // In pi mode only digits and backspace may be typed. Keys that type no
    // character (arrows, Delete, Home) pass; the control characters of
    // shortcuts such as Ctrl+V are typed characters and are dropped, so the
    // edit never acts on them.
    const QString zeichen = taste->text();
    for (const QChar c : zeichen) {
        if (!(c >= u'0' && c <= u'9') && c != u'\b') {
            return true;
        }
    }
    return false;
}

// ---- Help ----

void TMainForm::MMKurzanleitungClick() {
    TLiesmichForm form;
    zeigeModal(form);
}

void TMainForm::MMUeberClick() {
    TInfoForm form;
    zeigeModal(form);
}
