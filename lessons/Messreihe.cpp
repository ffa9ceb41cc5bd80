#include "lessons/Messreihe.h"

#include "format/messreihe.h"
#include "lessons/Hauptfenster.h"
#include "lessons/speichern.h"
#include "lessons/zahltext.h"

#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QFormLayout>
#include <QGraphicsLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

QSpinBox* zahlFeld(const char* name, int min, int max, int wert, QWidget* eltern) {
    auto* feld = new QSpinBox(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setRange(min, max);
    feld->setValue(wert);
    feld->setLocale(QLocale(QLocale::German, QLocale::Germany)); // "100.000"
    feld->setGroupSeparatorShown(true);
    return feld;
}

QString deutsch(const std::optional<double>& wert, int stellen) {
    return wert ? deutscheZahl(*wert, stellen) : QStringLiteral("--");
}

// The file name with `endung` appended when the user typed none.
QString mitEndung(const QString& datei, const QString& endung) {
    return QFileInfo(datei).suffix().isEmpty() ? datei + QLatin1Char('.') + endung : datei;
}

} // namespace

TMessreiheForm::TMessreiheForm(Hauptfenster& haupt, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , haupt_(haupt) {
    setObjectName(QStringLiteral("MessreiheForm"));
    setWindowTitle(QStringLiteral("Messreihe"));
    setFont(haupt_.dialogSchrift());

    // The settings.
    EdVon = zahlFeld("EdVon", 1, 1000, 1, this);
    EdBis = zahlFeld("EdBis", 1, 1000, 20, this);
    EdWoerter = zahlFeld("EdWoerter", 1, 100000, 100, this);
    EdSaat = zahlFeld("EdSaat", 0, 2147483647, 1, this);
    EdSaat->setGroupSeparatorShown(false);
    auto* laengen = new QHBoxLayout;
    auto* lVon = new QLabel(QStringLiteral("Wortl\u00e4nge &von"), this);
    lVon->setBuddy(EdVon);
    auto* lBis = new QLabel(QStringLiteral("&bis"), this);
    lBis->setBuddy(EdBis);
    auto* lWoerter = new QLabel(QStringLiteral("&W\u00f6rter je L\u00e4nge"), this);
    lWoerter->setBuddy(EdWoerter);
    auto* lSaat = new QLabel(QStringLiteral("S&aat"), this);
    lSaat->setBuddy(EdSaat);
    for (QWidget* w : std::initializer_list<QWidget*>{lVon, EdVon, lBis, EdBis, lWoerter, EdWoerter,
                                                      lSaat, EdSaat}) {
        laengen->addWidget(w);
    }
    laengen->addStretch(1);
    connect(EdVon, &QSpinBox::valueChanged, EdBis, &QSpinBox::setMinimum);

    auto* art = new QGroupBox(QStringLiteral("Suchw\u00f6rter"), this);
    art->setObjectName(QStringLiteral("RGArt"));
    RBText = new QRadioButton(QStringLiteral("von zuf\u00e4lligen Stellen des &Textes"), art);
    RBText->setObjectName(QStringLiteral("RBText"));
    RBText->setChecked(true);
    RBZufall = new QRadioButton(QStringLiteral("&zuf\u00e4llig aus den Zeichen des Textes"), art);
    RBZufall->setObjectName(QStringLiteral("RBZufall"));
    auto* artZeile = new QHBoxLayout(art);
    artZeile->addWidget(RBText);
    artZeile->addWidget(RBZufall);
    artZeile->addStretch(1);

    BStart = new QPushButton(QStringLiteral("&Starten"), this);
    BStart->setObjectName(QStringLiteral("BStart"));
    BAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    BAbbrechen->setObjectName(QStringLiteral("BAbbrechen"));
    Fortschritt = new QProgressBar(this);
    Fortschritt->setObjectName(QStringLiteral("Fortschritt"));
    Fortschritt->setRange(0, 1000);
    Fortschritt->setValue(0);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BStart);
    knoepfe->addWidget(BAbbrechen);
    knoepfe->addWidget(Fortschritt, 1);

    // The chart: comparisons per text character over the word length.
    LinieLinear = new QLineSeries;
    LinieLinear->setObjectName(QStringLiteral("LinieLinear"));
    LinieLinear->setName(QStringLiteral("lineare Suche"));
    LinieLinear->setPointsVisible(true);
    LinieBoyerMoore = new QLineSeries;
    LinieBoyerMoore->setObjectName(QStringLiteral("LinieBoyerMoore"));
    LinieBoyerMoore->setName(QStringLiteral("Boyer-Moore"));
    LinieBoyerMoore->setPointsVisible(true);
    chart_ = new QChart;
    chart_->addSeries(LinieLinear);
    chart_->addSeries(LinieBoyerMoore);
    chart_->setTitle(QStringLiteral("Vergleiche je Textzeichen nach Wortl\u00e4nge"));
    chart_->setTitleFont(font());
    chart_->setLocalizeNumbers(true);
    chart_->setLocale(QLocale(QLocale::German, QLocale::Germany));
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->legend()->setFont(font());
    // Little frame around the plot, so that a small window keeps its labels.
    chart_->setMargins(QMargins(4, 4, 4, 4));
    chart_->setBackgroundRoundness(0);
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    achseX_ = new QValueAxis;
    achseX_->setTitleText(QStringLiteral("Wortl\u00e4nge"));
    achseX_->setLabelFormat(QStringLiteral("%.0f"));
    achseY_ = new QValueAxis;
    achseY_->setTitleText(QStringLiteral("Vergleiche je Zeichen"));
    achseY_->setLabelFormat(QStringLiteral("%.2f"));
    for (QValueAxis* achse : {achseX_, achseY_}) {
        achse->setLabelsFont(font());
        achse->setTitleFont(font());
    }
    chart_->addAxis(achseX_, Qt::AlignBottom);
    chart_->addAxis(achseY_, Qt::AlignLeft);
    for (QLineSeries* linie : {LinieLinear, LinieBoyerMoore}) {
        linie->attachAxis(achseX_);
        linie->attachAxis(achseY_);
    }
    Diagramm = new QChartView(chart_, this); // takes the chart
    Diagramm->setObjectName(QStringLiteral("Diagramm"));
    Diagramm->setRenderHint(QPainter::Antialiasing);
    Diagramm->setMinimumHeight(190);

    // The table beneath.
    Tabelle = new QTableWidget(0, 0, this);
    Tabelle->setObjectName(QStringLiteral("Tabelle"));
    QStringList kopf;
    for (const std::string& k : format::messreiheKopf()) {
        kopf << QString::fromStdString(k);
    }
    Tabelle->setColumnCount(static_cast<int>(kopf.size()));
    Tabelle->setHorizontalHeaderLabels(kopf);
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabelle->verticalHeader()->setVisible(false);
    Tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Tabelle->verticalHeader()->setDefaultSectionSize(Tabelle->fontMetrics().height() + 6);
    Tabelle->setMinimumHeight(60);

    auto* teiler = new QSplitter(Qt::Vertical, this);
    teiler->addWidget(Diagramm);
    teiler->addWidget(Tabelle);
    teiler->setStretchFactor(0, 3);
    teiler->setStretchFactor(1, 2);
    teiler->setChildrenCollapsible(false);
    teiler->setSizes({360, 200});

    LStatus = new QLabel(this);
    LStatus->setObjectName(QStringLiteral("LStatus"));
    LStatus->setWordWrap(true);
    BCsv = new QPushButton(QStringLiteral("Als &CSV speichern\u2026"), this);
    BCsv->setObjectName(QStringLiteral("BCsv"));
    BBild = new QPushButton(QStringLiteral("Als B&ild speichern\u2026"), this);
    BBild->setObjectName(QStringLiteral("BBild"));
    auto* unten = new QHBoxLayout;
    unten->addWidget(LStatus, 1);
    unten->addWidget(BCsv);
    unten->addWidget(BBild);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(laengen);
    spalte->addWidget(art);
    spalte->addLayout(knoepfe);
    spalte->addWidget(teiler, 1);
    spalte->addLayout(unten);
    resize(QSize(760, 680).boundedTo(screen()->availableSize()));

    uhr_ = new QTimer(this);
    uhr_->setInterval(100);
    connect(uhr_, &QTimer::timeout, this, &TMessreiheForm::zeigeFortschritt);
    connect(BStart, &QPushButton::clicked, this, &TMessreiheForm::BStartClick);
    connect(BAbbrechen, &QPushButton::clicked, this, &TMessreiheForm::BAbbrechenClick);
    connect(BCsv, &QPushButton::clicked, this, &TMessreiheForm::BCsvClick);
    connect(BBild, &QPushButton::clicked, this, &TMessreiheForm::BBildClick);
    // The worker reads the text; it must be gone before the text is.
    connect(&haupt_, &Hauptfenster::textWirdErsetzt, this, [this] {
        if (laeuft()) {
            stoppe();
            LStatus->setText(QStringLiteral("Abgebrochen: ein neuer Text wird geladen."));
        }
    });
    setzeLaeuft(false);
    zeigeZeilen();
    LStatus->setText(QStringLiteral("Stellen Sie die Messreihe ein und klicken Sie "
                                    "\u201EStarten\u201C."));
}

TMessreiheForm::~TMessreiheForm() {
    stoppe();
}

void TMessreiheForm::setzeLaeuft(bool laeuft) {
    BStart->setEnabled(!laeuft);
    BAbbrechen->setEnabled(laeuft);
    for (QWidget* w :
         std::initializer_list<QWidget*>{EdVon, EdBis, EdWoerter, EdSaat, RBText, RBZufall}) {
        w->setEnabled(!laeuft);
    }
    BCsv->setEnabled(!laeuft && !zeilen_.empty());
    BBild->setEnabled(!laeuft && !zeilen_.empty());
}

void TMessreiheForm::BStartClick() {
    if (laeuft()) {
        return;
    }
    auto lauf = std::make_shared<Lauf>();
    lauf->optionen.minLength = EdVon->value();
    lauf->optionen.maxLength = std::max(EdVon->value(), EdBis->value());
    lauf->optionen.wordsPerLength = EdWoerter->value();
    lauf->optionen.kind = RBZufall->isChecked() ? search::WordKind::random : search::WordKind::text;
    lauf->optionen.seed = static_cast<std::uint64_t>(EdSaat->value());
    lauf->fortschritt.total =
        (lauf->optionen.maxLength - lauf->optionen.minLength + 1) * lauf->optionen.wordsPerLength;
    lauf_ = lauf;
    // The text stays valid and unchanged until textWirdErsetzt, which stops
    // this worker before it returns.
    const std::string_view text = haupt_.text();
    const std::uint64_t nummer = ++laufNummer_;
    // Each finished length is posted to this window's thread, where it is
    // shown unless this run was stopped meanwhile. The window outlives the
    // worker (stoppe() in the destructor), and posted calls die with it.
    arbeiter_ = QThread::create([this, lauf, text, nummer] {
        lauf->ergebnis = search::runSeries(text, lauf->optionen, &lauf->fortschritt,
                                           [this, nummer](const search::SeriesRow& z) {
                                               QMetaObject::invokeMethod(
                                                   this,
                                                   [this, nummer, z] {
                                                       if (nummer == laufNummer_ && laeuft()) {
                                                           zeilen_.push_back(z);
                                                           zeigeZeilen();
                                                       }
                                                   },
                                                   Qt::QueuedConnection);
                                           });
    });
    arbeiter_->setParent(this);
    // Queued: finished comes from the worker thread. A run stopped by stoppe()
    // may still deliver it later; the number tells it from the current run.
    connect(arbeiter_, &QThread::finished, this, [this, nummer] {
        if (nummer == laufNummer_ && laeuft()) {
            fertig();
        }
    });
    Fortschritt->setValue(0);
    zeilen_.clear();
    zeigeZeilen();
    LStatus->setText(QStringLiteral("Die Messreihe l\u00e4uft\u2026"));
    setzeLaeuft(true);
    arbeiter_->start();
    uhr_->start();
}

void TMessreiheForm::BAbbrechenClick() {
    if (lauf_) {
        lauf_->fortschritt.cancel = true;
    }
}

void TMessreiheForm::stoppe() {
    if (!laeuft()) {
        return;
    }
    lauf_->fortschritt.cancel = true;
    arbeiter_->wait();
    delete arbeiter_;
    arbeiter_ = nullptr;
    ++laufNummer_;
    uhr_->stop();
    setzeLaeuft(false);
}

void TMessreiheForm::zeigeFortschritt() {
    if (!lauf_) {
        return;
    }
    const std::int64_t total = lauf_->fortschritt.total.load();
    const std::int64_t done = lauf_->fortschritt.done.load();
    Fortschritt->setValue(total > 0 ? static_cast<int>(done * 1000 / total) : 0);
}

void TMessreiheForm::fertig() {
    arbeiter_->wait();
    arbeiter_->deleteLater();
    arbeiter_ = nullptr;
    uhr_->stop();
    zeilen_ = lauf_->ergebnis.rows;
    const auto laengen = lauf_->optionen.maxLength - lauf_->optionen.minLength + 1;
    if (lauf_->ergebnis.cancelled) {
        LStatus->setText(QStringLiteral("Abgebrochen nach %1 von %2 Wortl\u00e4ngen.")
                             .arg(zeilen_.size())
                             .arg(laengen));
    } else {
        Fortschritt->setValue(Fortschritt->maximum());
        LStatus->setText(QStringLiteral("Fertig: %1 Wortl\u00e4ngen mit je %2 W\u00f6rtern.")
                             .arg(laengen)
                             .arg(gruppiert(lauf_->optionen.wordsPerLength)));
    }
    zeigeZeilen();
    setzeLaeuft(false);
}

void TMessreiheForm::zeigeZeilen() {
    QList<QPointF> linear;
    QList<QPointF> bm;
    double hoechster = 0;
    Tabelle->setRowCount(static_cast<int>(zeilen_.size()));
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        const search::SeriesRow& z = zeilen_[i];
        const QString zellen[] = {
            QString::number(z.length),         gruppiert(z.words),    deutsch(z.linearMean(), 2),
            deutsch(z.boyerMooreMean(), 2),    deutsch(z.ratio(), 2), deutsch(z.linearPerChar(), 4),
            deutsch(z.boyerMoorePerChar(), 4),
        };
        for (int spalte = 0; spalte < 7; ++spalte) {
            auto* zelle = new QTableWidgetItem(zellen[spalte]);
            zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Tabelle->setItem(static_cast<int>(i), spalte, zelle);
        }
        const auto x = static_cast<double>(z.length);
        if (const auto l = z.linearPerChar()) {
            linear.append(QPointF(x, *l));
            hoechster = std::max(hoechster, *l);
        }
        if (const auto b = z.boyerMoorePerChar()) {
            bm.append(QPointF(x, *b));
            hoechster = std::max(hoechster, *b);
        }
    }
    LinieLinear->replace(linear);
    LinieBoyerMoore->replace(bm);
    // The x axis spans the lengths asked for, so that a running series grows
    // to the right.
    const auto von = static_cast<double>(lauf_ ? lauf_->optionen.minLength : EdVon->value());
    const auto bis = static_cast<double>(lauf_ ? lauf_->optionen.maxLength : EdBis->value());
    achseX_->setRange(von, std::max(bis, von + 1));
    // Ticks on whole lengths from the first: every length, or every k-th so
    // that at most about ten are labelled.
    achseX_->setTickType(QValueAxis::TicksDynamic);
    achseX_->setTickAnchor(von);
    achseX_->setTickInterval(std::max(1.0, std::ceil((bis - von) / 10.0)));
    achseY_->setRange(0, hoechster > 0 ? hoechster * 1.1 : 1);
    achseY_->applyNiceNumbers();
}

void TMessreiheForm::BCsvClick() {
    QString datei =
        haupt_.speicherOrt(this, QStringLiteral("Als CSV speichern"),
                           QStringLiteral("messreihe.csv"), QStringLiteral("CSV-Dateien (*.csv)"));
    if (datei.isEmpty()) {
        return;
    }
    datei = mitEndung(datei, QStringLiteral("csv"));
    const QString fehler =
        speichereAtomar(datei, format::messreiheCsv(format::CsvArt::tabelle, zeilen_));
    if (!fehler.isEmpty()) {
        haupt_.meldung(
            QMessageBox::Critical, QStringLiteral("Fehler"),
            QStringLiteral("Die Datei \u201E%1\u201C konnte nicht geschrieben werden: %2")
                .arg(datei, fehler));
    }
}

void TMessreiheForm::BBildClick() {
    QString datei =
        haupt_.speicherOrt(this, QStringLiteral("Als Bild speichern"),
                           QStringLiteral("messreihe.png"), QStringLiteral("PNG-Bilder (*.png)"));
    if (datei.isEmpty()) {
        return;
    }
    datei = mitEndung(datei, QStringLiteral("png"));
    const QPixmap bild = Diagramm->grab();
    if (!speichereAtomar(datei, [&bild](QIODevice& f) { return bild.save(&f, "PNG"); }).isEmpty()) {
        haupt_.meldung(
            QMessageBox::Critical, QStringLiteral("Fehler"),
            QStringLiteral("Das Bild \u201E%1\u201C konnte nicht geschrieben werden.").arg(datei));
    }
}
