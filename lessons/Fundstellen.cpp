/*
 * Counts every occurrence of the main window's search word in its text on a background worker,
 * then shows the count as a sentence and the kept offsets in a four-column list: place, text
 * before, the find, text after. The list model holds the shared Occurrences result and cuts each
 * cell's strip from the main window's current text when it is asked. For that reason the list is
 * emptied with setze(nullptr) before the text changes, which textWirdErsetzt does. zaehle starts
 * again on a new text, on a search run with another word and on the button. A row is shown in the
 * main window on a double click or Enter, and the list can be saved as CSV or as a workbook
 * through the one template fuelle.
 */
#include "lessons/Fundstellen.h"

#include "format/fundstellen.h"
#include "format/satz.h"
#include "format/sheet.h"
#include "format/xlsx.h"

#include "format/csv.h"
#include "lessons/Bildschirm.h"
#include "lessons/Hauptfenster.h"
#include "lessons/Hintergrundarbeit.h"
#include "lessons/Werkzeugfenster.h"
#include "lessons/speichern.h"
#include "lessons/zahltext.h"
#include "sprache/texte.h"
#include "text/cp1252.h"
#include "textview/FeldAccessible.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A strip of the text for a table cell: control characters (the line
// breaks) become a middle dot, so every character keeps its cell.
QString streifen(std::string_view text) {
    QString s;
    // One QChar per byte, so the strip is as long as the byte count.
    s.reserve(static_cast<qsizetype>(text.size()));
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes below 0x20 become U+00B7, so CR LF shows as two dots; every other byte goes
        // through the Windows-1252 mapping.
        s.append(byte < 0x20 ? QChar(0x00B7) : QChar(cp1252ToUnicode(byte)));
    }
    return s;
}

QString alsText(std::string_view cp1252) {
    // The Windows-1252 bytes are converted to UTF-16 and then wrapped in a QString.
    const std::u16string s = cp1252ToUtf16(cp1252);
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

// The list: one row per kept offset, the text read from the main window as
// long as it is unchanged (the form empties the list before it changes).
class TFundstellenModell : public QAbstractTableModel {
public:
    TFundstellenModell(Hauptfenster& haupt, QObject* eltern)
        : QAbstractTableModel(eltern)
        , haupt_(haupt) {}

    // Column order is display order; spalten is the count (4).
    enum Spalte { stelle, davor, fundstelle, danach, spalten };

    // The reset makes views drop every row. A null result leaves zero rows, and wortLaenge is the
    // find's length in characters, used for the strips and the selection.
    void setze(std::shared_ptr<const search::Occurrences> ergebnis, std::int64_t wortLaenge,
               bool pi) {
        beginResetModel();
        ergebnis_ = std::move(ergebnis);
        laenge_ = wortLaenge;
        pi_ = pi;
        endResetModel();
    }

    // The row must lie below rowCount, and a result must be set.
    std::int64_t offset(int zeile) const {
        return ergebnis_->offsets[static_cast<std::size_t>(zeile)];
    }
    std::int64_t wortLaenge() const { return laenge_; }
    // The headers and the grouped places anew, in the language just chosen.
    void sprachWechsel() {
        // The views fetch the headers again from headerData, which translates them anew.
        emit headerDataChanged(Qt::Horizontal, 0, spalten - 1);
        if (rowCount() > 0) {
            // Only the place column depends on the language, through its grouping; the strips stay
            // as they are.
            emit dataChanged(index(0, stelle), index(rowCount() - 1, stelle), {Qt::DisplayRole});
        }
    }
    bool pi() const { return pi_; }

    // The place shown: the decimal place in pi mode, else the position.
    std::int64_t stelleVon(int zeile) const {
        // The 0-based offset plus 1 is mapped to the number shown in the current mode.
        return format::angezeigteStelle(offset(zeile) + 1, pi_).zahl;
    }
    std::string_view teil(int zeile, Spalte spalte) const {
        // The strips are cut from the text on every call and nothing is cached, so the text must
        // still be the one that was counted.
        const format::FundstellenTeile t =
            format::fundstellenTeile(haupt_.text(), offset(zeile), laenge_);
        // Any other column gives the part after the find; the place column never comes here.
        return spalte == davor ? t.davor : spalte == fundstelle ? t.fund : t.danach;
    }

    int rowCount(const QModelIndex& eltern = {}) const override {
        // The table is flat: a valid parent has no children, and without a result there are no
        // rows.
        return eltern.isValid() || !ergebnis_ ? 0 : static_cast<int>(ergebnis_->offsets.size());
    }
    int columnCount(const QModelIndex& eltern = {}) const override {
        return eltern.isValid() ? 0 : spalten;
    }

    QVariant data(const QModelIndex& index, int rolle) const override {
        const auto spalte = static_cast<Spalte>(index.column());
        if (rolle == Qt::DisplayRole) {
            if (spalte == stelle) {
                return gruppiert(stelleVon(index.row()));
            }
            return streifen(teil(index.row(), spalte));
        }
        if (rolle == Qt::TextAlignmentRole) {
            const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignVCenter;
            const Qt::Alignment links = Qt::AlignLeft | Qt::AlignVCenter;
            // The place and the text before are right-aligned, so the text before ends against the
            // find.
            return QVariant::fromValue(spalte == stelle || spalte == davor ? rechts : links);
        }
        // The place column keeps the view's font; the text columns use the main window's text
        // font.
        if (rolle == Qt::FontRole && spalte != stelle) {
            QFont schrift = haupt_.textSchrift();
            // The word itself: bold and underlined, not by colour alone.
            schrift.setBold(spalte == fundstelle);
            schrift.setUnderline(spalte == fundstelle);
            return schrift;
        }
        return {};
    }

    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override {
        // Vertical headers and other roles go to the base class.
        if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole) {
            return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
        }
        switch (abschnitt) {
        case stelle:
            // The header follows the pi mode stored at the last setze.
            return stellenWort(pi_);
        case davor:
            return tx("davor");
        case fundstelle:
            return tx("Fundstelle");
        default:
            return tx("danach");
        }
    }

private:
    Hauptfenster& haupt_;
    std::shared_ptr<const search::Occurrences> ergebnis_;
    std::int64_t laenge_ = 0;
    // The pi mode is true until the first setze.
    bool pi_ = true;
};

namespace {

// Enter in the list selects the current row's occurrence, as a double click does.
class EnterFilter : public QObject {
public:
    // The filter is a child of the list, so it is destroyed with the list.
    EnterFilter(QTableView* liste, std::function<void(int)> aktion)
        : QObject(liste)
        , liste_(liste)
        , aktion_(std::move(aktion)) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::KeyPress) {
            const int taste = static_cast<QKeyEvent*>(ereignis)->key();
            if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) &&
                liste_->currentIndex().isValid()) {
                aktion_(liste_->currentIndex().row());
                // Returning true consumes the key, so it does not go on to the view.
                return true;
            }
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    QTableView* liste_;
    std::function<void(int)> aktion_;
};

} // namespace

TFundstellenForm::TFundstellenForm(Hauptfenster& haupt, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , haupt_(haupt) {
    setObjectName(QStringLiteral("FundstellenForm"));
    setWindowTitle(tx("Alle Fundstellen"));
    setFont(haupt_.dialogSchrift());

    LAnzahl = new QLabel(this);
    LAnzahl->setObjectName(QStringLiteral("LAnzahl"));
    LAnzahl->setWordWrap(true);
    // Plain text, so a quoted search word is never read as markup.
    LAnzahl->setTextFormat(Qt::PlainText);

    modell_ = new TFundstellenModell(haupt_, this);
    TFundstellen = new QTableView(this);
    TFundstellen->setObjectName(QStringLiteral("TFundstellen"));
    TFundstellen->setAccessibleName(tx("Fundstellen"));
    TFundstellen->setModel(modell_);
    TFundstellen->setSelectionBehavior(QAbstractItemView::SelectRows);
    TFundstellen->setSelectionMode(QAbstractItemView::SingleSelection);
    TFundstellen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TFundstellen->verticalHeader()->hide();
    TFundstellen->verticalHeader()->setDefaultSectionSize(
        QFontMetrics(haupt_.textSchrift()).height() + 6);
    TFundstellen->horizontalHeader()->setStretchLastSection(true);
    TFundstellen->setWordWrap(false);
    TFundstellen->installEventFilter(
        new EnterFilter(TFundstellen, [this](int z) { zeigeZeile(z); }));
    connect(TFundstellen, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { zeigeZeile(index.row()); });

    auto* fortschrittsZeile = new QWidget(this);
    arbeit = new THintergrundarbeit(fortschrittsZeile);

    BZaehlen = new QPushButton(tx("&Neu zählen"), this);
    BZaehlen->setObjectName(QStringLiteral("BZaehlen"));
    BSpeichern = new QPushButton(tx("Als &CSV speichern…"), this);
    BSpeichern->setObjectName(QStringLiteral("BSpeichern"));
    // Both save buttons stay off until a result has at least one offset.
    BSpeichern->setEnabled(false);
    connect(BZaehlen, &QPushButton::clicked, this, &TFundstellenForm::zaehle);
    connect(BSpeichern, &QPushButton::clicked, this, &TFundstellenForm::BSpeichernClick);
    BTabelle = new QPushButton(tx("Als Tabe&lle speichern\u2026"), this);
    BTabelle->setObjectName(QStringLiteral("BTabelle"));
    BTabelle->setEnabled(false);
    connect(BTabelle, &QPushButton::clicked, this, &TFundstellenForm::BTabelleClick);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BZaehlen);
    knoepfe->addStretch(1);
    knoepfe->addWidget(BSpeichern);
    knoepfe->addWidget(BTabelle);
    auto* spalte = new QVBoxLayout(rollbareFlaeche(this).inhalt);
    spalte->addWidget(LAnzahl);
    spalte->addWidget(fortschrittsZeile);
    spalte->addWidget(TFundstellen, 1);
    spalte->addLayout(knoepfe);
    oeffneImBildschirm(this, QSize(560, 420));

    // A search run for another word starts a new count; see sucheGelaufen.
    connect(&haupt_, &Hauptfenster::sucheGelaufen, this, &TFundstellenForm::sucheGelaufen);
    connect(&haupt_, &Hauptfenster::textWirdErsetzt, this, &TFundstellenForm::textWirdErsetzt);
    connect(&haupt_, &Hauptfenster::textGeaendert, this, &TFundstellenForm::zaehle);
    // The first count runs as soon as the window is built.
    zaehle();
    richteWerkzeugfensterEin(*this);
}

TFundstellenForm::~TFundstellenForm() {
    // Cancels and waits, so that zeigeErgebnis never runs on a destroyed window.
    arbeit->brichAbUndWarte();
}

void TFundstellenForm::zaehle() {
    // The worker is stopped before the result it writes into is dropped.
    arbeit->brichAbUndWarte();
    modell_->setze(nullptr, 0, haupt_.piModus());
    BSpeichern->setEnabled(false);
    BTabelle->setEnabled(false);
    wort_ = haupt_.suchwort();
    if (wort_.empty()) {
        // Kept as a function, so a language switch translates the sentence again.
        setzeAnzahl([] { return tx("Kein Suchwort: Bitte im Hauptfenster eines eingeben."); });
        return;
    }
    setzeAnzahl([this] {
        return QString::fromStdString(
            format::satzAus("Zähle {0} …", {format::inAnfuehrung(alsText(wort_).toStdString())}));
    });
    // Each count gets a fresh Progress and Occurrences, shared with the worker, so a stopped count
    // cannot write into the next one's result.
    auto fortschritt = std::make_shared<trevalo::Progress>();
    auto ergebnis = std::make_shared<search::Occurrences>();
    fortschritt_ = fortschritt;
    ergebnis_ = ergebnis;
    // The worker gets its own copy of the word and a view of the text, which
    // stays unchanged until textWirdErsetzt, where the worker is stopped.
    const std::string wort = wort_;
    const std::string_view text = haupt_.text();
    arbeit->starte(
        {[=] {
             *ergebnis = search::countOccurrences(wort, text, search::kMaxOccurrencePositions,
                                                  fortschritt.get());
         },
         [fortschritt] {
             const std::int64_t total = fortschritt->total.load();
             // Progress in thousandths, 0 while the total is unknown: 250 done of 1000 gives 250.
             return total <= 0 ? 0 : static_cast<int>(1000 * fortschritt->done.load() / total);
         },
         [fortschritt] { fortschritt->cancel = true; }, [this] { zeigeErgebnis(); }});
}

void TFundstellenForm::zeigeErgebnis() {
    // e decides below whether the save buttons are on.
    const search::Occurrences& e = *ergebnis_;
    // The result of this word, whatever wort_ is by the time the language changes.
    setzeAnzahl([ergebnis = ergebnis_, wort = alsText(wort_).toStdString()] {
        const search::Occurrences& e = *ergebnis;
        // A cancelled count reports how many occurrences had been found up to then.
        std::string text =
            e.cancelled ? format::satzAus("Abgebrochen: Bis dahin {0}-mal {1}.",
                                          {format::gruppiert(e.count), format::inAnfuehrung(wort)})
                        : format::anzahlSatz(wort, e.count);
        // listenSatz may return an empty string, and then nothing, not even the space, is added.
        if (const std::string liste =
                format::listenSatz(e.count, static_cast<std::int64_t>(e.offsets.size()));
            !liste.empty()) {
            text += ' ' + liste;
        }
        return QString::fromStdString(text);
    });
    // The word's byte count is its length in characters, since the text has one byte per
    // character.
    modell_->setze(ergebnis_, static_cast<std::int64_t>(wort_.size()), haupt_.piModus());
    TFundstellen->resizeColumnsToContents();
    BSpeichern->setEnabled(!e.offsets.empty());
    BTabelle->setEnabled(!e.offsets.empty());
    // The sentence just set is spoken.
    sprichErgebnis(*this, LAnzahl->text());
}

void TFundstellenForm::setzeAnzahl(std::function<QString()> satz) {
    anzahl_ = std::move(satz);
    // An empty function leaves the label empty.
    LAnzahl->setText(anzahl_ ? anzahl_() : QString());
}

// The sentence and the list's headers and places anew, in the language just
// chosen; a count running goes on.
void TFundstellenForm::changeEvent(QEvent* ereignis) {
    QWidget::changeEvent(ereignis);
    // LAnzahl is checked because a language event can arrive before the constructor has set it.
    if (ereignis->type() != QEvent::LanguageChange || LAnzahl == nullptr) {
        return;
    }
    if (anzahl_) {
        LAnzahl->setText(anzahl_());
    }
    modell_->sprachWechsel();
    TFundstellen->resizeColumnsToContents();
}

void TFundstellenForm::zeigeZeile(int zeile) {
    // Rows outside the list are ignored.
    if (zeile < 0 || zeile >= modell_->rowCount()) {
        return;
    }
    // The 0-based offset and the word length give the range the main window selects.
    haupt_.zeigeBereich(modell_->offset(zeile), modell_->wortLaenge());
}

void TFundstellenForm::sucheGelaufen(const Suchlauf& lauf) {
    // A run for the same word leaves the list as it is.
    if (lauf.wort != wort_) {
        zaehle();
    }
}

void TFundstellenForm::textWirdErsetzt() {
    // The worker stops and the list is emptied before the text goes, since the model reads it. The
    // empty setzeAnzahl also clears anzahl_, so a language switch does not bring the old sentence
    // back.
    arbeit->brichAbUndWarte();
    modell_->setze(nullptr, 0, haupt_.piModus());
    BSpeichern->setEnabled(false);
    BTabelle->setEnabled(false);
    setzeAnzahl({});
}

// The list as the spreadsheet CSV or as a workbook, through one function.
template <class Tabelle> void TFundstellenForm::fuelle(Tabelle& t) const {
    // The offsets are copied out of the model rows in list order.
    std::vector<std::int64_t> offsets(static_cast<std::size_t>(modell_->rowCount()));
    for (int z = 0; z < modell_->rowCount(); ++z) {
        offsets[static_cast<std::size_t>(z)] = modell_->offset(z);
    }
    format::fundstellenTabelle(t, haupt_.text(), offsets, modell_->wortLaenge(), modell_->pi(),
                               [](std::string_view s) { return alsText(s).toStdString(); });
}

void TFundstellenForm::speichere(QWidget* anlass, const QString& datei, const std::string& inhalt) {
    // speichereAtomar returns an error text, which is empty on success.
    const QString fehler = speichereAtomar(datei, inhalt);
    if (!fehler.isEmpty()) {
        haupt_.meldung(
            anlass, QMessageBox::Critical, tx("Fehler"),
            tx("Die Datei \u201E%1\u201C konnte nicht geschrieben werden: %2").arg(datei, fehler));
    }
}

void TFundstellenForm::BSpeichernClick() {
    if (modell_->rowCount() == 0) {
        return;
    }
    const QString datei =
        haupt_.speicherOrt(this, tx("Fundstellen speichern"), QStringLiteral("fundstellen.csv"),
                           tx("CSV-Dateien (*.csv)"));
    // An empty file name means the user cancelled.
    if (datei.isEmpty()) {
        return;
    }
    format::Csv csv(format::CsvArt::tabelle);
    fuelle(csv);
    speichere(BSpeichern, datei, csv.inhalt());
}

void TFundstellenForm::BTabelleClick() {
    if (modell_->rowCount() == 0) {
        return;
    }
    QString datei =
        haupt_.speicherOrt(this, tx("Fundstellen als Tabelle speichern"),
                           QStringLiteral("fundstellen.xlsx"), tx("Excel-Arbeitsmappen (*.xlsx)"));
    if (datei.isEmpty()) {
        return;
    }
    // The extension is added only when it is missing, in any case: "liste" becomes "liste.xlsx",
    // while "liste.XLSX" stays as it is.
    if (!datei.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) {
        datei += QStringLiteral(".xlsx");
    }
    // The sheet is named with the translation of "Fundstellen".
    format::SheetBuilder blatt(format::uebersetzung("Fundstellen"));
    fuelle(blatt);
    try {
        // xlsxBytes can throw format::XlsxError before anything is written; the error is reported
        // over BTabelle.
        speichere(BTabelle, datei, format::xlsxBytes(blatt.sheet()));
    } catch (const format::XlsxError& e) {
        haupt_.meldung(BTabelle, QMessageBox::Critical, tx("Fehler"),
                       tx("Die Arbeitsmappe konnte nicht erstellt werden: %1")
                           .arg(QString::fromUtf8(e.what())));
    }
}
