#pragma once
// The strip of "Schritt für Schritt": the text around the current alignment
// with the word beneath it, large and in a fixed-width font. Rows: a marker
// over the text character that picks the shift, the text, the word, and the
// sign of each of the word's characters under it. Colours and signs come
// from the lesson model (anzeige::markenStil), so the strip, its legend and
// the worksheet agree.

#include "lessons/anzeige/schrittanzeige.h"
#include "search/steps.h"

#include <QWidget>

#include <cstdint>
#include <optional>

class TSchrittStreifen : public QWidget {
public:
    explicit TSchrittStreifen(QWidget* parent);

    // `engine` (or none) must stay valid until the next call.
    void zeige(const search::StepEngine* engine);
    std::int64_t spalten() const;
    const anzeige::Strip& inhalt() const { return strip_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void berechne();
    int zellBreite() const;
    int zeilenHoehe() const;
    QRect zelle(std::int64_t spalte, int zeile) const;
    void zeichne(QPainter& maler, const QRect& r, unsigned char byte) const;
    void maleText(QPainter& maler) const;
    void maleWort(QPainter& maler) const;
    void maleVerschiebung(QPainter& maler) const;

    const search::StepEngine* engine_ = nullptr;
    anzeige::Strip strip_;
    std::optional<std::int64_t> start_; // the previous strip's start, kept while it fits
};
