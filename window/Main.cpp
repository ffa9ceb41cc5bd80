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
#include "text/load.h"
#include "text/unicode.h"
#include "textview/TextView.h"
#include "window/Zugang.h"
#include "window/pfad.h"
#include "window/schrift.h"
#include "window/startdatei.h"
#include "window/textart.h"
#include "window/warten.h"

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
#include <QEventLoop>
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
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

#include <algorithm>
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

// A read-only result field in the colour of button faces.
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

// The names the open dialog tries for what the user typed: the name as
// typed, then with the default extension ".txt" unless it ends so already.
QStringList oeffnenKandidaten(const QString& getippt) {
    QStringList namen{getippt};
    if (!getippt.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) {
        namen.append(getippt + QStringLiteral(".txt"));
    }
    return namen;
}

// The file a drop carries, when it is one existing local file (not a folder).
QString abgelegteDatei(const QMimeData* daten) {
    if (!daten || !daten->hasUrls() || daten->urls().size() != 1) {
        return {};
    }
    const QUrl adresse = daten->urls().first();
    if (!adresse.isLocalFile()) {
        return {};
    }
    const QFileInfo datei(adresse.toLocalFile());
    return datei.exists() && !datei.isDir() ? datei.filePath() : QString();
}

// A load that ends within this time shows only the small wait window; a
// longer one also its progress and "Abbrechen".
constexpr int kFortschrittNachMs = 500;
constexpr int kFortschrittTaktMs = 100;

int prozent(const LoadProgress& fortschritt) {
    const std::uint64_t gesamt = fortschritt.total;
    return gesamt == 0 ? 0 : static_cast<int>(fortschritt.done * 100 / gesamt);
}

// Whether a search may take longer than 0.2 s, judged before it runs from
// its size alone (no timer, no thread). Measured on the development machine,
// both searches cost at most about 5 ns per character of text (Boyer-Moore
// shifting by one or two), and in their worst cases, which compare up to the
// word's length at every alignment, about 0.6 ns per character times the
// word's length. The limits stay five times below 0.2 s on that machine, so
// the wait cursor may also show for a search that ends sooner, but is not
// missing from one that takes longer on a slower one.
bool sucheDauertLange(std::int64_t zeichen, std::size_t wortlaenge) {
    constexpr std::int64_t kZeichen = std::int64_t{4} << 20;          // ~20 ms
    constexpr std::int64_t kZeichenMalLaenge = std::int64_t{1} << 26; // ~40 ms
    const auto laenge = static_cast<std::int64_t>(std::max<std::size_t>(wortlaenge, 1));
    return zeichen >= kZeichen || zeichen >= kZeichenMalLaenge / laenge;
}

// The wait cursor for the lifetime of the object.
class Sanduhr {
public:
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
};

} // namespace

std::unique_ptr<QMessageBox> neueMeldung(QWidget* eltern, QMessageBox::Icon symbol,
                                         const QString& titel, const QString& text,
                                         const QString& info) {
    // File names and reasons are outside data: never read as markup.
    auto box = std::make_unique<QMessageBox>(symbol, titel, text, QMessageBox::Ok, eltern);
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(info);
    if (auto* infoLabel = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
        infoLabel->setTextFormat(Qt::PlainText);
    }
    return box;
}

NurZiffern nurZiffern(const QString& text, int cursor) {
    NurZiffern ergebnis{QString(), 0};
    ergebnis.text.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.category() == QChar::Number_DecimalDigit) {
            ergebnis.text.append(QChar(u'0' + c.digitValue()));
            if (i < cursor) {
                ++ergebnis.cursor;
            }
        }
    }
    return ergebnis;
}

TZiffernFilter::TZiffernFilter(std::function<bool()> aktiv, QObject* parent)
    : QValidator(parent)
    , aktiv_(std::move(aktiv)) {
}

QValidator::State TZiffernFilter::validate(QString& text, int& cursor) const {
    // A changed text is taken over by the line edit in place of the input,
    // so whatever was inserted keeps its digits and drops the rest.
    if (aktiv_()) {
        NurZiffern ziffern = nurZiffern(text, cursor);
        text = std::move(ziffern.text);
        cursor = ziffern.cursor;
    }
    return Acceptable;
}

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent) {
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
        return box.exec() == QMessageBox::Yes;
    };
    ladeText = [](const std::filesystem::path& datei, LoadProgress& fortschritt) {
        return loadText(datei, &fortschritt);
    };
    zugang = new THauptfensterZugang(*this);

    setObjectName(QStringLiteral("MainForm"));
    setFont(dialogSchrift());
    setWindowTitle(QStringLiteral("Trevalo"));

    baueSteuerelemente();
    baueMenue();
    verbindeEreignisse();
    richteBedienungEin();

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
    EdSuchwort->setValidator(new TZiffernFilter([this] { return piModus; }, EdSuchwort));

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
        RGSuchalgorithmusKnoepfe->addButton(knopf, i);
    }
    RGSuchalgorithmusKnoepfe->button(0)->setChecked(true);
    ordneAlgorithmusKnoepfe();

    EdGefundenePos = neuesErgebnisfeld(k, "EdGefundenePos", 135, 72);
    EdAnzahlVergleiche = neuesErgebnisfeld(k, "EdAnzahlVergleiche", 447, 72);

    textfeld = benannt(new TextView(k), "textfeld");
    textfeld->setGeometry(0, 96, 538, 288);
    textfeld->setFont(textSchrift());
    textfeld->setFocusPolicy(Qt::ClickFocus);
    textfeld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textfeld->confirmLargeCopy = [this](std::int64_t laenge) {
        return frage(this, QStringLiteral("Frage"), TextView::largeCopyQuestion(laenge));
    };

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
    // The default extension ".txt" is applied by MMTextoeffnenClick after the
    // name as typed was tried; the dialog's own default suffix would replace
    // the typed name, also by selecting "namen.txt" while "namen" is typed.
    OpenDialog->setNameFilters({QStringLiteral("Textdateien (*.txt)"),
                                QStringLiteral("alle Dateien (*)"),
                                QStringLiteral("RTF-Dokumente (*.rtf)")});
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
    MMBeide =
        benannt(MMVergleich->addAction(QStringLiteral("Algorithmen &vergleichen…")), "MMBeide");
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

    MMTextoeffnen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    MMBeenden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    MMKurzanleitung->setShortcut(QKeySequence(Qt::Key_F1));
    AWeitersuchen = benannt(new QAction(QStringLiteral("Weitersuchen"), this), "AWeitersuchen");
    AWeitersuchen->setShortcut(QKeySequence(Qt::Key_F3));
    ASchriftGroesser =
        benannt(new QAction(QStringLiteral("Schrift größer"), this), "ASchriftGroesser");
    // Ctrl+= too: where "+" needs Shift, Ctrl and the key under it.
    ASchriftGroesser->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    ASchriftKleiner =
        benannt(new QAction(QStringLiteral("Schrift kleiner"), this), "ASchriftKleiner");
    ASchriftKleiner->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    addActions({AWeitersuchen, ASchriftGroesser, ASchriftKleiner});
}

void TMainForm::verbindeEreignisse() {
    Klientbereich->installEventFilter(this);
    EdSuchwort->installEventFilter(this);
    BSuche->installEventFilter(this);
    RGSuchalgorithmus->installEventFilter(this);

    connect(MMTextoeffnen, &QAction::triggered, this, &TMainForm::MMTextoeffnenClick);
    connect(MMBeenden, &QAction::triggered, this, &TMainForm::MMBeendenClick);
    connect(Schriftart1, &QAction::triggered, this, &TMainForm::Schriftart1Click);
    connect(MMKurzanleitung, &QAction::triggered, this, &TMainForm::MMKurzanleitungClick);
    connect(MMUeber, &QAction::triggered, this, &TMainForm::MMUeberClick);
    connect(AWeitersuchen, &QAction::triggered, this, &TMainForm::BSucheClick);
    connect(ASchriftGroesser, &QAction::triggered, this, [this] { textfeld->zoomIn(2); });
    connect(ASchriftKleiner, &QAction::triggered, this, [this] { textfeld->zoomOut(2); });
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
    } else if (objekt == RGSuchalgorithmus && (ereignis->type() == QEvent::FontChange ||
                                               ereignis->type() == QEvent::StyleChange)) {
        // The box has measured its title for the new font or style first.
        QTimer::singleShot(0, this, &TMainForm::ordneAlgorithmusKnoepfe);
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void TMainForm::richteBedienungEin() {
    // Screen readers name an edit by the label whose buddy it is; the result
    // labels change with each search, and so do the fields' names.
    LGefundenPos->setBuddy(EdGefundenePos);
    LAnzVergleiche->setBuddy(EdAnzahlVergleiche);
    EdGefundenePos->setAccessibleDescription(QStringLiteral("Fundstelle der letzten Suche"));
    EdAnzahlVergleiche->setAccessibleDescription(
        QStringLiteral("Zeichenvergleiche der letzten Suche"));
    textfeld->setAccessibleName(QStringLiteral("Text"));
    textfeld->setAccessibleDescription(
        QStringLiteral("Der geladene Text; die Fundstelle ist markiert"));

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
}

void TMainForm::dragEnterEvent(QDragEnterEvent* ereignis) {
    if (!abgelegteDatei(ereignis->mimeData()).isEmpty()) {
        ereignis->acceptProposedAction();
    }
}

void TMainForm::dropEvent(QDropEvent* ereignis) {
    const QString datei = abgelegteDatei(ereignis->mimeData());
    if (datei.isEmpty()) {
        return;
    }
    ereignis->acceptProposedAction();
    // Loaded after the drop has returned, so the program the file came from
    // is not kept waiting on the load.
    QMetaObject::invokeMethod(
        this, [this, datei] { LadeDatei(datei); }, Qt::QueuedConnection);
}

void TMainForm::setzeTitel(const QString& titel) {
    // The main window's title is the application's title. Qt's application
    // display name stays unset: where it is set, X11 window titles get it
    // appended (" — Korvinth" behind "Fehler"), so no other window would
    // show its own title alone.
    setWindowTitle(titel);
}

void TMainForm::ordneAlgorithmusKnoepfe() {
    // The style's title may be taller than the designed 13 pixels: the
    // buttons share the room below it, with equal gaps, at their own height.
    const QRect innen = RGSuchalgorithmus->contentsRect();
    const QList<QAbstractButton*> knoepfe = RGSuchalgorithmusKnoepfe->buttons();
    int hoehe = 0;
    for (const QAbstractButton* knopf : knoepfe) {
        hoehe = std::max(hoehe, knopf->sizeHint().height());
    }
    const auto anzahl = static_cast<int>(knoepfe.size());
    const int luecke = std::max(0, (innen.height() - anzahl * hoehe) / (anzahl + 1));
    const int links = std::max(innen.left(), 8);
    for (int i = 0; i < anzahl; ++i) {
        knoepfe[i]->setGeometry(links, innen.top() + luecke + i * (hoehe + luecke),
                                innen.right() + 1 - links, hoehe);
    }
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
    return utf16ToText(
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
    ladendeDatei = dateiname;
    // A popup of the command that started the load, such as the file
    // dialog's suggestion list after its name was confirmed with Enter, goes
    // first: its owner would hide it only after the key press, that is after
    // the load.
    for (QWidget* popup = QApplication::activePopupWidget(); popup;) {
        popup->close();
        QWidget* naechstes = QApplication::activePopupWidget();
        popup = naechstes != popup ? naechstes : nullptr;
    }
    // Parentless, like every window the application owns; released with a
    // deferred delete whatever happens below.
    auto freigeben = [](TwartenForm* w) {
        w->hide();
        w->deleteLater();
    };
    std::unique_ptr<TwartenForm, decltype(freigeben)> warten(new TwartenForm, freigeben);
    warten->show();
    QCoreApplication::processEvents();

    Ladeergebnis ergebnis = ladeImHintergrund(zuPfad(dateiname), *warten);
    if (ergebnis.abgebrochen) {
        return; // the previous text, kind and titles stay as they were
    }
    if (ergebnis.text) {
        emit zugang->textWirdErsetzt();
        textfeld->setText(std::move(*ergebnis.text));
        piModus = istPi(textfeld->text());
        hakeTextart(piModus);
        aktualiesiereLaengenLabel();
        // A new text is searched from its beginning.
        suchStart = 0;
        BSuche->setText(QStringLiteral("&Suchen"));
        emit zugang->textGeaendert();
        return;
    }
    meldeLadefehler(dateiname, ergebnis.grund);
}

void TMainForm::meldeLadefehler(const QString& dateiname, const QString& grund) {
    meldung(QMessageBox::Critical, QStringLiteral("Fehler"),
            QStringLiteral("Konnte die Datei ") + dateiname + QStringLiteral("\r\nnicht öffnen"),
            grund);
}

TMainForm::Ladeergebnis TMainForm::ladeImHintergrund(const std::filesystem::path& datei,
                                                     TwartenForm& warten) {
    LoadProgress fortschritt;
    Ladeergebnis ergebnis;
    // The worker writes only `ergebnis` and the atomics of `fortschritt`;
    // this thread reads `ergebnis` after wait(), which orders the two.
    std::unique_ptr<QThread> arbeiter(QThread::create([this, &datei, &fortschritt, &ergebnis] {
        try {
            ergebnis.text = ladeText(datei, fortschritt);
        } catch (const TextLoadCancelled&) {
            ergebnis.abgebrochen = true;
        } catch (const TextLoadError& fehler) {
            ergebnis.grund = QString::fromUtf8(fehler.what());
        } catch (const std::bad_alloc&) {
            ergebnis.grund = QStringLiteral("Für diese Datei reicht der Arbeitsspeicher nicht.");
        } catch (...) {
            // Other failures carry no German reason; the message names the file.
        }
    }));

    QEventLoop schleife;
    connect(arbeiter.get(), &QThread::finished, &schleife, &QEventLoop::quit);
    QTimer takt;
    takt.setInterval(kFortschrittTaktMs);
    connect(&takt, &QTimer::timeout, &warten,
            [&warten, &fortschritt] { warten.setzeFortschritt(prozent(fortschritt)); });
    QTimer verzoegerung;
    verzoegerung.setSingleShot(true);
    connect(&verzoegerung, &QTimer::timeout, &warten, [&warten, &fortschritt, &takt] {
        warten.setzeFortschritt(prozent(fortschritt));
        warten.zeigeFortschritt();
        takt.start();
    });
    connect(warten.BAbbrechen, &QPushButton::clicked, &schleife, [&warten, &fortschritt] {
        fortschritt.cancel = true;
        warten.BAbbrechen->setEnabled(false);
    });

    arbeiter->start();
    verzoegerung.start(kFortschrittNachMs);
    // The wait window is application-modal, so this loop lets the windows
    // repaint and the timers run but gives input only to the wait window.
    schleife.exec();
    arbeiter->wait();
    takt.stop();
    warten.BAbbrechen->setEnabled(false);
    // "Abbrechen" pressed just as the worker ended still cancels.
    if (fortschritt.cancel) {
        ergebnis.abgebrochen = true;
    }
    return ergebnis;
}

void TMainForm::MMTextoeffnenClick() {
    const int ergebnis = zeigeModal(*OpenDialog);
    // The name field's completion list is a window of its own and outlives
    // the dialog's run when Enter closed the dialog while it was open; left
    // on the screen, it would keep the keyboard from the main window.
    for (QCompleter* ergaenzung : OpenDialog->findChildren<QCompleter*>()) {
        ergaenzung->popup()->hide();
    }
    if (ergebnis != QDialog::Accepted) {
        return;
    }
    const QStringList gewaehlt = OpenDialog->selectedFiles();
    if (gewaehlt.isEmpty()) {
        return;
    }
    for (const QString& name : oeffnenKandidaten(gewaehlt.first())) {
        const QFileInfo datei(name);
        if (datei.exists() && !datei.isDir()) {
            LadeDatei(name);
            return;
        }
    }
    // Shown like a failed load; no wait window, as nothing is loaded.
    meldeLadefehler(gewaehlt.first(), QStringLiteral("Die Datei gibt es nicht."));
}

// ---- Search ----

void TMainForm::BSucheClick() {
    EdGefundenePos->clear();
    std::int64_t ergebnis = 0;
    const std::string wort = suchwort();
    const std::string_view text = textfeld->text();
    std::optional<std::string> vergleiche;
    {
        std::optional<Sanduhr> sanduhr;
        if (sucheDauertLange(static_cast<std::int64_t>(text.size()) - suchStart, wort.size())) {
            sanduhr.emplace();
        }
        vergleiche = linearGewaehlt ? lineareSuche(wort, text, suchStart, ergebnis)
                                    : boyerMooreSuche(wort, text, suchStart, ergebnis);
    } // the normal cursor again before any message box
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
    // In pi mode only digits may be typed. Keys that type no printable
    // character pass: arrows, Backspace, Delete, Tab and the editing
    // shortcuts (Ctrl+A, Ctrl+V, Shift+Insert, ...), whose control
    // characters the edit never inserts. What a paste brings in passes the
    // edit's digit filter.
    const Qt::KeyboardModifiers befehl = taste->modifiers() & ~Qt::KeypadModifier;
    if (befehl == Qt::ControlModifier || befehl == (Qt::ControlModifier | Qt::ShiftModifier)) {
        return false; // a shortcut, which the edit never types as a character
    }
    const QString zeichen = taste->text();
    for (const QChar c : zeichen) {
        if (c.isPrint() && c.category() != QChar::Number_DecimalDigit) {
            return true;
        }
    }
    return false;
}

bool TMainForm::BSucheKeyPress(QKeyEvent* taste) {
    // Space presses the button; with Ctrl, Alt or Meta a key is a command.
    const QString zeichen = taste->text();
    if (zeichen.isEmpty() || !zeichen.at(0).isPrint() || zeichen == QStringLiteral(" ") ||
        (taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return false;
    }
    EdSuchwort->setFocus(Qt::OtherFocusReason);
    EdSuchwort->selectAll();
    QKeyEvent getippt(QEvent::KeyPress, taste->key(), taste->modifiers(), zeichen,
                      taste->isAutoRepeat(), static_cast<ushort>(taste->count()));
    QCoreApplication::sendEvent(EdSuchwort, &getippt);
    return true;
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
