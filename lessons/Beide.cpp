#include "lessons/Beide.h"

#include "format/satz.h"
#include "lessons/Bildschirm.h"
#include "lessons/Hauptfenster.h"
#include "lessons/Startangabe.h"
#include "lessons/Werkzeugfenster.h"
#include "lessons/zahltext.h"
#include "search/count.h"
#include "text/cp1252.h"
#include "textview/FeldAccessible.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace {

QLineEdit* ergebnisFeld(const char* name, const QString& gesprochen, QWidget* eltern) {
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setAccessibleName(gesprochen);
    feld->setReadOnly(true);
    feld->setAlignment(Qt::AlignRight);
    return feld;
}

// The word as the user sees it, shortened when long.
QString wortAnzeige(const std::string& wort) {
    constexpr std::size_t kHoechstens = 60;
    const std::u16string u = cp1252ToUtf16(std::string_view(wort).substr(0, kHoechstens));
    QString s = QString::fromStdU16String(u);
    if (wort.size() > kHoechstens) {
        s += QChar(0x2026);
    }
    return s;
}

// Characters a search from `start` passed: up to and including a match at
// position p (p + m - 1 - start), else the rest of the text (n - start).
std::int64_t zeichenAb(std::int64_t start, std::int64_t position, std::int64_t m, std::int64_t n) {
    const std::int64_t bis = position > 0 ? position + m - 1 : n;
    return std::max<std::int64_t>(0, bis - std::max<std::int64_t>(0, start));
}

// The step between two labels of an axis up to `hoechster`: 1, 2 or 5 times
// a power of ten, giving at most about five labels.
std::int64_t ganzerSchritt(std::int64_t hoechster) {
    std::int64_t schritt = 1;
    while (true) {
        for (const std::int64_t faktor : {1, 2, 5}) {
            if (hoechster / (schritt * faktor) < 5) {
                return schritt * faktor;
            }
        }
        schritt *= 10;
    }
}

} // namespace

TBeideForm::TBeideForm(Hauptfenster& haupt, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , haupt_(haupt) {
    setObjectName(QStringLiteral("BeideForm"));
    setWindowTitle(QStringLiteral("Beide Algorithmen"));
    setFont(haupt_.dialogSchrift());

    LWort = new QLabel(this);
    LWort->setObjectName(QStringLiteral("LWort"));
    LWort->setTextFormat(Qt::PlainText);
    LWort->setWordWrap(true);
    LSatz = new QLabel(this);
    LSatz->setObjectName(QStringLiteral("LSatz"));
    LSatz->setWordWrap(true);
    LSatz->setTextFormat(Qt::PlainText);

    auto* spalte = new QVBoxLayout(rollbareFlaeche(this).inhalt);
    spalte->addWidget(LWort);
    spalte->addLayout(baueTabelle());
    spalte->addWidget(LSatz);
    spalte->addWidget(baueDiagramm(), 1);
    oeffneImBildschirm(this, QSize(420, 380));

    connect(&haupt_, &Hauptfenster::sucheGelaufen, this, &TBeideForm::zeigeLauf);
    connect(&haupt_, &Hauptfenster::textGeaendert, this, [this] {
        leeren(QStringLiteral("Ein neuer Text ist geladen. Suchen Sie im Hauptfenster."));
    });
    zeigeLetztenLauf();
    richteWerkzeugfensterEin(*this);
}

// Opened after a search, the window shows that search at once.
void TBeideForm::zeigeLetztenLauf() {
    if (const auto lauf = haupt_.letzterSuchlauf()) {
        zeigeLauf(*lauf);
    } else {
        leeren(QStringLiteral("Suchen Sie im Hauptfenster: hier erscheinen dann beide "
                              "Algorithmen mit demselben Suchwort vom selben Start."));
    }
}

// Rows: place found, counter, comparisons per character; a column each.
QGridLayout* TBeideForm::baueTabelle() {
    auto* tabelle = new QGridLayout;
    tabelle->addWidget(new QLabel(QStringLiteral("lineare Suche"), this), 0, 1);
    tabelle->addWidget(new QLabel(QStringLiteral("Boyer-Moore"), this), 0, 2);
    LFundstelle = new QLabel(this);
    LFundstelle->setObjectName(QStringLiteral("LFundstelle"));
    // Screen readers read a field by its name: what it holds and for which search.
    const QString linear = QStringLiteral(", lineare Suche");
    const QString bm = QStringLiteral(", Boyer-Moore");
    EdPositionLinear =
        ergebnisFeld("EdPositionLinear", QStringLiteral("Fundstelle") + linear, this);
    EdPositionBoyerMoore =
        ergebnisFeld("EdPositionBoyerMoore", QStringLiteral("Fundstelle") + bm, this);
    EdVergleicheLinear =
        ergebnisFeld("EdVergleicheLinear", QStringLiteral("Vergleiche") + linear, this);
    EdVergleicheBoyerMoore =
        ergebnisFeld("EdVergleicheBoyerMoore", QStringLiteral("Vergleiche") + bm, this);
    EdJeZeichenLinear = ergebnisFeld("EdJeZeichenLinear",
                                     QStringLiteral("Vergleiche je Textzeichen") + linear, this);
    EdJeZeichenBoyerMoore = ergebnisFeld("EdJeZeichenBoyerMoore",
                                         QStringLiteral("Vergleiche je Textzeichen") + bm, this);
    tabelle->addWidget(LFundstelle, 1, 0);
    tabelle->addWidget(EdPositionLinear, 1, 1);
    tabelle->addWidget(EdPositionBoyerMoore, 1, 2);
    tabelle->addWidget(new QLabel(QStringLiteral("Vergleiche"), this), 2, 0);
    tabelle->addWidget(EdVergleicheLinear, 2, 1);
    tabelle->addWidget(EdVergleicheBoyerMoore, 2, 2);
    tabelle->addWidget(new QLabel(QStringLiteral("Vergleiche je Textzeichen"), this), 3, 0);
    tabelle->addWidget(EdJeZeichenLinear, 3, 1);
    tabelle->addWidget(EdJeZeichenBoyerMoore, 3, 2);
    tabelle->setColumnStretch(1, 1);
    tabelle->setColumnStretch(2, 1);
    return tabelle;
}

// One bar per algorithm: its counter.
QChartView* TBeideForm::baueDiagramm() {
    BalkenLinear = new QBarSet(QStringLiteral("lineare Suche"));
    BalkenLinear->setObjectName(QStringLiteral("BalkenLinear"));
    BalkenLinear->append(0);
    BalkenBoyerMoore = new QBarSet(QStringLiteral("Boyer-Moore"));
    BalkenBoyerMoore->setObjectName(QStringLiteral("BalkenBoyerMoore"));
    BalkenBoyerMoore->append(0);
    auto* balken = new QBarSeries;
    balken->append(BalkenLinear);
    balken->append(BalkenBoyerMoore);
    chart_ = new QChart;
    chart_->addSeries(balken);
    chart_->setLocalizeNumbers(true);
    chart_->setLocale(QLocale(QLocale::German, QLocale::Germany));
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->legend()->setFont(font());
    chart_->setMargins(QMargins(4, 4, 4, 4));
    chart_->setBackgroundRoundness(0);
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    auto* achseX = new QBarCategoryAxis;
    achseX->append(QStringLiteral("Vergleiche"));
    achseX->setLabelsFont(font());
    chart_->addAxis(achseX, Qt::AlignBottom);
    balken->attachAxis(achseX);
    achseY_ = new QValueAxis;
    achseY_->setLabelFormat(QStringLiteral("%.0f"));
    achseY_->setLabelsFont(font());
    achseY_->setTickType(QValueAxis::TicksDynamic);
    achseY_->setTickAnchor(0);
    chart_->addAxis(achseY_, Qt::AlignLeft);
    balken->attachAxis(achseY_);
    Diagramm = new QChartView(chart_, this); // takes the chart
    Diagramm->setObjectName(QStringLiteral("Diagramm"));
    Diagramm->setAccessibleName(QStringLiteral("Balkendiagramm der Vergleiche"));
    Diagramm->setRenderHint(QPainter::Antialiasing);
    Diagramm->setMinimumHeight(150);
    return Diagramm;
}

// The counter axis from 0 to a little above `hoechster`, labelled at whole
// steps of 1, 2 or 5 times a power of ten; without labels while there is
// nothing to show (0).
void TBeideForm::setzeAchse(std::int64_t hoechster) {
    achseY_->setLabelsVisible(hoechster > 0);
    if (hoechster <= 0) {
        achseY_->setRange(0, 1);
        achseY_->setTickInterval(1);
        return;
    }
    const std::int64_t schritt = ganzerSchritt(hoechster);
    const std::int64_t oben = (hoechster + hoechster / 20) / schritt * schritt + schritt;
    achseY_->setTickInterval(static_cast<qreal>(schritt));
    achseY_->setRange(0, static_cast<qreal>(oben));
}

void TBeideForm::leeren(const QString& hinweis) {
    LWort->clear();
    LFundstelle->setText(stellenWort(haupt_.piModus()));
    for (QLineEdit* feld : {EdPositionLinear, EdPositionBoyerMoore, EdVergleicheLinear,
                            EdVergleicheBoyerMoore, EdJeZeichenLinear, EdJeZeichenBoyerMoore}) {
        feld->setText(QStringLiteral("--"));
    }
    LSatz->setText(hinweis);
    BalkenLinear->replace(0, 0);
    BalkenBoyerMoore->replace(0, 0);
    setzeAchse(0);
}

void TBeideForm::zeigeLauf(const Suchlauf& lauf) {
    if (lauf.ergebnis == 0 || !lauf.vergleiche) {
        leeren(QStringLiteral("Es lief keine Suche: das Suchwort oder der Text ist leer."));
        return;
    }
    const std::string_view text = haupt_.text();
    // The other algorithm, on the same word from the same start.
    const search::Count andere = lauf.linear ? search::horspoolFast(lauf.wort, text, lauf.start)
                                             : search::linearFast(lauf.wort, text, lauf.start);
    const search::Count gelaufen{lauf.ergebnis, *lauf.vergleiche};
    const search::Count& linear = lauf.linear ? gelaufen : andere;
    const search::Count& bm = lauf.linear ? andere : gelaufen;

    const auto m = static_cast<std::int64_t>(lauf.wort.size());
    const auto n = static_cast<std::int64_t>(text.size());
    LWort->setText(QStringLiteral("Suchwort \u201E%1\u201C ").arg(wortAnzeige(lauf.wort)) +
                   abStartText(lauf.start, haupt_.piModus()));
    LFundstelle->setText(stellenWort(haupt_.piModus()));
    zeigeSpalte(EdPositionLinear, EdVergleicheLinear, EdJeZeichenLinear, linear.position,
                linear.comparisons, zeichenAb(lauf.start, linear.position, m, n));
    zeigeSpalte(EdPositionBoyerMoore, EdVergleicheBoyerMoore, EdJeZeichenBoyerMoore, bm.position,
                bm.comparisons, zeichenAb(lauf.start, bm.position, m, n));
    LSatz->setText(
        QString::fromStdString(format::vergleichsSatz(linear.comparisons, bm.comparisons)));

    BalkenLinear->replace(0, static_cast<qreal>(linear.comparisons));
    BalkenBoyerMoore->replace(0, static_cast<qreal>(bm.comparisons));
    setzeAchse(std::max(linear.comparisons, bm.comparisons));
    sprichErgebnis(*this, QStringLiteral("lineare Suche: %1, %2 Vergleiche; Boyer-Moore: %3, %4 "
                                         "Vergleiche. %5")
                              .arg(EdPositionLinear->text(), EdVergleicheLinear->text(),
                                   EdPositionBoyerMoore->text(), EdVergleicheBoyerMoore->text(),
                                   LSatz->text()));
}

void TBeideForm::zeigeSpalte(QLineEdit* position, QLineEdit* vergleiche, QLineEdit* jeZeichen,
                             std::int64_t ergebnis, std::int64_t zaehler, std::int64_t zeichen) {
    if (ergebnis > 0) {
        position->setText(stellenZahl(ergebnis, haupt_.piModus()));
    } else {
        position->setText(QStringLiteral("nicht gefunden"));
    }
    vergleiche->setText(gruppiert(zaehler));
    jeZeichen->setText(
        zeichen > 0 ? deutscheZahl(static_cast<double>(zaehler) / static_cast<double>(zeichen), 3)
                    : QStringLiteral("--"));
}
