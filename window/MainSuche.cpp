// The main window's search command and its result fields. A search that
// may take longer than a moment runs on a worker, in pieces, with its
// progress and "Abbrechen" in the status bar; the window stays usable.
#include "window/Main.h"

#include "format/stelle.h"
#include "format/zahl.h"
#include "lessons/Chancenzeile.h"
#include "lessons/Hintergrundarbeit.h"
#include "lessons/anzeige/ziffern.h"
#include "search/count.h"
#include "sprache/texte.h"
#include "textview/TextView.h"
#include "window/Zugang.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

namespace {

// Whether a search may take longer than 0.2 s, judged before it runs from
// its size alone: such a search runs in pieces, a moment here, the rest on
// the worker. Measured on the development machine, both searches cost at
// most about 5 ns per character of text (Boyer-Moore shifting by one or
// two), and in their worst cases, which compare up to the word's length at
// every alignment, about 0.6 ns per character times the word's length. The
// limits stay five times below 0.2 s on that machine, so no search that
// takes longer on a slower one runs on the window's thread in one go.
bool sucheDauertLange(std::int64_t zeichen, std::size_t wortlaenge) {
    constexpr std::int64_t kZeichen = std::int64_t{4} << 20;          // ~20 ms
    constexpr std::int64_t kZeichenMalLaenge = std::int64_t{1} << 26; // ~40 ms
    const auto laenge = static_cast<std::int64_t>(std::max<std::size_t>(wortlaenge, 1));
    return zeichen >= kZeichen || zeichen >= kZeichenMalLaenge / laenge;
}

// Alignments per piece of a search on the worker: a piece compares at most
// about 2^26 characters, some 40 ms at the most, so that "Abbrechen" and a new
// word stop it at once.
std::int64_t stueckFuer(std::size_t wortlaenge) {
    return std::max<std::int64_t>(
        std::int64_t{1} << 12,
        (std::int64_t{1} << 26) / static_cast<std::int64_t>(std::max<std::size_t>(wortlaenge, 1)));
}

} // namespace

// ---- Search ----

void TMainForm::BSucheClick() {
    if (suchArbeit_->laeuft()) {
        return; // one search at a time; "Abbrechen" or Esc stops it
    }
    EdGefundenePos->clear();
    const std::string wort = suchwort();
    const std::string_view text = textfeld->text();
    const bool linear = linearGewaehlt();
    if (wort.empty() || text.empty()) {
        zeigeSuchlauf(wort, linear, 0, std::nullopt); // no search ran
        return;
    }
    const std::int64_t start = suchStart_;
    if (!sucheDauertLange(static_cast<std::int64_t>(text.size()) - start, wort.size())) {
        const search::Count lauf = linear ? search::linearFast(wort, text, start)
                                          : search::horspoolFast(wort, text, start);
        zeigeSuchlauf(wort, linear, lauf.position, lauf.comparisons);
        return;
    }
    // A moment here first: most searches of even 10^8 characters end within
    // it, without the worker's cost. What is left goes to the worker, from
    // where this part paused, its count carried over.
    const std::int64_t stueck = stueckFuer(wort.size());
    const auto suche = [linear](const std::string& w, std::string_view t, std::int64_t ab,
                                trevalo::Progress& f, std::int64_t s,
                                std::chrono::steady_clock::time_point bis) {
        return linear ? search::linearInPieces(w, t, ab, f, s, bis)
                      : search::horspoolInPieces(w, t, ab, f, s, bis);
    };
    trevalo::Progress vorlauf;
    const search::Count anfang =
        suche(wort, text, start, vorlauf, stueck, std::chrono::steady_clock::now() + suchVorlauf_);
    if (anfang.position > 0 || vorlauf.done.load() == vorlauf.total.load()) {
        zeigeSuchlauf(wort, linear, anfang.position, anfang.comparisons);
        return;
    }
    // The text stays unchanged while the worker reads it: whatever replaces
    // it, or changes what is searched, cancels the search first
    // (brichSucheAb).
    auto ergebnis = std::make_shared<search::Count>();
    const std::int64_t weiter = std::max<std::int64_t>(start, 0) + vorlauf.done.load();
    setCursor(Qt::BusyCursor);
    ASucheAbbrechen->setEnabled(true);
    suchArbeit_->starteMit<trevalo::Progress>(
        [wort, text, weiter, stueck, suche, ergebnis,
         bisher = anfang.comparisons](trevalo::Progress& fortschritt) {
            *ergebnis = suche(wort, text, weiter, fortschritt, stueck,
                              std::chrono::steady_clock::time_point::max());
            ergebnis->comparisons += bisher;
        },
        [this, wort, linear, ergebnis](trevalo::Progress& fortschritt) {
            sucheVorbei();
            if (fortschritt.cancelled()) {
                sageInStatuszeile([] { return tx("Die Suche wurde abgebrochen."); });
            } else {
                zeigeSuchlauf(wort, linear, ergebnis->position, ergebnis->comparisons);
            }
        });
}

bool TMainForm::sucht() const {
    return suchArbeit_->laeuft();
}

void TMainForm::brichSucheAb() {
    if (suchArbeit_->laeuft()) {
        suchArbeit_->brichAbUndWarte();
        sucheVorbei();
        sageInStatuszeile([] { return tx("Die Suche wurde abgebrochen."); });
    }
}

void TMainForm::sucheVorbei() {
    unsetCursor();
    ASucheAbbrechen->setEnabled(false);
}

void TMainForm::zeigeSuchlauf(const std::string& wort, bool linear, std::int64_t ergebnis,
                              std::optional<std::int64_t> vergleiche) {
    if (vergleiche) {
        gezeigteVergleiche_ = vergleiche;
        EdAnzahlVergleiche->setText(QString::fromStdString(format::gruppiert(*vergleiche)));
    }
    const Suchlauf lauf{wort, suchStart_, linear, ergebnis, vergleiche};
    markiere(ergebnis);
    // After a match at position p the next search starts at offset p: one
    // alignment right of the match, so overlapping matches are found one after
    // another and none twice. After no match, or no search, from the start.
    suchStart_ = ergebnis > 0 ? ergebnis : 0;
    BSuche->setText(ergebnis > 0 ? tx("Weiter&suchen") : tx("&Suchen"));
    LChance->zeigeChance(piModus_, wort, textfeld->text());
    emit zugang->sucheGelaufen(lauf);
}

void TMainForm::markiere(std::int64_t position) {
    markiereBereich(position, static_cast<std::int64_t>(suchwort().size()));
}

void TMainForm::markiereBereich(std::int64_t position, std::int64_t laenge) {
    gezeigterFund_.emplace(position, piModus_);
    if (position > 0) {
        const format::Stelle stelle = format::angezeigteStelle(position, piModus_);
        LGefundenPos->setText(QString::fromStdString(format::fundArt(position, piModus_)));
        LGefundenPos->adjustSize();
        EdGefundenePos->setText(QString::fromStdString(format::gruppiert(stelle.zahl)));
        textfeld->setSelectionStart(position - 1);
        textfeld->setSelectionLength(laenge);
    } else {
        LGefundenPos->setText(QString::fromStdString(format::fundArt(position, piModus_)));
        LGefundenPos->adjustSize();
        EdGefundenePos->setText(QStringLiteral("--"));
        textfeld->setSelectionStart(0);
        textfeld->setSelectionLength(0);
        meldung(QMessageBox::Information, tx("Info"), tx("Der Suchtext wurde nicht gefunden!"),
                QString());
    }
}

void TMainForm::zeigeFund(std::int64_t start, std::int64_t laenge) {
    // A place shown from a lesson window counts as found here: its place in
    // the result field, no comparisons (no search ran), and the next search
    // goes on behind it, as after a match at that position.
    const std::int64_t position = start + 1;
    EdAnzahlVergleiche->clear();
    markiereBereich(position, laenge);
    suchStart_ = position;
    BSuche->setText(tx("Weiter&suchen"));
    meldeSuchergebnis();
}

void TMainForm::EdSuchwortChange() {
    brichSucheAb(); // its result would belong to another word
    suchStart_ = 0;
    BSuche->setText(tx("&Suchen"));
}

void TMainForm::RGSuchalgorithmusClick() {
    brichSucheAb();
    suchStart_ = 0;
    BSuche->setText(tx("&Suchen"));
}

bool TMainForm::EdSuchwortKeyPress(QKeyEvent* taste) {
    if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
        BSucheClick();
        BSuche->setFocus();
        return true;
    }
    if (!piModus_) {
        return false;
    }
    // In pi mode only digits may be typed. Keys that type no printable
    // character pass: arrows, Backspace, Delete, Tab and the editing
    // shortcuts (Ctrl+A, Ctrl+V, Shift+Insert, ...), whose control
    // characters the edit never inserts. What a paste brings in passes the
    // edit's digit filter.
    const Qt::KeyboardModifiers befehl = taste->modifiers() & ~Qt::KeypadModifier;
    if (befehl == Qt::ControlModifier || befehl == (Qt::ControlModifier | Qt::ShiftModifier)) {
        return false; // a shortcut, which the edit never types as a character
    }
    const QString zeichen = taste->text();
    for (const QChar c : zeichen) {
        if (c.isPrint() && !anzeige::asciiZiffer(c.unicode())) {
            return true;
        }
    }
    return false;
}

bool TMainForm::BSucheKeyPress(QKeyEvent* taste) {
    // Space presses the button; with Ctrl, Alt or Meta a key is a command.
    const QString zeichen = taste->text();
    if (zeichen.isEmpty() || !zeichen.at(0).isPrint() || zeichen == QStringLiteral(" ") ||
        (taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return false;
    }
    EdSuchwort->setFocus(Qt::OtherFocusReason);
    EdSuchwort->selectAll();
    QKeyEvent getippt(QEvent::KeyPress, taste->key(), taste->modifiers(), zeichen,
                      taste->isAutoRepeat(), static_cast<ushort>(taste->count()));
    QCoreApplication::sendEvent(EdSuchwort, &getippt);
    return true;
}
