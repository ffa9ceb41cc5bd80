#include "lessons/Beide.h"

#include "format/satz.h"
#include "lessons/Hauptfenster.h"
#include "lessons/zahltext.h"
#include "search/count.h"
#include "text/cp1252.h"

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

QLineEdit* ergebnisFeld(const char* name, QWidget* eltern) {
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(QString::fromLatin1(name));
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

    auto* tabelle = new QGridLayout;
    auto* kopfLinear = new QLabel(QStringLiteral("lineare Suche"), this);
    auto* kopfBm = new QLabel(QStringLiteral("Boyer-Moore"), this);
    tabelle->addWidget(kopfLinear, 0, 1);
    tabelle->addWidget(kopfBm, 0, 2);
    LFundstelle = new QLabel(this);
    LFundstelle->setObjectName(QStringLiteral("LFundstelle"));
    EdPositionLinear = ergebnisFeld("EdPositionLinear", this);
    EdPositionBoyerMoore = ergebnisFeld("EdPositionBoyerMoore", this);
    EdVergleicheLinear = ergebnisFeld("EdVergleicheLinear", this);
    EdVergleicheBoyerMoore = ergebnisFeld("EdVergleicheBoyerMoore", this);
    EdJeZeichenLinear = ergebnisFeld("EdJeZeichenLinear", this);
    EdJeZeichenBoyerMoore = ergebnisFeld("EdJeZeichenBoyerMoore", this);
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

    LSatz = new QLabel(this);
    LSatz->setObjectName(QStringLiteral("LSatz"));
    LSatz->setWordWrap(true);
    LSatz->setTextFormat(Qt::PlainText);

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
    chart_->addAxis(achseY_, Qt::AlignLeft);
    balken->attachAxis(achseY_);
    Diagramm = new QChartView(chart_, this); // takes the chart
    Diagramm->setObjectName(QStringLiteral("Diagramm"));
    Diagramm->setRenderHint(QPainter::Antialiasing);
    Diagramm->setMinimumHeight(150);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(LWort);
    spalte->addLayout(tabelle);
    spalte->addWidget(LSatz);
    spalte->addWidget(Diagramm, 1);
    resize(420, 380);

    leeren(QStringLiteral("Suchen Sie im Hauptfenster: hier erscheinen dann beide "
                          "Algorithmen mit demselben Suchwort vom selben Start."));
    connect(&haupt_, &Hauptfenster::sucheGelaufen, this, &TBeideForm::zeigeLauf);
    connect(&haupt_, &Hauptfenster::textGeaendert, this, [this] {
        leeren(QStringLiteral("Ein neuer Text ist geladen. Suchen Sie im Hauptfenster."));
    });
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
    achseY_->setRange(0, 1);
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
    LWort->setText(QStringLiteral("Suchwort \u201E%1\u201C, gesucht ab Textposition %2")
                       .arg(wortAnzeige(lauf.wort), gruppiert(lauf.start + 1)));
    LFundstelle->setText(stellenWort(haupt_.piModus()));
    zeigeSpalte(EdPositionLinear, EdVergleicheLinear, EdJeZeichenLinear, linear.position,
                linear.comparisons, zeichenAb(lauf.start, linear.position, m, n));
    zeigeSpalte(EdPositionBoyerMoore, EdVergleicheBoyerMoore, EdJeZeichenBoyerMoore, bm.position,
                bm.comparisons, zeichenAb(lauf.start, bm.position, m, n));
    LSatz->setText(
        QString::fromStdString(format::vergleichsSatz(linear.comparisons, bm.comparisons)));

    BalkenLinear->replace(0, static_cast<qreal>(linear.comparisons));
    BalkenBoyerMoore->replace(0, static_cast<qreal>(bm.comparisons));
    const auto hoechster =
        static_cast<qreal>(std::max<std::int64_t>({linear.comparisons, bm.comparisons, 1}));
    achseY_->setRange(0, hoechster * 1.1);
    achseY_->applyNiceNumbers();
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
