// The main window's search command and its result fields.
#include "window/Main.h"

#include "format/stelle.h"
#include "format/zahl.h"
#include "help/Info.h"
#include "help/liesmich.h"
#include "lessons/Beide.h"
#include "lessons/Bildschirm.h"
#include "lessons/Chancenzeile.h"
#include "lessons/Datum.h"
#include "lessons/Fundstellen.h"
#include "lessons/MehrStellen.h"
#include "lessons/Messreihe.h"
#include "lessons/Schritte.h"
#include "lessons/anzeige/ziffern.h"
#include "search/count.h"
#include "text/load.h"
#include "text/look.h"
#include "text/unicode.h"
#include "textview/FeldAccessible.h"
#include "textview/TextView.h"
#include "textview/schrift.h"
#include "window/Zugang.h"
#include "window/pfad.h"
#include "window/startdatei.h"
#include "window/textart.h"
#include "window/warten.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCompleter>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <utility>

namespace {

// Whether a search may take longer than 0.2 s, judged before it runs from
// its size alone (no timer, no thread). Measured on the development machine,
// both searches cost at most about 5 ns per character of text (Boyer-Moore
// shifting by one or two), and in their worst cases, which compare up to the
// word's length at every alignment, about 0.6 ns per character times the
// word's length. The limits stay five times below 0.2 s on that machine, so
// the wait cursor may also show for a search that ends sooner, but is not
// missing from one that takes longer on a slower one.
bool sucheDauertLange(std::int64_t zeichen, std::size_t wortlaenge) {
    constexpr std::int64_t kZeichen = std::int64_t{4} << 20;          // ~20 ms
    constexpr std::int64_t kZeichenMalLaenge = std::int64_t{1} << 26; // ~40 ms
    const auto laenge = static_cast<std::int64_t>(std::max<std::size_t>(wortlaenge, 1));
    return zeichen >= kZeichen || zeichen >= kZeichenMalLaenge / laenge;
}

// The wait cursor for the lifetime of the object.
class Sanduhr {
public:
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
};
} // namespace

// ---- Search ----

void TMainForm::BSucheClick() {
    EdGefundenePos->clear();
    const std::string wort = suchwort();
    const std::string_view text = textfeld->text();
    const bool linear = linearGewaehlt();
    std::int64_t ergebnis = 0; // no search ran: an empty word or text
    std::optional<std::int64_t> vergleiche;
    if (!wort.empty() && !text.empty()) {
        std::optional<Sanduhr> sanduhr;
        if (sucheDauertLange(static_cast<std::int64_t>(text.size()) - suchStart_, wort.size())) {
            sanduhr.emplace();
        }
        const search::Count lauf = linear ? search::linearFast(wort, text, suchStart_)
                                          : search::horspoolFast(wort, text, suchStart_);
        ergebnis = lauf.position;
        vergleiche = lauf.comparisons;
    } // the normal cursor again before any message box
    if (vergleiche) {
        EdAnzahlVergleiche->setText(QString::fromStdString(format::gruppiert(*vergleiche)));
    }
    const Suchlauf lauf{wort, suchStart_, linear, ergebnis, vergleiche};
    markiere(ergebnis);
    // After a match at position p the next search starts at offset p: one
    // alignment right of the match, so overlapping matches are found one after
    // another and none twice. After no match, or no search, from the start.
    suchStart_ = ergebnis > 0 ? ergebnis : 0;
    BSuche->setText(ergebnis > 0 ? QStringLiteral("Weiter&suchen") : QStringLiteral("&Suchen"));
    LChance->zeigeChance(piModus_, wort, text);
    emit zugang->sucheGelaufen(lauf);
}

void TMainForm::markiere(std::int64_t position) {
    markiereBereich(position, static_cast<std::int64_t>(suchwort().size()));
}

void TMainForm::markiereBereich(std::int64_t position, std::int64_t laenge) {
    if (position > 0) {
        const format::Stelle stelle = format::angezeigteStelle(position, piModus_);
        LGefundenPos->setText(QStringLiteral("gefunden an ") +
                              QString::fromUtf8(stelle.bezeichnung.data(),
                                                static_cast<qsizetype>(stelle.bezeichnung.size())));
        LGefundenPos->adjustSize();
        EdGefundenePos->setText(QString::fromStdString(format::gruppiert(stelle.zahl)));
        textfeld->setSelectionStart(position - 1);
        textfeld->setSelectionLength(laenge);
    } else {
        LGefundenPos->setText(QStringLiteral("nicht gefunden"));
        LGefundenPos->adjustSize();
        EdGefundenePos->setText(QStringLiteral("--"));
        textfeld->setSelectionStart(0);
        textfeld->setSelectionLength(0);
        meldung(QMessageBox::Information, QStringLiteral("Info"),
                QStringLiteral("Der Suchtext wurde nicht gefunden!"), QString());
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
    BSuche->setText(QStringLiteral("Weiter&suchen"));
    meldeSuchergebnis();
}

void TMainForm::EdSuchwortChange() {
    suchStart_ = 0;
    BSuche->setText(QStringLiteral("&Suchen"));
}

void TMainForm::RGSuchalgorithmusClick() {
    suchStart_ = 0;
    BSuche->setText(QStringLiteral("&Suchen"));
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
