// The main window's keyboard commands, file drops and the file name in the
// status bar, on the offscreen platform. Modal dialogs go through the
// window's seam, so no test waits on one.

#include "textview/TextView.h"
#include "window/Main.h"

#include "support/datei.h"
#include "support/fenster.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <fstream>
#include <memory>
#include <string>

namespace {

using testhilfe::schreibeDatei;

// A shown, active main window whose message boxes and modal dialogs are
// recorded and return at once.
struct Fenster : testhilfe::Fenster {
    Fenster() { zeigeAktiv(); }
    QLabel* dateiname() const { return kind<QLabel>("LDateiname"); }
};

// Drags `urls` onto the window and drops them; returns whether the window
// accepted the drag.
bool lasseFallen(TMainForm& form, const QList<QUrl>& urls) {
    QMimeData daten;
    daten.setUrls(urls);
    const QPoint mitte = form.rect().center();
    QDragEnterEvent betreten(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &betreten);
    if (!betreten.isAccepted()) {
        return false;
    }
    QDropEvent fallen(QPointF(mitte), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &fallen);
    return fallen.isAccepted();
}

} // namespace

class ShortcutsTest : public QObject {
    Q_OBJECT

private slots:
    void menuShortcutsRunTheirCommands();
    void f3SearchesOn();
    void zoomChangesOnlyTheTextFont();
    void droppedFileIsLoadedLikeAnOpenedOne();
    void statusBarNamesTheLoadedFile();
};

void ShortcutsTest::menuShortcutsRunTheirCommands() {
    Fenster f;
    // From the search line, which has the focus at start.
    QWidget* fokus = QApplication::focusWidget();
    QCOMPARE(fokus, static_cast<QWidget*>(f->EdSuchwort));
    QTest::keyClick(fokus, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(fokus, Qt::Key_F1);
    QCOMPARE(f.dialogKlassen, (std::vector<QString>{"QFileDialog", "TLiesmichForm"}));
    // In pi mode the search line drops typed letters; the shortcut still works.
    QVERIFY(f->EdSuchwort->text().isEmpty());
    QTest::keyClick(fokus, Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!f->isVisible());
}

void ShortcutsTest::f3SearchesOn() {
    Fenster f;
    QTemporaryDir dir;
    f->LadeDatei(schreibeDatei(dir, QStringLiteral("a.txt"), "3.141514151415"));
    QTRY_COMPARE(f->textfeld->text().size(), std::size_t{14});
    f->EdSuchwort->setText(QStringLiteral("1415"));
    // The wait window of the load may have taken the activation.
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    f->EdSuchwort->setFocus();
    // Each F3 runs the search command: the matches one after another, then
    // "nicht gefunden" and the start again.
    for (const char* stelle : {"3", "7", "11", "--", "3"}) {
        QTest::keyClick(f->EdSuchwort, Qt::Key_F3);
        QCOMPARE(f->EdGefundenePos->text(), QString::fromLatin1(stelle));
    }
    QCOMPARE(f.meldungen.size(), std::size_t(1));
}

void ShortcutsTest::zoomChangesOnlyTheTextFont() {
    Fenster f;
    const int start = f->textfeld->font().pixelSize();
    const QFont dialog = f->EdSuchwort->font();
    QWidget* fokus = QApplication::focusWidget();
    QTest::keyClick(fokus, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(f->textfeld->font().pixelSize(), start + 2);
    QTest::keyClick(fokus, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(f->textfeld->font().pixelSize(), start + 4);
    QTest::keyClick(fokus, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(f->textfeld->font().pixelSize(), start + 2);
    QCOMPARE(f->EdSuchwort->font(), dialog);
    // Shrinking stops at a readable least size.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(fokus, Qt::Key_Minus, Qt::ControlModifier);
    }
    QCOMPARE(f->textfeld->font().pixelSize(), 4);
    // A font given in points grows in points.
    QFont punkte = f->textfeld->font();
    punkte.setPointSize(10);
    f->textfeld->setFont(punkte);
    f->textfeld->zoomIn(3);
    QCOMPARE(f->textfeld->font().pointSize(), 13);
}

void ShortcutsTest::droppedFileIsLoadedLikeAnOpenedOne() {
    Fenster f;
    QTemporaryDir dir;
    const QString text = schreibeDatei(dir, QStringLiteral("Brief an Ärzte.txt"), "Hallo");
    const QString anderer = schreibeDatei(dir, QStringLiteral("b.txt"), "b");
    // What no open command would load is not taken: a folder, a missing
    // file, two files at once, a web address.
    QVERIFY(!lasseFallen(*f.form, {QUrl::fromLocalFile(dir.path())}));
    QVERIFY(!lasseFallen(*f.form, {QUrl::fromLocalFile(dir.filePath("fehlt.txt"))}));
    QVERIFY(!lasseFallen(*f.form, {QUrl::fromLocalFile(text), QUrl::fromLocalFile(anderer)}));
    QVERIFY(!lasseFallen(*f.form, {QUrl(QStringLiteral("https://trevalo.example.org/pi.txt"))}));
    QVERIFY(f->textfeld->text().empty());

    QVERIFY(lasseFallen(*f.form, {QUrl::fromLocalFile(text)}));
    QTRY_COMPARE(f->textfeld->text(), std::string("Hallo"));
    QVERIFY(!f->piModus());
    QCOMPARE(f.dateiname()->text(), QStringLiteral("Brief an Ärzte.txt"));
}

void ShortcutsTest::statusBarNamesTheLoadedFile() {
    Fenster f;
    QLabel* name = f.dateiname();
    QVERIFY(name);
    QCOMPARE(name->parentWidget(), static_cast<QWidget*>(f->StatusBar1));
    QVERIFY(name->text().isEmpty());
    QTemporaryDir dir;
    const QString pfad = schreibeDatei(dir, QStringLiteral("pi.txt"), "3.14159265358979");
    f->LadeDatei(pfad);
    QTRY_COMPARE(name->text(), QStringLiteral("pi.txt"));
    QCOMPARE(name->toolTip(), QDir::toNativeSeparators(pfad));
    // The left part of the status bar.
    QVERIFY(name->isVisible());
    QVERIFY(name->geometry().left() < f->StatusBar1->width() / 2);
    // A failed load keeps the name of the text still shown.
    f->LadeDatei(dir.filePath(QStringLiteral("fehlt.txt")));
    QTRY_COMPARE(f.meldungen.size(), std::size_t(1));
    QCOMPARE(name->text(), QStringLiteral("pi.txt"));
}

QTEST_MAIN(ShortcutsTest)
#include "shortcuts_test.moc"
