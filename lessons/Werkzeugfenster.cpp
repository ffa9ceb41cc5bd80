#include "lessons/Werkzeugfenster.h"

#include "textview/FeldAccessible.h"

#include <QAbstractAxis>
#include <QAbstractItemView>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QKeySequence>
#include <QLegend>
#include <QProxyStyle>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QValueAxis>
#include <QWidget>

#include <algorithm>

namespace {

// `text` broken at the space that makes its wider line the narrowest, where
// two lines are narrower than one.
QString umbrochen(const QString& text, const QFontMetrics& masse) {
    const QStringList woerter = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString bester = woerter.join(QLatin1Char(' '));
    int schmalste = masse.horizontalAdvance(bester);
    for (qsizetype bruch = 1; bruch < woerter.size(); ++bruch) {
        const QString oben = woerter.mid(0, bruch).join(QLatin1Char(' '));
        const QString unten = woerter.mid(bruch).join(QLatin1Char(' '));
        const int breite = std::max(masse.horizontalAdvance(oben), masse.horizontalAdvance(unten));
        if (breite < schmalste) {
            schmalste = breite;
            bester = oben + QLatin1Char('\n') + unten;
        }
    }
    return bester;
}

// Sizes and draws a header's labels broken into lines; the header's model
// keeps the labels as they are (for screen readers and tests).
class UmbruchKopfStil : public QProxyStyle {
public:
    UmbruchKopfStil()
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    QSize sizeFromContents(ContentsType typ, const QStyleOption* option, const QSize& groesse,
                           const QWidget* w) const override {
        if (const auto* kopf = qstyleoption_cast<const QStyleOptionHeader*>(option);
            typ == CT_HeaderSection && kopf != nullptr) {
            QStyleOptionHeader kopie(*kopf);
            kopie.text = umbrochen(kopf->text, kopf->fontMetrics);
            return QProxyStyle::sizeFromContents(typ, &kopie, groesse, w);
        }
        return QProxyStyle::sizeFromContents(typ, option, groesse, w);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* maler,
                     const QWidget* w) const override {
        if (const auto* kopf = qstyleoption_cast<const QStyleOptionHeader*>(option);
            element == CE_HeaderLabel && kopf != nullptr) {
            QStyleOptionHeaderV2 kopie;
            if (const auto* v2 = qstyleoption_cast<const QStyleOptionHeaderV2*>(option)) {
                kopie = *v2;
            } else {
                static_cast<QStyleOptionHeader&>(kopie) = *kopf;
            }
            kopie.text = umbrochen(kopf->text, kopf->fontMetrics);
            kopie.textElideMode = Qt::ElideNone;
            QProxyStyle::drawControl(element, &kopie, maler, w);
            return;
        }
        QProxyStyle::drawControl(element, option, maler, w);
    }
};

// Keeps a table's minimum width at the width of all its columns, as
// ResizeToContents sizes them (a stretching last column at least so), with
// the vertical scroll bar's room unless the table never scrolls.
class Spaltenbreite : public QObject {
public:
    explicit Spaltenbreite(QTableView* tabelle)
        : QObject(tabelle)
        , tabelle_(tabelle) {
        QHeaderView* kopf = tabelle->horizontalHeader();
        connect(kopf, &QHeaderView::sectionResized, this, &Spaltenbreite::pruefe);
        connect(kopf, &QHeaderView::sectionCountChanged, this, &Spaltenbreite::pruefe);
        connect(kopf, &QHeaderView::geometriesChanged, this, &Spaltenbreite::pruefe);
        pruefe();
    }

private:
    void pruefe() {
        const QHeaderView* kopf = tabelle_->horizontalHeader();
        // Public as a view's, protected as a table's.
        const QAbstractItemView* ansicht = tabelle_;
        int breite = 2 * tabelle_->frameWidth();
        if (!tabelle_->verticalHeader()->isHidden()) {
            breite += tabelle_->verticalHeader()->sizeHint().width();
        }
        for (int i = 0; i < kopf->count(); ++i) {
            if (kopf->isSectionHidden(i)) {
                continue;
            }
            breite += std::max(kopf->sectionSizeHint(i), ansicht->sizeHintForColumn(i));
        }
        if (tabelle_->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
            breite += tabelle_->verticalScrollBar()->sizeHint().width();
        }
        if (breite != tabelle_->minimumWidth()) {
            tabelle_->setMinimumWidth(breite);
        }
    }

    QTableView* tabelle_;
};

} // namespace

void richteWerkzeugfensterEin(QWidget& fenster) {
    installAccessibility();
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), &fenster);
    esc->setObjectName(QStringLiteral("Esc"));
    QObject::connect(esc, &QShortcut::activated, &fenster, &QWidget::close);
    for (QAbstractItemView* liste : fenster.findChildren<QAbstractItemView*>()) {
        liste->setTabKeyNavigation(false);
    }
}

void zeigeAlleSpalten(QTableView* tabelle) {
    QHeaderView* kopf = tabelle->horizontalHeader();
    kopf->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* stil = new UmbruchKopfStil;
    stil->setParent(kopf);
    kopf->setStyle(stil);
    kopf->setTextElideMode(Qt::ElideNone);
    new Spaltenbreite(tabelle);
}

void haltePlatzFuerAchsen(QChartView* diagramm) {
    const QChart* chart = diagramm->chart();
    // A label takes its line, its text item's margin of four pixels and a
    // padding of two, above and below; a value axis may get a few more ticks
    // from its nice numbers, a category axis has a label per category.
    constexpr int kPolster = 4;
    constexpr int kTeilstriche = 6;
    int plot = 0;
    int rand = chart->margins().top() + chart->margins().bottom() + 2 * kPolster;
    for (const QAbstractAxis* achse : chart->axes()) {
        const QFontMetrics titel(achse->titleFont());
        const bool mitTitel = achse->isTitleVisible() && !achse->titleText().isEmpty();
        const int zeile = QFontMetrics(achse->labelsFont()).height() + 3 * kPolster;
        if (achse->orientation() == Qt::Vertical) {
            int striche = kTeilstriche;
            if (const auto* werte = qobject_cast<const QValueAxis*>(achse)) {
                striche = std::max(striche, werte->tickCount());
            } else if (const auto* namen = qobject_cast<const QBarCategoryAxis*>(achse)) {
                striche = std::max(striche, static_cast<int>(namen->count()));
            }
            plot = std::max(plot, striche * zeile);
            if (mitTitel) {
                plot = std::max(plot, titel.horizontalAdvance(achse->titleText()) + 4 * kPolster);
            }
        } else {
            rand += zeile + (mitTitel ? titel.height() + 2 * kPolster : 0);
        }
    }
    if (!chart->title().isEmpty()) {
        rand += QFontMetrics(chart->titleFont()).height() + 4 * kPolster;
    }
    if (chart->legend()->isVisible() &&
        (chart->legend()->alignment() & (Qt::AlignTop | Qt::AlignBottom))) {
        rand += QFontMetrics(chart->legend()->font()).height() + 6 * kPolster;
    }
    diagramm->setMinimumHeight(std::max(diagramm->minimumHeight(), plot + rand));
    // Drawn whole at each change: drawn by the changed parts only, a chart
    // that changed while its window scrolled kept stale labels on X11.
    diagramm->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
}
