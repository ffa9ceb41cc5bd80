#include "lessons/Chancenzeile.h"

#include "format/stelle.h"
#include "pi/odds.h"

#include <QFontMetrics>
#include <QResizeEvent>

TChancenLabel::TChancenLabel(QWidget* parent)
    : QLabel(parent) {
    setObjectName(QStringLiteral("LChance"));
    setTextFormat(Qt::PlainText);
    // Any width will do: the text is elided to what the status bar gives.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setMinimumWidth(0);
}

void TChancenLabel::zeigeChance(bool piModus, std::string_view wort, std::string_view text) {
    satz_.clear();
    if (piModus && !wort.empty()) {
        // The places as the length display counts them.
        const std::int64_t n = std::max<std::int64_t>(format::angezeigteLaenge(text, true), 0);
        satz_ = QString::fromStdString(pi::chancenSatz(static_cast<int>(wort.size()), n));
    }
    setToolTip(satz_);
    kuerze();
}

void TChancenLabel::resizeEvent(QResizeEvent* ereignis) {
    QLabel::resizeEvent(ereignis);
    kuerze();
}

void TChancenLabel::kuerze() {
    setText(fontMetrics().elidedText(satz_, Qt::ElideRight, std::max(contentsRect().width(), 0)));
}
