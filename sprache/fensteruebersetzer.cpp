/*
 * Puts the fixed texts of a window, its child widgets, their actions and menus into the current
 * catalogue language. Each text property is read, mapped back to its German original where the
 * catalogue knows one, and rewritten only when the catalogue's text differs. An application-wide
 * event filter does this for every window as it is shown. A language switch does it for all
 * top-level windows, puts Qt's German translator in or takes it out, and then sends LanguageChange
 * so windows can rebuild the texts they compose with numbers.
 */
#include "sprache/fensteruebersetzer.h"

#include "format/sprache.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QTreeWidget>

namespace {

// The text in the current language, when it is a text of the catalogue in
// either language; else none (a name, a number, a sentence with numbers).
std::optional<QString> neuerText(const QString& alt) {
    // Empty properties are never looked up and so stay as they are.
    if (alt.isEmpty()) {
        return std::nullopt;
    }
    // A text already shown in English is first mapped back to its German original, so the lookup
    // always starts from German; where deutschesOriginal finds none, the text itself is taken as
    // the German key.
    const std::string s = alt.toStdString();
    std::string_view deutsch = s;
    if (const auto original = format::deutschesOriginal(s)) {
        deutsch = *original;
    }
    const std::string_view neu = format::uebersetzt(deutsch);
    // When the text for the current language equals what is shown, nothing is written, so the
    // setter is not called for an unchanged value.
    if (neu == s) {
        return std::nullopt;
    }
    return QString::fromUtf8(neu.data(), static_cast<qsizetype>(neu.size()));
}

// The setter runs only when neuerText yields a text; any other property value is left untouched.
template <class Lesen, class Schreiben> void ersetze(Lesen lesen, Schreiben schreiben) {
    if (const auto neu = neuerText(lesen())) {
        schreiben(*neu);
    }
}

// A text property of `o`, read and written by its getter and setter.
template <class T>
void ersetze(T* o, QString (T::*lesen)() const, void (T::*schreiben)(const QString&)) {
    // Turns a getter and setter pair of member functions into the two callables of the generic
    // overload above.
    ersetze([o, lesen] { return (o->*lesen)(); },
            [o, schreiben](const QString& t) { (o->*schreiben)(t); });
}

void uebersetzeAktion(QAction* a) {
    ersetze(a, &QAction::text, &QAction::setText);
    ersetze(a, &QAction::toolTip, &QAction::setToolTip);
    ersetze(a, &QAction::statusTip, &QAction::setStatusTip);
    // An action that opens a submenu also gets that submenu's title translated.
    if (QMenu* m = a->menu()) {
        ersetze(m, &QMenu::title, &QMenu::setTitle);
    }
}

// Properties every widget has come first, then the class-specific texts of the first matching
// branch; later branches are not tried once one cast succeeds.
void uebersetzeWidget(QWidget* w) {
    ersetze(w, &QWidget::windowTitle, &QWidget::setWindowTitle);
    ersetze(w, &QWidget::toolTip, &QWidget::setToolTip);
    ersetze(w, &QWidget::statusTip, &QWidget::setStatusTip);
    ersetze(w, &QWidget::whatsThis, &QWidget::setWhatsThis);
    ersetze(w, &QWidget::accessibleName, &QWidget::setAccessibleName);
    ersetze(w, &QWidget::accessibleDescription, &QWidget::setAccessibleDescription);
    if (auto* l = qobject_cast<QLabel*>(w)) {
        ersetze(l, &QLabel::text, &QLabel::setText);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        ersetze(b, &QAbstractButton::text, &QAbstractButton::setText);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        ersetze(e, &QLineEdit::placeholderText, &QLineEdit::setPlaceholderText);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        ersetze(g, &QGroupBox::title, &QGroupBox::setTitle);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // Items are translated by index, one read and at most one write each, so the number of
        // items stays the same.
        for (int i = 0; i < c->count(); ++i) {
            ersetze([c, i] { return c->itemText(i); },
                    [c, i](const QString& t) { c->setItemText(i, t); });
        }
    } else if (auto* m = qobject_cast<QMenu*>(w)) {
        ersetze(m, &QMenu::title, &QMenu::setTitle);
    } else if (auto* tab = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < tab->count(); ++i) {
            ersetze([tab, i] { return tab->tabText(i); },
                    [tab, i](const QString& t) { tab->setTabText(i, t); });
        }
    } else if (auto* tw = qobject_cast<QTableWidget*>(w)) {
        // Only the horizontal header items are translated; cells keep their texts, and columns
        // without a header item are skipped.
        for (int i = 0; i < tw->columnCount(); ++i) {
            if (QTableWidgetItem* k = tw->horizontalHeaderItem(i)) {
                ersetze(k, &QTableWidgetItem::text, &QTableWidgetItem::setText);
            }
        }
    } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
        // A tree's header is one item whose columns each hold a caption.
        if (QTreeWidgetItem* k = tree->headerItem()) {
            for (int i = 0; i < k->columnCount(); ++i) {
                ersetze([k, i] { return k->text(i); },
                        [k, i](const QString& t) { k->setText(i, t); });
            }
        }
    }
    // The widget's own actions (menu entries, buttons, context commands) get their text, tooltip
    // and status tip translated as well.
    for (QAction* a : w->actions()) {
        uebersetzeAktion(a);
    }
}

// Translates each window as it is shown (dialogs and message boxes are made
// with their German texts just before).
class BeimZeigen : public QObject {
public:
    using QObject::QObject;

protected:
    // Installed on the application, the filter sees events for every object; only Show events of
    // top-level windows start a translation, and returning false lets every event go on to its
    // receiver unchanged.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Show && objekt->isWidgetType()) {
            auto* w = static_cast<QWidget*>(objekt);
            if (w->isWindow()) {
                uebersetzeFenster(w);
            }
        }
        return false;
    }
};

// Qt's German translation while the program is German. The application
// owns it; it is found again by its name.
void setzeQtUebersetzung(QApplication& anwendung) {
    // The translator is recognised by its object name among the application's direct children, so
    // a repeated call finds the one installed before instead of adding another.
    const QString name = QStringLiteral("qtbase_de");
    auto* deutsch = anwendung.findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly);
    const bool soll = format::sprache() == format::Sprache::deutsch;
    // German wanted and none present: create and install; not German and one present: remove and
    // delete; otherwise nothing changes, so calling this twice in a row is harmless.
    if (soll && deutsch == nullptr) {
        auto* t = new QTranslator(&anwendung);
        t->setObjectName(name);
        // When loading or installing fails, the translator is deleted at once, so no child with
        // that name remains and a later call tries again.
        if (!t->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
            !QCoreApplication::installTranslator(t)) {
            delete t; // Qt's texts then stay English
        }
    } else if (!soll && deutsch != nullptr) {
        QCoreApplication::removeTranslator(deutsch);
        delete deutsch;
    }
}

} // namespace

// A null window is ignored; otherwise the window and every descendant widget found recursively are
// each translated once per call.
void uebersetzeFenster(QWidget* fenster) {
    if (fenster == nullptr) {
        return;
    }
    uebersetzeWidget(fenster);
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        uebersetzeWidget(w);
    }
}

void folgeDerSprache(QApplication& anwendung) {
    // The filter is a child of the application, which deletes it; each call installs another
    // filter, so this is meant to run once.
    anwendung.installEventFilter(new BeimZeigen(&anwendung));
    setzeQtUebersetzung(anwendung);
}

// The catalogue must already be in the new language (waehleSprache sets it first); then Qt's
// translator, the fixed texts of every open window, and last the LanguageChange event for each
// window's composed texts.
void wechsleSprache(QApplication& anwendung) {
    setzeQtUebersetzung(anwendung);
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        uebersetzeFenster(fenster);
    }
    // Qt sends LanguageChange only when a translator comes or goes.
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        // sendEvent delivers synchronously, so every window has redone its texts before this
        // function returns.
        QEvent wechsel(QEvent::LanguageChange);
        QCoreApplication::sendEvent(fenster, &wechsel);
    }
}
