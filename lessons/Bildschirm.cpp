#include "lessons/Bildschirm.h"

#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {

// The frame a window manager puts around a window, before the window has one
// to measure: that of the parent window, else a common title bar and border.
QMargins rahmenVon(const QWidget* fenster) {
    const QWidget* eltern = fenster->parentWidget() ? fenster->parentWidget()->window() : nullptr;
    if (eltern != nullptr && eltern->isVisible()) {
        const QRect aussen = eltern->frameGeometry();
        const QRect innen = eltern->geometry();
        const QMargins m(innen.left() - aussen.left(), innen.top() - aussen.top(),
                         aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
        if (m.top() > 0 || m.left() > 0) {
            return m;
        }
    }
    return {6, 32, 6, 6};
}

// Adjusts the window on its first Show event, which comes before it is
// mapped, so that the window manager sees the final geometry.
class Einpasser : public QObject {
public:
    Einpasser(QWidget* fenster, QSize wunsch)
        : QObject(fenster)
        , fenster_(fenster)
        , wunsch_(wunsch) {
        fenster->installEventFilter(this);
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == fenster_ && ereignis->type() == QEvent::Show) {
            fenster_->removeEventFilter(this);
            passeEin();
            deleteLater();
        }
        return false;
    }

private:
    void passeEin() {
        const QWidget* eltern =
            fenster_->parentWidget() ? fenster_->parentWidget()->window() : nullptr;
        const QScreen* schirm = eltern != nullptr ? eltern->screen() : fenster_->screen();
        const QRect frei = schirm->availableGeometry();
        const QMargins rahmen = rahmenVon(fenster_);
        const QRect platz = frei.marginsRemoved(rahmen);
        const QSize groesse =
            wunsch_.expandedTo(bedarf()).boundedTo(platz.size()).expandedTo(QSize(1, 1));
        QPoint ort;
        if (fenster_->testAttribute(Qt::WA_Moved)) {
            ort = fenster_->pos() + QPoint(rahmen.left(), rahmen.top());
        } else if (eltern != nullptr && eltern->isVisible()) {
            ort = eltern->geometry().center() - QPoint(groesse.width() / 2, groesse.height() / 2);
        } else {
            ort = platz.center() - QPoint(groesse.width() / 2, groesse.height() / 2);
        }
        // The client area's top left corner, kept so that the frame fits. Set
        // as the client's geometry, which the window manager keeps (a frame
        // position before mapping is not honoured alike everywhere).
        ort.setX(std::clamp(ort.x(), platz.left(), platz.right() + 1 - groesse.width()));
        ort.setY(std::clamp(ort.y(), platz.top(), platz.bottom() + 1 - groesse.height()));
        fenster_->setGeometry(QRect(ort, groesse));
    }

    // What the content needs to show without scroll bars.
    QSize bedarf() const {
        QSize noetig = fenster_->minimumSize();
        const auto* rolle = fenster_->findChild<QScrollArea*>(QStringLiteral("Rollbereich"),
                                                              Qt::FindDirectChildrenOnly);
        if (rolle == nullptr || rolle->widget() == nullptr || fenster_->layout() == nullptr) {
            return noetig;
        }
        const QLayout* l = fenster_->layout();
        int rest = 0;
        for (int i = 0; i < l->count(); ++i) {
            if (l->itemAt(i)->widget() != rolle) {
                rest += l->itemAt(i)->sizeHint().height() + std::max(0, l->spacing());
            }
        }
        return noetig.expandedTo(rolle->widget()->minimumSizeHint() + QSize(0, rest));
    }

    QWidget* fenster_;
    QSize wunsch_;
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
    rolle->setAccessibleName(QStringLiteral("Fensterinhalt"));
    auto* inhalt = new QWidget(rolle);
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
