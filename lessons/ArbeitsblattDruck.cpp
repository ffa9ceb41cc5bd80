#include "lessons/ArbeitsblattDruck.h"

#include "lessons/anzeige/marken.h"
#include "lessons/anzeige/zeichen.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// A character of the text or the word, as every lesson shows it.
QString zeichen(const std::string& s, std::size_t i) {
    return text(anzeige::zeichenText(static_cast<unsigned char>(s[i])));
}

QColor farbe(anzeige::Rgb rgb) {
    return {rgb.r, rgb.g, rgb.b};
}

class Zeichner {
public:
    Zeichner(QPagedPaintDevice& geraet, const Arbeitsblatt& blatt, const QFont& schrift)
        : geraet_(geraet)
        , blatt_(blatt)
        , schrift_(schrift) {}

    bool male() {
        const auto n = static_cast<double>(std::max<std::size_t>(blatt_.text.size(), 1));
        const bool quer = n > 32;
        geraet_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                          quer ? QPageLayout::Landscape : QPageLayout::Portrait,
                                          QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        if (!p_.begin(&geraet_))
            return false;
        const QRect seite = p_.viewport();
        mm_ = seite.width() / (quer ? 273.0 : 186.0);
        breite_ = seite.width();
        hoehe_ = seite.height();
        const double frei = breite_ - links() - rechtsBreite();
        zelle_ = std::min(7.0 * mm_, frei / n);

        seiten(false);
        geraet_.newPage();
        seiten(true);
        return p_.end();
    }

private:
    double links() const { return 16 * mm_; }
    double rechtsBreite() const { return 40 * mm_; }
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

    double kopf(bool loesung, bool fortsetzung) {
        double y = 0;
        schrift(14, true);
        const QString titel = QStringLiteral("Arbeitsblatt: %1%2")
                                  .arg(QString::fromUtf8(blatt_.algorithmus),
                                       loesung ? QStringLiteral(" \u2013 L\u00f6sung") : QString());
        p_.drawText(QRectF(0, y, breite_, 8 * mm_), Qt::AlignLeft | Qt::AlignVCenter,
                    titel + (fortsetzung ? QStringLiteral(" (Fortsetzung)") : QString()));
        y += 9 * mm_;
        if (fortsetzung)
            return y;
        schrift(9);
        const QString auftrag = text(blattAuftrag(blatt_, loesung));
        const QRectF r(0, y, breite_, 30 * mm_);
        QRectF gebraucht;
        p_.drawText(r, Qt::TextWordWrap, auftrag, &gebraucht);
        return y + gebraucht.height() + 3 * mm_;
    }

    // The text in boxes with its 1-based positions above, then the word.
    double textUndWort(double y) {
        schrift(6);
        for (std::size_t i = 0; i < blatt_.text.size(); ++i) {
            if ((i + 1) % 5 == 0 || i == 0)
                p_.drawText(QRectF(links() + static_cast<double>(i) * zelle_, y, zelle_, 3 * mm_),
                            Qt::AlignCenter, QString::number(i + 1));
        }
        y += 3 * mm_;
        schrift(9, true);
        p_.drawText(QRectF(0, y, links(), zeile()), Qt::AlignVCenter, QStringLiteral("Text"));
        schrift(9);
        for (std::size_t i = 0; i < blatt_.text.size(); ++i)
            kasten(links() + static_cast<double>(i) * zelle_, y, zelle_, zeile(),
                   zeichen(blatt_.text, i));
        y += zeile() + 3 * mm_;
        schrift(9, true);
        p_.drawText(QRectF(0, y, links(), zeile()), Qt::AlignVCenter, QStringLiteral("Wort"));
        schrift(9);
        for (std::size_t j = 0; j < blatt_.wort.size(); ++j)
            kasten(links() + static_cast<double>(j) * zelle_, y, zelle_, zeile(),
                   zeichen(blatt_.wort, j));
        schrift(6);
        for (std::size_t j = 0; j < blatt_.wort.size(); ++j)
            p_.drawText(
                QRectF(links() + static_cast<double>(j) * zelle_, y + zeile(), zelle_, 3 * mm_),
                Qt::AlignCenter, QString::number(j));
        return y + zeile() + 6 * mm_;
    }

    double tabellen(double y, bool loesung) {
        for (const BlattTabelle& t : blatt_.tabellen) {
            schrift(9, true);
            p_.drawText(QRectF(0, y, breite_, 5 * mm_), Qt::AlignVCenter,
                        QString::fromUtf8(t.titel));
            y += 5 * mm_;
            const double namen = 28 * mm_;
            const double w = std::max(zelle_, 11 * mm_);
            schrift(8);
            kasten(0, y, namen, zeile(), QString::fromUtf8(t.kopfName), QColor(235, 235, 235));
            kasten(0, y + zeile(), namen, zeile(), QString::fromUtf8(t.werteName),
                   QColor(235, 235, 235));
            for (std::size_t k = 0; k < t.kopf.size(); ++k) {
                const double x = namen + static_cast<double>(k) * w;
                kasten(x, y, w, zeile(), QString::fromUtf8(t.kopf[k]));
                kasten(x, y + zeile(), w, zeile(),
                       loesung && k < t.werte.size() ? QString::fromUtf8(t.werte[k]) : QString());
            }
            y += 2 * zeile() + 4 * mm_;
        }
        return y;
    }

    double spaltenKopf(double y) {
        schrift(7, true);
        const double x = breite_ - rechtsBreite();
        p_.drawText(QRectF(0, y, links(), 4 * mm_), Qt::AlignVCenter, QStringLiteral("Nr."));
        p_.drawText(QRectF(x, y, 20 * mm_, 4 * mm_), Qt::AlignCenter,
                    QStringLiteral("Verschiebung"));
        p_.drawText(QRectF(x + 20 * mm_, y, 20 * mm_, 4 * mm_), Qt::AlignCenter,
                    QStringLiteral("Z\u00e4hler"));
        return y + 4 * mm_;
    }

    // One alignment: a row of boxes under the whole text; on the solution
    // page the word at its place, each compared pair with its sign.
    void ausrichtung(double y, int nr, const BlattZeile* z) {
        const double h = zeile();
        schrift(8);
        p_.drawText(QRectF(0, y, links(), h), Qt::AlignVCenter, QStringLiteral("%1.").arg(nr));
        for (std::size_t i = 0; i < blatt_.text.size(); ++i) {
            QString inhalt;
            QColor grund = Qt::white;
            if (z) {
                const auto j = static_cast<std::int64_t>(i) - z->ausrichtung;
                if (j >= 0 && j < static_cast<std::int64_t>(blatt_.wort.size())) {
                    const anzeige::MarkenStil& stil = anzeige::markenStil(blattMarke(*z, j));
                    inhalt = zeichen(blatt_.wort, static_cast<std::size_t>(j)) +
                             QString::fromUtf8(stil.zeichen.data(),
                                               static_cast<qsizetype>(stil.zeichen.size()));
                    grund = farbe(stil.grund);
                }
            }
            kasten(links() + static_cast<double>(i) * zelle_, y, zelle_, h, inhalt, grund);
        }
        const double x = breite_ - rechtsBreite();
        QString schub;
        QString zaehler;
        if (z) {
            schub = z->treffer                    ? QStringLiteral("Treffer")
                    : z->verschiebung.has_value() ? QString::number(*z->verschiebung)
                                                  : QStringLiteral("\u2013");
            zaehler = QString::number(z->zaehler);
        }
        kasten(x + 1 * mm_, y, 18 * mm_, h, schub);
        kasten(x + 21 * mm_, y, 18 * mm_, h, zaehler);
        if (z && !z->notiz.empty()) {
            schrift(6);
            p_.drawText(QRectF(links(), y + h, breite_ - links() - rechtsBreite(), 3 * mm_),
                        Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(z->notiz));
        }
    }

    double zeilenHoehe() const {
        bool notizen = false;
        for (const BlattZeile& z : blatt_.zeilen)
            notizen = notizen || !z.notiz.empty();
        return zeile() + (notizen ? 3.5 * mm_ : 1 * mm_);
    }

    void ergebnis(double y, bool loesung) {
        schrift(10, true);
        QString satz;
        if (loesung) {
            satz = blatt_.ergebnis > 0
                       ? QStringLiteral("Ergebnis: gefunden an Position %1 mit %2 Vergleichen.")
                             .arg(blatt_.ergebnis)
                             .arg(blatt_.vergleiche)
                       : QStringLiteral("Ergebnis: nicht gefunden, %1 Vergleiche.")
                             .arg(blatt_.vergleiche);
        } else {
            satz = QStringLiteral("Ergebnis: Position ________   Vergleiche insgesamt ________");
        }
        p_.drawText(QRectF(0, y, breite_, 7 * mm_), Qt::AlignVCenter, satz);
    }

    void seiten(bool loesung) {
        const int zeilen = loesung ? static_cast<int>(blatt_.zeilen.size())
                                   : std::max(4, static_cast<int>(blatt_.zeilen.size()) + 2);
        double y = kopf(loesung, false);
        y = textUndWort(y);
        y = tabellen(y, loesung);
        y = spaltenKopf(y);
        for (int k = 0; k < zeilen; ++k) {
            if (y + zeilenHoehe() > hoehe_ - 8 * mm_) {
                geraet_.newPage();
                y = spaltenKopf(kopf(loesung, true));
            }
            const BlattZeile* z = loesung ? &blatt_.zeilen[static_cast<std::size_t>(k)] : nullptr;
            ausrichtung(y, k + 1, z);
            y += zeilenHoehe();
        }
        if (y + 8 * mm_ > hoehe_) {
            geraet_.newPage();
            y = kopf(loesung, true);
        }
        ergebnis(y + 2 * mm_, loesung);
    }

    QPagedPaintDevice& geraet_;
    const Arbeitsblatt& blatt_;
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
    return Zeichner(geraet, blatt, schrift).male();
}
