#include "lessons/Schritte.h"

#include "lessons/ArbeitsblattDialog.h"
#include "lessons/Beispielladen.h"
#include "lessons/Bildschirm.h"
#include "lessons/Hauptfenster.h"
#include "lessons/Hintergrundarbeit.h"
#include "lessons/Startangabe.h"
#include "lessons/Werkzeugfenster.h"
#include "lessons/zahltext.h"
#include "search/suche.h"
#include "search/tables.h"
#include "text/cp1252.h"
#include "textview/FeldAccessible.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using search::Algorithm;
using search::StepKind;

// What the strip draws for a text byte: its Windows-1252 character; a space
// as "␣"; control characters by their short names (CR, LF, TAB, ^A ...),
// drawn small, because fonts seldom hold the control pictures.
QString zeichen(unsigned char byte) {
    switch (byte) {
    case ' ':
        return QStringLiteral("\u2423");
    case '\t':
        return QStringLiteral("TAB");
    case '\r':
        return QStringLiteral("CR");
    case '\n':
        return QStringLiteral("LF");
    case 0x7F:
        return QStringLiteral("DEL");
    default:
        break;
    }
    if (byte < 0x20) {
        return QStringLiteral("^") + QChar(0x40 + byte);
    }
    return QString(QChar(cp1252ToUnicode(byte)));
}

QString inAnfuehrung(const QString& s) {
    return QStringLiteral("\u201E") + s + QStringLiteral("\u201C");
}

QFont grosseFesteSchrift(const QFont& textSchrift) {
    QFont f = textSchrift;
    if (!QFontInfo(f).fixedPitch()) {
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    }
    f.setPixelSize(std::max(22, 2 * QFontInfo(textSchrift).pixelSize()));
    return f;
}

const QColor kGleich(0xb8, 0xe8, 0xb8);
const QColor kUngleich(0xf4, 0xb4, 0xb4);
const QColor kNichtVerglichen(0xdd, 0xdd, 0xdd);
const QColor kVerschiebung(0x1f, 0x5f, 0xbf);

} // namespace

// ------------------------------------------------------------ the strip

TSchrittStreifen::TSchrittStreifen(QWidget* parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("Textausschnitt mit Suchwort"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

int TSchrittStreifen::zellBreite() const {
    return std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('M')) + 2);
}

int TSchrittStreifen::zeilenHoehe() const {
    return fontMetrics().height() + 6;
}

std::int64_t TSchrittStreifen::spalten() const {
    return std::max(1, (width() - 8) / zellBreite());
}

QSize TSchrittStreifen::sizeHint() const {
    return {zellBreite() * 40 + 8, zeilenHoehe() * 4 + 8};
}

QSize TSchrittStreifen::minimumSizeHint() const {
    return {zellBreite() * 12 + 8, zeilenHoehe() * 4 + 8};
}

void TSchrittStreifen::zeige(const search::StepEngine* engine) {
    if (engine != engine_) {
        start_.reset();
    }
    engine_ = engine;
    berechne();
    update();
}

void TSchrittStreifen::berechne() {
    if (engine_ == nullptr) {
        strip_ = {};
        setAccessibleDescription(QString());
        return;
    }
    strip_ = anzeige::stepStrip(*engine_, spalten(), start_);
    start_ = strip_.start;
    // For screen readers, which see nothing of the painting: the text under
    // the word and the word.
    const std::int64_t m = static_cast<std::int64_t>(engine_->word().size());
    const std::int64_t von = std::max<std::int64_t>(0, engine_->alignment());
    const std::string_view unter =
        von < static_cast<std::int64_t>(engine_->text().size())
            ? engine_->text().substr(static_cast<std::size_t>(von), static_cast<std::size_t>(m))
            : std::string_view();
    setAccessibleDescription(
        QStringLiteral("Text: ") + QString::fromStdU16String(cp1252ToUtf16(unter)) +
        QStringLiteral("; Wort: ") + QString::fromStdU16String(cp1252ToUtf16(engine_->word())));
}

void TSchrittStreifen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    start_.reset();
    berechne();
}

void TSchrittStreifen::paintEvent(QPaintEvent*) {
    if (engine_ == nullptr) {
        return;
    }
    QPainter p(this);
    const int b = zellBreite();
    const int h = zeilenHoehe();
    const int x0 = 4;
    const int yPfeil = 4;
    const int yText = yPfeil + h;
    const int yWort = yText + h;
    const int yZeichen = yWort + h;
    const std::int64_t breite = spalten();
    const std::string_view wort = engine_->word();
    auto zelle = [&](std::int64_t spalte, int y) {
        return QRect(x0 + static_cast<int>(spalte) * b, y, b, h);
    };
    const QFont gross = font();
    QFont klein = gross;
    klein.setPixelSize(std::max(6, QFontInfo(gross).pixelSize() / 2));
    auto zeichne = [&](QPainter& maler, const QRect& r, unsigned char byte) {
        const QString z = zeichen(byte);
        maler.setFont(z.size() > 1 ? klein : gross);
        maler.setPen(z.size() > 1 ? QColor(0x60, 0x60, 0x60) : QColor(Qt::black));
        maler.drawText(r, Qt::AlignCenter, z);
        maler.setFont(gross);
    };
    auto farbe = [](anzeige::Mark m) {
        return m == anzeige::Mark::equal     ? kGleich
               : m == anzeige::Mark::unequal ? kUngleich
                                             : kNichtVerglichen;
    };
    // The text; under the word its cells take the pair's colour.
    for (std::int64_t s = 0; s < static_cast<std::int64_t>(strip_.text.size()); ++s) {
        const QRect r = zelle(s, yText);
        const std::int64_t j = s - strip_.wordColumn;
        if (j >= 0 && j < static_cast<std::int64_t>(wort.size())) {
            p.fillRect(r, farbe(strip_.marks[static_cast<std::size_t>(j)]));
        }
        zeichne(p, r, static_cast<unsigned char>(strip_.text[static_cast<std::size_t>(s)]));
    }
    // The word, with a sign under each compared character.
    for (std::int64_t j = 0; j < static_cast<std::int64_t>(wort.size()); ++j) {
        const std::int64_t s = strip_.wordColumn + j;
        if (s < 0 || s >= breite) {
            continue;
        }
        const anzeige::Mark m = strip_.marks[static_cast<std::size_t>(j)];
        const QRect r = zelle(s, yWort);
        p.fillRect(r, farbe(m));
        zeichne(p, r, static_cast<unsigned char>(wort[static_cast<std::size_t>(j)]));
        if (m != anzeige::Mark::notCompared) {
            p.setPen(m == anzeige::Mark::equal ? QColor(0x10, 0x70, 0x10)
                                               : QColor(0xb0, 0x10, 0x10));
            p.drawText(zelle(s, yZeichen), Qt::AlignCenter,
                       m == anzeige::Mark::equal ? QStringLiteral("\u2713")
                                                 : QStringLiteral("\u2717"));
        }
        if (strip_.current == j) {
            // The pair compared last: one frame around text and word character.
            p.setPen(QPen(Qt::black, 2));
            p.drawRect(QRect(zelle(s, yText).topLeft(), zelle(s, yWort).bottomRight())
                           .adjusted(1, 1, -1, -1));
        }
    }
    if (strip_.shiftColumn && *strip_.shiftColumn >= 0 && *strip_.shiftColumn < breite) {
        p.setPen(QPen(kVerschiebung, 2));
        p.drawText(zelle(*strip_.shiftColumn, yPfeil), Qt::AlignCenter, QStringLiteral("\u25BC"));
        const QRect r = zelle(*strip_.shiftColumn, yText);
        p.drawLine(r.bottomLeft() + QPoint(2, -1), r.bottomRight() + QPoint(-2, -1));
    }
}

// ------------------------------------------------------------ the window

namespace {

template <class W> W* benannt(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

// What the last step added to the counter and why: the linear search counts
// the alignment itself once and each equal character, so a match shows m ✓
// and counts m + 1; Horspool counts every comparison.
QString zaehlung(Algorithm algorithm, const std::optional<search::Step>& schritt, std::int64_t m) {
    if (!schritt) {
        if (algorithm == Algorithm::linear) {
            return QStringLiteral("Die lineare Suche zählt 1 für jede Ausrichtung und 1 für "
                                  "jedes gleiche Zeichen.");
        }
        if (algorithm == Algorithm::rabinKarp) {
            return QStringLiteral("Rabin-Karp zählt jeden Zeichenvergleich, auch den ungleichen; "
                                  "die Hash-Vergleiche zählen extra.");
        }
        return QString::fromUtf8(search::algorithmInfo(algorithm).displayName) +
               QStringLiteral(" zählt jeden Vergleich, auch den ungleichen.");
    }
    switch (schritt->kind) {
    case StepKind::compare:
        if (algorithm != Algorithm::linear) {
            return QStringLiteral("Zähler + 1 für diesen Vergleich.");
        }
        if (schritt->wordIndex == 0) {
            return schritt->equal ? QStringLiteral("Zähler + 2: 1 für die neue Ausrichtung, 1 für "
                                                   "das gleiche Zeichen.")
                                  : QStringLiteral("Zähler + 1 für die neue Ausrichtung; das "
                                                   "ungleiche Zeichen zählt nicht extra.");
        }
        return schritt->equal
                   ? QStringLiteral("Zähler + 1 für das gleiche Zeichen.")
                   : QStringLiteral("Zähler + 0: ein ungleiches Zeichen nach gleichen zählt die "
                                    "lineare Suche nicht.");
    case StepKind::match:
        return algorithm == Algorithm::linear
                   ? QStringLiteral("Zähler + 0. Zu sehen sind %1 \u2713, gezählt sind %1 + 1: "
                                    "die 1 für die Ausrichtung selbst.")
                         .arg(gruppiert(m))
                   : QStringLiteral("Zähler + 0: alle %1 Zeichen des Wortes stimmen.")
                         .arg(gruppiert(m));
    case StepKind::hashCompare:
        return QStringLiteral("Zähler + 0: der Hash-Vergleich zählt extra.");
    case StepKind::shift:
    case StepKind::notFound:
        break;
    }
    return QStringLiteral("Zähler + 0: Verschieben ist kein Vergleich.");
}

// The signs of the strip and the names of the pseudocode.
QString legende(Algorithm algorithm) {
    QString zeichen = QStringLiteral("\u2713 gleich (grün)   \u2717 ungleich (rot)   grau: noch "
                                     "nicht verglichen   \u2423 Leerzeichen   CR LF Zeilenende "
                                     "(Wagenrücklauf, Zeilenvorschub)   TAB Tabulator");
    switch (algorithm) {
    case Algorithm::horspool:
    case Algorithm::boyerMooreFull:
    case Algorithm::sunday:
        zeichen += QStringLiteral("   \u25BC das Textzeichen, dessen Tabelleneintrag die "
                                  "Verschiebung gibt");
        break;
    case Algorithm::knuthMorrisPratt:
        zeichen += QStringLiteral("   hellgrün \u2713: aus der Präfixtabelle bekannt, nicht "
                                  "noch einmal verglichen");
        break;
    case Algorithm::rabinKarp:
        zeichen += QStringLiteral("   Hash: die Zeichen als Ziffern zur Basis 256, modulo q");
        break;
    case Algorithm::linear:
        break;
    }
    return zeichen +
           QStringLiteral("\ni: wie viele Textzeichen vor dem Wort liegen (Wort ab Position "
                          "i + 1)   j: Stelle im Wort, ab 0 gezählt   m: Länge des Wortes   n: "
                          "Länge des Textes   Start: übersprungene Zeichen, wie im "
                          "Hauptfenster und bei trevalo-suche --ab");
}

} // namespace

TSchritteForm::TSchritteForm(Hauptfenster& haupt, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , haupt_(haupt) {
    setObjectName(QStringLiteral("SchritteForm"));
    setWindowTitle(QStringLiteral("Schritt für Schritt"));
    setFont(haupt_.dialogSchrift());
    baue();
    verbinde();
    textGeaendert();
    richteWerkzeugfensterEin(*this);
}

TSchritteForm::~TSchritteForm() {
    arbeit->brichAbUndWarte();
}

// Top to bottom: word and algorithm, the strip, the state with pseudocode and
// shift table, the legend, the progress of a jump, the buttons. Everything
// but the buttons scrolls where the screen is small.
void TSchritteForm::baue() {
    const Fensterflaeche flaeche = rollbareFlaeche(this);
    auto* spalte = new QVBoxLayout(flaeche.inhalt);
    spalte->addLayout(baueKopf());
    Streifen = benannt(new TSchrittStreifen(this), "Streifen");
    Streifen->setFont(grosseFesteSchrift(haupt_.textSchrift()));
    spalte->addWidget(Streifen);
    spalte->addLayout(baueMitte(), 1);
    LLegende = benannt(new QLabel(this), "LLegende");
    LLegende->setWordWrap(true);
    LLegende->setTextFormat(Qt::PlainText);
    spalte->addWidget(LLegende);

    auto* unten = new QWidget(this);
    auto* untenSpalte = new QVBoxLayout(unten);
    auto* fortschrittsZeile = new QWidget(this);
    arbeit = new THintergrundarbeit(fortschrittsZeile);
    PBSuche = arbeit->balken;
    BAbbrechen = arbeit->BAbbrechen;
    untenSpalte->addWidget(fortschrittsZeile);
    untenSpalte->addLayout(baueTasten());
    flaeche.aussen->addWidget(unten);

    abspielen_ = new QTimer(this);
    oeffneImBildschirm(this, QSize(760, 600));
}

QLayout* TSchritteForm::baueKopf() {
    LSuchwort = benannt(new QLabel(this), "LSuchwort");
    LSuchwort->setTextFormat(Qt::PlainText);
    LSuchwort->setWordWrap(true);
    CBAlgorithmus = benannt(new QComboBox(this), "CBAlgorithmus");
    for (const search::AlgorithmInfo& a : search::allAlgorithms()) {
        CBAlgorithmus->addItem(QString::fromUtf8(a.displayName));
    }
    CBAlgorithmus->setAccessibleName(QStringLiteral("Algorithmus"));
    SEModul = benannt(new QSpinBox(this), "SEModul");
    SEModul->setRange(1, static_cast<int>(search::kMaxModulus));
    SEModul->setValue(static_cast<int>(search::kDefaultModulus));
    SEModul->setAccessibleName(QStringLiteral("Modul q von Rabin-Karp"));
    lModul_ = new QLabel(QStringLiteral("Modul &q:"), this);
    lModul_->setBuddy(SEModul);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(LSuchwort, 1);
    kopf->addWidget(CBAlgorithmus);
    kopf->addWidget(lModul_);
    kopf->addWidget(SEModul);
    return kopf;
}

// The alignment, the counter and what the last step did, above the
// pseudocode; Boyer-Moore's shift table beside them.
QLayout* TSchritteForm::baueMitte() {
    LSchritt = benannt(new QLabel(this), "LSchritt");
    LSchritt->setWordWrap(true);
    LSchritt->setTextFormat(Qt::PlainText);
    LAusrichtung = benannt(new QLabel(this), "LAusrichtung");
    LVergleiche = benannt(new QLabel(this), "LVergleiche");
    QFont fett = font();
    fett.setBold(true);
    LVergleiche->setFont(fett);
    LZaehlung = benannt(new QLabel(this), "LZaehlung");
    LZaehlung->setWordWrap(true);
    LZaehlung->setTextFormat(Qt::PlainText);

    LBPseudocode = benannt(new QListWidget(this), "LBPseudocode");
    LBPseudocode->setSelectionMode(QAbstractItemView::NoSelection);
    LBPseudocode->setFocusPolicy(Qt::NoFocus);
    LBPseudocode->setMinimumHeight(fontMetrics().height() * 5);

    auto* links = new QVBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{LAusrichtung, LVergleiche, LZaehlung, LSchritt}) {
        links->addWidget(w);
    }
    links->addWidget(LBPseudocode, 1);
    auto* mitte = new QHBoxLayout;
    mitte->addLayout(links, 1);
    mitte->addWidget(baueTabelle());
    return mitte;
}

QTableWidget* TSchritteForm::baueTabelle() {
    TVerschiebung = benannt(new QTableWidget(0, 3, this), "TVerschiebung");
    TVerschiebung->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("Zeichen"), QStringLiteral("Verschiebung")});
    TVerschiebung->verticalHeader()->hide();
    TVerschiebung->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    TVerschiebung->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TVerschiebung->setSelectionMode(QAbstractItemView::NoSelection);
    TVerschiebung->setFocusPolicy(Qt::NoFocus);
    TVerschiebung->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    zeigeAlleSpalten(TVerschiebung);
    TVerschiebung->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
    TVerschiebung->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TVerschiebung->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    return TVerschiebung;
}

QLayout* TSchritteForm::baueTasten() {
    BEinzelschritt =
        benannt(new QPushButton(QStringLiteral("&Einzelschritt"), this), "BEinzelschritt");
    BNaechsteAusrichtung = benannt(new QPushButton(QStringLiteral("&Nächste Ausrichtung"), this),
                                   "BNaechsteAusrichtung");
    BAbspielen = benannt(new QPushButton(QStringLiteral("&Abspielen"), this), "BAbspielen");
    SLTempo = benannt(new QSlider(Qt::Horizontal, this), "SLTempo");
    SLTempo->setRange(1, 20);
    SLTempo->setValue(3);
    SLTempo->setToolTip(QStringLiteral("Schritte je Sekunde beim Abspielen"));
    SLTempo->setAccessibleName(QStringLiteral("Tempo"));
    BBisZumTreffer =
        benannt(new QPushButton(QStringLiteral("&Bis zum Treffer"), this), "BBisZumTreffer");
    BZurueck = benannt(new QPushButton(QStringLiteral("&Zurück"), this), "BZurueck");
    BVonVorn = benannt(new QPushButton(QStringLiteral("&Von vorn"), this), "BVonVorn");
    BImTextZeigen =
        benannt(new QPushButton(QStringLiteral("&Im Text zeigen"), this), "BImTextZeigen");

    auto* tasten = new QGridLayout;
    tasten->addWidget(BEinzelschritt, 0, 0);
    tasten->addWidget(BNaechsteAusrichtung, 0, 1);
    tasten->addWidget(BBisZumTreffer, 0, 2);
    tasten->addWidget(BZurueck, 0, 3);
    tasten->addWidget(BAbspielen, 1, 0);
    auto* tempo = new QHBoxLayout;
    auto* lTempo = new QLabel(QStringLiteral("&Tempo:"), this);
    lTempo->setBuddy(SLTempo);
    tempo->addWidget(lTempo);
    tempo->addWidget(SLTempo, 1);
    tasten->addLayout(tempo, 1, 1);
    tasten->addWidget(BVonVorn, 1, 2);
    tasten->addWidget(BImTextZeigen, 1, 3);

    BBeispiele = benannt(new QPushButton(QStringLiteral("Bei&spiele"), this), "BBeispiele");
    auto* menue = new QMenu(BBeispiele);
    menue->setObjectName(QStringLiteral("MBeispiele"));
    for (const anzeige::Beispiel& b : anzeige::beispiele()) {
        QAction* a = menue->addAction(QString::fromUtf8(b.titel));
        a->setToolTip(QString::fromUtf8(b.erklaerung));
        connect(a, &QAction::triggered, this, [this, &b] {
            // The example is about one algorithm: show it with that one.
            const auto& alle = search::allAlgorithms();
            for (std::size_t i = 0; i < alle.size(); ++i) {
                if (alle[i].algorithm == b.algorithmus) {
                    CBAlgorithmus->setCurrentIndex(static_cast<int>(i));
                }
            }
            SEModul->setValue(static_cast<int>(b.modul));
            LSchritt->setText(QString::fromUtf8(b.erklaerung));
            ladeBeispiel(haupt_, b, this, BBeispiele);
        });
    }
    menue->setToolTipsVisible(true);
    BBeispiele->setMenu(menue);
    BArbeitsblatt = benannt(new QPushButton(QStringLiteral("Arbeitsb&latt erstellen\u2026"), this),
                            "BArbeitsblatt");
    tasten->addWidget(BBeispiele, 2, 2);
    tasten->addWidget(BArbeitsblatt, 2, 3);
    return tasten;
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
    connect(CBAlgorithmus, &QComboBox::activated, this, &TSchritteForm::CBAlgorithmusChange);
    connect(SEModul, &QSpinBox::editingFinished, this, &TSchritteForm::CBAlgorithmusChange);
    connect(BArbeitsblatt, &QPushButton::clicked, this, &TSchritteForm::BArbeitsblattClick);
    connect(SLTempo, &QSlider::valueChanged, this,
            [this](int proSekunde) { abspielen_->setInterval(1000 / proSekunde); });
    connect(abspielen_, &QTimer::timeout, this, &TSchritteForm::abspielTakt);
    connect(&haupt_, &Hauptfenster::sucheGelaufen, this, &TSchritteForm::sucheGelaufen);
    connect(&haupt_, &Hauptfenster::textWirdErsetzt, this, &TSchritteForm::textWirdErsetzt);
    connect(&haupt_, &Hauptfenster::textGeaendert, this, &TSchritteForm::textGeaendert);
    // Space or Right: one step; Left: one step back (also while a button has
    // the focus, which would take Space as its own click).
    for (const QKeySequence& k : {QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Right)}) {
        connect(new QShortcut(k, this), &QShortcut::activated, this,
                &TSchritteForm::BEinzelschrittClick);
    }
    connect(new QShortcut(QKeySequence(Qt::Key_Left), this), &QShortcut::activated, this,
            &TSchritteForm::BZurueckClick);
    abspielen_->setInterval(1000 / SLTempo->value());
}

search::Algorithm TSchritteForm::gewaehlt() const {
    const int i = std::clamp(CBAlgorithmus->currentIndex(), 0,
                             static_cast<int>(search::allAlgorithms().size()) - 1);
    return search::allAlgorithms()[static_cast<std::size_t>(i)].algorithm;
}

search::Algorithm TSchritteForm::fuerHauptfenster(bool linear) const {
    const Algorithm hier = gewaehlt();
    if (hier == Algorithm::linear || hier == Algorithm::horspool) {
        return linear ? Algorithm::linear : Algorithm::horspool;
    }
    return hier;
}

void TSchritteForm::uebernimm(std::string wort, std::int64_t start, search::Algorithm algorithmus) {
    halteAn();
    warteAufSucher();
    wort_ = std::move(wort);
    start_ = start;
    const auto& alle = search::allAlgorithms();
    for (std::size_t i = 0; i < alle.size(); ++i) {
        if (alle[i].algorithm == algorithmus) {
            CBAlgorithmus->setCurrentIndex(static_cast<int>(i));
        }
    }
    const bool rabinKarp = algorithmus == Algorithm::rabinKarp;
    SEModul->setVisible(rabinKarp);
    lModul_->setVisible(rabinKarp);
    engine_ = std::make_unique<search::StepEngine>(
        wort_, haupt_.text(), start_, algorithmus,
        search::SearchOptions{static_cast<std::uint64_t>(SEModul->value())});
    LSuchwort->setText(wort_.empty()
                           ? QStringLiteral("Kein Suchwort")
                           : QStringLiteral("Suchwort ") +
                                 inAnfuehrung(QString::fromStdU16String(cp1252ToUtf16(wort_))) +
                                 QStringLiteral(" ") + abStartText(start_, haupt_.piModus()));
    LLegende->setText(legende(engine_->algorithm()));
    const auto& zeilen = anzeige::pseudocode(engine_->algorithm());
    LBPseudocode->clear();
    for (const anzeige::PseudoZeile& z : zeilen) {
        LBPseudocode->addItem(QString::fromStdString(z.text));
    }
    zeigeTabelle();
    zeigeZustand();
}

// Each of the algorithm's tables as a title row and one row per entry.
void TSchritteForm::zeigeTabelle() {
    tabellen_ = engine_ ? algorithmusTabellen(engine_->algorithm(), wort_, engine_->modulus())
                        : std::vector<BlattTabelle>{};
    tabellenAnfang_.clear();
    TVerschiebung->setVisible(!tabellen_.empty());
    TVerschiebung->clearSpans();
    int zeilen = 0;
    for (const BlattTabelle& t : tabellen_) {
        zeilen += 1 + static_cast<int>(t.kopf.size());
    }
    TVerschiebung->setRowCount(zeilen);
    QFont fett = font();
    fett.setBold(true);
    int z = 0;
    for (const BlattTabelle& t : tabellen_) {
        tabellenAnfang_.push_back(z);
        auto* titel =
            new QTableWidgetItem(QString::fromUtf8(t.kopfName) + QStringLiteral(" \u2192 ") +
                                 QString::fromUtf8(t.werteName));
        titel->setFont(fett);
        titel->setToolTip(QString::fromUtf8(t.titel));
        TVerschiebung->setItem(z, 0, new QTableWidgetItem(QString()));
        TVerschiebung->setItem(z, 1, titel);
        TVerschiebung->setItem(z, 2, new QTableWidgetItem(QString()));
        TVerschiebung->setSpan(z, 1, 1, 2);
        ++z;
        for (std::size_t k = 0; k < t.kopf.size(); ++k, ++z) {
            const QString schluessel = QString::fromUtf8(t.kopf[k]);
            TVerschiebung->setItem(z, 0, new QTableWidgetItem(QString()));
            TVerschiebung->setItem(
                z, 1,
                new QTableWidgetItem(t.kopfName == "Zeichen" && t.kopf[k] != "sonst"
                                         ? inAnfuehrung(schluessel)
                                     : t.kopf[k] == "sonst" ? QStringLiteral("alle anderen")
                                                            : schluessel));
            TVerschiebung->setItem(z, 2,
                                   new QTableWidgetItem(k < t.werte.size()
                                                            ? QString::fromUtf8(t.werte[k])
                                                            : QString()));
        }
    }
}

QString TSchritteForm::stelle(std::int64_t position) const {
    return stelleText(position, haupt_.piModus());
}

void TSchritteForm::zeigeZustand() {
    zeigeKnoepfe();
    const bool leer = engine_ == nullptr || engine_->word().empty() || engine_->text().empty();
    Streifen->zeige(leer ? nullptr : engine_.get());
    if (leer) {
        zeigeLeer();
        return;
    }
    const auto schritt = engine_->lastStep();
    zeigeAusrichtung();
    QString zaehler = QStringLiteral("Vergleiche bisher: ") + gruppiert(engine_->comparisons());
    if (engine_->algorithm() == Algorithm::rabinKarp) {
        zaehler += QStringLiteral("   Hash-Vergleiche: ") + gruppiert(engine_->hashComparisons()) +
                   QStringLiteral("   falsche Treffer: ") + gruppiert(engine_->falseHits());
    }
    LVergleiche->setText(zaehler);
    LZaehlung->setText(
        zaehlung(engine_->algorithm(), schritt, static_cast<std::int64_t>(engine_->word().size())));
    LSchritt->setText(schrittText(schritt));
    // Spoken to whoever works in this window; while playing, only the end (a
    // sentence per step would queue up).
    if (isActiveWindow() && (!abspielen_->isActive() || engine_->finished())) {
        sprichErgebnis(*this, LSchritt->text());
    }
    zeigePseudocodeZeile(schritt);
    zeigeTabellenEintrag();
}

void TSchritteForm::zeigeKnoepfe() {
    const bool frei = engine_ != nullptr && !arbeit->laeuft();
    const bool bereit = frei && !engine_->finished();
    BEinzelschritt->setEnabled(bereit);
    BNaechsteAusrichtung->setEnabled(bereit);
    BBisZumTreffer->setEnabled(bereit);
    BAbspielen->setEnabled(bereit || abspielen_->isActive());
    BZurueck->setEnabled(frei && !engine_->atStart());
    BVonVorn->setEnabled(BZurueck->isEnabled());
    CBAlgorithmus->setEnabled(frei);
    BImTextZeigen->setEnabled(engine_ != nullptr && !engine_->word().empty() &&
                              engine_->alignment() <
                                  static_cast<std::int64_t>(engine_->text().size()));
}

// No engine (the text is being replaced), no word or no text.
void TSchritteForm::zeigeLeer() {
    if (engine_ == nullptr) {
        LSchritt->setText(QStringLiteral("Der Text wird ersetzt …"));
    } else if (engine_->word().empty()) {
        LSchritt->setText(QStringLiteral("Kein Suchwort: Geben Sie im Hauptfenster ein "
                                         "Suchwort ein und suchen Sie."));
    } else {
        LSchritt->setText(QStringLiteral("Kein Text geladen."));
    }
    LAusrichtung->clear();
    LVergleiche->clear();
    LZaehlung->clear();
}

void TSchritteForm::zeigeAusrichtung() {
    const search::StepEngine& e = *engine_;
    const std::int64_t a = e.alignment();
    const QString i = QStringLiteral(" (i = ") + gruppiert(a) + QStringLiteral(")");
    LAusrichtung->setText(a <= e.lastAlignment()
                              ? QStringLiteral("Ausrichtung: Wort ab ") + stelle(a + 1) + i
                              : QStringLiteral("Keine Ausrichtung mehr: das Wort ragte ab ") +
                                    stelle(a + 1) + i + QStringLiteral(" über das Textende"));
}

QString TSchritteForm::schrittText(const std::optional<search::Step>& schritt) const {
    const search::StepEngine& e = *engine_;
    if (!schritt) {
        return e.lastAlignment() >= e.firstAlignment()
                   ? QStringLiteral("Bereit: die erste Ausrichtung beginnt bei ") +
                         stelle(e.alignment() + 1) + QStringLiteral(".")
                   : QStringLiteral("Das Wort passt ab dem Start nicht mehr in den Text.");
    }
    switch (schritt->kind) {
    case StepKind::compare:
        return vergleichText(*schritt);
    case StepKind::shift:
        return verschiebungText(*schritt);
    case StepKind::match:
        return QStringLiteral("Treffer an ") + stelle(e.position()) + QStringLiteral(" nach ") +
               gruppiert(e.comparisons()) + QStringLiteral(" Vergleichen.");
    case StepKind::hashCompare:
        return hashText(*schritt);
    case StepKind::notFound:
        break;
    }
    return QStringLiteral("Nicht gefunden (Ergebnis \u22121) nach ") + gruppiert(e.comparisons()) +
           QStringLiteral(" Vergleichen.");
}

// "Vergleich: Text „9“ = Wort „9“  ✓ gleich", with i and j of the pseudocode.
QString TSchritteForm::vergleichText(const search::Step& schritt) const {
    const search::StepEngine& e = *engine_;
    const auto t =
        static_cast<unsigned char>(e.text()[static_cast<std::size_t>(schritt.textIndex())]);
    const auto w =
        static_cast<unsigned char>(e.word()[static_cast<std::size_t>(schritt.wordIndex)]);
    return QStringLiteral("Vergleich (j = ") + gruppiert(schritt.wordIndex) +
           QStringLiteral("): Text ") + inAnfuehrung(zeichen(t)) +
           (schritt.equal ? QStringLiteral(" = Wort ") : QStringLiteral(" \u2260 Wort ")) +
           inAnfuehrung(zeichen(w)) +
           (schritt.equal ? QStringLiteral("  \u2713 gleich")
                          : QStringLiteral("  \u2717 ungleich"));
}

// "Hash-Vergleich: Fenster 41 = Wort 41  ✓ gleich: jetzt Zeichen vergleichen".
QString TSchritteForm::hashText(const search::Step& schritt) const {
    return QStringLiteral("Hash-Vergleich: Fenster ") +
           gruppiert(static_cast<std::int64_t>(schritt.windowHash)) +
           (schritt.equal ? QStringLiteral(" = Wort ") : QStringLiteral(" \u2260 Wort ")) +
           gruppiert(static_cast<std::int64_t>(schritt.wordHash)) +
           (schritt.equal ? QStringLiteral("  \u2713 gleich: jetzt die Zeichen vergleichen")
                          : QStringLiteral("  \u2717 ungleich: keine Zeichen vergleichen"));
}

QString TSchritteForm::verschiebungText(const search::Step& schritt) const {
    const QString was = QStringLiteral("Verschiebung um ") + gruppiert(schritt.shift);
    const auto m = static_cast<std::int64_t>(engine_->word().size());
    const QString zeichenText = inAnfuehrung(zeichen(schritt.shiftByte));
    switch (engine_->algorithm()) {
    case Algorithm::linear:
        return was;
    case Algorithm::horspool:
        if (schritt.ownEntry) {
            return was + QStringLiteral(": Tabelle[") + zeichenText + QStringLiteral("] = ") +
                   gruppiert(schritt.shift);
        }
        return was + QStringLiteral(": ") + zeichenText +
               QStringLiteral(" steht nicht in der Tabelle, alle anderen = ") + gruppiert(m);
    case Algorithm::sunday:
        if (schritt.ownEntry) {
            return was + QStringLiteral(": hinter dem Fenster steht ") + zeichenText +
                   QStringLiteral(", Tabelle[") + zeichenText + QStringLiteral("] = ") +
                   gruppiert(schritt.shift);
        }
        return was + QStringLiteral(": hinter dem Fenster steht ") + zeichenText +
               QStringLiteral(", das im Wort nicht vorkommt: m + 1 = ") + gruppiert(m + 1);
    case Algorithm::boyerMooreFull:
        return was + QStringLiteral(": Regel des schlechten Zeichens: ") +
               gruppiert(schritt.badCharacter) + QStringLiteral(", Regel des guten Endes: ") +
               gruppiert(schritt.goodSuffix) + QStringLiteral(" \u2192 ") +
               gruppiert(schritt.shift);
    case Algorithm::knuthMorrisPratt:
        if (schritt.prefixIndex < 0) {
            return was + QStringLiteral(": Fehlschlag bei j = 0, das Wort rückt um 1 weiter");
        }
        return was + QStringLiteral(": Fehlschlag bei j = ") + gruppiert(schritt.mismatchIndex) +
               QStringLiteral(", Präfix[") + gruppiert(schritt.prefixIndex) +
               QStringLiteral("] = ") + gruppiert(schritt.known) +
               QStringLiteral(": so viele Zeichen sind an der neuen Ausrichtung schon bekannt");
    case Algorithm::rabinKarp:
        break;
    }
    // Rabin-Karp rolls the window's hash one byte on.
    const std::int64_t a = schritt.alignment;
    const std::int64_t n = static_cast<std::int64_t>(engine_->text().size());
    QString text = was;
    if (schritt.falseHit) {
        text += QStringLiteral(" nach einem falschen Treffer (gleicher Hash, anderes Wort)");
    }
    if (a + m < n) {
        const auto raus = static_cast<unsigned char>(engine_->text()[static_cast<std::size_t>(a)]);
        const auto rein =
            static_cast<unsigned char>(engine_->text()[static_cast<std::size_t>(a + m)]);
        const std::uint64_t alt = engine_->windowHash(a);
        const std::uint64_t neu =
            search::rabinKarpRoll(alt, raus, rein, engine_->highPower(), engine_->modulus());
        text += QStringLiteral(". Neuer Hash rollend: ((") +
                gruppiert(static_cast<std::int64_t>(alt)) + QStringLiteral(" \u2212 ") +
                gruppiert(raus) + QStringLiteral(" \u00B7 ") +
                gruppiert(static_cast<std::int64_t>(engine_->highPower())) +
                QStringLiteral(") \u00B7 256 + ") + gruppiert(rein) + QStringLiteral(") mod ") +
                gruppiert(static_cast<std::int64_t>(engine_->modulus())) + QStringLiteral(" = ") +
                gruppiert(static_cast<std::int64_t>(neu));
    }
    return text;
}

// The line of the pseudocode the last step carried out, marked.
void TSchritteForm::zeigePseudocodeZeile(const std::optional<search::Step>& schritt) {
    const int zeile = anzeige::pseudocodeIndex(engine_->algorithm(), schritt);
    const auto& zeilen = anzeige::pseudocode(engine_->algorithm());
    QFont normal = LBPseudocode->font();
    QFont fett = normal;
    fett.setBold(true);
    for (int z = 0; z < LBPseudocode->count(); ++z) {
        QListWidgetItem* item = LBPseudocode->item(z);
        const bool aktuell = z == zeile;
        item->setText((aktuell ? QStringLiteral("\u25B6 ") : QStringLiteral("    ")) +
                      QString::fromStdString(zeilen[static_cast<std::size_t>(z)].text));
        item->setFont(aktuell ? fett : normal);
        item->setBackground(aktuell ? QBrush(QColor(0xff, 0xf0, 0xa0)) : QBrush());
    }
    LBPseudocode->scrollToItem(LBPseudocode->item(zeile));
}

namespace {

// The row of `byte` in a table of characters (its last row is "all others").
int zeichenZeile(const BlattTabelle& t, unsigned char byte) {
    const std::string gesucht = QString(QChar(cp1252ToUnicode(byte))).toStdString();
    for (std::size_t k = 0; k + 1 < t.kopf.size(); ++k) {
        if (t.kopf[k] == gesucht || (byte == ' ' && t.kopf[k] == "\u2423")) {
            return static_cast<int>(k);
        }
    }
    return static_cast<int>(t.kopf.size()) - 1;
}

} // namespace

// The table entries in use: the byte that gives (or gave) the shift, and
// for Boyer-Moore in full the good-suffix entry of the mismatch, for
// Knuth-Morris-Pratt the prefix entry of the fall-back.
void TSchritteForm::zeigeTabellenEintrag() {
    std::vector<int> markiert;
    const auto schritt = engine_->lastStep();
    const Algorithm alg = engine_->algorithm();
    const anzeige::Strip& s = Streifen->inhalt();
    if (!tabellen_.empty() && s.shiftColumn &&
        (alg == Algorithm::horspool || alg == Algorithm::sunday ||
         alg == Algorithm::boyerMooreFull)) {
        const auto byte = static_cast<unsigned char>(
            engine_->text()[static_cast<std::size_t>(s.start + *s.shiftColumn)]);
        markiert.push_back(tabellenAnfang_[0] + 1 + zeichenZeile(tabellen_[0], byte));
    }
    if (alg == Algorithm::boyerMooreFull && tabellen_.size() > 1 && schritt &&
        schritt->kind == StepKind::shift) {
        markiert.push_back(tabellenAnfang_[1] + 1 + static_cast<int>(schritt->mismatchIndex));
    }
    if (alg == Algorithm::knuthMorrisPratt && !tabellen_.empty() && schritt &&
        schritt->kind == StepKind::shift && schritt->prefixIndex >= 0) {
        markiert.push_back(tabellenAnfang_[0] + 1 + static_cast<int>(schritt->prefixIndex));
    }
    for (int z = 0; z < TVerschiebung->rowCount(); ++z) {
        const bool an = std::find(markiert.begin(), markiert.end(), z) != markiert.end();
        for (int sp = 0; sp < 3; ++sp) {
            QTableWidgetItem* item = TVerschiebung->item(z, sp);
            if (item == nullptr) {
                continue;
            }
            const bool titel = std::find(tabellenAnfang_.begin(), tabellenAnfang_.end(), z) !=
                               tabellenAnfang_.end();
            QFont f = item->font();
            f.setBold(an || titel);
            item->setFont(f);
            item->setBackground(an ? QBrush(QColor(0xc8, 0xdc, 0xff)) : QBrush());
        }
        if (QTableWidgetItem* pfeil = TVerschiebung->item(z, 0)) {
            pfeil->setText(an ? QStringLiteral("\u25B6") : QString());
        }
    }
}

void TSchritteForm::BEinzelschrittClick() {
    if (!BEinzelschritt->isEnabled()) {
        return;
    }
    engine_->next();
    zeigeZustand();
}

void TSchritteForm::BNaechsteAusrichtungClick() {
    if (!BNaechsteAusrichtung->isEnabled()) {
        return;
    }
    engine_->nextAlignment();
    zeigeZustand();
}

void TSchritteForm::BZurueckClick() {
    if (!BZurueck->isEnabled()) {
        return;
    }
    halteAn();
    engine_->back();
    zeigeZustand();
}

void TSchritteForm::BVonVornClick() {
    if (engine_ == nullptr || arbeit->laeuft()) {
        return;
    }
    halteAn();
    engine_->restart();
    zeigeZustand();
}

void TSchritteForm::BImTextZeigenClick() {
    if (engine_ == nullptr) {
        return;
    }
    const std::int64_t n = static_cast<std::int64_t>(engine_->text().size());
    const std::int64_t a = engine_->alignment();
    if (a < n) {
        haupt_.zeigeBereich(a,
                            std::min<std::int64_t>(static_cast<std::int64_t>(wort_.size()), n - a));
    }
}

void TSchritteForm::BAbspielenClick() {
    if (abspielen_->isActive()) {
        halteAn();
        return;
    }
    if (!BEinzelschritt->isEnabled()) {
        return;
    }
    abspielen_->start();
    BAbspielen->setText(QStringLiteral("&Anhalten"));
    zeigeZustand();
}

void TSchritteForm::abspielTakt() {
    if (engine_ == nullptr || engine_->finished()) {
        halteAn();
        return;
    }
    engine_->next();
    if (engine_->finished()) {
        halteAn();
    }
    zeigeZustand();
}

void TSchritteForm::halteAn() {
    if (abspielen_->isActive()) {
        abspielen_->stop();
    }
    BAbspielen->setText(QStringLiteral("&Abspielen"));
}

// The fast search over up to 2^31 characters can take a good part of a
// second: it runs in a worker on a copy of the engine, which reads the text
// only; the window takes the copy's state when it is done. It cannot stop
// midway: "Abbrechen" drops its result, and the engine stays where it was.
void TSchritteForm::BBisZumTrefferClick() {
    if (!BBisZumTreffer->isEnabled()) {
        return;
    }
    halteAn();
    auto kopie = std::make_shared<search::StepEngine>(*engine_);
    arbeit->starteMit([kopie](trevalo::Progress&) { kopie->toEnd(); },
                      [this, kopie](const trevalo::Progress& fortschritt) {
                          if (!fortschritt.cancelled() && engine_ != nullptr) {
                              *engine_ = *kopie;
                          }
                          zeigeZustand();
                      });
    zeigeZustand();
}

void TSchritteForm::BAbbrechenClick() {
    arbeit->brichAb();
}

// Waits until no worker reads the text any more; its result is dropped.
void TSchritteForm::warteAufSucher() {
    arbeit->brichAbUndWarte();
}

void TSchritteForm::CBAlgorithmusChange() {
    if (engine_ == nullptr) {
        return;
    }
    uebernimm(wort_, start_, gewaehlt());
}

void TSchritteForm::sucheGelaufen(const Suchlauf& lauf) {
    uebernimm(lauf.wort, lauf.start, fuerHauptfenster(lauf.linear));
}

void TSchritteForm::textWirdErsetzt() {
    halteAn();
    warteAufSucher();
    Streifen->zeige(nullptr);
    engine_.reset();
    zeigeZustand();
}

// The main window's search as it stands: the last search run, if its word and
// algorithm are still chosen (so that the counter ends where the main window's
// did), else the next search's word, algorithm and start.
void TSchritteForm::textGeaendert() {
    const std::string wort = haupt_.suchwort();
    const auto lauf = haupt_.letzterSuchlauf();
    if (lauf && lauf->wort == wort && lauf->linear == haupt_.linearGewaehlt()) {
        uebernimm(lauf->wort, lauf->start, fuerHauptfenster(lauf->linear));
    } else {
        uebernimm(wort, haupt_.suchStart(), fuerHauptfenster(haupt_.linearGewaehlt()));
    }
}

// The worksheet starts from what the window shows: the algorithm, the word
// and the text from a little before the current alignment.
void TSchritteForm::BArbeitsblattClick() {
    std::string text;
    if (engine_ != nullptr) {
        const std::int64_t n = static_cast<std::int64_t>(engine_->text().size());
        const std::int64_t ab = std::clamp<std::int64_t>(engine_->alignment() - 5, 0, n);
        text = std::string(engine_->text().substr(static_cast<std::size_t>(ab),
                                                  static_cast<std::size_t>(kMaxBlattText)));
    }
    auto* dialog = new TArbeitsblattDialog(haupt_, gewaehlt(), std::move(text), wort_,
                                           static_cast<std::uint64_t>(SEModul->value()), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

bool TSchritteForm::suchtNoch() const {
    return arbeit->laeuft();
}
