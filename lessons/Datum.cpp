/*
 * Lets the user type a date, turns it into its digit forms and shows each in a table with its
 * digits and the chance that a digit string of that length occurs in the loaded places. Parsing
 * goes through pi::leseDatum and pi::datumsformen. The first places are then found by a
 * THintergrundarbeit worker. It writes offsets and progress into a shared Suche, and when it
 * finishes, zeigeFunde writes the place column and speaks the rows. The search starts again
 * whenever the main window reports a new text, stops before the text is replaced, and the table is
 * rebuilt when the language changes.
 */
#include "lessons/Datum.h"

#include "format/stelle.h"
#include "lessons/Bildschirm.h"
#include "lessons/Hauptfenster.h"
#include "lessons/Hintergrundarbeit.h"
#include "lessons/Werkzeugfenster.h"
#include "lessons/zahltext.h"
#include "pi/odds.h"
#include "search/occurrences.h"
#include "sprache/texte.h"
#include "textview/FeldAccessible.h"

#include <QDate>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column indices of TFormen, in the order of the header labels set in the constructor and in
// changeEvent; spalten is the column count (4).
enum Spalte { form, ziffern, stelle, chance, spalten };

// The number of places as the length display counts them.
std::int64_t stellenImText(std::string_view text, bool pi) {
    // The max with 0 keeps the count at zero or above, whatever angezeigteLaenge returns, before
    // it goes into the chance and the "not found" text.
    return std::max<std::int64_t>(format::angezeigteLaenge(text, pi), 0);
}

QTableWidgetItem* zelle(const QString& text, Qt::Alignment ausrichtung = Qt::AlignLeft) {
    auto* item = new QTableWidgetItem(text);
    // The cell is selectable and enabled but has no ItemIsEditable flag, so the user cannot change
    // it; vertical centring is added to the given horizontal alignment.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(ausrichtung | Qt::AlignVCenter);
    return item;
}

// A form's name as the reader's language spells its letters: "TTMMJJJJ",
// "DDMMYYYY". The form itself keeps its German name (trevalo-suche writes it
// for scripts).
QString formName(const std::string& form) {
    // format::uebersetzt's result is read as UTF-8.
    return QString::fromUtf8(format::uebersetzt(form));
}

} // namespace

TDatumForm::TDatumForm(Hauptfenster& haupt, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , haupt_(haupt) {
    setObjectName(QStringLiteral("DatumForm"));
    setWindowTitle(tx("Datum in Pi suchen"));
    setFont(haupt_.dialogSchrift());

    auto* LDatum = new QLabel(tx("&Datum:"), this);
    EdDatum = new QLineEdit(this);
    EdDatum->setObjectName(QStringLiteral("EdDatum"));
    EdDatum->setPlaceholderText(tx("z. B. 14.3.1879"));
    // The buddy lets the label's Alt shortcut put the keyboard into the date line.
    LDatum->setBuddy(EdDatum);
    BSuchen = new QPushButton(tx("&Suchen"), this);
    BSuchen->setObjectName(QStringLiteral("BSuchen"));
    BSuchen->setDefault(true);

    // The table has no rows until a date has been read.
    TFormen = new QTableWidget(0, spalten, this);
    TFormen->setObjectName(QStringLiteral("TFormen"));
    TFormen->setAccessibleName(tx("Datumsformen"));
    TFormen->setHorizontalHeaderLabels(
        {tx("Form"), tx("Ziffern"), ersteStelle(haupt_.piModus()), tx("Chance")});
    TFormen->verticalHeader()->hide();
    // Rows are as high as the dialog font plus 6 pixels.
    TFormen->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    TFormen->setSelectionBehavior(QAbstractItemView::SelectRows);
    TFormen->setSelectionMode(QAbstractItemView::SingleSelection);
    TFormen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TFormen->horizontalHeader()->setStretchLastSection(true);
    zeigeAlleSpalten(TFormen);
    TFormen->setToolTip(tx("Doppelklick sucht die Form im Hauptfenster."));

    LHinweis = new QLabel(this);
    LHinweis->setObjectName(QStringLiteral("LHinweis"));
    LHinweis->setWordWrap(true);
    // LHinweis must exist before zeigeHinweis; changeEvent checks it against nullptr because
    // language events can arrive before this point.
    zeigeHinweis();

    auto* fortschrittsZeile = new QWidget(this);
    arbeit = new THintergrundarbeit(fortschrittsZeile);

    auto* eingabe = new QHBoxLayout;
    eingabe->addWidget(LDatum);
    eingabe->addWidget(EdDatum, 1);
    eingabe->addWidget(BSuchen);
    auto* spalte = new QVBoxLayout(rollbareFlaeche(this).inhalt);
    spalte->addLayout(eingabe);
    spalte->addWidget(fortschrittsZeile);
    spalte->addWidget(TFormen, 1);
    spalte->addWidget(LHinweis);
    oeffneImBildschirm(this, QSize(520, 330));

    connect(BSuchen, &QPushButton::clicked, this, &TDatumForm::BSuchenClick);
    connect(EdDatum, &QLineEdit::returnPressed, this, &TDatumForm::BSuchenClick);
    connect(TFormen, &QTableWidget::cellDoubleClicked, this,
            [this](int zeile, int) { sucheZeile(zeile); });
    // The worker holds a view of the main window's text, so it must be stopped in this slot before
    // the text goes.
    connect(&haupt_, &Hauptfenster::textWirdErsetzt, this, &TDatumForm::textWirdErsetzt);
    // A new text: the forms of the date shown are looked for again (the
    // line may hold something else by now, and no message should interrupt
    // a load).
    connect(&haupt_, &Hauptfenster::textGeaendert, this, [this] {
        // An empty formen_ means no date has been read yet, or the last input was rejected; then
        // there is nothing to look for.
        if (!formen_.empty()) {
            sucheFormen();
        }
    });
    richteWerkzeugfensterEin(*this);
}

TDatumForm::~TDatumForm() {
    // Cancels and waits for the worker, so that its completion call to zeigeFunde cannot reach a
    // destroyed window.
    arbeit->brichAbUndWarte();
}

// "erste Dezimalstelle", "erste Position": the header of the places.
QString TDatumForm::ersteStelle(bool piModus) {
    return piModus ? tx("erste Dezimalstelle") : tx("erste Position");
}

void TDatumForm::zeigeHinweis() {
    const int jahr = QDate::currentDate().year();
    // Example: with jahr = 2007 the placeholders read "07: 2007, 08: 1908". The two-digit parts
    // are zero-padded, and (jahr + 1) % 100 wraps, so 2099 gives "00: 2000".
    LHinweis->setText(
        tx("Ein Datum als Tag.Monat.Jahr eingeben. Zweistellige Jahre zählen als das letzte "
           "solche Jahr bis heute (%1: %2, %3: %4). Die Chance ist die Wahrscheinlichkeit, "
           "dass eine Ziffernfolge dieser Länge in den geladenen Stellen vorkommt.")
            .arg(jahr % 100, 2, 10, QLatin1Char('0'))
            .arg(jahr)
            .arg((jahr + 1) % 100, 2, 10, QLatin1Char('0'))
            .arg(jahr + 1 - 100));
}

// The hint, the headers and the table anew in the language just chosen; a
// search running goes on, a finished one keeps its places.
void TDatumForm::changeEvent(QEvent* ereignis) {
    QWidget::changeEvent(ereignis);
    if (ereignis->type() != QEvent::LanguageChange || LHinweis == nullptr) {
        return;
    }
    zeigeHinweis();
    TFormen->setHorizontalHeaderLabels(
        {tx("Form"), tx("Ziffern"), ersteStelle(haupt_.piModus()), tx("Chance")});
    // fuelleTabelle resets every place cell to "…", so finished places are written again. A
    // running search fills them itself when it ends.
    fuelleTabelle();
    // suche_ is null until the first sucheFormen.
    if (suche_ && !arbeit->laeuft()) {
        zeigePlaetze();
    }
}

void TDatumForm::BSuchenClick() {
    // The old search is stopped before formen_ changes, because zeigePlaetze matches rows to
    // suche_->offsets by index.
    arbeit->brichAbUndWarte();
    const pi::DatumsEingabe e =
        pi::leseDatum(EdDatum->text().toStdString(), QDate::currentDate().year());
    if (!e.datum) {
        // Clearing formen_ also keeps the textGeaendert handler from searching for a rejected
        // date.
        formen_.clear();
        TFormen->setRowCount(0);
        haupt_.meldung(EdDatum, QMessageBox::Warning, tx("Warnung"),
                       QString::fromStdString(e.fehler));
        return;
    }
    formen_ = pi::datumsformen(*e.datum);
    sucheFormen();
}

// The forms of formen_ with their digits and chances; their places "…".
void TDatumForm::fuelleTabelle() {
    const bool piModus = haupt_.piModus();
    const std::int64_t n = stellenImText(haupt_.text(), piModus);
    // The header follows the pi mode, which may have changed together with the text.
    TFormen->horizontalHeaderItem(stelle)->setText(ersteStelle(piModus));
    TFormen->setRowCount(static_cast<int>(formen_.size()));
    for (int z = 0; z < TFormen->rowCount(); ++z) {
        const pi::Datumsform& f = formen_[static_cast<std::size_t>(z)];
        const auto k = static_cast<int>(f.ziffern.size());
        TFormen->setItem(z, form, zelle(formName(f.form)));
        TFormen->setItem(z, ziffern, zelle(QString::fromStdString(f.ziffern)));
        // The "…" placeholder stays until zeigePlaetze writes the found place.
        TFormen->setItem(z, stelle, zelle(QStringLiteral("…"), Qt::AlignRight));
        TFormen->setItem(
            z, chance,
            zelle(QString::fromStdString(pi::prozentText(pi::wahrscheinlichkeit(k, n)))));
    }
}

void TDatumForm::sucheFormen() {
    arbeit->brichAbUndWarte();
    fuelleTabelle();

    // Each run gets a fresh Suche shared by the worker's functions and suche_, so a stopped run
    // can never write into the offsets of the next one.
    auto suche = std::make_shared<Suche>();
    suche_ = suche;
    // The digits are copied, so the worker never reads formen_, which the window may replace.
    std::vector<std::string> woerter;
    for (const pi::Datumsform& f : formen_) {
        woerter.push_back(f.ziffern);
    }
    // A view of the text: unchanged until textWirdErsetzt, which stops the worker.
    const std::string_view text = haupt_.text();
    // The four functions are the work on the worker, the progress query, the cancel and the
    // completion.
    arbeit->starte({[suche, woerter, text] {
                        for (std::size_t i = 0; i < woerter.size(); ++i) {
                            // A negative result means the form is not in the text, as zeigePlaetze
                            // reads it; suche->scan carries the cancel flag into the scan.
                            const std::int64_t o =
                                search::firstOccurrence(woerter[i], text, &suche->scan);
                            // A cancelled scan's result is not stored, so offsets holds only
                            // finished forms, in form order.
                            if (suche->scan.cancel) {
                                return;
                            }
                            suche->offsets.push_back(o);
                            // Progress in thousandths: with 3 forms, after the first one 1000 * 1
                            // / 3 = 333.
                            suche->promille = static_cast<int>(1000 * (i + 1) / woerter.size());
                        }
                    },
                    [suche] { return suche->promille.load(); },
                    [suche] { suche->scan.cancel = true; }, [this] { zeigeFunde(); }});
}

void TDatumForm::zeigeFunde() {
    // The places are written first, so the spoken rows contain them.
    zeigePlaetze();
    // Each row, spoken as it reads: form, digits, first place.
    QStringList zeilen;
    for (int z = 0; z < TFormen->rowCount(); ++z) {
        zeilen << QStringLiteral("%1, %2: %3 %4")
                      .arg(TFormen->item(z, form)->text(), TFormen->item(z, ziffern)->text(),
                           TFormen->horizontalHeaderItem(stelle)->text(),
                           TFormen->item(z, stelle)->text());
    }
    // The rows are joined with "; " into one announcement.
    sprichErgebnis(*this, zeilen.join(QStringLiteral("; ")));
}

void TDatumForm::zeigePlaetze() {
    const bool piModus = haupt_.piModus();
    const std::int64_t n = stellenImText(haupt_.text(), piModus);
    for (int z = 0; z < TFormen->rowCount(); ++z) {
        // Rows past offsets.size() are forms the search did not reach before it was cancelled.
        QString text = tx("abgebrochen");
        if (static_cast<std::size_t>(z) < suche_->offsets.size()) {
            const std::int64_t o = suche_->offsets[static_cast<std::size_t>(z)];
            if (o < 0) {
                // A negative offset reports that the form is not in the first n places.
                text = QString::fromStdString(format::nichtInDenErsten(n, piModus));
            } else {
                // Offsets are 0-based; adding 1 makes offset 0 into place 1.
                text = stellenZahl(o + 1, piModus);
            }
        }
        TFormen->item(z, stelle)->setText(text);
    }
    TFormen->resizeColumnsToContents();
}

void TDatumForm::sucheZeile(int zeile) {
    // The row must index formen_; anything else is ignored.
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= formen_.size()) {
        return;
    }
    haupt_.sucheNach(QString::fromStdString(formen_[static_cast<std::size_t>(zeile)].ziffern));
}

void TDatumForm::textWirdErsetzt() {
    // Only a running search is stopped and its places blanked. Finished places stay until
    // textGeaendert starts the search again.
    if (arbeit->laeuft()) {
        arbeit->brichAbUndWarte();
        for (int z = 0; z < TFormen->rowCount(); ++z) {
            TFormen->item(z, stelle)->setText(QString());
        }
    }
}
