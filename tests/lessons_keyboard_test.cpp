// The lesson windows at the keyboard, opened from the real main window on the
// offscreen platform: Tab reaches every control and leaves every table, each
// window's Alt keys are unique, Esc closes it, and a message opens over the
// window it concerns and gives the focus back to the field that caused it.
// The Alt keys are checked in both languages.

#include "lessons/Datum.h"
#include "lessons/Messreihe.h"
#include "textview/TextView.h"
#include "window/Main.h"

#include "support/alttasten.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <set>

namespace {

using testhilfe::altTaste;

// The window's controls that Tab has to reach: shown, enabled, taking focus
// by Tab. A spin box's inner line edit is reached as the spin box; of a group
// of radio buttons, Tab stops at the checked one (arrow keys choose).
std::vector<QWidget*> tabZiele(QWidget* fenster) {
    std::vector<QWidget*> ziele;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        auto* knopf = qobject_cast<QRadioButton*>(w);
        if (w->isVisibleTo(fenster) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) && !w->focusProxy() &&
            !(qobject_cast<QAbstractScrollArea*>(w->parentWidget()) &&
              static_cast<QAbstractScrollArea*>(w->parentWidget())->viewport() == w) &&
            !(knopf && knopf->autoExclusive() && !knopf->isChecked())) {
            ziele.push_back(w);
        }
    }
    return ziele;
}

QWidget* fokus() {
    QWidget* w = QApplication::focusWidget();
    // A spin box's focus sits in its line edit.
    if (w && qobject_cast<QAbstractSpinBox*>(w->parentWidget())) {
        return w->parentWidget();
    }
    return w;
}

} // namespace

class LessonsKeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fenster_data();
    void tabReachesEveryControlAndLeavesEveryTable();
    void tabReachesEveryControlAndLeavesEveryTable_data() { fenster_data(); }
    void altKeysAreUnique();
    void altKeysAreUnique_data() { fenster_data(); }
    void escClosesTheWindow();
    void escClosesTheWindow_data() { fenster_data(); }

    void messageOpensOverItsWindowAndGivesTheFocusBack();

private:
    QWidget* oeffne(const char* aktion, const char* fensterName);

    QTemporaryDir dir_;
    std::unique_ptr<TMainForm> form_;
    // Each dialog shown modally, with the window it was shown over.
    std::vector<std::pair<QString, QWidget*>> modal_;
};

void LessonsKeyboardTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    std::ofstream(dir_.filePath(QStringLiteral("pi.txt")).toStdString(), std::ios::binary)
        << "3.14159265358979323846264338327950288419716939937510\r\n";
}

void LessonsKeyboardTest::init() {
    modal_.clear();
    form_ = std::make_unique<TMainForm>();
    form_->meldung = [this](QMessageBox::Icon, const QString& titel, const QString&,
                            const QString&) { modal_.emplace_back(titel, form_.get()); };
    form_->zeigeModal = [this](QDialog& dialog) {
        modal_.emplace_back(dialog.windowTitle(), dialog.parentWidget());
        return int(QDialog::Rejected);
    };
    form_->LadeDatei(dir_.filePath(QStringLiteral("pi.txt")));
    QTRY_VERIFY(form_->textfeld->text().size() > 50);
    form_->EdSuchwort->setText(QStringLiteral("26"));
    form_->BSucheClick();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void LessonsKeyboardTest::cleanup() {
    form_.reset();
}

QWidget* LessonsKeyboardTest::oeffne(const char* aktion, const char* fensterName) {
    form_->findChild<QAction*>(QLatin1String(aktion))->trigger();
    auto* fenster = form_->findChild<QWidget*>(QLatin1String(fensterName));
    if (fenster) {
        // The platform activates at once, the application a moment later.
        fenster->activateWindow();
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == fenster; })) {
            return nullptr;
        }
    }
    return fenster;
}

void LessonsKeyboardTest::fenster_data() {
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QString>("fenster");
    QTest::newRow("Algorithmen vergleichen") << "MMBeide"
                                             << "BeideForm";
    QTest::newRow("Messreihe") << "MMMessreihe"
                               << "MessreiheForm";
    QTest::newRow("Schritt für Schritt") << "MMSchritte"
                                         << "SchritteForm";
    QTest::newRow("Alle Fundstellen") << "MMAlleFundstellen"
                                      << "FundstellenForm";
    QTest::newRow("Datum in Pi suchen") << "MMDatum"
                                        << "DatumForm";
    QTest::newRow("Mehr Stellen von Pi") << "MMMehrStellen"
                                         << "MehrStellenForm";
}

void LessonsKeyboardTest::tabReachesEveryControlAndLeavesEveryTable() {
    QFETCH(QString, aktion);
    QFETCH(QString, fenster);
    QWidget* w = oeffne(qPrintable(aktion), qPrintable(fenster));
    QVERIFY(w);
    // Tables with rows, where there are tables: Tab must leave a filled table.
    if (auto* datum = qobject_cast<TDatumForm*>(w)) {
        datum->EdDatum->setText(QStringLiteral("14.3.1879"));
        datum->BSuchenClick();
        QTRY_VERIFY(datum->TFormen->rowCount() > 0);
    }
    if (auto* reihe = qobject_cast<TMessreiheForm*>(w)) {
        reihe->EdVon->setValue(1);
        reihe->EdBis->setValue(2);
        reihe->EdWoerter->setValue(2);
        reihe->BStartClick();
        QTRY_VERIFY(!reihe->laeuft());
    }
    for (QAbstractItemView* liste : w->findChildren<QAbstractItemView*>()) {
        if (liste->focusPolicy() != Qt::NoFocus) {
            QTRY_VERIFY2(liste->model()->rowCount() > 0, qPrintable(liste->objectName()));
        }
    }

    const std::vector<QWidget*> ziele = tabZiele(w);
    QVERIFY(!ziele.empty());
    ziele.front()->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(fokus(), ziele.front());
    for (const bool rueckwaerts : {false, true}) {
        std::set<QWidget*> erreicht;
        // Twice round the window: every stop is seen, and no stop keeps Tab.
        for (std::size_t i = 0; i < 2 * ziele.size() + 2; ++i) {
            QWidget* vorher = fokus();
            QVERIFY(vorher);
            QCOMPARE(vorher->window(), w);
            erreicht.insert(vorher);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                            rueckwaerts ? Qt::ShiftModifier : Qt::NoModifier);
            if (qobject_cast<QAbstractItemView*>(vorher)) {
                QVERIFY2(fokus() != vorher, qPrintable(vorher->objectName()));
            }
        }
        for (QWidget* ziel : ziele) {
            QVERIFY2(erreicht.count(ziel) == 1,
                     qPrintable(ziel->objectName() + QLatin1Char(' ') +
                                QLatin1String(ziel->metaObject()->className())));
        }
    }
}

void LessonsKeyboardTest::altKeysAreUnique() {
    QFETCH(QString, aktion);
    QFETCH(QString, fenster);
    QWidget* w = oeffne(qPrintable(aktion), qPrintable(fenster));
    QVERIFY(w);
    const QStringList doppelt = testhilfe::doppelteAltTastenBeiderSprachen(w);
    QVERIFY2(doppelt.isEmpty(), qPrintable(doppelt.join(QLatin1Char('\n'))));
    // Every button that saves has its Alt key.
    for (QPushButton* knopf : w->findChildren<QPushButton*>()) {
        if (knopf->text().contains(QStringLiteral("speichern"))) {
            QVERIFY2(!altTaste(knopf->text()).isNull(), qPrintable(knopf->text()));
        }
    }
}

void LessonsKeyboardTest::escClosesTheWindow() {
    QFETCH(QString, aktion);
    QFETCH(QString, fenster);
    const QPointer<QWidget> w = oeffne(qPrintable(aktion), qPrintable(fenster));
    QVERIFY(w);
    // From wherever the focus is in the window, the first control or a table.
    QWidget* start = tabZiele(w).front();
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Escape);
    QTRY_VERIFY(!w || !w->isVisible());
    QVERIFY(form_->isVisible());
}

void LessonsKeyboardTest::messageOpensOverItsWindowAndGivesTheFocusBack() {
    auto* datum = qobject_cast<TDatumForm*>(oeffne("MMDatum", "DatumForm"));
    QVERIFY(datum);
    // Typed into the field, then the button clicked: the message concerns the
    // field, and the corrected date goes there, not into the main window.
    datum->EdDatum->setFocus();
    QTest::keyClicks(datum->EdDatum, QStringLiteral("30.02.2000"));
    datum->BSuchen->setFocus();
    QTest::mouseClick(datum->BSuchen, Qt::LeftButton);
    QCOMPARE(modal_.size(), std::size_t{1});
    QCOMPARE(modal_[0].first, QStringLiteral("Warnung"));
    QCOMPARE(modal_[0].second, datum);
    QTRY_COMPARE(QApplication::activeWindow(), datum);
    QCOMPARE(QApplication::focusWidget(), datum->EdDatum);
    QTest::keyClick(datum->EdDatum, Qt::Key_Backspace);
    QCOMPARE(datum->EdDatum->text(), QStringLiteral("30.02.200"));
    QCOMPARE(form_->EdSuchwort->text(), QStringLiteral("26"));
}

QTEST_MAIN(LessonsKeyboardTest)
#include "lessons_keyboard_test.moc"
