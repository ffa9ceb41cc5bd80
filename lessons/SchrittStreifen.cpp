/*
 * Paints a step engine's current state as a grid of equal cells. `zeige` takes the engine, and
 * `berechne` asks anzeige::stepStrip for a strip that fits spalten() columns, passing the previous
 * start so the view stays put while the alignment still fits. paintEvent then draws in three
 * passes: the text row with the word's cells tinted by their marks, the word row with its signs
 * and a frame on the current pair, and the shift marker. strip_ and start_ are recomputed on each
 * `zeige` and on every resize, and painting only reads them.
 */
#include "lessons/SchrittStreifen.h"

#include "lessons/anzeige/marken.h"
#include "lessons/anzeige/schrittsaetze.h"
#include "lessons/anzeige/zeichen.h"
#include "sprache/texte.h"

#include <QFontInfo>
#include <QPainter>

#include <algorithm>

namespace {

// The rows of the strip, top to bottom.
enum Reihe { kPfeil, kText, kWort, kZeichen, kReihen };

const QColor kVerschiebung(0x1f, 0x5f, 0xbf);

QColor farbe(anzeige::Rgb rgb) {
    return {rgb.r, rgb.g, rgb.b};
}

} // namespace

// The vertical size policy is fixed because the height follows from the four rows; the background
// is filled white.
TSchrittStreifen::TSchrittStreifen(QWidget* parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(tx("Textausschnitt mit Suchwort"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

// A cell is as wide as 'M' plus a 2-pixel gap, and at least 1, so spalten() never divides by zero.
int TSchrittStreifen::zellBreite() const {
    return std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('M')) + 2);
}

int TSchrittStreifen::zeilenHoehe() const {
    return fontMetrics().height() + 6;
}

// Leaves a 4-pixel margin on each side. A width of 408 with 10-pixel cells gives 40 columns; a
// very narrow widget still gets 1.
std::int64_t TSchrittStreifen::spalten() const {
    return std::max(1, (width() - 8) / zellBreite());
}

// Room for 40 columns and every row plus margins; the minimum is 12 columns.
QSize TSchrittStreifen::sizeHint() const {
    return {zellBreite() * 40 + 8, zeilenHoehe() * kReihen + 8};
}

QSize TSchrittStreifen::minimumSizeHint() const {
    return {zellBreite() * 12 + 8, zeilenHoehe() * kReihen + 8};
}

void TSchrittStreifen::zeige(const search::StepEngine* engine) {
    // Only a different engine drops the kept start, so stepping the same engine keeps the strip
    // from jumping.
    if (engine != engine_) {
        start_.reset();
    }
    engine_ = engine;
    berechne();
    update();
}

void TSchrittStreifen::berechne() {
    // With no engine the strip is emptied, so paintEvent and inhalt() see nothing stale.
    if (engine_ == nullptr) {
        strip_ = {};
        setAccessibleDescription(QString());
        return;
    }
    strip_ = anzeige::stepStrip(*engine_, spalten(), start_);
    // The start is kept so the next call can reuse it.
    start_ = strip_.start;
    // For screen readers, which see nothing of the painting.
    setAccessibleDescription(QString::fromStdString(anzeige::streifenBeschreibung(*engine_)));
}

void TSchrittStreifen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A new width changes the column count, so the kept start no longer applies and the strip is
    // placed anew.
    start_.reset();
    berechne();
}

QRect TSchrittStreifen::zelle(std::int64_t spalte, int zeile) const {
    return {4 + static_cast<int>(spalte) * zellBreite(), 4 + zeile * zeilenHoehe(), zellBreite(),
            zeilenHoehe()};
}

// A character in its cell; a control character's short name drawn small.
void TSchrittStreifen::zeichne(QPainter& maler, const QRect& r, unsigned char byte) const {
    const bool name = anzeige::istZeichenName(byte);
    QFont f = font();
    if (name) {
        // A control character's name is drawn at half the font's pixel size, but never below 6
        // pixels.
        f.setPixelSize(std::max(6, QFontInfo(font()).pixelSize() / 2));
    }
    maler.setFont(f);
    maler.setPen(name ? QColor(0x60, 0x60, 0x60) : QColor(Qt::black));
    maler.drawText(r, Qt::AlignCenter, QString::fromStdString(anzeige::zeichenText(byte)));
    // Restores the widget font for the drawing that follows.
    maler.setFont(font());
}

void TSchrittStreifen::paintEvent(QPaintEvent*) {
    if (engine_ == nullptr) {
        return;
    }
    QPainter p(this);
    maleText(p);
    maleWort(p);
    maleVerschiebung(p);
}

// The text; under the word its cells take the mark's colour.
void TSchrittStreifen::maleText(QPainter& p) const {
    const auto m = static_cast<std::int64_t>(strip_.marks.size());
    for (std::int64_t s = 0; s < static_cast<std::int64_t>(strip_.text.size()); ++s) {
        const QRect r = zelle(s, kText);
        // Maps a text column to a word index: with wordColumn 3, column 5 lies under word
        // character 2.
        const std::int64_t j = s - strip_.wordColumn;
        if (j >= 0 && j < m) {
            const anzeige::Mark mark = strip_.marks[static_cast<std::size_t>(j)];
            p.fillRect(r, farbe(anzeige::markenStil(mark).grund));
        }
        zeichne(p, r, static_cast<unsigned char>(strip_.text[static_cast<std::size_t>(s)]));
    }
}

// The word, with the sign of its mark under each character.
void TSchrittStreifen::maleWort(QPainter& p) const {
    const std::string_view wort = engine_->word();
    const std::int64_t breite = spalten();
    for (std::int64_t j = 0; j < static_cast<std::int64_t>(wort.size()); ++j) {
        const std::int64_t s = strip_.wordColumn + j;
        // wordColumn can be negative or near the edge, so word characters outside the visible
        // columns are skipped.
        if (s < 0 || s >= breite) {
            continue;
        }
        const anzeige::MarkenStil& stil =
            anzeige::markenStil(strip_.marks[static_cast<std::size_t>(j)]);
        const QRect r = zelle(s, kWort);
        p.fillRect(r, farbe(stil.grund));
        zeichne(p, r, static_cast<unsigned char>(wort[static_cast<std::size_t>(j)]));
        if (!stil.zeichen.empty()) {
            p.setPen(farbe(stil.zeichenFarbe));
            p.drawText(zelle(s, kZeichen), Qt::AlignCenter,
                       QString::fromUtf8(stil.zeichen.data(),
                                         static_cast<qsizetype>(stil.zeichen.size())));
        }
        if (strip_.current == j) {
            // The pair compared last: one frame around text and word character.
            p.setPen(QPen(Qt::black, 2));
            p.drawRect(QRect(zelle(s, kText).topLeft(), zelle(s, kWort).bottomRight())
                           .adjusted(1, 1, -1, -1));
        }
    }
}

// ▼ over the text character whose table entry picks the shift, underlined.
void TSchrittStreifen::maleVerschiebung(QPainter& p) const {
    // Nothing is drawn when there is no shift column or it falls outside the visible columns.
    if (!strip_.shiftColumn || *strip_.shiftColumn < 0 || *strip_.shiftColumn >= spalten()) {
        return;
    }
    p.setPen(QPen(kVerschiebung, 2));
    p.drawText(zelle(*strip_.shiftColumn, kPfeil), Qt::AlignCenter, QStringLiteral("\u25BC"));
    const QRect r = zelle(*strip_.shiftColumn, kText);
    p.drawLine(r.bottomLeft() + QPoint(2, -1), r.bottomRight() + QPoint(-2, -1));
}
