#include "lessons/Schritte.h"

#include "lessons/Hauptfenster.h"
#include "lessons/zahltext.h"
#include "text/cp1252.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QTableWidget>
#include <QThread>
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
    strip_ = search::stepStrip(*engine_, spalten(), start_);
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
    auto farbe = [](search::Mark m) {
        return m == search::Mark::equal     ? kGleich
               : m == search::Mark::unequal ? kUngleich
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
        const search::Mark m = strip_.marks[static_cast<std::size_t>(j)];
        const QRect r = zelle(s, yWort);
        p.fillRect(r, farbe(m));
        zeichne(p, r, static_cast<unsigned char>(wort[static_cast<std::size_t>(j)]));
        if (m != search::Mark::notCompared) {
            p.setPen(m == search::Mark::equal ? QColor(0x10, 0x70, 0x10)
                                              : QColor(0xb0, 0x10, 0x10));
            p.drawText(zelle(s, yZeichen), Qt::AlignCenter,
                       m == search::Mark::equal ? QStringLiteral("\u2713")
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

TSchritteForm::TSchritteForm(Hauptfenster& haupt, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , haupt_(haupt) {
    setObjectName(QStringLiteral("SchritteForm"));
    setWindowTitle(QStringLiteral("Schritt für Schritt"));
    setFont(haupt_.dialogSchrift());
    baue();
    verbinde();
    textGeaendert();
}

TSchritteForm::~TSchritteForm() {
    warteAufSucher();
}

void TSchritteForm::baue() {
    auto benannt = [](auto* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    LSuchwort = benannt(new QLabel(this), "LSuchwort");
    LSuchwort->setTextFormat(Qt::PlainText);
    CBAlgorithmus = benannt(new QComboBox(this), "CBAlgorithmus");
    CBAlgorithmus->addItems({QStringLiteral("lineare Suche"), QStringLiteral("Boyer-Moore")});
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(LSuchwort, 1);
    kopf->addWidget(CBAlgorithmus);

    Streifen = benannt(new TSchrittStreifen(this), "Streifen");
    Streifen->setFont(grosseFesteSchrift(haupt_.textSchrift()));

    LSchritt = benannt(new QLabel(this), "LSchritt");
    LSchritt->setWordWrap(true);
    LSchritt->setTextFormat(Qt::PlainText);
    LAusrichtung = benannt(new QLabel(this), "LAusrichtung");
    LVergleiche = benannt(new QLabel(this), "LVergleiche");
    QFont fett = font();
    fett.setBold(true);
    LVergleiche->setFont(fett);

    LBPseudocode = benannt(new QListWidget(this), "LBPseudocode");
    LBPseudocode->setSelectionMode(QAbstractItemView::NoSelection);
    LBPseudocode->setFocusPolicy(Qt::NoFocus);

    TVerschiebung = benannt(new QTableWidget(0, 3, this), "TVerschiebung");
    TVerschiebung->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("Zeichen"), QStringLiteral("Verschiebung")});
    TVerschiebung->verticalHeader()->hide();
    TVerschiebung->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    TVerschiebung->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TVerschiebung->setSelectionMode(QAbstractItemView::NoSelection);
    TVerschiebung->setFocusPolicy(Qt::NoFocus);
    TVerschiebung->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TVerschiebung->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
    TVerschiebung->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TVerschiebung->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    auto* mitte = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    links->addWidget(LAusrichtung);
    links->addWidget(LVergleiche);
    links->addWidget(LSchritt);
    links->addWidget(LBPseudocode, 1);
    mitte->addLayout(links, 1);
    mitte->addWidget(TVerschiebung);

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
        benannt(new QPushButton(QStringLiteral("Im &Text zeigen"), this), "BImTextZeigen");
    PBSuche = benannt(new QProgressBar(this), "PBSuche");
    PBSuche->setRange(0, 0); // the fast search reports no progress: busy
    PBSuche->setTextVisible(false);
    PBSuche->hide();
    BAbbrechen = benannt(new QPushButton(QStringLiteral("Abbrechen"), this), "BAbbrechen");
    BAbbrechen->hide();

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
    auto* suche = new QHBoxLayout;
    suche->addWidget(PBSuche, 1);
    suche->addWidget(BAbbrechen);

    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(kopf);
    haupt->addWidget(Streifen);
    haupt->addLayout(mitte, 1);
    haupt->addLayout(suche);
    haupt->addLayout(tasten);

    abspielen_ = new QTimer(this);
    resize(760, 540);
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
    connect(BAbbrechen, &QPushButton::clicked, this, &TSchritteForm::BAbbrechenClick);
    connect(CBAlgorithmus, &QComboBox::activated, this, &TSchritteForm::CBAlgorithmusChange);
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

void TSchritteForm::uebernimm(std::string wort, std::int64_t start, bool linear) {
    halteAn();
    warteAufSucher();
    wort_ = std::move(wort);
    start_ = start;
    CBAlgorithmus->setCurrentIndex(linear ? 0 : 1);
    engine_ = std::make_unique<search::StepEngine>(
        wort_, haupt_.text(), start_, linear ? Algorithm::linear : Algorithm::horspool);
    LSuchwort->setText(wort_.empty()
                           ? QStringLiteral("Kein Suchwort")
                           : QStringLiteral("Suchwort ") +
                                 inAnfuehrung(QString::fromStdU16String(cp1252ToUtf16(wort_))) +
                                 QStringLiteral(", Start ") +
                                 gruppiert(std::max<std::int64_t>(start_, 0)));
    const auto& zeilen = search::pseudocode(engine_->algorithm());
    LBPseudocode->clear();
    for (const std::string& z : zeilen) {
        LBPseudocode->addItem(QString::fromStdString(z));
    }
    zeigeTabelle();
    zeigeZustand();
}

void TSchritteForm::zeigeTabelle() {
    const bool bm = engine_ && engine_->algorithm() == Algorithm::horspool;
    TVerschiebung->setVisible(bm);
    TVerschiebung->setRowCount(0);
    if (!bm) {
        return;
    }
    const auto eintraege = search::shiftEntries(wort_);
    TVerschiebung->setRowCount(static_cast<int>(eintraege.size()) + 1);
    int zeile = 0;
    for (const search::ShiftEntry& e : eintraege) {
        TVerschiebung->setItem(zeile, 1, new QTableWidgetItem(inAnfuehrung(zeichen(e.byte))));
        TVerschiebung->setItem(zeile, 2, new QTableWidgetItem(gruppiert(e.shift)));
        ++zeile;
    }
    TVerschiebung->setItem(zeile, 1, new QTableWidgetItem(QStringLiteral("alle anderen")));
    TVerschiebung->setItem(
        zeile, 2, new QTableWidgetItem(gruppiert(static_cast<std::int64_t>(wort_.size()))));
    for (int z = 0; z < TVerschiebung->rowCount(); ++z) {
        TVerschiebung->setItem(z, 0, new QTableWidgetItem(QString()));
    }
}

QString TSchritteForm::stelle(std::int64_t position) const {
    return stellenWort(haupt_.piModus()) + QLatin1Char(' ') +
           stellenZahl(position, haupt_.piModus());
}

void TSchritteForm::zeigeZustand() {
    const bool bereit = engine_ != nullptr && !engine_->finished() && sucher_ == nullptr;
    const bool leer = engine_ == nullptr || engine_->word().empty() || engine_->text().empty();
    BEinzelschritt->setEnabled(bereit);
    BNaechsteAusrichtung->setEnabled(bereit);
    BBisZumTreffer->setEnabled(bereit);
    BAbspielen->setEnabled(bereit || abspielen_->isActive());
    BZurueck->setEnabled(engine_ != nullptr && !engine_->atStart() && sucher_ == nullptr);
    BVonVorn->setEnabled(BZurueck->isEnabled());
    CBAlgorithmus->setEnabled(engine_ != nullptr && sucher_ == nullptr);
    Streifen->zeige(leer ? nullptr : engine_.get());
    if (engine_ == nullptr) {
        LSchritt->setText(QStringLiteral("Der Text wird ersetzt …"));
        LAusrichtung->clear();
        LVergleiche->clear();
        BImTextZeigen->setEnabled(false);
        return;
    }
    if (leer) {
        LSchritt->setText(engine_->word().empty()
                              ? QStringLiteral("Kein Suchwort: Geben Sie im Hauptfenster ein "
                                               "Suchwort ein und suchen Sie.")
                              : QStringLiteral("Kein Text geladen."));
        LAusrichtung->clear();
        LVergleiche->clear();
        BImTextZeigen->setEnabled(false);
        return;
    }
    const search::StepEngine& e = *engine_;
    const std::int64_t n = static_cast<std::int64_t>(e.text().size());
    const std::int64_t m = static_cast<std::int64_t>(e.word().size());
    const std::int64_t a = e.alignment();
    LVergleiche->setText(QStringLiteral("Vergleiche bisher: ") + gruppiert(e.comparisons()));
    LAusrichtung->setText(a <= e.lastAlignment()
                              ? QStringLiteral("Ausrichtung: Wort ab ") + stelle(a + 1)
                              : QStringLiteral("Keine Ausrichtung mehr: das Wort ragte ab ") +
                                    stelle(a + 1) + QStringLiteral(" über das Textende"));
    BImTextZeigen->setEnabled(a < n);

    const auto schritt = e.lastStep();
    QString was;
    if (!schritt) {
        was = e.lastAlignment() >= e.firstAlignment()
                  ? QStringLiteral("Bereit: die erste Ausrichtung beginnt bei ") + stelle(a + 1) +
                        QStringLiteral(".")
                  : QStringLiteral("Das Wort passt ab dem Start nicht mehr in den Text.");
    } else {
        switch (schritt->kind) {
        case StepKind::compare: {
            const auto t = static_cast<unsigned char>(
                e.text()[static_cast<std::size_t>(schritt->textIndex())]);
            const auto w =
                static_cast<unsigned char>(e.word()[static_cast<std::size_t>(schritt->wordIndex)]);
            was = QStringLiteral("Vergleich: Text ") + inAnfuehrung(zeichen(t)) +
                  (schritt->equal ? QStringLiteral(" = Wort ") : QStringLiteral(" \u2260 Wort ")) +
                  inAnfuehrung(zeichen(w)) +
                  (schritt->equal ? QStringLiteral("  \u2713 gleich")
                                  : QStringLiteral("  \u2717 ungleich"));
            break;
        }
        case StepKind::shift:
            was = QStringLiteral("Verschiebung um ") + gruppiert(schritt->shift);
            if (e.algorithm() == Algorithm::horspool) {
                was += schritt->ownEntry
                           ? QStringLiteral(": Tabelle[") +
                                 inAnfuehrung(zeichen(schritt->shiftByte)) +
                                 QStringLiteral("] = ") + gruppiert(schritt->shift)
                           : QStringLiteral(": ") + inAnfuehrung(zeichen(schritt->shiftByte)) +
                                 QStringLiteral(" steht nicht in der Tabelle, alle anderen = ") +
                                 gruppiert(m);
            }
            break;
        case StepKind::match:
            was = QStringLiteral("Treffer an ") + stelle(e.position()) + QStringLiteral(" nach ") +
                  gruppiert(e.comparisons()) + QStringLiteral(" Vergleichen.");
            break;
        case StepKind::notFound:
            was = QStringLiteral("Nicht gefunden (Ergebnis \u22121) nach ") +
                  gruppiert(e.comparisons()) + QStringLiteral(" Vergleichen.");
            break;
        }
    }
    LSchritt->setText(was);

    const int zeile = search::pseudocodeLine(e.algorithm(), schritt);
    const auto& zeilen = search::pseudocode(e.algorithm());
    QFont normal = LBPseudocode->font();
    QFont fett = normal;
    fett.setBold(true);
    for (int z = 0; z < LBPseudocode->count(); ++z) {
        QListWidgetItem* item = LBPseudocode->item(z);
        const bool aktuell = z == zeile;
        item->setText((aktuell ? QStringLiteral("\u25B6 ") : QStringLiteral("    ")) +
                      QString::fromStdString(zeilen[static_cast<std::size_t>(z)]));
        item->setFont(aktuell ? fett : normal);
        item->setBackground(aktuell ? QBrush(QColor(0xff, 0xf0, 0xa0)) : QBrush());
    }
    LBPseudocode->scrollToItem(LBPseudocode->item(zeile));

    // The table entry in use: the one of the byte that gives (or gave) the shift.
    if (e.algorithm() == Algorithm::horspool) {
        std::optional<int> markiert;
        const search::Strip& s = Streifen->inhalt();
        if (s.shiftColumn) {
            const auto byte = static_cast<unsigned char>(
                e.text()[static_cast<std::size_t>(s.start + *s.shiftColumn)]);
            const auto eintraege = search::shiftEntries(wort_);
            markiert = static_cast<int>(eintraege.size());
            for (std::size_t i = 0; i < eintraege.size(); ++i) {
                if (eintraege[i].byte == byte) {
                    markiert = static_cast<int>(i);
                }
            }
        }
        for (int z = 0; z < TVerschiebung->rowCount(); ++z) {
            const bool an = markiert == z;
            for (int sp = 0; sp < 3; ++sp) {
                QTableWidgetItem* item = TVerschiebung->item(z, sp);
                QFont f = item->font();
                f.setBold(an);
                item->setFont(f);
                item->setBackground(an ? QBrush(QColor(0xc8, 0xdc, 0xff)) : QBrush());
            }
            TVerschiebung->item(z, 0)->setText(an ? QStringLiteral("\u25B6") : QString());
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
    if (engine_ == nullptr || sucher_ != nullptr) {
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
// only; the window takes the copy's state when it is done.
void TSchritteForm::BBisZumTrefferClick() {
    if (!BBisZumTreffer->isEnabled()) {
        return;
    }
    halteAn();
    auto kopie = std::make_shared<search::StepEngine>(*engine_);
    const int generation = ++generation_;
    QThread* t = QThread::create([kopie] { kopie->toEnd(); });
    t->setParent(this);
    sucher_ = t;
    connect(t, &QThread::finished, this, [this, t, generation, kopie] {
        if (sucher_ == t) {
            sucher_ = nullptr;
        }
        t->deleteLater();
        if (generation == generation_ && engine_ != nullptr) {
            *engine_ = *kopie;
            PBSuche->hide();
            BAbbrechen->hide();
        }
        zeigeZustand();
    });
    PBSuche->show();
    BAbbrechen->show();
    t->start();
    zeigeZustand();
}

void TSchritteForm::BAbbrechenClick() {
    // The fast search cannot be stopped midway (it is over within a second);
    // its result is dropped, and the engine stays where it was.
    ++generation_;
    PBSuche->hide();
    BAbbrechen->hide();
}

// Waits until no worker reads the text any more; its result is dropped.
void TSchritteForm::warteAufSucher() {
    if (sucher_ != nullptr) {
        ++generation_;
        sucher_->wait();
        sucher_ = nullptr; // deleted by its finished handler, or with this window
        PBSuche->hide();
        BAbbrechen->hide();
    }
}

void TSchritteForm::CBAlgorithmusChange() {
    if (engine_ == nullptr) {
        return;
    }
    uebernimm(wort_, start_, CBAlgorithmus->currentIndex() == 0);
}

void TSchritteForm::sucheGelaufen(const Suchlauf& lauf) {
    uebernimm(lauf.wort, lauf.start, lauf.linear);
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
        uebernimm(lauf->wort, lauf->start, lauf->linear);
    } else {
        uebernimm(wort, haupt_.suchStart(), haupt_.linearGewaehlt());
    }
}
