#include "lessons/Beide.h"

#include "lessons/Beispielladen.h"
#include "lessons/Bildschirm.h"
#include "lessons/Hintergrundarbeit.h"
#include "lessons/Startangabe.h"
#include "lessons/Werkzeugfenster.h"
#include "lessons/anzeige/beispiele.h"
#include "lessons/anzeige/vergleich.h"
#include "lessons/zahltext.h"
#include "search/algorithms.h"
#include "sprache/texte.h"
#include "text/cp1252.h"
#include "textview/FeldAccessible.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLegend>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <QStyle>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

constexpr std::size_t kAlgorithmen = 6;
// Put before the main window's algorithm, in the table and the chart, along
// with bold type and another bar colour.
const QString kMarke = QStringLiteral("\u25B6 ");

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

QString utf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The algorithm's name in the reader's language.
QString anzeigeName(std::size_t i) {
    return utf8(format::verfahrenName(search::allAlgorithms()[i].algorithm));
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
    setWindowTitle(tx("Algorithmen vergleichen"));
    setFont(haupt_.dialogSchrift());

    LErklaerung = new QLabel(this);
    LErklaerung->setObjectName(QStringLiteral("LErklaerung"));
    LErklaerung->setTextFormat(Qt::PlainText);
    LErklaerung->setWordWrap(true);
    LErklaerung->hide();
    LWort = new QLabel(this);
    LWort->setObjectName(QStringLiteral("LWort"));
    LWort->setTextFormat(Qt::PlainText);
    LWort->setWordWrap(true);
    LSatz = new QLabel(this);
    LSatz->setObjectName(QStringLiteral("LSatz"));
    LSatz->setWordWrap(true);
    LSatz->setTextFormat(Qt::PlainText);

    const Fensterflaeche flaeche = rollbareFlaeche(this);
    flaeche.aussen->setMenuBar(baueMenue());
    auto* spalte = new QVBoxLayout(flaeche.inhalt);
    spalte->addWidget(LErklaerung);
    spalte->addWidget(LWort);
    spalte->addWidget(baueModulZeile());
    spalte->addWidget(baueTabelle());
    spalte->addWidget(LSatz);
    spalte->addWidget(baueDiagramm(), 1);
    // Wide enough for every column of the table, where the screen allows.
    const QMargins rand = spalte->contentsMargins();
    oeffneImBildschirm(this,
                       QSize(std::max(640, tabellenBreite() + rand.left() + rand.right() +
                                               style()->pixelMetric(QStyle::PM_ScrollBarExtent)),
                             560));

    connect(&haupt_, &Hauptfenster::sucheGelaufen, this, &TBeideForm::zeigeLauf);
    // The worker reads the text; it must be gone before the text is.
    connect(&haupt_, &Hauptfenster::textWirdErsetzt, this, [this] { arbeit->brichAbUndWarte(); });
    connect(&haupt_, &Hauptfenster::textGeaendert, this, &TBeideForm::textDa);
    zeigeLetztenLauf();
    richteWerkzeugfensterEin(*this);
}

TBeideForm::~TBeideForm() {
    arbeit->brichAbUndWarte();
}

bool TBeideForm::laeuft() const {
    return arbeit->laeuft();
}

// Opened after a search, the window shows that search at once.
void TBeideForm::zeigeLetztenLauf() {
    if (const auto lauf = haupt_.letzterSuchlauf()) {
        zeigeLauf(*lauf);
    } else {
        leeren(trevalo::zuUebersetzen("Suchen Sie im Hauptfenster: hier erscheinen dann alle "
                                      "Algorithmen mit demselben Suchwort vom selben Start."));
    }
}

QMenuBar* TBeideForm::baueMenue() {
    Menue = new QMenuBar(this);
    Menue->setObjectName(QStringLiteral("Menue"));
    MBeispiele = Menue->addMenu(tx("&Beispiele"));
    MBeispiele->setObjectName(QStringLiteral("MBeispiele"));
    for (std::size_t i = 0; i < anzeige::beispiele().size(); ++i) {
        QAction* eintrag = MBeispiele->addAction(QString());
        eintrag->setObjectName(QStringLiteral("MBeispiel%1").arg(i + 1));
        connect(eintrag, &QAction::triggered, this, [this, i] { ladeBeispiel(i); });
    }
    MBeispiele->setToolTipsVisible(true);
    beschrifteBeispiele();
    return Menue;
}

// The examples' titles and explanations in the reader's language.
void TBeideForm::beschrifteBeispiele() {
    const auto& liste = anzeige::beispiele();
    const QList<QAction*> eintraege = MBeispiele->actions();
    for (std::size_t i = 0; i < liste.size() && i < static_cast<std::size_t>(eintraege.size());
         ++i) {
        QString titel = QString::fromStdString(liste[i].titel);
        titel.replace(QLatin1Char('&'), QStringLiteral("&&"));
        eintraege[static_cast<qsizetype>(i)]->setText(titel);
        eintraege[static_cast<qsizetype>(i)]->setToolTip(
            QString::fromStdString(liste[i].erklaerung));
    }
    if (gezeigtesBeispiel_) {
        const anzeige::Beispiel& b = liste.at(*gezeigtesBeispiel_);
        LErklaerung->setText(QString::fromStdString(b.titel) + QStringLiteral("\n") +
                             QString::fromStdString(b.erklaerung));
    }
}

// Rabin-Karp's modulus; a change compares the last task again.
QWidget* TBeideForm::baueModulZeile() {
    auto* zeile = new QWidget(this);
    EdModul = new QSpinBox(zeile);
    EdModul->setObjectName(QStringLiteral("EdModul"));
    EdModul->setRange(1, static_cast<int>(search::kMaxModulus));
    EdModul->setValue(static_cast<int>(search::kDefaultModulus));
    EdModul->setGroupSeparatorShown(false);
    EdModul->setKeyboardTracking(false); // one new run per entry, not per digit
    EdModul->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    EdModul->setAccessibleName(tx("Modul q f\u00fcr Rabin-Karp"));
    auto* beschriftung = new QLabel(tx("&Modul q f\u00fcr Rabin-Karp:"), zeile);
    beschriftung->setBuddy(EdModul);
    auto* reihe = new QHBoxLayout(zeile);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->addWidget(beschriftung);
    reihe->addWidget(EdModul);
    auto* fortschritt = new QWidget(zeile);
    arbeit = new THintergrundarbeit(fortschritt);
    reihe->addWidget(fortschritt, 1);
    connect(EdModul, &QSpinBox::valueChanged, this, [this] {
        if (lauf_) {
            starteVergleich();
        }
    });
    return zeile;
}

// Headers of two lines where one would widen the column beyond its figures,
// so that the window's default width shows every column.
void TBeideForm::beschrifteTabelle() {
    Tabelle->setHorizontalHeaderLabels({tx("Algorithmus"), stellenWort(haupt_.piModus()),
                                        tx("Vergleiche"), tx("Hash-\nVergleiche"),
                                        tx("je Text-\nzeichen"), tx("gegen\u00fcber\nlinear"),
                                        tx("falsche\nTreffer")});
}

QTableWidget* TBeideForm::baueTabelle() {
    Tabelle = new QTableWidget(static_cast<int>(kAlgorithmen), SAnzahl, this);
    Tabelle->setObjectName(QStringLiteral("Tabelle"));
    Tabelle->setAccessibleName(tx("Vergleich der Algorithmen"));
    beschrifteTabelle();
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabelle->setTabKeyNavigation(false);
    Tabelle->verticalHeader()->setVisible(false);
    Tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    zeigeAlleSpalten(Tabelle);
    Tabelle->verticalHeader()->setDefaultSectionSize(Tabelle->fontMetrics().height() + 6);
    for (int zeile = 0; zeile < Tabelle->rowCount(); ++zeile) {
        for (int spalte = 0; spalte < SAnzahl; ++spalte) {
            auto* zelle = new QTableWidgetItem;
            zelle->setTextAlignment(spalte == SAlgorithmus ? Qt::AlignLeft | Qt::AlignVCenter
                                                           : Qt::AlignRight | Qt::AlignVCenter);
            Tabelle->setItem(zeile, spalte, zelle);
        }
    }
    // All six rows in sight without scrolling.
    const int hoehe = Tabelle->horizontalHeader()->sizeHint().height() +
                      Tabelle->verticalHeader()->defaultSectionSize() * Tabelle->rowCount() +
                      2 * Tabelle->frameWidth() + Tabelle->fontMetrics().height() + 4;
    Tabelle->setMinimumHeight(hoehe);
    Tabelle->setMaximumHeight(hoehe);
    return Tabelle;
}

int TBeideForm::tabellenBreite() const {
    // The widest entry each column may get, in the bold type of the main
    // window's row: the names with their marker, places up to the longest
    // text, counters of ten digits, and the longest shares.
    QString name;
    for (std::size_t i = 0; i < kAlgorithmen; ++i) {
        name = std::max(name, kMarke + anzeigeName(i),
                        [](const QString& a, const QString& b) { return a.size() < b.size(); });
    }
    const QString zahl = gruppiert(9'999'999'999);
    const std::array<QStringList, SAnzahl> muster = {
        QStringList{name},
        {tx("nicht gefunden"), gruppiert(2'147'483'647)},
        {zahl, tx("abgebrochen")},
        {zahl},
        {dezimalZahl(99.999, 3)},
        {QString::fromStdString(anzeige::anteilText(11, 130)),
         QString::fromStdString(anzeige::anteilText(999, 10)), tx("etwas weniger")},
        {zahl}};
    QFont fett = font();
    fett.setBold(true);
    const QFontMetrics masse(fett);
    // An item's text margins as the style gives them, and the grid line.
    const int innen =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Tabelle) + 1) + 1;
    int breite = 2 * Tabelle->frameWidth();
    for (int spalte = 0; spalte < SAnzahl; ++spalte) {
        int noetig = Tabelle->horizontalHeader()->sectionSizeHint(spalte);
        for (const QString& text : muster[static_cast<std::size_t>(spalte)]) {
            noetig = std::max(noetig, masse.horizontalAdvance(text) + innen);
        }
        breite += noetig;
    }
    return breite;
}

// A bar per algorithm, top to bottom in the family's order: its character
// comparisons, and Rabin-Karp's hash comparisons stacked on its bar.
QChartView* TBeideForm::baueDiagramm() {
    Balken = new QBarSet(QString());
    Balken->setObjectName(QStringLiteral("Balken"));
    BalkenHash = new QBarSet(QString());
    BalkenHash->setObjectName(QStringLiteral("BalkenHash"));
    // Light grey with hatching: told apart from the character comparisons
    // also in black and white.
    BalkenHash->setBorderColor(QColor(0x50, 0x50, 0x50));
    BalkenHash->setBrush(QBrush(QColor(0x90, 0x90, 0x90), Qt::BDiagPattern));
    auto* achseY = new QBarCategoryAxis;
    for (std::size_t i = 0; i < kAlgorithmen; ++i) {
        Balken->append(0);
        BalkenHash->append(0);
    }
    auto* balken = new QHorizontalStackedBarSeries;
    balken->append(Balken);
    balken->append(BalkenHash);
    chart_ = new QChart;
    chart_->addSeries(balken);
    chart_->setLocalizeNumbers(true);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->legend()->setFont(font());
    chart_->setMargins(QMargins(4, 4, 4, 4));
    chart_->setBackgroundRoundness(0);
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    achseY->setLabelsFont(font());
    chart_->addAxis(achseY, Qt::AlignLeft);
    balken->attachAxis(achseY);
    achseX_ = new QValueAxis;
    achseX_->setTitleFont(font());
    achseX_->setLabelFormat(QStringLiteral("%.0f"));
    achseX_->setLabelsFont(font());
    achseX_->setTickType(QValueAxis::TicksDynamic);
    achseX_->setTickAnchor(0);
    chart_->addAxis(achseX_, Qt::AlignBottom);
    balken->attachAxis(achseX_);
    Diagramm = new QChartView(chart_, this); // takes the chart
    Diagramm->setObjectName(QStringLiteral("Diagramm"));
    Diagramm->setAccessibleName(tx("Balkendiagramm der Vergleiche"));
    beschrifteDiagramm();
    Diagramm->setRenderHint(QPainter::Antialiasing);
    // Room for the six names beside their bars: a chart squeezed lower
    // shortens them to "...".
    haltePlatzFuerAchsen(Diagramm);
    Balken->setSelectedColor(QColor(0xE6, 0x8A, 0x00));
    markiereHauptfenster(haupt_.linearGewaehlt());
    return Diagramm;
}

// The chart's texts that are no widget's: the legend, the axis title, and
// the numbers on the axis.
void TBeideForm::beschrifteDiagramm() {
    Balken->setLabel(tx("Zeichenvergleiche"));
    BalkenHash->setLabel(tx("Hash-Vergleiche"));
    achseX_->setTitleText(tx("Vergleiche"));
    chart_->setLocale(zahlenLocale());
}

// Bold with a marker in the table, a marker and another colour in the chart.
void TBeideForm::markiereHauptfenster(bool linear) {
    markiertLinear_ = linear;
    const std::size_t haupt = linear ? 0 : 1;
    auto* achse = qobject_cast<QBarCategoryAxis*>(chart_->axes(Qt::Vertical).value(0));
    QStringList namen;
    // A horizontal chart lists its first category at the bottom: reversed,
    // the bars read top to bottom as the table's rows.
    for (std::size_t k = kAlgorithmen; k-- > 0;) {
        namen << (k == haupt ? kMarke : QString()) + anzeigeName(k);
    }
    achse->setCategories(namen);
    for (std::size_t i = 0; i < kAlgorithmen; ++i) {
        QTableWidgetItem* name = Tabelle->item(static_cast<int>(i), SAlgorithmus);
        name->setText((i == haupt ? kMarke : QString()) + anzeigeName(i));
        name->setToolTip(i == haupt ? tx("Der Algorithmus des Hauptfensters") : QString());
        for (int spalte = 0; spalte < SAnzahl; ++spalte) {
            QTableWidgetItem* zelle = Tabelle->item(static_cast<int>(i), spalte);
            QFont f = font();
            f.setBold(i == haupt);
            zelle->setFont(f);
        }
        const int balken = static_cast<int>(kAlgorithmen - 1 - i);
        if (i == haupt) {
            Balken->selectBar(balken);
        } else {
            Balken->deselectBar(balken);
        }
    }
}

// The counter axis from 0 to a little above `hoechster`, labelled at whole
// steps of 1, 2 or 5 times a power of ten; without labels while there is
// nothing to show (0).
void TBeideForm::setzeAchse(std::int64_t hoechster) {
    achseX_->setLabelsVisible(hoechster > 0);
    if (hoechster <= 0) {
        achseX_->setRange(0, 1);
        achseX_->setTickInterval(1);
        return;
    }
    const std::int64_t schritt = ganzerSchritt(hoechster);
    const std::int64_t oben = (hoechster + hoechster / 20) / schritt * schritt + schritt;
    achseX_->setTickInterval(static_cast<qreal>(schritt));
    achseX_->setRange(0, static_cast<qreal>(oben));
}

void TBeideForm::leeren(const char* hinweis) {
    arbeit->brichAbUndWarte();
    hinweis_ = hinweis;
    lauf_.reset();
    ergebnisse_ = {};
    LWort->clear();
    Tabelle->horizontalHeaderItem(SPosition)->setText(stellenWort(haupt_.piModus()));
    for (std::size_t i = 0; i < kAlgorithmen; ++i) {
        for (int spalte = SPosition; spalte < SAnzahl; ++spalte) {
            Tabelle->item(static_cast<int>(i), spalte)->setText(QString());
        }
        Balken->replace(static_cast<int>(kAlgorithmen - 1 - i), 0);
        BalkenHash->replace(static_cast<int>(kAlgorithmen - 1 - i), 0);
    }
    LSatz->setText(tx(hinweis));
    setzeAchse(0);
}

void TBeideForm::zeigeLauf(const Suchlauf& lauf) {
    if (lauf.ergebnis == 0 || !lauf.vergleiche) {
        leeren(trevalo::zuUebersetzen("Es lief keine Suche: das Suchwort oder der Text ist leer."));
        return;
    }
    lauf_ = lauf;
    zeigeWort();
    markiereHauptfenster(lauf.linear);
    starteVergleich();
}

void TBeideForm::zeigeWort() {
    LWort->setText(QString::fromStdString(format::satzAus(
        "Suchwort {0} {1}", {format::inAnfuehrung(wortAnzeige(lauf_->wort).toStdString()),
                             format::abStartText(lauf_->start, haupt_.piModus())})));
}

// Every algorithm on the task of lauf_, one after the other in the worker;
// each row shows as soon as its algorithm is done.
void TBeideForm::starteVergleich() {
    arbeit->brichAbUndWarte();
    ergebnisse_ = {};
    Tabelle->horizontalHeaderItem(SPosition)->setText(stellenWort(haupt_.piModus()));
    for (std::size_t i = 0; i < kAlgorithmen; ++i) {
        for (int spalte = SPosition; spalte < SAnzahl; ++spalte) {
            Tabelle->item(static_cast<int>(i), spalte)->setText(QString());
        }
        Tabelle->item(static_cast<int>(i), SVergleiche)->setText(tx("l\u00e4uft\u2026"));
        Balken->replace(static_cast<int>(kAlgorithmen - 1 - i), 0);
        BalkenHash->replace(static_cast<int>(kAlgorithmen - 1 - i), 0);
    }
    setzeAchse(0);
    LSatz->setText(tx("Die Algorithmen laufen\u2026"));

    // The text stays valid and unchanged until textWirdErsetzt, which stops
    // this worker before it returns.
    const std::string_view text = haupt_.text();
    const std::string wort = lauf_->wort;
    const std::int64_t start = lauf_->start;
    const search::SearchOptions optionen{static_cast<std::uint64_t>(EdModul->value())};
    arbeit->starteMit(
        [this, text, wort, start, optionen](trevalo::Progress& fortschritt,
                                            const THintergrundarbeit::Melder& melde) {
            fortschritt.total = static_cast<std::int64_t>(kAlgorithmen);
            for (std::size_t i = 0; i < kAlgorithmen && !fortschritt.cancel; ++i) {
                const search::Count c = search::countedSearch(search::allAlgorithms()[i].algorithm,
                                                              wort, text, start, optionen);
                melde([this, i, c] {
                    ergebnisse_[i] = c;
                    zeigeZeile(i);
                });
                fortschritt.done = static_cast<std::int64_t>(i + 1);
            }
        },
        [this](const trevalo::Progress& fortschritt) {
            if (fortschritt.cancel) {
                for (std::size_t i = 0; i < kAlgorithmen; ++i) {
                    if (!ergebnisse_[i]) {
                        Tabelle->item(static_cast<int>(i), SVergleiche)->setText(tx("abgebrochen"));
                    }
                }
                LSatz->setText(tx("Abgebrochen."));
            } else {
                zeigeSatz();
                sprichSatz();
            }
        });
}

void TBeideForm::zeigeZeile(std::size_t i) {
    const search::Count& c = *ergebnisse_[i];
    const auto m = static_cast<std::int64_t>(lauf_->wort.size());
    const auto n = static_cast<std::int64_t>(haupt_.text().size());
    const std::int64_t zeichen = anzeige::zeichenBis(lauf_->start, c.position, m, n);
    const auto zeile = static_cast<int>(i);
    const auto setze = [this, zeile](int spalte, const QString& s) {
        Tabelle->item(zeile, spalte)->setText(s);
    };
    setze(SPosition,
          c.position > 0 ? stellenZahl(c.position, haupt_.piModus()) : tx("nicht gefunden"));
    setze(SVergleiche, gruppiert(c.comparisons));
    setze(SJeZeichen,
          zeichen > 0
              ? dezimalZahl(static_cast<double>(c.comparisons) / static_cast<double>(zeichen), 3)
              : QStringLiteral("--"));
    if (ergebnisse_[0]) {
        // The linear search runs first: every row can be set against it.
        const std::string anteil = anzeige::anteilText(c.comparisons, ergebnisse_[0]->comparisons);
        setze(SAnteil, anteil.empty() ? QStringLiteral("--") : QString::fromStdString(anteil));
    }
    if (search::allAlgorithms()[i].algorithm == search::Algorithm::rabinKarp) {
        setze(SHashVergleiche, gruppiert(c.hashComparisons));
        setze(SFalscheTreffer, gruppiert(c.falseHits));
    }
    const int balken = static_cast<int>(kAlgorithmen - 1 - i);
    Balken->replace(balken, static_cast<qreal>(c.comparisons));
    BalkenHash->replace(balken, static_cast<qreal>(c.hashComparisons));
    std::int64_t hoechster = 0;
    for (const auto& e : ergebnisse_) {
        if (e) {
            hoechster = std::max(hoechster, e->comparisons + e->hashComparisons);
        }
    }
    setzeAchse(hoechster);
}

bool TBeideForm::alleFertig() const {
    return std::all_of(ergebnisse_.begin(), ergebnisse_.end(),
                       [](const auto& e) { return e.has_value(); });
}

// The sentence under the table: the winner by character comparisons, and
// what Rabin-Karp computes besides (anzeige::vergleichsSatz).
void TBeideForm::zeigeSatz() {
    if (!alleFertig()) {
        return;
    }
    std::vector<anzeige::Vergleichszeile> zeilen;
    for (std::size_t i = 0; i < kAlgorithmen; ++i) {
        zeilen.push_back({search::allAlgorithms()[i].algorithm, ergebnisse_[i]->comparisons,
                          ergebnisse_[i]->hashComparisons});
    }
    LSatz->setText(QString::fromStdString(anzeige::vergleichsSatz(zeilen)));
}

// One sentence for screen readers: each algorithm's place and counters, then
// the sentence under the table.
void TBeideForm::sprichSatz() {
    if (!alleFertig()) {
        return;
    }
    QStringList teile;
    for (std::size_t i = 0; i < kAlgorithmen; ++i) {
        const auto zeile = static_cast<int>(i);
        QString teil = tx("%1: %2, %3 Vergleiche")
                           .arg(anzeigeName(i), Tabelle->item(zeile, SPosition)->text(),
                                Tabelle->item(zeile, SVergleiche)->text());
        if (!anzeige::vergleichtNurZeichen(search::allAlgorithms()[i].algorithm)) {
            teil += tx(", %1 Hash-Vergleiche").arg(Tabelle->item(zeile, SHashVergleiche)->text());
        }
        teile << teil;
    }
    sprichErgebnis(*this, teile.join(QStringLiteral("; ")) + QStringLiteral(". ") + LSatz->text());
}

// Everything the window composed, anew in the language just chosen; a
// comparison running goes on.
void TBeideForm::changeEvent(QEvent* ereignis) {
    QWidget::changeEvent(ereignis);
    if (ereignis->type() != QEvent::LanguageChange || Tabelle == nullptr) {
        return;
    }
    beschrifteBeispiele();
    beschrifteTabelle();
    beschrifteDiagramm();
    markiereHauptfenster(markiertLinear_);
    if (!lauf_) {
        LSatz->setText(tx(hinweis_));
        return;
    }
    zeigeWort();
    for (std::size_t i = 0; i < kAlgorithmen; ++i) {
        if (ergebnisse_[i]) {
            zeigeZeile(i);
        } else {
            Tabelle->item(static_cast<int>(i), SVergleiche)
                ->setText(laeuft() ? tx("l\u00e4uft\u2026") : tx("abgebrochen"));
        }
    }
    if (alleFertig()) {
        zeigeSatz();
    } else {
        LSatz->setText(laeuft() ? tx("Die Algorithmen laufen\u2026") : tx("Abgebrochen."));
    }
}

// The example is loaded as "Text \u00f6ffnen" loads it, with its modulus;
// its word is searched when the text is there (textDa keeps the
// explanation then).
void TBeideForm::ladeBeispiel(std::size_t nummer) {
    const anzeige::Beispiel& b = anzeige::beispiele().at(nummer);
    {
        // The old task is not compared again: the example's replaces it.
        const QSignalBlocker still(EdModul);
        EdModul->setValue(static_cast<int>(b.modul));
    }
    gezeigtesBeispiel_ = nummer;
    beschrifteBeispiele();
    LErklaerung->show();
    wartendesBeispiel_ = nummer;
    if (!::ladeBeispiel(haupt_, b, this, Menue)) {
        wartendesBeispiel_.reset();
        gezeigtesBeispiel_.reset();
        LErklaerung->hide();
    }
}

void TBeideForm::textDa() {
    if (wartendesBeispiel_) {
        const anzeige::Beispiel& b = anzeige::beispiele().at(*wartendesBeispiel_);
        wartendesBeispiel_.reset();
        // Another text (a failed or cancelled load, or one the user opened
        // meanwhile) is not searched for the example's word; this one is,
        // right after this signal, and zeigeLauf follows.
        if (haupt_.text() == b.text) {
            return;
        }
    }
    gezeigtesBeispiel_.reset();
    LErklaerung->hide();
    leeren(trevalo::zuUebersetzen("Ein neuer Text ist geladen. Suchen Sie im Hauptfenster."));
}
