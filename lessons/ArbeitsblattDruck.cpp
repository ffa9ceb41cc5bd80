/*
 * Draws worksheet pages with a QPainter onto any paged device, such as a PDF writer or a printer.
 * druckeArbeitsblaetter gets the page order from blattDruckSeiten and hands it to a Zeichner.
 * Zeichner::male first fixes one page layout and one box size for all sheets, then draws each
 * listed page. seiten() draws one page from top to bottom; each helper takes the current y
 * position and returns the y below what it drew, breaking onto a continuation page when rows or
 * the result line do not fit.
 */
#include "lessons/ArbeitsblattDruck.h"

#include "format/sprache.h"
#include "lessons/anzeige/marken.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QColor farbe(anzeige::Rgb rgb) {
    return {rgb.r, rgb.g, rgb.b};
}

class Zeichner {
public:
    Zeichner(QPagedPaintDevice& geraet, const std::vector<Arbeitsblatt>& blaetter,
             const QFont& schrift)
        : geraet_(geraet)
        , blaetter_(blaetter)
        , schrift_(schrift) {}

    bool male(const std::vector<BlattDruckSeite>& seitenfolge) {
        // One layout for the whole print: the widest sheet's.
        std::size_t laengster = 1;
        // Any sheet that needs landscape turns the whole print to landscape.
        bool quer = false;
        for (const Arbeitsblatt& b : blaetter_) {
            laengster = std::max(laengster, b.text.size());
            quer = quer || blattQuer(b);
        }
        // laengster starts at 1, so the division below never divides by zero.
        const auto n = static_cast<double>(laengster);
        geraet_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                          quer ? QPageLayout::Landscape : QPageLayout::Portrait,
                                          QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        // Returns false when the device cannot be painted on.
        if (!p_.begin(&geraet_))
            return false;
        const QRect seite = p_.viewport();
        // 273 and 186 are the printable widths in mm of A4 landscape and portrait (297 and 210
        // less two 12 mm margins), so mm_ is device units per millimetre.
        mm_ = seite.width() / (quer ? 273.0 : 186.0);
        breite_ = seite.width();
        hoehe_ = seite.height();
        const double frei = breite_ - links() - rechtsBreite();
        // Boxes are at most 7 mm wide and share what is left beside the 16 mm label column and the
        // 40 mm counter columns. In portrait that is 130 mm: a 30-character text gets boxes of
        // about 4.3 mm, while a 10-character text stays at 7 mm.
        zelle_ = std::min(7.0 * mm_, frei / n);

        for (std::size_t k = 0; k < seitenfolge.size(); ++k) {
            // A new page comes before every listed page but the first; seiten() may add more for
            // overflow.
            if (k > 0)
                geraet_.newPage();
            // blatt_ must be set before seiten(), because zeilenHoehe() reads it.
            blatt_ = &blaetter_[seitenfolge[k].blatt];
            seiten(seitenfolge[k].seite);
        }
        return p_.end();
    }

private:
    double links() const { return 16 * mm_; }
    double rechtsBreite() const { return 40 * mm_; }
    // Rows stay at least 5.5 mm high even when the boxes are narrower, so the text stays legible.
    double zeile() const { return std::max(zelle_, 5.5 * mm_); }

    void schrift(double punkt, bool fett = false) {
        QFont f = schrift_;
        f.setPointSizeF(punkt);
        f.setBold(fett);
        f.setItalic(false);
        // Without shaping there are no ligatures, so "Treffer" stays seven
        // letters when the PDF's text is searched or copied.
        f.setStyleStrategy(QFont::PreferNoShaping);
        p_.setFont(f);
    }

    void kasten(double x, double y, double w, double h, const QString& inhalt,
                const QColor& grund = Qt::white) {
        const QRectF r(x, y, w, h);
        p_.fillRect(r, grund);
        p_.setPen(QPen(Qt::black, 0.25 * mm_));
        p_.drawRect(r);
        p_.drawText(r, Qt::AlignCenter, inhalt);
    }

    double kopf(const BlattSeite& seite, bool fortsetzung) {
        double y = 0;
        schrift(14, true);
        p_.drawText(QRectF(0, y, breite_, 8 * mm_), Qt::AlignLeft | Qt::AlignVCenter,
                    text(seite.titel +
                         (fortsetzung ? std::string(format::uebersetzt(kBlattFortsetzung)) : "")));
        y += 9 * mm_;
        if (fortsetzung)
            return y;
        schrift(9);
        const QRectF r(0, y, breite_, 30 * mm_);
        QRectF gebraucht;
        // The task text wraps in a box up to 30 mm high, and the next part starts 3 mm below the
        // height it actually used.
        p_.drawText(r, Qt::TextWordWrap, text(seite.auftrag), &gebraucht);
        return y + gebraucht.height() + 3 * mm_;
    }

    // The text in boxes with its 1-based positions above, then the word.
    double textUndWort(const BlattSeite& seite, double y) {
        schrift(6);
        for (std::size_t i = 0; i < seite.text.size(); ++i) {
            // Positions are labelled at 1 and at every multiple of 5. For example, i = 0, 4 and 9
            // show "1", "5" and "10".
            if ((i + 1) % 5 == 0 || i == 0)
                p_.drawText(QRectF(links() + static_cast<double>(i) * zelle_, y, zelle_, 3 * mm_),
                            Qt::AlignCenter, QString::number(i + 1));
        }
        y += 3 * mm_;
        schrift(9, true);
        p_.drawText(QRectF(0, y, links(), zeile()), Qt::AlignVCenter,
                    text(format::uebersetzt(kBlattText)));
        schrift(9);
        for (std::size_t i = 0; i < seite.text.size(); ++i)
            kasten(links() + static_cast<double>(i) * zelle_, y, zelle_, zeile(),
                   text(seite.text[i]));
        y += zeile() + 3 * mm_;
        schrift(9, true);
        p_.drawText(QRectF(0, y, links(), zeile()), Qt::AlignVCenter,
                    text(format::uebersetzt(kBlattWort)));
        schrift(9);
        for (std::size_t j = 0; j < seite.wort.size(); ++j)
            kasten(links() + static_cast<double>(j) * zelle_, y, zelle_, zeile(),
                   text(seite.wort[j]));
        schrift(6);
        for (std::size_t j = 0; j < seite.wort.size(); ++j)
            p_.drawText(
                QRectF(links() + static_cast<double>(j) * zelle_, y + zeile(), zelle_, 3 * mm_),
                Qt::AlignCenter, QString::number(j));
        return y + zeile() + 6 * mm_;
    }

    // On the pupils' page the values are blank.
    double tabellen(const BlattSeite& seite, double y) {
        for (const BlattTabelle& t : seite.tabellen) {
            schrift(9, true);
            p_.drawText(QRectF(0, y, breite_, 5 * mm_), Qt::AlignVCenter,
                        QString::fromUtf8(t.titel));
            y += 5 * mm_;
            const double namen = 28 * mm_;
            // Each value box is at least 11 mm wide, even when the text boxes are narrower.
            const double w = std::max(zelle_, 11 * mm_);
            schrift(8);
            kasten(0, y, namen, zeile(), QString::fromUtf8(t.kopfName), QColor(235, 235, 235));
            kasten(0, y + zeile(), namen, zeile(), QString::fromUtf8(t.werteName),
                   QColor(235, 235, 235));
            for (std::size_t k = 0; k < t.kopf.size(); ++k) {
                const double x = namen + static_cast<double>(k) * w;
                kasten(x, y, w, zeile(), QString::fromUtf8(t.kopf[k]));
                kasten(x, y + zeile(), w, zeile(),
                       k < t.werte.size() ? QString::fromUtf8(t.werte[k]) : QString());
            }
            y += 2 * zeile() + 4 * mm_;
        }
        return y;
    }

    double spaltenKopf(const BlattSeite& seite, double y) {
        schrift(7, true);
        // The right-hand area holds two 20 mm columns, one for the shift and one for the counter;
        // ausrichtung draws its 18 mm boxes inside them.
        const double x = breite_ - rechtsBreite();
        p_.drawText(QRectF(0, y, links(), 4 * mm_), Qt::AlignVCenter,
                    text(format::uebersetzt(kBlattNummer)));
        p_.drawText(QRectF(x, y, 20 * mm_, 4 * mm_), Qt::AlignCenter,
                    text(seite.spalteVerschiebung));
        p_.drawText(QRectF(x + 20 * mm_, y, 20 * mm_, 4 * mm_), Qt::AlignCenter,
                    text(seite.spalteZaehler));
        return y + 4 * mm_;
    }

    // One alignment: a row of boxes under the whole text; on the solution
    // page the word at its place, each compared pair with its sign.
    void ausrichtung(double y, const BlattReihe& reihe) {
        const double h = zeile();
        schrift(8);
        p_.drawText(QRectF(0, y, links(), h), Qt::AlignVCenter, text(reihe.nummer));
        for (std::size_t i = 0; i < reihe.felder.size(); ++i) {
            const BlattFeld& feld = reihe.felder[i];
            // A marked field is filled with its mark's colour from markenStil; any other field
            // stays white.
            const QColor grund =
                feld.marke ? farbe(anzeige::markenStil(*feld.marke).grund) : QColor(Qt::white);
            kasten(links() + static_cast<double>(i) * zelle_, y, zelle_, h, text(feld.text), grund);
        }
        const double x = breite_ - rechtsBreite();
        kasten(x + 1 * mm_, y, 18 * mm_, h, text(reihe.verschiebung));
        kasten(x + 21 * mm_, y, 18 * mm_, h, text(reihe.zaehler));
        // A note goes in a 6 pt line below the row, across the width of the text area.
        if (!reihe.notiz.empty()) {
            schrift(6);
            p_.drawText(QRectF(links(), y + h, breite_ - links() - rechtsBreite(), 3 * mm_),
                        Qt::AlignLeft | Qt::AlignVCenter, text(reihe.notiz));
        }
    }

    double zeilenHoehe() const {
        bool notizen = false;
        // The step depends on the sheet's rows rather than the page's, so every page of one sheet
        // is spaced alike: 3.5 mm extra when any row has a note, otherwise 1 mm.
        for (const BlattZeile& z : blatt_->zeilen)
            notizen = notizen || !z.notiz.empty();
        return zeile() + (notizen ? 3.5 * mm_ : 1 * mm_);
    }

    void seiten(const BlattSeite& seite) {
        double y = kopf(seite, false);
        y = textUndWort(seite, y);
        y = tabellen(seite, y);
        y = spaltenKopf(seite, y);
        for (const BlattReihe& reihe : seite.reihen) {
            // A row that would come within 8 mm of the bottom moves to a new page, which gets the
            // continuation title and the column headings again.
            if (y + zeilenHoehe() > hoehe_ - 8 * mm_) {
                geraet_.newPage();
                y = spaltenKopf(seite, kopf(seite, true));
            }
            ausrichtung(y, reihe);
            y += zeilenHoehe();
        }
        // The result line needs 8 mm; if it does not fit, it goes to a new page under a
        // continuation title only.
        if (y + 8 * mm_ > hoehe_) {
            geraet_.newPage();
            y = kopf(seite, true);
        }
        schrift(10, true);
        p_.drawText(QRectF(0, y + 2 * mm_, breite_, 7 * mm_), Qt::AlignVCenter,
                    text(seite.ergebnis));
    }

    QPagedPaintDevice& geraet_;
    const std::vector<Arbeitsblatt>& blaetter_;
    const Arbeitsblatt* blatt_ = nullptr; // the sheet of the page being drawn
    QFont schrift_;
    QPainter p_;
    double mm_ = 1;
    double breite_ = 0;
    double hoehe_ = 0;
    double zelle_ = 1;
};

} // namespace

bool druckeArbeitsblatt(QPagedPaintDevice& geraet, const Arbeitsblatt& blatt,
                        const QFont& schrift) {
    // One sheet as a worksheet, with seed 0.
    return druckeArbeitsblaetter(geraet, {blatt}, BlattArt::arbeitsblatt, 0, schrift);
}

bool druckeArbeitsblaetter(QPagedPaintDevice& geraet, const std::vector<Arbeitsblatt>& blaetter,
                           BlattArt art, std::uint64_t saat, const QFont& schrift) {
    // No sheets means nothing is drawn, and the result is false.
    if (blaetter.empty())
        return false;
    return Zeichner(geraet, blaetter, schrift).male(blattDruckSeiten(blaetter, art, saat));
}
