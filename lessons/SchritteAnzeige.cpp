// "Schritt für Schritt": showing the engine's state. Every sentence, table
// and mark comes from the lesson model; here it is only put into widgets.

#include "lessons/Hauptfenster.h"
#include "lessons/Hintergrundarbeit.h"
#include "lessons/Schritte.h"
#include "lessons/Werkzeugfenster.h"
#include "lessons/anzeige/schrittanzeige.h"
#include "lessons/anzeige/schrittsaetze.h"
#include "lessons/anzeige/zeichen.h"
#include "sprache/texte.h"
#include "textview/FeldAccessible.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// A table of the algorithm with its own column names: the mark of the entry
// in use, the key, the value.
QTableWidget* neueTabelle(QWidget* eltern, const BlattTabelle& t, int nummer) {
    auto* tabelle = new QTableWidget(static_cast<int>(t.kopf.size()), 3, eltern);
    tabelle->setObjectName(QStringLiteral("TTabelle%1").arg(nummer));
    tabelle->setAccessibleName(text(t.titel));
    tabelle->setHorizontalHeaderLabels({QString(), text(t.kopfName), text(t.werteName)});
    tabelle->verticalHeader()->hide();
    tabelle->verticalHeader()->setDefaultSectionSize(tabelle->fontMetrics().height() + 6);
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->setSelectionMode(QAbstractItemView::NoSelection);
    // Reachable with Tab, left with Tab: a screen reader reads it cell by cell.
    tabelle->setFocusPolicy(Qt::StrongFocus);
    tabelle->setTabKeyNavigation(false);
    tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    zeigeAlleSpalten(tabelle);
    tabelle->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
    tabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabelle->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    for (int z = 0; z < tabelle->rowCount(); ++z) {
        const auto k = static_cast<std::size_t>(z);
        tabelle->setItem(z, 0, new QTableWidgetItem(QString()));
        tabelle->setItem(z, 1, new QTableWidgetItem(text(anzeige::schluesselText(t, k))));
        tabelle->setItem(z, 2,
                         new QTableWidgetItem(k < t.werte.size() ? text(t.werte[k]) : QString()));
    }
    return tabelle;
}

// Marks a row as in use (or not): ▶, bold, a blue background, and said so to
// a screen reader.
void markiere(QTableWidget* t, int zeile, bool an) {
    if (zeile < 0 || zeile >= t->rowCount()) {
        return;
    }
    for (int sp = 0; sp < t->columnCount(); ++sp) {
        QTableWidgetItem* item = t->item(zeile, sp);
        QFont f = item->font();
        f.setBold(an);
        item->setFont(f);
        item->setBackground(an ? QBrush(QColor(0xc8, 0xdc, 0xff)) : QBrush());
    }
    t->item(zeile, 0)->setText(an ? QStringLiteral("\u25B6") : QString());
    t->item(zeile, 0)->setData(Qt::AccessibleTextRole,
                               an ? QVariant(tx("in Gebrauch")) : QVariant());
    if (an) {
        t->setCurrentCell(zeile, 1);
        t->scrollToItem(t->item(zeile, 1));
    }
}

} // namespace

void TSchritteForm::zeigeKopf() {
    if (engine_ == nullptr) {
        return;
    }
    LSuchwort->setText(text(anzeige::suchwortZeile(wort_, start_, haupt_.piModus())));
    LLegende->setText(text(anzeige::legende(engine_->algorithm())));
    LLegende->setAccessibleName(text(anzeige::gesprochen(LLegende->text().toStdString())));
}

void TSchritteForm::zeigeZustand() {
    zeigeVorhersage();
    zeigeKnoepfe();
    const bool leer = engine_ == nullptr || engine_->word().empty() || engine_->text().empty();
    Streifen->zeige(leer ? nullptr : engine_.get());
    if (leer) {
        zeigeLeer();
        return;
    }
    const bool pi = haupt_.piModus();
    LAusrichtung->setText(text(anzeige::ausrichtungSatz(*engine_, pi)));
    LVergleiche->setText(text(anzeige::zaehlerZeile(*engine_)));
    LZaehlung->setText(text(anzeige::zaehlungSatz(*engine_)));
    LErklaerung->setText(text(anzeige::schrittSatz(*engine_, pi)));
    for (QLabel* l : {LAusrichtung, LVergleiche, LZaehlung, LErklaerung}) {
        l->setAccessibleName(text(anzeige::gesprochen(l->text().toStdString())));
    }
    zeigePseudocodeZeile();
    zeigeTabellenEintrag();
    sprich();
    // Stopped at a question: the answer is typed at once.
    if (wartet() && !EdVorhersageAntwort->hasFocus()) {
        EdVorhersageAntwort->setFocus(Qt::OtherFocusReason);
    }
}

// Spoken to whoever works in this window: the step, the counter and where
// the word stands, with every sign in words, and the question where the
// window stops for one; while playing only the end (a sentence per step
// would queue up).
void TSchritteForm::sprich() {
    if (sprachwechsel_ || !isActiveWindow() || (abspielen_->isActive() && !engine_->finished())) {
        return;
    }
    std::string satz = LErklaerung->text().toStdString() + ". " +
                       LVergleiche->text().toStdString() + ". " +
                       LAusrichtung->text().toStdString() + ".";
    if (wartet()) {
        satz += ' ';
        satz += vorhersage_->frage();
    }
    sprichErgebnis(*this, text(anzeige::gesprochen(satz)));
}

void TSchritteForm::zeigeKnoepfe() {
    const bool frei = engine_ != nullptr && !arbeit->laeuft();
    const bool bereit = frei && !engine_->finished();
    // At a question not yet answered, the window waits for the answer.
    const bool weiter = bereit && !wartet();
    BEinzelschritt->setEnabled(weiter);
    BNaechsteAusrichtung->setEnabled(weiter);
    BBisZumTreffer->setEnabled(weiter);
    BAbspielen->setEnabled(weiter || abspielen_->isActive());
    BZurueck->setEnabled(frei && !engine_->atStart());
    BVonVorn->setEnabled(BZurueck->isEnabled());
    CBAlgorithmus->setEnabled(frei);
    BImTextZeigen->setEnabled(engine_ != nullptr && !engine_->word().empty() &&
                              engine_->alignment() <
                                  static_cast<std::int64_t>(engine_->text().size()));
}

// No engine (the text is being replaced), no word or no text.
void TSchritteForm::zeigeLeer() {
    const anzeige::Leer grund = engine_ == nullptr        ? anzeige::Leer::textWirdErsetzt
                                : engine_->word().empty() ? anzeige::Leer::keinWort
                                                          : anzeige::Leer::keinText;
    LErklaerung->setText(text(anzeige::leerSatz(grund)));
    LErklaerung->setAccessibleName(LErklaerung->text());
    for (QLabel* l : {LAusrichtung, LVergleiche, LZaehlung}) {
        l->clear();
        l->setAccessibleName(QString());
    }
}

void TSchritteForm::zeigePseudocode() {
    LBPseudocode->clear();
    if (engine_ == nullptr) {
        return;
    }
    for (const anzeige::PseudoZeile& z : anzeige::pseudocode(engine_->algorithm())) {
        LBPseudocode->addItem(text(z.text));
    }
}

// The line of the pseudocode the last step carried out, marked, and the
// list's current item, where a screen reader finds it.
void TSchritteForm::zeigePseudocodeZeile() {
    const int zeile = anzeige::pseudocodeIndex(engine_->algorithm(), engine_->lastStep());
    const auto& zeilen = anzeige::pseudocode(engine_->algorithm());
    QFont normal = LBPseudocode->font();
    QFont fett = normal;
    fett.setBold(true);
    for (int z = 0; z < LBPseudocode->count(); ++z) {
        QListWidgetItem* item = LBPseudocode->item(z);
        const bool aktuell = z == zeile;
        item->setText((aktuell ? QStringLiteral("\u25B6 ") : QStringLiteral("    ")) +
                      text(zeilen[static_cast<std::size_t>(z)].text));
        item->setFont(aktuell ? fett : normal);
        item->setBackground(aktuell ? QBrush(QColor(0xff, 0xf0, 0xa0)) : QBrush());
        item->setData(Qt::AccessibleTextRole,
                      text(anzeige::gesprochen(
                          aktuell ? format::satzAus("aktuelle Zeile: {0}",
                                                    {zeilen[static_cast<std::size_t>(z)].text})
                                  : zeilen[static_cast<std::size_t>(z)].text)));
    }
    LBPseudocode->setCurrentRow(zeile);
    LBPseudocode->scrollToItem(LBPseudocode->item(zeile));
}

// Each of the algorithm's tables under its title, with its own column names.
void TSchritteForm::zeigeTabellen() {
    while (QLayoutItem* alt = tabellenSpalte_->takeAt(0)) {
        delete alt->widget();
        delete alt;
    }
    TTabellen.clear();
    markiert_.clear();
    tabellen_ = engine_ ? anzeige::schrittTabellen(*engine_) : std::vector<BlattTabelle>{};
    Tabellen->setVisible(!tabellen_.empty());
    QWidget* davor = LBPseudocode; // Tab goes from the pseudocode to the tables
    for (std::size_t i = 0; i < tabellen_.size(); ++i) {
        auto* titel = new QLabel(text(tabellen_[i].titel), Tabellen);
        titel->setWordWrap(true);
        QFont fett = titel->font();
        fett.setBold(true);
        titel->setFont(fett);
        QTableWidget* t = neueTabelle(Tabellen, tabellen_[i], static_cast<int>(i) + 1);
        titel->setBuddy(t);
        tabellenSpalte_->addWidget(titel);
        tabellenSpalte_->addWidget(t, 1);
        // Shown now, not when the layout gets round to it, so that Tab and
        // a screen reader find them at once.
        titel->show();
        t->show();
        setTabOrder(davor, t);
        davor = t;
        TTabellen.push_back(t);
    }
}

// The entries in use at this step. Rabin-Karp's window hash changes with
// the window, so its first table is written anew.
void TSchritteForm::zeigeTabellenEintrag() {
    if (TTabellen.empty()) {
        return;
    }
    for (const anzeige::TabellenEintrag& e : markiert_) {
        markiere(TTabellen[e.tabelle], static_cast<int>(e.zeile), false);
    }
    if (engine_->algorithm() == search::Algorithm::rabinKarp) {
        tabellen_ = anzeige::schrittTabellen(*engine_);
        const BlattTabelle& t = tabellen_[0];
        QTableWidget* w = TTabellen[0];
        w->setRowCount(static_cast<int>(t.kopf.size()));
        for (int z = 0; z < w->rowCount(); ++z) {
            const auto k = static_cast<std::size_t>(z);
            for (int sp = 0; sp < 3; ++sp) {
                if (w->item(z, sp) == nullptr) {
                    w->setItem(z, sp, new QTableWidgetItem(QString()));
                }
            }
            w->item(z, 1)->setText(text(anzeige::schluesselText(t, k)));
            w->item(z, 2)->setText(text(t.werte[k]));
        }
    }
    markiert_ = anzeige::eintraegeInGebrauch(*engine_);
    for (const anzeige::TabellenEintrag& e : markiert_) {
        if (e.tabelle < TTabellen.size()) {
            markiere(TTabellen[e.tabelle], static_cast<int>(e.zeile), true);
        }
    }
}

// The same state in the new language: the fixed captions are translated by
// the window translator; what is composed here is made anew, without a word
// to a screen reader (nothing happened).
void TSchritteForm::changeEvent(QEvent* ereignis) {
    QWidget::changeEvent(ereignis);
    if (ereignis->type() != QEvent::LanguageChange || LBPseudocode == nullptr) {
        return;
    }
    const QScopedValueRollback<bool> still(sprachwechsel_, true);
    BAbspielen->setText(abspielen_->isActive() ? tx("&Anhalten") : tx("&Abspielen"));
    zeigeKopf();
    zeigePseudocode();
    zeigeTabellen();
    zeigeZustand();
    if (geprueft_ && vorhersage_ && vorhersage_->fragt()) {
        zeigeUrteil(vorhersage_->pruefe(*geprueft_));
    }
}
