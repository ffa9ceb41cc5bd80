// "Schritt für Schritt": building the window and wiring its controls.

#include "lessons/Schritte.h"

#include "lessons/Beispielladen.h"
#include "lessons/Bildschirm.h"
#include "lessons/Hauptfenster.h"
#include "lessons/Hintergrundarbeit.h"
#include "lessons/Werkzeugfenster.h"
#include "lessons/anzeige/beispiele.h"
#include "search/tables.h"
#include "sprache/texte.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Keeps the text font if it is fixed-pitch, else takes the system's fixed font, then sizes it to
// twice the text font's pixel size but never below 22 px. For example, a 14 px text font gives 28
// px and a 9 px one gives 22 px.
QFont grosseFesteSchrift(const QFont& textSchrift) {
    QFont f = textSchrift;
    if (!QFontInfo(f).fixedPitch()) {
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    }
    f.setPixelSize(std::max(22, 2 * QFontInfo(textSchrift).pixelSize()));
    return f;
}

// Sets the object name and hands back the same pointer, so that creating, naming and storing a
// widget fit into one expression.
template <class W> W* benannt(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

// Plain text, so that a sentence containing "<" or "&" is shown as written and not read as markup
// or a mnemonic.
QLabel* satzLabel(QWidget* eltern, const char* name) {
    auto* l = benannt(new QLabel(eltern), name);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

// The order matters: baue creates every widget, verbinde connects them, and textGeaendert then
// builds the first engine from the main window's word and start. That last step relies on SEModul,
// lModul_ and the tables' column already existing.
TSchritteForm::TSchritteForm(Hauptfenster& haupt, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , haupt_(haupt) {
    setObjectName(QStringLiteral("SchritteForm"));
    setWindowTitle(tx("Schritt für Schritt"));
    setFont(haupt_.dialogSchrift());
    baue();
    verbinde();
    textGeaendert();
    richteWerkzeugfensterEin(*this);
}

// The worker's callbacks capture this and read the text, so it is cancelled and waited for before
// any member goes away.
TSchritteForm::~TSchritteForm() {
    arbeit->brichAbUndWarte();
}

// Top to bottom: word and algorithm, the strip, the state with pseudocode and
// tables, the legend, the progress of a jump, the buttons. Everything but the
// buttons scrolls where the screen is small.
void TSchritteForm::baue() {
    // The word, strip, middle and legend go into the scrolling content. The prediction area, the
    // progress row and the buttons go into the outer layout and stay in view.
    const Fensterflaeche flaeche = rollbareFlaeche(this);
    auto* spalte = new QVBoxLayout(flaeche.inhalt);
    spalte->addLayout(baueKopf());
    Streifen = benannt(new TSchrittStreifen(this), "Streifen");
    Streifen->setFont(grosseFesteSchrift(haupt_.textSchrift()));
    spalte->addWidget(Streifen);
    // Stretch factor 1: the middle part, with the pseudocode and the tables, takes any spare
    // height.
    spalte->addLayout(baueMitte(), 1);
    LLegende = satzLabel(this, "LLegende");
    spalte->addWidget(LLegende);

    auto* unten = new QWidget(this);
    auto* untenSpalte = new QVBoxLayout(unten);
    // Vorhersagebereich is used right after this call, so the call must come first. The returned
    // switch is placed in the button grid further down.
    QWidget* vorhersageSchalter = baueVorhersage();
    untenSpalte->addWidget(Vorhersagebereich);
    auto* fortschrittsZeile = new QWidget(this);
    // The progress bar and the cancel button belong to the worker. They are kept as PBSuche and
    // BAbbrechen only for direct access.
    arbeit = new THintergrundarbeit(fortschrittsZeile);
    PBSuche = arbeit->balken;
    BAbbrechen = arbeit->BAbbrechen;
    untenSpalte->addWidget(fortschrittsZeile);
    QGridLayout* tasten = baueTasten();
    // Row 2, spanning columns 0–1, to the left of Beispiele and Arbeitsblatt.
    tasten->addWidget(vorhersageSchalter, 2, 0, 1, 2);
    untenSpalte->addLayout(tasten);
    flaeche.aussen->addWidget(unten);

    // Created here, before verbinde connects its timeout and sets its interval.
    abspielen_ = new QTimer(this);
    oeffneImBildschirm(this, QSize(760, 600));
}

QLayout* TSchritteForm::baueKopf() {
    LSuchwort = benannt(new QLabel(this), "LSuchwort");
    LSuchwort->setTextFormat(Qt::PlainText);
    LSuchwort->setWordWrap(true);
    CBAlgorithmus = benannt(new QComboBox(this), "CBAlgorithmus");
    // The items follow allAlgorithms() in order, so index i stands for allAlgorithms()[i];
    // gewaehlt and waehle both rely on this.
    for (const search::AlgorithmInfo& a : search::allAlgorithms()) {
        CBAlgorithmus->addItem(QString::fromUtf8(format::verfahrenName(a.algorithm)));
    }
    CBAlgorithmus->setAccessibleName(tx("Algorithmus"));
    auto* lAlgorithmus = new QLabel(tx("Algorith&mus:"), this);
    lAlgorithmus->setBuddy(CBAlgorithmus);
    SEModul = benannt(new QSpinBox(this), "SEModul");
    // The lower bound of 1 keeps the modulus from ever being zero.
    SEModul->setRange(1, static_cast<int>(search::kMaxModulus));
    SEModul->setValue(static_cast<int>(search::kDefaultModulus));
    SEModul->setAccessibleName(tx("Modul q von Rabin-Karp"));
    // Kept as a member because uebernimm shows it, together with SEModul, only for Rabin-Karp.
    lModul_ = new QLabel(tx("Modul &q:"), this);
    lModul_->setBuddy(SEModul);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(LSuchwort, 1);
    kopf->addWidget(lAlgorithmus);
    kopf->addWidget(CBAlgorithmus);
    kopf->addWidget(lModul_);
    kopf->addWidget(SEModul);
    return kopf;
}

// The alignment, the counter and what the last step did, above the
// pseudocode; the algorithm's tables beside them.
QLayout* TSchritteForm::baueMitte() {
    LErklaerung = satzLabel(this, "LErklaerung");
    LAusrichtung = benannt(new QLabel(this), "LAusrichtung");
    LVergleiche = benannt(new QLabel(this), "LVergleiche");
    // A copy of the window's font, which the constructor set to the main window's dialog font.
    QFont fett = font();
    fett.setBold(true);
    LVergleiche->setFont(fett);
    LZaehlung = satzLabel(this, "LZaehlung");

    // Reachable with Tab, so that a screen reader can read each line; its
    // current item is the line the last step carried out.
    LBPseudocode = benannt(new QListWidget(this), "LBPseudocode");
    // No selection: the current line is shown by a mark, bold type and a background instead.
    // Without Tab navigation inside the list, Tab leaves it.
    LBPseudocode->setSelectionMode(QAbstractItemView::NoSelection);
    LBPseudocode->setFocusPolicy(Qt::StrongFocus);
    LBPseudocode->setTabKeyNavigation(false);
    LBPseudocode->setAccessibleName(tx("Pseudocode"));
    // At least five text lines high, even when the window is small.
    LBPseudocode->setMinimumHeight(fontMetrics().height() * 5);

    auto* links = new QVBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{LAusrichtung, LVergleiche, LZaehlung, LErklaerung}) {
        links->addWidget(w);
    }
    links->addWidget(LBPseudocode, 1);
    Tabellen = benannt(new QWidget(this), "Tabellen");
    // Maximum horizontally: the tables take only the width they need, while the pseudocode column
    // gets stretch 1.
    Tabellen->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // Emptied and refilled by zeigeTabellen each time a new engine is made.
    tabellenSpalte_ = new QVBoxLayout(Tabellen);
    tabellenSpalte_->setContentsMargins(0, 0, 0, 0);
    auto* mitte = new QHBoxLayout;
    mitte->addLayout(links, 1);
    mitte->addWidget(Tabellen);
    return mitte;
}

QGridLayout* TSchritteForm::baueTasten() {
    BEinzelschritt = benannt(new QPushButton(tx("&Einzelschritt"), this), "BEinzelschritt");
    BNaechsteAusrichtung =
        benannt(new QPushButton(tx("&Nächste Ausrichtung"), this), "BNaechsteAusrichtung");
    BAbspielen = benannt(new QPushButton(tx("&Abspielen"), this), "BAbspielen");
    SLTempo = benannt(new QSlider(Qt::Horizontal, this), "SLTempo");
    // From 1 to 20 steps per second. The lower bound keeps 1000 / proSekunde from dividing by
    // zero; the default of 3 gives 333 ms.
    SLTempo->setRange(1, 20);
    SLTempo->setValue(3);
    SLTempo->setToolTip(tx("Schritte je Sekunde beim Abspielen"));
    SLTempo->setAccessibleName(tx("Tempo"));
    BBisZumTreffer = benannt(new QPushButton(tx("&Bis zum Treffer"), this), "BBisZumTreffer");
    BZurueck = benannt(new QPushButton(tx("&Zurück"), this), "BZurueck");
    BVonVorn = benannt(new QPushButton(tx("&Von vorn"), this), "BVonVorn");
    BImTextZeigen = benannt(new QPushButton(tx("&Im Text zeigen"), this), "BImTextZeigen");
    BArbeitsblatt =
        benannt(new QPushButton(tx("Arbeitsb&latt erstellen\u2026"), this), "BArbeitsblatt");

    auto* tasten = new QGridLayout;
    tasten->addWidget(BEinzelschritt, 0, 0);
    tasten->addWidget(BNaechsteAusrichtung, 0, 1);
    tasten->addWidget(BBisZumTreffer, 0, 2);
    tasten->addWidget(BZurueck, 0, 3);
    tasten->addWidget(BAbspielen, 1, 0);
    auto* tempo = new QHBoxLayout;
    auto* lTempo = new QLabel(tx("&Tempo:"), this);
    lTempo->setBuddy(SLTempo);
    tempo->addWidget(lTempo);
    tempo->addWidget(SLTempo, 1);
    tasten->addLayout(tempo, 1, 1);
    tasten->addWidget(BVonVorn, 1, 2);
    tasten->addWidget(BImTextZeigen, 1, 3);
    tasten->addWidget(baueBeispiele(), 2, 2);
    tasten->addWidget(BArbeitsblatt, 2, 3);
    return tasten;
}

// The classic tasks, each about one algorithm: chosen, it loads its text and
// word into the main window and is shown with that algorithm.
QWidget* TSchritteForm::baueBeispiele() {
    BBeispiele = benannt(new QPushButton(tx("Bei&spiele"), this), "BBeispiele");
    auto* menue = new QMenu(BBeispiele);
    menue->setObjectName(QStringLiteral("MBeispiele"));
    // The algorithm and q are put on the controls before the text is loaded, so an engine built
    // from these controls afterwards uses them.
    for (const anzeige::Beispiel& b : anzeige::beispiele()) {
        QAction* a = menue->addAction(QString::fromUtf8(format::uebersetzt(b.titel)));
        a->setToolTip(QString::fromUtf8(format::uebersetzt(b.erklaerung)));
        connect(a, &QAction::triggered, this, [this, &b] {
            waehle(b.algorithmus);
            SEModul->setValue(static_cast<int>(b.modul));
            LErklaerung->setText(QString::fromUtf8(format::uebersetzt(b.erklaerung)));
            ladeBeispiel(haupt_, b, this, BBeispiele);
        });
    }
    menue->setToolTipsVisible(true);
    BBeispiele->setMenu(menue);
    return BBeispiele;
}

void TSchritteForm::verbinde() {
    connect(BEinzelschritt, &QPushButton::clicked, this, &TSchritteForm::BEinzelschrittClick);
    connect(BNaechsteAusrichtung, &QPushButton::clicked, this,
            &TSchritteForm::BNaechsteAusrichtungClick);
    connect(BAbspielen, &QPushButton::clicked, this, &TSchritteForm::BAbspielenClick);
    connect(BBisZumTreffer, &QPushButton::clicked, this, &TSchritteForm::BBisZumTrefferClick);
    connect(BZurueck, &QPushButton::clicked, this, &TSchritteForm::BZurueckClick);
    connect(BVonVorn, &QPushButton::clicked, this, &TSchritteForm::BVonVornClick);
    connect(BImTextZeigen, &QPushButton::clicked, this, &TSchritteForm::BImTextZeigenClick);
    // activated fires only on a user's choice, so waehle's setCurrentIndex inside uebernimm does
    // not trigger a second rebuild. A finished edit of q rebuilds the engine on the same word and
    // start.
    connect(CBAlgorithmus, &QComboBox::activated, this, &TSchritteForm::CBAlgorithmusChange);
    connect(SEModul, &QSpinBox::editingFinished, this, &TSchritteForm::CBAlgorithmusChange);
    connect(BArbeitsblatt, &QPushButton::clicked, this, &TSchritteForm::BArbeitsblattClick);
    connect(SLTempo, &QSlider::valueChanged, this,
            [this](int proSekunde) { abspielen_->setInterval(1000 / proSekunde); });
    connect(abspielen_, &QTimer::timeout, this, &TSchritteForm::abspielTakt);
    // A search run, a text about to be replaced and a changed text each rebuild or drop the
    // engine.
    connect(&haupt_, &Hauptfenster::sucheGelaufen, this, &TSchritteForm::sucheGelaufen);
    connect(&haupt_, &Hauptfenster::textWirdErsetzt, this, &TSchritteForm::textWirdErsetzt);
    connect(&haupt_, &Hauptfenster::textGeaendert, this, &TSchritteForm::textGeaendert);
    // Space or Right: one step; Left: one step back (also while a button has
    // the focus, which would take Space as its own click).
    for (const QKeySequence& k : {QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Right)}) {
        // Window shortcuts go through the same click handlers, whose enabled checks keep the
        // engine from stepping while they are disabled.
        connect(new QShortcut(k, this), &QShortcut::activated, this,
                &TSchritteForm::BEinzelschrittClick);
    }
    connect(new QShortcut(QKeySequence(Qt::Key_Left), this), &QShortcut::activated, this,
            &TSchritteForm::BZurueckClick);
    // valueChanged has not fired for the slider's starting value, so the interval is set once
    // here.
    abspielen_->setInterval(1000 / SLTempo->value());
}
