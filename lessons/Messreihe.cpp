/*
 * Runs a series of search measurements over the main window's text on a THintergrundarbeit worker.
 * It shows the results as a chart and a table, which can be saved as CSV, PNG or a workbook. The
 * settings are copied into optionen_ when a series starts. zeigeLinien and zeigeZeilen derive the
 * visible lines, the columns and the points from optionen_ and zeilen_, so both must describe the
 * same series. While a series runs, each finished length comes back through the runner's melder
 * and is appended to zeilen_; fertig then replaces zeilen_ with the full result. The status is
 * kept as a function, so a language change can compose it anew.
 */
#include "lessons/Messreihe.h"

#include "format/sheet.h"
#include "format/stelle.h"
#include "format/xlsx.h"
#include "lessons/Bildschirm.h"
#include "lessons/Hauptfenster.h"
#include "lessons/Hintergrundarbeit.h"
#include "lessons/Werkzeugfenster.h"
#include "lessons/anzeige/messreihe.h"
#include "lessons/speichern.h"
#include "lessons/zahltext.h"
#include "sprache/texte.h"
#include "textview/FeldAccessible.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Each number field uses zahlenLocale and shows group separators, so large counts appear grouped.
QSpinBox* zahlFeld(const char* name, int min, int max, int wert, QWidget* eltern) {
    auto* feld = new QSpinBox(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setRange(min, max);
    feld->setValue(wert);
    feld->setLocale(zahlenLocale());
    feld->setGroupSeparatorShown(true);
    return feld;
}

// An absent value shows as "--".
QString deutsch(const std::optional<double>& wert, int stellen) {
    return wert ? dezimalZahl(*wert, stellen) : QStringLiteral("--");
}

// The file name with `endung` appended when the user typed none.
QString mitEndung(const QString& datei, const QString& endung) {
    // Only a missing suffix is completed: "daten" becomes "daten.csv", while "daten.txt" stays as
    // typed.
    return QFileInfo(datei).suffix().isEmpty() ? datei + QLatin1Char('.') + endung : datei;
}

// The algorithm's place in the family's order.
std::size_t nummerVon(search::Algorithm a) {
    // An algorithm not in the list falls back to index 0.
    const auto& alle = search::allAlgorithms();
    for (std::size_t i = 0; i < alle.size(); ++i) {
        if (alle[i].algorithm == a) {
            return i;
        }
    }
    return 0;
}

} // namespace

// The build order matters. verbinde needs every widget. optionen() reads the fields' defaults
// before zeigeLinien and zeigeZeilen, which need optionen_, the chart and the table.
TMessreiheForm::TMessreiheForm(Hauptfenster& haupt, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , haupt_(haupt) {
    setObjectName(QStringLiteral("MessreiheForm"));
    setWindowTitle(tx("Messreihe"));
    setFont(haupt_.dialogSchrift());

    // Settings, chart and table scroll where the screen is small; the row
    // with the status and the save buttons stays in sight beneath them.
    const Fensterflaeche flaeche = rollbareFlaeche(this);
    auto* spalte = new QVBoxLayout(flaeche.inhalt);
    spalte->addLayout(baueLaengen());
    spalte->addWidget(baueWortArt());
    spalte->addWidget(baueAlgorithmen());
    spalte->addLayout(baueStartZeile());
    // Stretch 1 gives the chart and the table all the extra height.
    spalte->addWidget(baueTeiler(), 1);
    auto* unten = new QWidget(this);
    auto* untenZeile = new QVBoxLayout(unten);
    // The bottom row copies the column's side and bottom margins, and the column drops its own
    // bottom margin, so the two line up as one layout.
    untenZeile->setContentsMargins(spalte->contentsMargins().left(), 0,
                                   spalte->contentsMargins().right(),
                                   spalte->contentsMargins().bottom());
    untenZeile->addLayout(baueUntereZeile());
    spalte->setContentsMargins(spalte->contentsMargins().left(), spalte->contentsMargins().top(),
                               spalte->contentsMargins().right(), 0);
    // The bottom row goes into the outer layout, outside the scrolling area.
    flaeche.aussen->addWidget(unten);
    oeffneImBildschirm(this, QSize(760, 680));

    verbinde();
    optionen_ = optionen();
    // zeilen_ is still empty, so the save buttons start disabled.
    setzeLaeuft(false);
    zeigeLinien();
    zeigeZeilen();
    setzeStatus(
        [] { return tx("Stellen Sie die Messreihe ein und klicken Sie \u201EStarten\u201C."); });
    richteWerkzeugfensterEin(*this);
}

TMessreiheForm::~TMessreiheForm() {
    // Waiting for the worker first means no worker reading the text is left running once the form
    // is gone.
    arbeit->brichAbUndWarte();
}

// The word lengths, the words per length and the seed, in one row.
QLayout* TMessreiheForm::baueLaengen() {
    // EdVon and EdBis share 1..1000; verbinde keeps EdBis's minimum at EdVon.
    EdVon = zahlFeld("EdVon", 1, 1000, 1, this);
    EdBis = zahlFeld("EdBis", 1, 1000, 20, this);
    EdWoerter = zahlFeld("EdWoerter", 1, 100000, 100, this);
    // The seed takes any non-negative int and shows no separators.
    EdSaat = zahlFeld("EdSaat", 0, 2147483647, 1, this);
    EdSaat->setGroupSeparatorShown(false);
    auto* laengen = new QHBoxLayout;
    auto* lVon = new QLabel(tx("Wortl\u00e4nge &von"), this);
    lVon->setBuddy(EdVon);
    auto* lBis = new QLabel(tx("&bis"), this);
    lBis->setBuddy(EdBis);
    auto* lWoerter = new QLabel(tx("&W\u00f6rter je L\u00e4nge"), this);
    lWoerter->setBuddy(EdWoerter);
    auto* lSaat = new QLabel(tx("S&aat"), this);
    lSaat->setBuddy(EdSaat);
    for (QWidget* w : std::initializer_list<QWidget*>{lVon, EdVon, lBis, EdBis, lWoerter, EdWoerter,
                                                      lSaat, EdSaat}) {
        laengen->addWidget(w);
    }
    laengen->addStretch(1);
    return laengen;
}

QGroupBox* TMessreiheForm::baueWortArt() {
    auto* art = new QGroupBox(tx("Suchw\u00f6rter"), this);
    art->setObjectName(QStringLiteral("RGArt"));
    RBText = new QRadioButton(tx("von zuf\u00e4lligen Stellen des &Textes"), art);
    RBText->setObjectName(QStringLiteral("RBText"));
    RBText->setChecked(true);
    RBZufall = new QRadioButton(tx("&zuf\u00e4llig aus den Zeichen des Textes"), art);
    RBZufall->setObjectName(QStringLiteral("RBZufall"));
    auto* artZeile = new QHBoxLayout(art);
    artZeile->addWidget(RBText);
    artZeile->addWidget(RBZufall);
    artZeile->addStretch(1);
    return art;
}

// The algorithms to measure, a check box each, in two rows of three.
QGroupBox* TMessreiheForm::baueAlgorithmen() {
    auto* gruppe = new QGroupBox(tx("Algorithmen"), this);
    gruppe->setObjectName(QStringLiteral("RGAlgorithmen"));
    // Alt keys that no other control of the window uses.
    using trevalo::zuUebersetzen;
    // The order must match search::allAlgorithms(): gewaehlte and beschrifteDiagramm use the same
    // index for the box, the algorithm and the line.
    static constexpr std::array<std::pair<const char*, const char*>, 6> kKaesten = {{
        {"CBLinear", zuUebersetzen("li&neare Suche")},
        {"CBBoyerMoore", zuUebersetzen("Boyer-Moore (&Horspool)")},
        {"CBKnuthMorrisPratt", "&Knuth-Morris-Pratt"},
        {"CBBoyerMooreVoll", zuUebersetzen("Boyer-Moore (v&ollst\u00e4ndig)")},
        {"CBSunday", "S&unday (Quick Search)"},
        {"CBRabinKarp", "&Rabin-Karp"},
    }};
    auto* raster = new QGridLayout(gruppe);
    // CBAlgorithmen's size bounds the loop, so it may not exceed the six entries here.
    for (std::size_t i = 0; i < CBAlgorithmen.size(); ++i) {
        auto* kasten = new QCheckBox(tx(kKaesten[i].second), gruppe);
        kasten->setObjectName(QString::fromLatin1(kKaesten[i].first));
        // The first two algorithms start checked.
        kasten->setChecked(i < 2);
        // Box i goes to row i / 3, column i % 3: the fourth box (i = 3) lands in row 1, column 0.
        raster->addWidget(kasten, static_cast<int>(i / 3), static_cast<int>(i % 3));
        CBAlgorithmen[i] = kasten;
    }
    return gruppe;
}

// The chosen algorithms, in the family's order.
std::vector<search::Algorithm> TMessreiheForm::gewaehlte() const {
    std::vector<search::Algorithm> liste;
    for (std::size_t i = 0; i < CBAlgorithmen.size(); ++i) {
        if (CBAlgorithmen[i]->isChecked()) {
            // Box i stands for allAlgorithms()[i], so the list comes out in that order.
            liste.push_back(search::allAlgorithms()[i].algorithm);
        }
    }
    return liste;
}

// "Starten", and the running series' progress with "Abbrechen".
QLayout* TMessreiheForm::baueStartZeile() {
    BStart = new QPushButton(tx("&Starten"), this);
    BStart->setObjectName(QStringLiteral("BStart"));
    auto* fortschrittsZeile = new QWidget(this);
    // The runner puts its bar and "Abbrechen" into fortschrittsZeile, to the right of BStart.
    arbeit = new THintergrundarbeit(fortschrittsZeile);
    BAbbrechen = arbeit->BAbbrechen;
    Fortschritt = arbeit->balken;
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BStart);
    knoepfe->addWidget(fortschrittsZeile, 1);
    return knoepfe;
}

// The chart: comparisons per text character over the word length.
QChartView* TMessreiheForm::baueDiagramm() {
    // One line per box, in allAlgorithms order; kStriche has six entries to match.
    for (std::size_t i = 0; i < Linien.size(); ++i) {
        auto* linie = new QLineSeries;
        linie->setObjectName(QStringLiteral("Linie%1").arg(i + 1));
        linie->setPointsVisible(true);
        // A colour and a dash pattern each, so that lines differ in print
        // and for eyes that tell the colours apart badly.
        static constexpr std::array<std::pair<QRgb, Qt::PenStyle>, 6> kStriche = {{
            {0x1F77B4, Qt::SolidLine},
            {0xD62728, Qt::DashLine},
            {0x2CA02C, Qt::DotLine},
            {0x9467BD, Qt::DashDotLine},
            {0xFF7F0E, Qt::DashDotDotLine},
            {0x505050, Qt::SolidLine},
        }};
        QPen stift(QColor::fromRgb(kStriche[i].first), 2, kStriche[i].second);
        linie->setPen(stift);
        Linien[i] = linie;
    }
    // These are Linien[0] and Linien[1] under an extra name, not separate series.
    LinieLinear = Linien[0];
    LinieLinear->setObjectName(QStringLiteral("LinieLinear"));
    LinieBoyerMoore = Linien[1];
    LinieBoyerMoore->setObjectName(QStringLiteral("LinieBoyerMoore"));
    // Rabin-Karp's colour, thinner and dotted with hollow points.
    LinieHash = new QLineSeries;
    LinieHash->setObjectName(QStringLiteral("LinieHash"));
    LinieHash->setPointsVisible(true);
    LinieHash->setPen(QPen(QColor::fromRgb(0x505050), 1, Qt::DotLine));
    chart_ = new QChart;
    // Every series is added to the chart and then attached to both axes once the axes are in the
    // chart.
    for (QLineSeries* linie : Linien) {
        chart_->addSeries(linie);
    }
    chart_->addSeries(LinieHash);
    chart_->setTitleFont(font());
    chart_->setLocalizeNumbers(true);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->legend()->setFont(font());
    // Little frame around the plot, so that a small window keeps its labels.
    chart_->setMargins(QMargins(4, 4, 4, 4));
    chart_->setBackgroundRoundness(0);
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    achseX_ = new QValueAxis;
    // Whole numbers for the lengths on x, two decimals on y.
    achseX_->setLabelFormat(QStringLiteral("%.0f"));
    achseY_ = new QValueAxis;
    achseY_->setLabelFormat(QStringLiteral("%.2f"));
    for (QValueAxis* achse : {achseX_, achseY_}) {
        achse->setLabelsFont(font());
        achse->setTitleFont(font());
    }
    chart_->addAxis(achseX_, Qt::AlignBottom);
    chart_->addAxis(achseY_, Qt::AlignLeft);
    for (QLineSeries* linie : Linien) {
        linie->attachAxis(achseX_);
        linie->attachAxis(achseY_);
    }
    LinieHash->attachAxis(achseX_);
    LinieHash->attachAxis(achseY_);
    Diagramm = new QChartView(chart_, this); // takes the chart
    Diagramm->setObjectName(QStringLiteral("Diagramm"));
    Diagramm->setRenderHint(QPainter::Antialiasing);
    // Called once the view exists, because it also sets Diagramm's accessible name.
    beschrifteDiagramm();
    Diagramm->setMinimumHeight(190);
    haltePlatzFuerAchsen(Diagramm);
    return Diagramm;
}

// The chart's texts, which are no widget's (the title, the axes, the
// legend), and its numbers in the reader's language.
void TMessreiheForm::beschrifteDiagramm() {
    // Each line is named after the algorithm at its index in allAlgorithms.
    for (std::size_t i = 0; i < Linien.size(); ++i) {
        const std::string_view name = format::verfahrenName(search::allAlgorithms()[i].algorithm);
        Linien[i]->setName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    LinieHash->setName(tx("Rabin-Karp (Hash-Vergleiche)"));
    chart_->setTitle(tx("Vergleiche je Textzeichen nach Wortl\u00e4nge"));
    // With setLocalizeNumbers on, this locale sets the separators of the axis labels.
    chart_->setLocale(zahlenLocale());
    achseX_->setTitleText(tx("Wortl\u00e4nge"));
    achseY_->setTitleText(tx("Vergleiche je Zeichen"));
    Diagramm->setAccessibleName(chart_->title());
}

// One row per word length, the columns of the CSV; the headers follow the
// algorithms measured (zeigeLinien).
QTableWidget* TMessreiheForm::baueTabelle() {
    // The table starts with no columns; zeigeLinien sets them for the measured algorithms.
    Tabelle = new QTableWidget(0, 0, this);
    Tabelle->setObjectName(QStringLiteral("Tabelle"));
    Tabelle->setAccessibleName(tx("Messwerte"));
    // Tab leaves the table instead of moving between cells.
    Tabelle->setTabKeyNavigation(false);
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabelle->verticalHeader()->setVisible(false);
    Tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    zeigeAlleSpalten(Tabelle);
    // Each row is one text line high plus 6 px.
    Tabelle->verticalHeader()->setDefaultSectionSize(Tabelle->fontMetrics().height() + 6);
    Tabelle->setMinimumHeight(60);
    return Tabelle;
}

// The chart above the table; the user moves the border between them.
QSplitter* TMessreiheForm::baueTeiler() {
    auto* teiler = new QSplitter(Qt::Vertical, this);
    teiler->addWidget(baueDiagramm());
    teiler->addWidget(baueTabelle());
    // Extra height is shared 3 : 2 between chart and table; setSizes gives the first split.
    teiler->setStretchFactor(0, 3);
    teiler->setStretchFactor(1, 2);
    teiler->setChildrenCollapsible(false);
    teiler->setSizes({360, 200});
    return teiler;
}

QLayout* TMessreiheForm::baueUntereZeile() {
    LStatus = new QLabel(this);
    LStatus->setObjectName(QStringLiteral("LStatus"));
    LStatus->setWordWrap(true);
    BCsv = new QPushButton(tx("Als &CSV speichern\u2026"), this);
    BCsv->setObjectName(QStringLiteral("BCsv"));
    BBild = new QPushButton(tx("Als B&ild speichern\u2026"), this);
    BBild->setObjectName(QStringLiteral("BBild"));
    BTabelle = new QPushButton(tx("Als Tabe&lle speichern\u2026"), this);
    BTabelle->setObjectName(QStringLiteral("BTabelle"));
    auto* unten = new QHBoxLayout;
    unten->addWidget(LStatus, 1);
    unten->addWidget(BCsv);
    unten->addWidget(BBild);
    unten->addWidget(BTabelle);
    return unten;
}

void TMessreiheForm::verbinde() {
    // EdBis never stays below EdVon: raising EdVon to 30 raises EdBis's minimum, and the spin box
    // moves its value up to at least 30.
    connect(EdVon, &QSpinBox::valueChanged, EdBis, &QSpinBox::setMinimum);
    connect(BStart, &QPushButton::clicked, this, &TMessreiheForm::BStartClick);
    connect(BCsv, &QPushButton::clicked, this, &TMessreiheForm::BCsvClick);
    connect(BBild, &QPushButton::clicked, this, &TMessreiheForm::BBildClick);
    connect(BTabelle, &QPushButton::clicked, this, &TMessreiheForm::BTabelleClick);
    // The worker reads the text; it must be gone before the text is.
    connect(&haupt_, &Hauptfenster::textWirdErsetzt, this, [this] {
        // Only a running series is stopped. brichAbUndWarte skips fertig, so the controls are
        // re-enabled here, and the rows shown so far stay.
        if (laeuft()) {
            arbeit->brichAbUndWarte();
            setzeLaeuft(false);
            setzeStatus([] { return tx("Abgebrochen: ein neuer Text wird geladen."); });
        }
    });
}

bool TMessreiheForm::laeuft() const {
    return arbeit->laeuft();
}

void TMessreiheForm::setzeLaeuft(bool laeuft) {
    BStart->setEnabled(!laeuft);
    for (QWidget* w :
         std::initializer_list<QWidget*>{EdVon, EdBis, EdWoerter, EdSaat, RBText, RBZufall}) {
        w->setEnabled(!laeuft);
    }
    for (QCheckBox* kasten : CBAlgorithmen) {
        kasten->setEnabled(!laeuft);
    }
    // Saving needs rows and no series running.
    BCsv->setEnabled(!laeuft && !zeilen_.empty());
    BBild->setEnabled(!laeuft && !zeilen_.empty());
    BTabelle->setEnabled(!laeuft && !zeilen_.empty());
}

search::SeriesOptions TMessreiheForm::optionen() const {
    search::SeriesOptions o;
    o.minLength = EdVon->value();
    // The larger of the two fields becomes maxLength, so maxLength is never below minLength.
    o.maxLength = std::max(EdVon->value(), EdBis->value());
    o.wordsPerLength = EdWoerter->value();
    o.kind = RBZufall->isChecked() ? search::WordKind::random : search::WordKind::text;
    // EdSaat's range starts at 0, so the cast never sees a negative value.
    o.seed = static_cast<std::uint64_t>(EdSaat->value());
    o.algorithms = gewaehlte();
    return o;
}

void TMessreiheForm::BStartClick() {
    if (laeuft()) {
        return;
    }
    // At least one box must be checked; the warning points at the first box.
    if (gewaehlte().empty()) {
        haupt_.meldung(CBAlgorithmen[0], QMessageBox::Warning, tx("Messreihe"),
                       tx("W\u00e4hlen Sie mindestens einen Algorithmus."));
        CBAlgorithmen[0]->setFocus();
        return;
    }
    // optionen_ stays fixed for the whole series. The chart, table, status and exports read it
    // rather than the fields, so settings changed after a series do not relabel its results.
    optionen_ = optionen();
    zeigeLinien();
    // The text stays valid and unchanged until textWirdErsetzt, which stops
    // this worker before it returns.
    const std::string_view text = haupt_.text();
    // The worker gets its own copy o. this is used only inside the posted call, which runs on the
    // window's thread.
    const search::SeriesOptions o = optionen_;
    // The worker fills ergebnis, and fertig reads it on the window's thread after the worker has
    // returned.
    auto ergebnis = std::make_shared<search::SeriesResult>();
    // Each finished length is shown as soon as it is done.
    arbeit->starteMit<trevalo::Progress>(
        [this, text, o, ergebnis](trevalo::Progress& fortschritt,
                                  const THintergrundarbeit::Melder& melde) {
            *ergebnis = search::runSeries(text, o, &fortschritt,
                                          [this, &melde](const search::SeriesRow& z) {
                                              // Each row z is copied into the posted call, which
                                              // appends it and redraws.
                                              melde([this, z] {
                                                  zeilen_.push_back(z);
                                                  zeigeZeilen();
                                              });
                                          });
        },
        [this, ergebnis](const trevalo::Progress&) { fertig(*ergebnis); });
    // Clearing after starteMit is in time: rows of the new worker come only through the event
    // loop, later than this.
    zeilen_.clear();
    zeigeZeilen();
    setzeStatus([] { return tx("Die Messreihe l\u00e4uft\u2026"); });
    setzeLaeuft(true);
    zeigeGanz(Diagramm);
}

void TMessreiheForm::BAbbrechenClick() {
    // Only asks the worker to stop; fertig still runs once it has returned.
    arbeit->brichAb();
}

void TMessreiheForm::fertig(const search::SeriesResult& ergebnis) {
    // The result's rows replace those posted during the run, so the table matches the result even
    // if a posted row was dropped.
    zeilen_ = ergebnis.rows;
    if (!ergebnis.cancelled) {
        // The range goes back to 0..1000 first, since a busy bar has range 0..0 and setValue alone
        // would not fill it.
        Fortschritt->setRange(0, 1000);
        Fortschritt->setValue(Fortschritt->maximum());
    }
    setzeStatus([this, abgebrochen = ergebnis.cancelled] {
        // Counts the lengths asked for: from 3 to 7 gives 5.
        const auto laengen = optionen_.maxLength - optionen_.minLength + 1;
        QString status =
            abgebrochen
                ? tx("Abgebrochen nach %1 von %2 Wortl\u00e4ngen.").arg(zeilen_.size()).arg(laengen)
                : tx("Fertig: %1 Wortl\u00e4ngen mit je %2 W\u00f6rtern.")
                      .arg(gruppiert(laengen))
                      .arg(gruppiert(optionen_.wordsPerLength));
        // Who compared least over all the words searched, fairly: Rabin-Karp's
        // hash comparisons are said, and it is never the winner.
        const std::string satz = anzeige::vergleichsSatz(
            anzeige::messreiheSummen(zeilen_, search::seriesAlgorithms(optionen_)));
        if (!zeilen_.empty() && !satz.empty()) {
            status += QLatin1Char(' ') + QString::fromStdString(satz);
        }
        return status;
    });
    zeigeZeilen();
    setzeLaeuft(false);
    // The longer status (the fair sentence) may have pushed the chart down.
    zeigeGanz(Diagramm);
    sprichErgebnis(*this, LStatus->text());
}

void TMessreiheForm::setzeStatus(std::function<QString()> status) {
    // Stored and evaluated now; changeEvent calls it again after a language change.
    status_ = std::move(status);
    LStatus->setText(status_());
}

// Everything the window composed, anew in the language just chosen: the
// chart's texts, the table's headers and figures, the status; a series
// running goes on.
void TMessreiheForm::changeEvent(QEvent* ereignis) {
    QWidget::changeEvent(ereignis);
    // Returns for any other event, and while LStatus is still null.
    if (ereignis->type() != QEvent::LanguageChange || LStatus == nullptr) {
        return;
    }
    for (QSpinBox* feld : {EdVon, EdBis, EdWoerter, EdSaat}) {
        feld->setLocale(zahlenLocale());
    }
    beschrifteDiagramm();
    zeigeLinien();
    zeigeZeilen();
    if (status_) {
        LStatus->setText(status_());
    }
}

// The lines and table columns of the algorithms of optionen_.
void TMessreiheForm::zeigeLinien() {
    // A line hides together with its legend marker.
    const std::vector<search::Algorithm> liste = search::seriesAlgorithms(optionen_);
    for (std::size_t i = 0; i < Linien.size(); ++i) {
        const bool dabei = std::find(liste.begin(), liste.end(),
                                     search::allAlgorithms()[i].algorithm) != liste.end();
        Linien[i]->setVisible(dabei);
        for (QLegendMarker* marke : chart_->legend()->markers(Linien[i])) {
            marke->setVisible(dabei);
        }
    }
    // The hash line shows only when Rabin-Karp is among the measured algorithms.
    const bool hash =
        std::find(liste.begin(), liste.end(), search::Algorithm::rabinKarp) != liste.end();
    LinieHash->setVisible(hash);
    for (QLegendMarker* marke : chart_->legend()->markers(LinieHash)) {
        marke->setVisible(hash);
    }
    QStringList kopf;
    for (const std::string& k : anzeige::messreiheKopf(liste)) {
        kopf << QString::fromStdString(k);
    }
    // The column count follows messreiheKopf, which fixes the columns zeigeZeilen fills.
    Tabelle->setColumnCount(static_cast<int>(kopf.size()));
    Tabelle->setHorizontalHeaderLabels(kopf);
}

void TMessreiheForm::zeigeZeilen() {
    const std::vector<search::Algorithm> liste = search::seriesAlgorithms(optionen_);
    // One point list per line, indexed through nummerVon.
    std::array<QList<QPointF>, 6> punkte;
    QList<QPointF> hashPunkte;
    // The largest y plotted; it stays 0 when nothing is plotted, which gives a 0..1 y axis.
    double hoechster = 0;
    Tabelle->setRowCount(static_cast<int>(zeilen_.size()));
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        const search::SeriesRow& z = zeilen_[i];
        // The columns are the length, the word count, then one mean per algorithm of liste.
        QStringList zellen{QString::number(z.length), gruppiert(z.words)};
        for (const std::optional<double>& wert : anzeige::messreiheMittel(z, liste)) {
            zellen << deutsch(wert, 2);
        }
        for (int spalte = 0; spalte < zellen.size(); ++spalte) {
            // Every cell is rebuilt on each call; setItem replaces the previous item.
            auto* zelle = new QTableWidgetItem(zellen[spalte]);
            zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Tabelle->setItem(static_cast<int>(i), spalte, zelle);
        }
        const auto x = static_cast<double>(z.length);
        for (const search::AlgorithmSums& summe : search::sumsOf(z)) {
            const std::size_t nummer = nummerVon(summe.algorithm);
            // Only values that are present are plotted, so a line may skip lengths.
            if (const auto j = search::perCharacterOf(summe)) {
                punkte[nummer].append(QPointF(x, *j));
                hoechster = std::max(hoechster, *j);
            }
            // When vergleichtNurZeichen is false for the algorithm, its hash figure also adds a
            // point to LinieHash.
            if (!anzeige::vergleichtNurZeichen(summe.algorithm)) {
                if (const auto h = anzeige::hashJeZeichen(summe)) {
                    hashPunkte.append(QPointF(x, *h));
                    hoechster = std::max(hoechster, *h);
                }
            }
        }
    }
    for (std::size_t k = 0; k < Linien.size(); ++k) {
        // replace swaps in all points at once rather than appending them one by one.
        Linien[k]->replace(punkte[k]);
    }
    LinieHash->replace(hashPunkte);
    zeigeAchsen(hoechster);
}

// `hoechster`: the largest figure plotted, 0 for none.
void TMessreiheForm::zeigeAchsen(double hoechster) {
    // The x axis spans the lengths asked for, so that a running series grows
    // to the right.
    const auto von = static_cast<double>(optionen_.minLength);
    const auto bis = static_cast<double>(optionen_.maxLength);
    // A single length still gets a range one wide: from 5 to 5 spans 5..6.
    achseX_->setRange(von, std::max(bis, von + 1));
    // Ticks on whole lengths from the first: every length, or every k-th so
    // that at most about ten are labelled.
    achseX_->setTickType(QValueAxis::TicksDynamic);
    achseX_->setTickAnchor(von);
    // Lengths 1 to 20 give ceil(19 / 10) = 2, so ticks fall at 1, 3, 5 …; lengths 1 to 8 give an
    // interval of 1.
    achseX_->setTickInterval(std::max(1.0, std::ceil((bis - von) / 10.0)));
    // 10 % headroom above the highest point, before the ticks are rounded to nice numbers.
    achseY_->setRange(0, hoechster > 0 ? hoechster * 1.1 : 1);
    achseY_->applyNiceNumbers();
}

void TMessreiheForm::BCsvClick() {
    QString datei = haupt_.speicherOrt(this, tx("Als CSV speichern"),
                                       QStringLiteral("messreihe.csv"), tx("CSV-Dateien (*.csv)"));
    if (datei.isEmpty()) {
        return;
    }
    datei = mitEndung(datei, QStringLiteral("csv"));
    // A non-empty return is taken as the error text and shown.
    const QString fehler = speichereAtomar(
        datei, anzeige::messreiheCsvTabelle(zeilen_, search::seriesAlgorithms(optionen_)));
    if (!fehler.isEmpty()) {
        haupt_.meldung(
            BCsv, QMessageBox::Critical, tx("Fehler"),
            tx("Die Datei \u201E%1\u201C konnte nicht geschrieben werden: %2").arg(datei, fehler));
    }
}

void TMessreiheForm::BBildClick() {
    QString datei = haupt_.speicherOrt(this, tx("Als Bild speichern"),
                                       QStringLiteral("messreihe.png"), tx("PNG-Bilder (*.png)"));
    if (datei.isEmpty()) {
        return;
    }
    datei = mitEndung(datei, QStringLiteral("png"));
    const QImage bild = this->bild();
    // Only whether an error came back matters here; the message names the file without the reason.
    if (!speichereAtomar(datei, [&bild](QIODevice& f) { return bild.save(&f, "PNG"); }).isEmpty()) {
        haupt_.meldung(BBild, QMessageBox::Critical, tx("Fehler"),
                       tx("Das Bild \u201E%1\u201C konnte nicht geschrieben werden.").arg(datei));
    }
}

QImage TMessreiheForm::bild() const {
    // Twice the screen's pixel ratio, so the PNG is sharper than the window: at ratio 1, a chart
    // 700 px wide gives an image 1400 px wide.
    const qreal massstab = 2.0 * devicePixelRatioF();
    const search::SeriesOptions& o = optionen_;
    QStringList verfahren;
    for (const search::Algorithm a : search::seriesAlgorithms(o)) {
        verfahren << QString::fromUtf8(format::verfahrenName(a));
    }
    // The caption speaks of places for pi and of characters for any other text.
    const bool pi = haupt_.piModus();
    const QString laenge = gruppiert(format::angezeigteLaenge(haupt_.text(), pi));
    const QString beschriftung =
        (pi ? tx("Messreihe über Pi mit %1 Stellen: Wortlängen %2 bis %3, %4 Wörter je Länge %5, "
                 "Saat %6; %7")
            : tx("Messreihe über einen Text mit %1 Zeichen: Wortlängen %2 bis %3, %4 Wörter je "
                 "Länge %5, Saat %6; %7"))
            .arg(laenge)
            .arg(o.minLength)
            .arg(o.maxLength)
            .arg(gruppiert(o.wordsPerLength), o.kind == search::WordKind::random
                                                  ? tx("(zufällig aus den Zeichen des Textes)")
                                                  : tx("(von zufälligen Stellen des Textes)"))
            .arg(o.seed)
            .arg(verfahren.join(QStringLiteral(", ")));
    const QSize diagramm = Diagramm->size();
    QFont schrift = font();
    const QFontMetrics masse(schrift);
    // Measures the wrapped caption within the chart's width less 8 px on each side; the height of
    // 10000 is only a bound large enough not to cut it.
    const QRect textRaum = masse.boundingRect(QRect(0, 0, diagramm.width() - 16, 10000),
                                              Qt::TextWordWrap, beschriftung);
    // The chart, the caption and 16 px: 8 above the caption and 8 below it.
    const QSize gesamt(diagramm.width(), diagramm.height() + textRaum.height() + 16);
    QImage bild(gesamt * massstab, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(massstab);
    // The image is filled white first, because a new QImage holds no defined pixels.
    bild.fill(Qt::white);
    QPainter maler(&bild);
    // The view is drawn as it stands, at its current size and with its visible lines.
    Diagramm->render(&maler);
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    maler.drawText(QRect(8, diagramm.height() + 8, diagramm.width() - 16, textRaum.height()),
                   Qt::TextWordWrap, beschriftung);
    maler.end();
    return bild;
}

// The table of the CSV as a workbook: the figures stay numbers there.
void TMessreiheForm::BTabelleClick() {
    QString datei =
        haupt_.speicherOrt(this, tx("Als Tabelle speichern"), QStringLiteral("messreihe.xlsx"),
                           tx("Excel-Arbeitsmappen (*.xlsx)"));
    if (datei.isEmpty()) {
        return;
    }
    datei = mitEndung(datei, QStringLiteral("xlsx"));
    format::SheetBuilder blatt(format::uebersetzung("Messreihe"));
    anzeige::fuelleMessreihe(blatt, zeilen_, search::seriesAlgorithms(optionen_));
    QString fehler;
    // xlsxBytes may throw XlsxError; that case gets its own message and returns before the write
    // error is checked.
    try {
        fehler = speichereAtomar(datei, format::xlsxBytes(blatt.sheet()));
    } catch (const format::XlsxError& e) {
        haupt_.meldung(BTabelle, QMessageBox::Critical, tx("Fehler"),
                       tx("Die Arbeitsmappe konnte nicht erstellt werden: %1")
                           .arg(QString::fromUtf8(e.what())));
        return;
    }
    if (!fehler.isEmpty()) {
        haupt_.meldung(
            BTabelle, QMessageBox::Critical, tx("Fehler"),
            tx("Die Datei \u201E%1\u201C konnte nicht geschrieben werden: %2").arg(datei, fehler));
    }
}
