#include "lessons/Chancenzeile.h"

#include "format/stelle.h"
#include "pi/odds.h"

#include <QEvent>
#include <QFontMetrics>
#include <QResizeEvent>

TChancenLabel::TChancenLabel(QWidget* parent)
    : QLabel(parent) {
    setObjectName(QStringLiteral("LChance"));
    setTextFormat(Qt::PlainText);
    // Any width will do: a shorter form of the news is shown where the whole
    // sentence does not fit.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setMinimumWidth(0);
}

void TChancenLabel::zeigeChance(bool piModus, std::string_view wort, std::string_view text) {
    aufgabe_.reset();
    if (piModus && !wort.empty()) {
        // The places as the length display counts them.
        aufgabe_ = Aufgabe{static_cast<int>(wort.size()),
                           std::max<std::int64_t>(format::angezeigteLaenge(text, true), 0)};
    }
    zeigeSatz();
}

// The sentence of aufgabe_ in the reader's language.
void TChancenLabel::zeigeSatz() {
    satz_.clear();
    formen_.clear();
    if (aufgabe_) {
        for (const std::string& f : pi::chancenFormen(aufgabe_->ziffern, aufgabe_->stellen)) {
            formen_ << QString::fromStdString(f);
        }
        satz_ = formen_.value(0);
    }
    setToolTip(satz_);
    // Screen readers read a label by its name: the whole sentence, not the
    // elided one.
    setAccessibleName(satz_);
    kuerze();
}

void TChancenLabel::leere() {
    zeigeChance(false, {}, {});
}

void TChancenLabel::changeEvent(QEvent* ereignis) {
    QLabel::changeEvent(ereignis);
    if (ereignis->type() == QEvent::LanguageChange) {
        zeigeSatz();
    }
}

void TChancenLabel::resizeEvent(QResizeEvent* ereignis) {
    QLabel::resizeEvent(ereignis);
    kuerze();
}

// The longest form that fits whole; only when not even the shortest does,
// that one ends in "…".
void TChancenLabel::kuerze() {
    const int breite = std::max(contentsRect().width(), 0);
    for (const QString& form : formen_) {
        if (fontMetrics().horizontalAdvance(form) <= breite) {
            setText(form);
            return;
        }
    }
    const QString kuerzeste = formen_.isEmpty() ? satz_ : formen_.last();
    setText(fontMetrics().elidedText(kuerzeste, Qt::ElideRight, breite));
}
