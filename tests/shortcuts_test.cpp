// The main window's keyboard commands and Alt keys, file drops and the file
// name in the status bar, on the offscreen platform. Modal dialogs go through the
// window's seam, so no test waits on one.

#include "lessons/Chancenzeile.h"
#include "textview/TextView.h"
#include "window/Main.h"

#include "support/alttasten.h"
#include "support/datei.h"
#include "support/fenster.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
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
    void altKeysAreUnique();
    void f3SearchesOn();
    void zoomChangesOnlyTheTextFont();
    void droppedFileIsLoadedLikeAnOpenedOne();
    void statusBarNamesTheLoadedFile();
    void keyboardIsBackAfterALoad();
    void loadSaysWhatItBrought_data();
    void loadSaysWhatItBrought();
    void oddsFollowTheText();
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

void ShortcutsTest::altKeysAreUnique() {
    Fenster f;
    QTemporaryDir dir;
    f->LadeDatei(schreibeDatei(dir, QStringLiteral("a.txt"), "3.1415"));
    QTRY_COMPARE(f->textfeld->text().size(), std::size_t{6});
    // Both captions of the search button: before a search and after a match.
    for (const bool gesucht : {false, true}) {
        if (gesucht) {
            f->EdSuchwort->setText(QStringLiteral("41"));
            f->BSucheClick();
            QCOMPARE(f->BSuche->text(), QStringLiteral("Weiter&suchen"));
        }
        const QStringList doppelt = testhilfe::doppelteAltTastenBeiderSprachen(f.form.get());
        QVERIFY2(doppelt.isEmpty(), qPrintable(doppelt.join(QLatin1Char('\n'))));
    }
}

void ShortcutsTest::f3SearchesOn() {
    Fenster f;
    QTemporaryDir dir;
    f->LadeDatei(schreibeDatei(dir, QStringLiteral("a.txt"), "3.141514151415"));
    QTRY_COMPARE(f->textfeld->text().size(), std::size_t{14});
    f->EdSuchwort->setText(QStringLiteral("1415"));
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
    // The left part of the status bar, once the load's own sentence (which
    // names the file too) is gone.
    QVERIFY(f->StatusBar1->currentMessage().startsWith(QStringLiteral("pi.txt geladen")));
    f->StatusBar1->clearMessage();
    QVERIFY(name->isVisible());
    QVERIFY(name->geometry().left() < f->StatusBar1->width() / 2);
    // A failed load keeps the name of the text still shown.
    f->LadeDatei(dir.filePath(QStringLiteral("fehlt.txt")));
    QTRY_COMPARE(f.meldungen.size(), std::size_t(1));
    QCOMPARE(name->text(), QStringLiteral("pi.txt"));
}

// The wait window takes the activation while it shows; after the load the
// main window has it back and the search line the keyboard, so the window's
// keys work without a click: Ctrl+O, F1, F3 and Alt+D.
void ShortcutsTest::keyboardIsBackAfterALoad() {
    Fenster f;
    QTemporaryDir dir;
    const QString pfad = schreibeDatei(dir, QStringLiteral("a.txt"), "3.141514151415");
    f->BSuche->setFocus(); // as after a search run with Enter
    f->LadeDatei(pfad);
    QVERIFY(f.warteAufLaden());
    QTRY_COMPARE(QApplication::activeWindow(), f.form.get());
    QWidget* fokus = QApplication::focusWidget();
    QCOMPARE(fokus, static_cast<QWidget*>(f->EdSuchwort));
    f->EdSuchwort->setText(QStringLiteral("1415"));
    QTest::keyClick(fokus, Qt::Key_F3);
    QCOMPARE(f->EdGefundenePos->text(), QStringLiteral("3"));
    QTest::keyClick(fokus, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(fokus, Qt::Key_F1);
    QCOMPARE(f.dialogKlassen, (std::vector<QString>{"QFileDialog", "TLiesmichForm"}));
    QTest::keyClick(fokus, Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(f->MMDatei->isVisible());
    f->MMDatei->close();
    // A failed load gives the keyboard back after its message, too.
    f->BSuche->setFocus();
    f->LadeDatei(dir.filePath(QStringLiteral("fehlt.txt")));
    QVERIFY(f.warteAufLaden());
    QCOMPARE(f.meldungen.size(), std::size_t(1));
    QTRY_COMPARE(QApplication::activeWindow(), f.form.get());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->EdSuchwort));
}

// The status bar says what a load brought; a file that is mostly control
// characters or empty is said to be so.
void ShortcutsTest::loadSaysWhatItBrought_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("satz");
    QTest::newRow("pi") << "pi.txt" << QByteArray("3.14159265358979\r\n")
                        << "pi.txt geladen: Pi mit 14 Stellen.";
    QTest::newRow("text") << "brief.txt" << QByteArray("Lieber Freund,\r\n")
                          << "brief.txt geladen: 14 Zeichen.";
    QTest::newRow("empty") << "leer.txt" << QByteArray() << "Die Datei ist leer.";
    QByteArray programm("\x7f"
                        "ELF\x02\x01\x01",
                        7);
    for (int i = 0; i < 100; ++i) {
        programm += QByteArray(6, '\0') + "\x48\x89\xe5\xc3";
    }
    QTest::newRow("program") << "ls" << programm
                             << "Die Datei sieht nicht nach Text aus: \u201Els\u201C besteht zu "
                                "60 % aus Steuerzeichen.";
}

void ShortcutsTest::loadSaysWhatItBrought() {
    QFETCH(QString, datei);
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, satz);
    Fenster f;
    QTemporaryDir dir;
    QVERIFY(f.lade(schreibeDatei(dir, datei, inhalt.toStdString())));
    QCOMPARE(f->StatusBar1->currentMessage(), satz);
    QVERIFY(f.meldungen.empty());
}

// The odds sentence speaks of the text searched: a new text takes it away,
// a plain text has none, and the next search in pi gives the new text's.
void ShortcutsTest::oddsFollowTheText() {
    Fenster f;
    QTemporaryDir dir;
    const auto* chance = f.kind<TChancenLabel>("LChance");
    QVERIFY(f.lade(schreibeDatei(dir, QStringLiteral("pi.txt"),
                                 "3.14159265358979323846264338327950288419716939937510")));
    f.suche(QStringLiteral("99"));
    const QString kurz = chance->satz();
    QVERIFY2(kurz.contains(QStringLiteral("50 Stellen")), qPrintable(kurz));
    // A plain text: no odds of pi over it.
    QVERIFY(f.lade(schreibeDatei(dir, QStringLiteral("brief.txt"), "Lieber Freund")));
    QVERIFY(chance->satz().isEmpty());
    QVERIFY(chance->text().isEmpty());
    f.suche(QStringLiteral("Freund"));
    QVERIFY(chance->satz().isEmpty());
    // More digits: none until the next search, then those of the new text.
    QVERIFY(f.lade(schreibeDatei(dir, QStringLiteral("pi.txt"),
                                 "3.14159265358979323846264338327950288419716939937510")));
    f.suche(QStringLiteral("99"));
    QCOMPARE(chance->satz(), kurz);
    QVERIFY(
        f.lade(schreibeDatei(dir, QStringLiteral("pi2.txt"), "3.1415926" + std::string(991, '0'))));
    QVERIFY(chance->satz().isEmpty());
    f.suche(QStringLiteral("99"));
    QVERIFY2(chance->satz().contains(QStringLiteral("998 Stellen")), qPrintable(chance->satz()));
    // Switching to plain text takes it away, too.
    f->SMnormalerTextClick();
    QVERIFY(chance->satz().isEmpty());
}

QTEST_MAIN(ShortcutsTest)
#include "shortcuts_test.moc"
