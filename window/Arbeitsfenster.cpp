/*
 * Tracks the top-level window the user last worked in by filtering every event of the application,
 * from construction until destruction. Activating a window other than the main one, or a click or
 * ordinary key press in one, records that window through merke, which keeps it only if zaehlt
 * accepts it. fenster() returns that window while it is visible, else the main window; QPointer
 * clears it if the window is deleted.
 */
#include "window/Arbeitsfenster.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include <utility>

TArbeitsfenster::TArbeitsfenster(QWidget& hauptfenster, std::function<bool(QWidget*)> zaehlt)
    : QObject(&hauptfenster)
    , haupt_(hauptfenster)
    , zaehlt_(std::move(zaehlt)) {
    qApp->installEventFilter(this);
}

TArbeitsfenster::~TArbeitsfenster() {
    qApp->removeEventFilter(this);
}

QWidget* TArbeitsfenster::fenster() const {
    // A window closed (or hidden) since is no longer worked in.
    if (letztes_ != nullptr && letztes_->isVisible()) {
        return letztes_;
    }
    return &haupt_;
}

void TArbeitsfenster::merke(QWidget* fenster) {
    if (fenster != nullptr && zaehlt_(fenster)) {
        letztes_ = fenster;
    }
}

bool TArbeitsfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    switch (ereignis->type()) {
    case QEvent::WindowActivate:
        if (auto* w = qobject_cast<QWidget*>(objekt);
            w != nullptr && w->isWindow() && w != &haupt_) {
            merke(w);
        }
        break;
    case QEvent::KeyPress: {
        // Alt and F10 open the menu; what is typed with Alt goes to it.
        const auto* taste = static_cast<const QKeyEvent*>(ereignis);
        // Menu keys, alone or as modifiers, leave the recorded window unchanged.
        if ((taste->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) != 0 ||
            taste->key() == Qt::Key_Alt || taste->key() == Qt::Key_Meta ||
            taste->key() == Qt::Key_F10) {
            break;
        }
        [[fallthrough]];
    }
    case QEvent::MouseButtonPress:
        if (auto* w = qobject_cast<QWidget*>(objekt); w != nullptr) {
            // Walks up to the top-level widget; a press inside a menu bar records nothing.
            for (const QWidget* teil = w; teil != nullptr && !teil->isWindow();
                 teil = teil->parentWidget()) {
                if (qobject_cast<const QMenuBar*>(teil) != nullptr) {
                    return false; // the way to the menu
                }
            }
            merke(w->window());
        }
        break;
    default:
        break;
    }
    // Always false, so every event still reaches its target.
    return false;
}
