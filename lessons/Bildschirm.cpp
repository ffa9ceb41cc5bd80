#include "lessons/Bildschirm.h"

#include "lessons/anzeige/fensterplatz.h"
#include "sprache/texte.h"
#include "textview/schrift.h"

#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

anzeige::Rechteck rechteck(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

QRect qRechteck(const anzeige::Rechteck& r) {
    return {r.x, r.y, r.breite, r.hoehe};
}

QMargins rahmenVon(const QWidget* fenster) {
    const QRect aussen = fenster->frameGeometry();
    const QRect innen = fenster->geometry();
    return {innen.left() - aussen.left(), innen.top() - aussen.top(),
            aussen.right() - innen.right(), aussen.bottom() - innen.bottom()};
}

// The frame a window manager puts around the window: its own once it is
// shown, else that of the parent window, else a common title bar and border.
QMargins rahmenFuer(const QWidget* fenster) {
    const QWidget* eltern = fenster->parentWidget() ? fenster->parentWidget()->window() : nullptr;
    for (const QWidget* w : {fenster, eltern}) {
        if (w != nullptr && w->isVisible()) {
            const QMargins m = rahmenVon(w);
            if (m.top() > 0 || m.left() > 0) {
                return m;
            }
        }
    }
    return {6, 32, 6, 6};
}

// Sizes and places its window on the first Show event, which comes before
// the window is mapped, so that the window manager sees the final geometry;
// again when projector mode is switched while the window is open; and once
// more where its content comes to need more width than the window has (a
// table's column filled), within the screen.
class Einpasser : public QObject {
public:
    enum class Anlass {
        ersteMal,    // the first showing
        neueSchrift, // the font changed with projector mode
        mehrInhalt,  // the content needs more width than the window has
    };

    Einpasser(QWidget* fenster, QSize wunsch)
        : QObject(fenster)
        , fenster_(fenster)
        , wunsch_(wunsch) {
        setObjectName(QStringLiteral("Einpasser"));
        fenster->installEventFilter(this);
    }

    void setzeSuchzeile(std::function<QRect()> suchzeile) { suchzeile_ = std::move(suchzeile); }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == fenster_ && ereignis->type() == QEvent::Show) {
            fenster_->removeEventFilter(this);
            passeEin(Anlass::ersteMal);
            if (hatRollbereich()) {
                rollbereich()->widget()->installEventFilter(this);
            }
        } else if (ereignis->type() == QEvent::LayoutRequest && !pruefungAnstehend_ &&
                   hatRollbereich() && objekt == rollbereich()->widget()) {
            // Checked once the content is laid out anew.
            pruefungAnstehend_ = true;
            QMetaObject::invokeMethod(this, &Einpasser::pruefeBreite, Qt::QueuedConnection);
        }
        return false;
    }

    void passeEin(Anlass anlass) {
        const QWidget* eltern =
            fenster_->parentWidget() ? fenster_->parentWidget()->window() : nullptr;
        const bool mitEltern = eltern != nullptr && eltern->isVisible();
        const QScreen* schirm = mitEltern ? eltern->screen() : fenster_->screen();
        if (schirm == nullptr) {
            return;
        }
        const QMargins rahmen = rahmenFuer(fenster_);
        anzeige::Fensterlage lage;
        lage.frei = rechteck(schirm->availableGeometry());
        if (mitEltern) {
            lage.haupt = rechteck(eltern->frameGeometry());
        }
        lage.beamer = static_cast<bool>(suchzeile_);
        if (lage.beamer) {
            lage.suchzeile = rechteck(suchzeile_());
        }
        lage.rahmen = {rahmen.left(), rahmen.top(), rahmen.right(), rahmen.bottom()};
        if (anlass == Anlass::mehrInhalt) {
            // Grows from its size, which the user may have chosen.
            lage.wunsch = {fenster_->width(), fenster_->height()};
        } else {
            const double massstab = std::max(1.0, schriftMassstab(fenster_->font()));
            lage.wunsch = {static_cast<int>(std::lround(wunsch_.width() * massstab)),
                           static_cast<int>(std::lround(wunsch_.height() * massstab))};
        }
        if (anlass != Anlass::ersteMal || fenster_->testAttribute(Qt::WA_Moved)) {
            lage.verschoben =
                anzeige::Punkt{fenster_->x() + rahmen.left(), fenster_->y() + rahmen.top()};
        }
        // The need's height follows the width the window gets (wrapped
        // labels); where the height falls short, the scroll bar takes width.
        bedarfsBreite_ = bedarfsBreite();
        const int breite = std::min(std::max(lage.wunsch.breite, bedarfsBreite_),
                                    lage.frei.breite - rahmen.left() - rahmen.right());
        lage.bedarf = {bedarfsBreite_, bedarfsHoehe(breite)};
        anzeige::Rechteck platz = anzeige::fensterPlatz(lage);
        if (platz.hoehe < lage.bedarf.hoehe && hatRollbereich()) {
            lage.bedarf.breite += fenster_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            platz = anzeige::fensterPlatz(lage);
        }
        // The client's geometry, which the window manager keeps (a frame
        // position before mapping is not honoured alike everywhere).
        fenster_->setGeometry(qRechteck(platz));
    }

private:
    const QScrollArea* rollbereich() const {
        return fenster_->findChild<QScrollArea*>(QStringLiteral("Rollbereich"),
                                                 Qt::FindDirectChildrenOnly);
    }

    bool hatRollbereich() const {
        return rollbereich() != nullptr && rollbereich()->widget() != nullptr &&
               fenster_->layout() != nullptr;
    }

    // What the content needs to show without scroll bars.
    int bedarfsBreite() const {
        int breite = fenster_->minimumSize().width();
        if (!hatRollbereich()) {
            return std::max(breite, fenster_->minimumSizeHint().width());
        }
        const QWidget* inhalt = rollbereich()->widget();
        breite = std::max(breite, inhalt->minimumSizeHint().width());
        const QLayout* l = fenster_->layout();
        for (int i = 0; i < l->count(); ++i) {
            if (l->itemAt(i)->widget() != rollbereich()) {
                breite = std::max(breite, l->itemAt(i)->minimumSize().width());
            }
        }
        return breite;
    }

    int bedarfsHoehe(int breite) const {
        int hoehe = fenster_->minimumSize().height();
        if (!hatRollbereich()) {
            const int h = fenster_->hasHeightForWidth() ? fenster_->heightForWidth(breite)
                                                        : fenster_->minimumSizeHint().height();
            return std::max(hoehe, h);
        }
        const QWidget* inhalt = rollbereich()->widget();
        const QLayout* innen = inhalt->layout();
        int noetig = innen != nullptr && innen->hasHeightForWidth()
                         ? innen->totalMinimumHeightForWidth(breite)
                         : inhalt->minimumSizeHint().height();
        // Beside the scroll area: the menu bar and the rows that stay in sight.
        const QLayout* l = fenster_->layout();
        if (const QWidget* menue = l->menuBar()) {
            noetig += menue->sizeHint().height();
        }
        for (int i = 0; i < l->count(); ++i) {
            QLayoutItem* teil = l->itemAt(i);
            if (teil->widget() != rollbereich()) {
                noetig += (teil->hasHeightForWidth() ? teil->heightForWidth(breite)
                                                     : teil->sizeHint().height()) +
                          std::max(0, l->spacing());
            }
        }
        return std::max(hoehe, noetig);
    }

    // Grows the window where its content's need grew beyond its width; a
    // window the user made narrower stays so until the need grows again.
    void pruefeBreite() {
        pruefungAnstehend_ = false;
        if (!fenster_->isVisible() || !hatRollbereich()) {
            return;
        }
        const int bedarf = bedarfsBreite();
        const bool gewachsen = bedarf > bedarfsBreite_;
        bedarfsBreite_ = bedarf;
        if (gewachsen && bedarf > rollbereich()->viewport()->width()) {
            passeEin(Anlass::mehrInhalt);
        }
    }

    QWidget* fenster_;
    QSize wunsch_;
    std::function<QRect()> suchzeile_;
    int bedarfsBreite_ = 0; // at the last fitting or check
    bool pruefungAnstehend_ = false;
};

// The scrolled content. A scroll area gives content that wraps text (whose
// height depends on its width) at least its preferred height for the width,
// and scrolls where its minimum would fit; this content answers with its
// minimum, so that it scrolls only where the screen is too small for that.
class Inhalt : public QWidget {
public:
    using QWidget::QWidget;

    int heightForWidth(int breite) const override {
        return layout() != nullptr ? layout()->totalMinimumHeightForWidth(breite)
                                   : QWidget::heightForWidth(breite);
    }
};

} // namespace

Fensterflaeche rollbareFlaeche(QWidget* fenster) {
    auto* aussen = new QVBoxLayout(fenster);
    auto* rolle = new QScrollArea(fenster);
    rolle->setObjectName(QStringLiteral("Rollbereich"));
    rolle->setFrameShape(QFrame::NoFrame);
    rolle->setWidgetResizable(true);
    // Not a stop of its own: Tab goes to the controls inside, and the area
    // scrolls each into sight as it gets the focus.
    rolle->setFocusPolicy(Qt::NoFocus);
    rolle->setAccessibleName(tx("Fensterinhalt"));
    auto* inhalt = new Inhalt(rolle);
    inhalt->setObjectName(QStringLiteral("Inhalt"));
    rolle->setWidget(inhalt);
    aussen->addWidget(rolle, 1);
    // The content brings its own margins; the scroll bars lie at the edge.
    aussen->setContentsMargins(0, 0, 0, 0);
    return {inhalt, aussen};
}

void oeffneImBildschirm(QWidget* fenster, QSize wunsch) {
    new Einpasser(fenster, wunsch);
}

void setzeBeamerplatz(QWidget* fenster, std::function<QRect()> suchzeile) {
    auto* einpasser = dynamic_cast<Einpasser*>(
        fenster->findChild<QObject*>(QStringLiteral("Einpasser"), Qt::FindDirectChildrenOnly));
    if (einpasser == nullptr) {
        return;
    }
    einpasser->setzeSuchzeile(std::move(suchzeile));
    if (fenster->isVisible()) {
        // The font may have changed just now: the layouts answer for the new
        // one only once they are activated.
        if (QLayout* l = fenster->layout()) {
            l->activate();
        }
        einpasser->passeEin(Einpasser::Anlass::neueSchrift);
    }
}

void zeigeGanz(QWidget* teil) {
    auto* rolle = teil->window()->findChild<QScrollArea*>(QStringLiteral("Rollbereich"),
                                                          Qt::FindDirectChildrenOnly);
    if (rolle == nullptr || !rolle->isAncestorOf(teil)) {
        return;
    }
    // After what the caller changed is laid out, and after the focus moved
    // on from a button the caller disabled (the area scrolls to the focus).
    // Not by ensureWidgetVisible, which aims at a graphics view's focus item.
    QMetaObject::invokeMethod(
        rolle,
        [rolle, ziel = QPointer<QWidget>(teil)] {
            if (!ziel || rolle->widget() == nullptr) {
                return;
            }
            const QRect r(ziel->mapTo(rolle->widget(), QPoint(0, 0)), ziel->size());
            const auto rueckeInSicht = [](QScrollBar* balken, int von, int laenge, int sicht) {
                if (von + laenge > balken->value() + sicht) {
                    balken->setValue(von + laenge - sicht);
                }
                if (von < balken->value()) {
                    balken->setValue(von);
                }
            };
            rueckeInSicht(rolle->verticalScrollBar(), r.y(), r.height(),
                          rolle->viewport()->height());
            rueckeInSicht(rolle->horizontalScrollBar(), r.x(), r.width(),
                          rolle->viewport()->width());
        },
        Qt::QueuedConnection);
}
