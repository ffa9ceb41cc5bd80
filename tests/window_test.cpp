// The main window on the offscreen platform: layout, captions, text kind and
// length display, loading, start-up, the search command and its key filter.
// Message boxes and modal dialogs go through the window's seams, so no test
// waits on one.

#include "textview/TextView.h"
#include "window/Main.h"
#include "window/Zugang.h"
#include "window/qtdeutsch.h"
#include "window/startdatei.h"
#include "window/textart.h"
#include "window/warten.h"

#include "support/datei.h"
#include "support/fenster.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <sys/inotify.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <vector>

namespace {

using testhilfe::Fenster;
using testhilfe::Meldung;
using testhilfe::schreibeDatei;

// True while the helper's count from testhilfe::wartenfenster(false) is above zero; tests poll it
// with QTRY_VERIFY after a load, so they pass only once that count has dropped back to zero.
bool wartenfensterDa() {
    return testhilfe::wartenfenster(false) > 0;
}

// Starts with the 14 decimal places given literally and appends one filler digit per further
// place, cycling 4, 5, …, 9, 0, 1, … from place 15 on, so piText(16) gives "3.1415926535897945"
// and piText(1000000) has 1,000,002 characters. Any value of 14 or less returns the 14 places
// unchanged. Only the first 14 places are pi's own, yet the one-million rows still expect the text
// to count as pi.
std::string piText(std::size_t stellen) {
    std::string s = "3.14159265358979";
    for (std::size_t i = 14; i < stellen; ++i) {
        s.push_back(static_cast<char>('0' + i % 10));
    }
    return s;
}

// Both captions end in CR LF, so the count the rows append, such as "14 Stellen" or "5 Zeichen",
// stands on a second line of the label.
const QString kPiLabel = QStringLiteral("Pi mit \r\n");
const QString kNormalLabel = QStringLiteral("Textlänge: \r\n");

} // namespace

// Qt Test runs each private slot as a test function; a slot with the suffix _data fills the rows
// for the slot of the same name, which reads them back with QFETCH.
class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void layoutAtDesignedFont();
    void layoutRulesAtEveryFont_data();
    void layoutRulesAtEveryFont();
    void minimumSize();
    void initialState();
    void menuAndDialogs();

    void laengenText_data();
    void laengenText();
    void loadSetsKindLabelAndTitle_data();
    void loadSetsKindLabelAndTitle();
    void choosingPiForNonPiTextWarns();
    void choosingTextKindKeepsSearchState();
    void failedLoadKeepsTextAndReports();
    void loadRestartsSearch();
    void openDialog();
    void openDialogTriesTypedName_data();
    void openDialogTriesTypedName();
    void messageBoxShowsOutsideDataLiterally();
    void qtDialogsSpeakGerman();
    void waitWindow();
    void startDateiChoice();
    void programLoadsItsStartFile();

    void continueSequence_data();
    void continueSequence();
    void piModeShowsDecimalPlaces();
    void emptyWordOrText();
    void wordOrAlgorithmChangeRestarts();
    void numbersAreGrouped();
    void umlautWordIsSearchedAsCp1252();
    void piModeKeyFilter();
    void normalModeAcceptsEveryKey();
    void nurZiffern_data();
    void nurZiffern();
    void everyInputPath_data();
    void everyInputPath();
    void pasteWithoutDigitsKeepsSearch();
    void enterSearchesAndFocusesButton();
    void typingOnButtonAfterSearch_data();
    void typingOnButtonAfterSearch();
    void helpWindowsAreFreshEachTime();

    void jumpFromLessonWindowIsAFind_data();
    void jumpFromLessonWindowIsAFind();
    void fontDialogKeepsTheShownStyle();
    void switchToPiFiltersSearchLine();
    void startHinweis_data();
    void startHinweis();
    void missingStartFileIsSaid();
    void liesAufruf_data();
    void liesAufruf();
    void projectorMode();
};

// ---- Layout ----

void WindowTest::layoutAtDesignedFont() {
    // The designed client area and what the resize rule makes of it: the
    // text view 113 pixels shorter than the client area, the algorithm box
    // and the comparisons field at the right edge, the search line and the
    // button stretched between the left margin and the box.
    Fenster f;
    // The designed sizes only hold once the window is shown and laid out, so it is shown before
    // anything is measured.
    f.zeigeAktiv();
    QWidget* klient = f->centralWidget();
    QCOMPARE(klient->size(), QSize(539, 401));
    auto pruefeRegel = [&](int breite, int hoehe) {
        QCOMPARE(f.kind("textfeld")->geometry(), QRect(0, 96, breite - 1, hoehe - 113));
        QCOMPARE(f.kind("RGSuchalgorithmus")->geometry(), QRect(breite - 122, 0, 121, 67));
        QCOMPARE(f.kind("EdAnzahlVergleiche")->x(), breite - 91);
        auto* vergleiche = f.kind("LAnzVergleiche");
        // The comparisons caption ends two pixels left of its field: its right edge is at breite −
        // 93, 446 at the designed width.
        QCOMPARE(vergleiche->x() + vergleiche->width(), breite - 91 - 2);
        QCOMPARE(f.kind("EdSuchwort")->geometry(), QRect(135, 18, breite - 122 - 2 - 135, 21));
        QCOMPARE(f.kind("BSuche")->geometry(), QRect(135, 41, breite - 122 - 2 - 135, 25));
        QCOMPARE(f.kind("StatusBar1")->geometry(), QRect(0, hoehe - 19, breite, 19));
    };
    pruefeRegel(539, 401);
    // The designed numbers themselves, once.
    QCOMPARE(f.kind("textfeld")->height(), 288);
    QCOMPARE(f.kind("EdSuchwort")->width(), 280);
    QCOMPARE(f.kind("EdAnzahlVergleiche")->x(), 448);

    // Frame and menu bar do not change with the size, so 100 more outside give 100 more inside:
    // 639 x 451, polled until the resize has reached the client area.
    f->resize(f->width() + 100, f->height() + 50);
    QTRY_COMPARE(klient->size(), QSize(639, 451));
    pruefeRegel(639, 451);
}

void WindowTest::layoutRulesAtEveryFont_data() {
    // 11 pixels is the designed size; the other rows are smaller, larger, the projector size and
    // twice the design.
    QTest::addColumn<int>("pixel"); // the window font's size
    QTest::newRow("smaller font") << 9;
    QTest::newRow("designed font") << 11;
    QTest::newRow("larger font") << 13;
    QTest::newRow("projector font") << 18;
    QTest::newRow("twice the font") << 22;
}

void WindowTest::layoutRulesAtEveryFont() {
    QFETCH(int, pixel);
    Fenster f;
    QFont schrift = f->font();
    schrift.setPixelSize(pixel);
    f->setFont(schrift);
    // The longest captions: two lines of length, the decimal place.
    f->textfeld->setText(piText(1000000));
    f->EdSuchwort->setText(QStringLiteral("5"));
    f->BSucheClick();
    f.zeigeAktiv();

    // The designed geometry grows with the font, never shrinks below it.
    const double massstab = std::max(1.0, pixel / 11.0);
    QWidget* klient = f->centralWidget();
    QCOMPARE(klient->size(), QSize(qRound(539 * massstab), qRound(401 * massstab)));
    QCOMPARE(klient->minimumSize(), QSize(qRound(536 * massstab), qRound(354 * massstab)));

    const QRect flaeche = klient->rect();
    std::vector<QWidget*> teile;
    // Only visible direct children are gathered; the radio buttons sit inside the group box and
    // are checked against its contents further down.
    for (QWidget* w : klient->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isVisible()) {
            teile.push_back(w);
        }
    }
    // At least ten parts, so the checks below cannot pass on a nearly empty list.
    QVERIFY(teile.size() >= 10);
    for (QWidget* w : teile) {
        const QByteArray name = w->objectName().toUtf8();
        QVERIFY2(flaeche.contains(w->geometry()), name);
        // Nothing cut: captions whole, edits and buttons as high as their text.
        if (qobject_cast<QLabel*>(w)) {
            QVERIFY2(w->width() >= w->sizeHint().width(), name);
            QVERIFY2(w->height() >= w->sizeHint().height(), name);
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w) ||
                   qobject_cast<QGroupBox*>(w)) {
            QVERIFY2(w->height() >= w->minimumSizeHint().height(), name);
            QVERIFY2(w->width() >= w->minimumSizeHint().width(), name);
        }
        // Every pair of parts is compared both ways; only the designed two-row overlap of text
        // view and status bar is allowed.
        for (QWidget* anderes : teile) {
            // The text view reaches two pixels under the status bar by design.
            const bool entworfen = (w == f->textfeld && anderes == f->StatusBar1) ||
                                   (w == f->StatusBar1 && anderes == f->textfeld);
            if (w != anderes && !entworfen) {
                QVERIFY2(!w->geometry().intersects(anderes->geometry()),
                         name + " / " + anderes->objectName().toUtf8());
            }
        }
    }
    // The button gets the stricter check against its full size hint, so its caption is never
    // shortened.
    QVERIFY(f->BSuche->width() >= f->BSuche->sizeHint().width());

    // The two algorithms below the box's title, whole and apart.
    auto* box = f.kind<QGroupBox>("RGSuchalgorithmus");
    const QRect innen = box->contentsRect();
    // Polled until the first radio button lies inside the box's contents rectangle, which excludes
    // the box's title; the second is then checked at once.
    QTRY_VERIFY(innen.contains(f.radio(0)->geometry()));
    QVERIFY(innen.contains(f.radio(1)->geometry()));
    for (int i : {0, 1}) {
        QVERIFY(f.radio(i)->height() >= f.radio(i)->sizeHint().height());
        QVERIFY(f.radio(i)->width() >= f.radio(i)->sizeHint().width());
    }
    // The two buttons are stacked vertically without touching.
    QVERIFY(f.radio(0)->geometry().bottom() < f.radio(1)->geometry().top());
}

void WindowTest::minimumSize() {
    // Outer 544 x 400 at the least; frame and menu bar took 8 x 46 of the
    // designed 547 x 447, so the client area stops at 536 x 354.
    Fenster f;
    f.zeigeAktiv();
    // Asking for 100 x 100 is clamped to the minimum, so the client area stops at 536 x 354.
    f->resize(100, 100);
    QTRY_COMPARE(f->centralWidget()->size(), QSize(536, 354));
    QCOMPARE(f.kind("textfeld")->height(), 354 - 113);
    QCOMPARE(f.kind("EdSuchwort")->width(), 536 - 121 - 1 - 135 - 2);
}

void WindowTest::initialState() {
    Fenster f;
    f.zeigeAktiv();
    QCOMPARE(f->windowTitle(), QStringLiteral("Trevalo"));
    QCOMPARE(f.label("LSucheNach"), QStringLiteral("Suche &nach"));
    QCOMPARE(f.kind<QLabel>("LSucheNach")->buddy(), f.kind("EdSuchwort"));
    QCOMPARE(f.label("LTextlaenge"), QStringLiteral("Textlänge:"));
    QCOMPARE(f.label("LGefundenPos"), QStringLiteral("Gefunden an Position"));
    QCOMPARE(f.label("LAnzVergleiche"), QStringLiteral("Vergleiche:"));
    QCOMPARE(f.knopf(), QStringLiteral("&Suchen"));
    QCOMPARE(f.kind<QGroupBox>("RGSuchalgorithmus")->title(), QStringLiteral("S&uchalgorithmus"));
    QCOMPARE(f.radio(0)->text(), QStringLiteral("lineare Suche"));
    QCOMPARE(f.radio(1)->text(), QStringLiteral("Boyer-Moore"));
    QVERIFY(f.radio(0)->isChecked());
    QVERIFY(f->piModus());
    QVERIFY(f->linearGewaehlt());
    QCOMPARE(f->suchStart(), 0);
    QVERIFY(f.kind<TextView>("textfeld")->text().empty());

    // Labels grow with their captions; the length label shows two lines.
    auto* laenge = f.kind<QLabel>("LTextlaenge");
    // Before any text kind change the length label has exactly its size hint; switching to normal
    // text then gives the two-line caption "Textlänge:" with "0 Zeichen" below it, at least two
    // font lines high.
    QCOMPARE(laenge->size(), laenge->sizeHint());
    f->SMnormalerTextClick();
    QVERIFY(laenge->height() >= 2 * laenge->fontMetrics().height());

    // Focus and tab order: Tab also reaches the read-only results and the
    // text, so they can be read from the keyboard.
    QTRY_COMPARE(QApplication::focusWidget(), f.kind("EdSuchwort"));
    for (QWidget* naechstes :
         {f.kind("BSuche"), static_cast<QWidget*>(f.radio(0)), f.kind("EdGefundenePos"),
          f.kind("EdAnzahlVergleiche"), f.kind("textfeld"), f.kind("EdSuchwort")}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), naechstes);
    }
    for (const char* name : {"EdGefundenePos", "EdAnzahlVergleiche"}) {
        QVERIFY(f.kind<QLineEdit>(name)->isReadOnly());
    }

    // The package's fonts, by their exact family, whatever else is installed.
    const QFont schrift = f.kind("EdSuchwort")->font();
    // QFontInfo reports the family actually resolved, not the one requested, so this fails if a
    // fallback font stood in.
    QCOMPARE(QFontInfo(schrift).family(), QStringLiteral("DejaVu Sans Condensed"));
    QCOMPARE(schrift.pixelSize(), 11);
    const QFont text = f.kind("textfeld")->font();
    QCOMPARE(QFontInfo(text).family(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(text.pixelSize(), 11);
    QCOMPARE(text.styleHint(), QFont::TypeWriter);
}

void WindowTest::menuAndDialogs() {
    Fenster f;
    // The menu bar found by its object name must be the window's own menu bar, not a second one.
    QCOMPARE(f.kind<QMenuBar>("MainMenu1"), f->menuBar());
    const std::pair<const char*, const char*> menues[] = {{"MMDatei", "&Datei"},
                                                          {"Ansicht1", "&Ansicht"},
                                                          {"Textart1", "&Textart"},
                                                          {"MMHilfe", "&Hilfe"}};
    for (const auto& [name, titel] : menues) {
        QCOMPARE(f.kind<QMenu>(name)->title(), QString::fromUtf8(titel));
    }
    const std::pair<const char*, const char*> punkte[] = {{"MMTextoeffnen", "&Text öffnen"},
                                                          {"MMAufgabeTeilen", "&Aufgabe teilen…"},
                                                          {"MMBeenden", "&Beenden"},
                                                          {"SMPi", "Pi"},
                                                          {"SMnormalerText", "normaler Text"},
                                                          {"Schriftart1", "&Schriftart..."},
                                                          {"MMKurzanleitung", "&Kurzanleitung..."},
                                                          {"MMUeber", "Ü&ber..."}};
    for (const auto& [name, text] : punkte) {
        QCOMPARE(f.kind<QAction>(name)->text(), QString::fromUtf8(text));
    }
    const std::pair<const char*, const char*> tasten[] = {
        {"MMTextoeffnen", "Ctrl+O"}, {"MMBeenden", "Ctrl+Q"}, {"MMKurzanleitung", "F1"}};
    for (const auto& [name, taste] : tasten) {
        QCOMPARE(f.kind<QAction>(name)->shortcut(), QKeySequence(QString::fromLatin1(taste)));
    }
    QVERIFY(f.kind<QAction>("N1")->isSeparator());
    QVERIFY(f.kind<QAction>("N2")->isSeparator());
    // Menu contents in their exact order; submenus appear through their menu actions, separators
    // as N1 and N2.
    QCOMPARE(f.kind<QMenu>("MMDatei")->actions(),
             (QList<QAction*>{f->MMTextoeffnen, f->MMAufgabeTeilen, f->N1, f->MMBeenden}));
    QCOMPARE(f.kind<QMenu>("Ansicht1")->actions(),
             (QList<QAction*>{f->Textart1->menuAction(), f->N2, f->Schriftart1, f->MMBeamer,
                              f->Sprache1->menuAction()}));
    // Each language named in its own, the current one checked.
    QCOMPARE(f.kind<QMenu>("Sprache1")->actions(), (QList<QAction*>{f->SMDeutsch, f->SMEnglisch}));
    QCOMPARE(f->SMDeutsch->text(), QStringLiteral("Deutsch"));
    QCOMPARE(f->SMEnglisch->text(), QStringLiteral("English"));
    QVERIFY(f->SMDeutsch->isChecked());
    QVERIFY(f->SMPi->isChecked());
    QVERIFY(!f->SMnormalerText->isChecked());

    // Confirmed unchanged, the dialog keeps the family the view shows, also
    // where the designed "Courier New" is missing and a fallback stands in.
    const QString gezeigt = QFontInfo(f->textfeld->font()).family();
    // The seam reports this result for the next dialog; with Accepted and nothing changed in the
    // dialog, the view must keep the family it shows now.
    f.dialogErgebnis = QDialog::Accepted;
    f->Schriftart1->trigger();
    QCOMPARE(QFontInfo(f->textfeld->font()).family(), gezeigt);
    // Back to Rejected, so the first font dialog below counts as cancelled.
    f.dialogErgebnis = QDialog::Rejected;

    // The font dialog starts with the view's font; confirming it sets the
    // view's font, cancelling changes nothing.
    // (The dialog lists only installed fonts, so the test presets one.)
    f->textfeld->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 13));
    const QFont gewaehlt(QStringLiteral("DejaVu Serif"), 17);
    QFont vorher;
    // Runs with the dialog before its result is taken: it records the font the dialog starts with,
    // then picks another one, which only an accepted dialog may hand to the view.
    f.vorDialog = [&](QDialog& d) {
        auto& dialog = dynamic_cast<QFontDialog&>(d);
        vorher = dialog.currentFont();
        dialog.setCurrentFont(gewaehlt);
    };
    const QFont alt = f->textfeld->font();
    f->Schriftart1->trigger();
    QCOMPARE(f.dialogKlassen.back(), QStringLiteral("QFontDialog"));
    QCOMPARE(vorher.family(), alt.family());
    QCOMPARE(vorher.pointSize(), 13);
    // Rejected: the view keeps its font although the dialog's current font was changed.
    QCOMPARE(f->textfeld->font(), alt);
    f.dialogErgebnis = QDialog::Accepted;
    f->Schriftart1->trigger();
    QCOMPARE(f->textfeld->font().family(), gewaehlt.family());
    QCOMPARE(f->textfeld->font().pointSize(), 17);

    // Beenden closes the window.
    f.zeigeAktiv();
    // Beenden must leave the window hidden at once, with no question asked.
    f->MMBeenden->trigger();
    QVERIFY(!f->isVisible());
}

// ---- Text kind and length display ----

void WindowTest::laengenText_data() {
    // In the rows the last two characters go uncounted when both are line breaks, in either order,
    // and pi text also leaves out the two leading characters: "3.14159265358979\r\n" is 18 − 2 − 2
    // = 14 places, piText(1000000) 1,000,002 − 2, "abc\r\n\r\n" 7 − 2 = 5 characters, "ab\n\r" 4 −
    // 2 = 2. A lone CR inside the text counts, and thousands are grouped with dots.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("pi");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("pi with CR LF")
        << QByteArray("3.14159265358979\r\n") << true << kPiLabel + "14 Stellen";
    QTest::newRow("one million places")
        << QByteArray::fromStdString(piText(1000000)) << true << kPiLabel + "1.000.000 Stellen";
    QTest::newRow("only the last pair uncounted")
        << QByteArray("abc\r\n\r\n") << false << kNormalLabel + "5 Zeichen";
    QTest::newRow("two LF") << QByteArray("ab\n\n\n") << false << kNormalLabel + "3 Zeichen";
    QTest::newRow("LF CR") << QByteArray("ab\n\r") << false << kNormalLabel + "2 Zeichen";
    QTest::newRow("CR inside counts") << QByteArray("a\rb") << false << kNormalLabel + "3 Zeichen";
    QTest::newRow("empty") << QByteArray() << false << kNormalLabel + "0 Zeichen";
    QTest::newRow("only breaks") << QByteArray("\r\n") << false << kNormalLabel + "0 Zeichen";
    QTest::newRow("grouped") << QByteArray(1234, 'x') << false << kNormalLabel + "1.234 Zeichen";
}

void WindowTest::laengenText() {
    QFETCH(QByteArray, text);
    QFETCH(bool, pi);
    QFETCH(QString, erwartet);
    // The global qualifier is needed: inside this member, an unqualified laengenText would name
    // the test slot of the same name.
    QCOMPARE(QString::fromStdString(::laengenText(text.toStdString(), pi)), erwartet);
}

void WindowTest::loadSetsKindLabelAndTitle_data() {
    // By these rows a decimal comma counts like a point, seven places matching pi are enough, and
    // six are too few; the wrong-digit row differs from the comma row only in its seventh place.
    // Pi places are counted as in laengenText: "3,1415926" is 9 − 2 = 7.
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<bool>("pi");
    QTest::addColumn<QString>("label");
    QTest::newRow("pi with CR LF")
        << QByteArray("3.14159265358979\r\n") << true << kPiLabel + "14 Stellen";
    QTest::newRow("one million places")
        << QByteArray::fromStdString(piText(1000000)) << true << kPiLabel + "1.000.000 Stellen";
    QTest::newRow("decimal comma") << QByteArray("3,1415926") << true << kPiLabel + "7 Stellen";
    QTest::newRow("eight digits are no pi")
        << QByteArray("3.141592") << false << kNormalLabel + "8 Zeichen";
    QTest::newRow("wrong digit") << QByteArray("3.1415927") << false << kNormalLabel + "9 Zeichen";
    QTest::newRow("normal text") << QByteArray("abc\r\n\r\n") << false
                                 << kNormalLabel + "5 Zeichen";
    QTest::newRow("empty file") << QByteArray() << false << kNormalLabel + "0 Zeichen";
}

void WindowTest::loadSetsKindLabelAndTitle() {
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, pi);
    QFETCH(QString, label);
    QTemporaryDir dir;
    // Start from the other kind, so that the load has to switch it.
    Fenster f;
    if (pi) {
        f->SMnormalerTextClick();
    }
    // The content is written through toStdString, so the empty row gives an empty file.
    QVERIFY(f.lade(schreibeDatei(dir, QStringLiteral("text.txt"), inhalt.toStdString())));
    QVERIFY(f.meldungen.empty());
    QCOMPARE(f->piModus(), pi);
    QCOMPARE(f->SMPi->isChecked(), pi);
    QCOMPARE(f->SMnormalerText->isChecked(), !pi);
    QCOMPARE(f.label("LTextlaenge"), label);
    const QString titel = pi ? QStringLiteral("Korvinth") : QStringLiteral("Lamendra");
    QCOMPARE(f->windowTitle(), titel);
    // The title is the main window's alone: Qt would append a display name
    // to every other window's title.
    QCOMPARE(QApplication::applicationDisplayName(), QCoreApplication::applicationName());
    // Pi loses its white space, the trailing line break included.
    QCOMPARE(f->textfeld->text(), (pi ? inhalt.trimmed() : inhalt).toStdString());
    // The load is only finished once the wait window is gone again.
    QTRY_VERIFY(!wartenfensterDa());
}

void WindowTest::choosingPiForNonPiTextWarns() {
    QTemporaryDir dir;
    const QString normal = schreibeDatei(dir, QStringLiteral("n.txt"), "abc");
    // Run once on a fresh window, whose text is empty but which starts in pi mode, and once after
    // "abc" was loaded, which already switched the window to normal text.
    for (bool geladen : {false, true}) {
        Fenster f;
        if (geladen) {
            QVERIFY(f.lade(normal));
        }
        f.zeigeAktiv();
        // Focus is first put on the button, so the last check shows that the warning moves it back
        // to the search line.
        f.kind("BSuche")->setFocus();
        f->SMPi->trigger();
        QCOMPARE(f.meldungen.size(), std::size_t(1));
        const Meldung& m = f.meldungen[0];
        QCOMPARE(m.symbol, QMessageBox::Warning);
        QCOMPARE(m.titel, QStringLiteral("Warnung"));
        QCOMPARE(m.text, QStringLiteral("Der geladene Text ist ungleich Pi!"));
        // The click itself checks nothing: "Pi" is checked during the box only
        // if it was checked before.
        QCOMPARE(m.piHaken, !geladen);
        QVERIFY(!f->piModus());
        QVERIFY(f->SMnormalerText->isChecked());
        QVERIFY(!f->SMPi->isChecked());
        QCOMPARE(f.label("LTextlaenge"), kNormalLabel + (geladen ? "3 Zeichen" : "0 Zeichen"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Lamendra"));
        QTRY_COMPARE(QApplication::focusWidget(), f.kind("EdSuchwort"));
    }
}

void WindowTest::choosingTextKindKeepsSearchState() {
    Fenster f;
    // Search "5" in pi text: index 5 holds the digit, which is decimal place 4. Linear search
    // counts one comparison for each of the five failing alignments at indices 0 to 4 and two for
    // the match, 7 in all.
    f->textfeld->setText("3.14159265358979");
    f->EdSuchwort->setText(QStringLiteral("5"));
    f->BSucheClick();
    QCOMPARE(f.feld("EdGefundenePos"), QStringLiteral("4"));

    f->SMnormalerText->trigger();
    QVERIFY(!f->piModus());
    QVERIFY(!f->SMPi->isChecked());
    QCOMPARE(f.label("LTextlaenge"), kNormalLabel + "16 Zeichen");
    QCOMPARE(f->windowTitle(), QStringLiteral("Lamendra"));

    f->SMPi->trigger();
    // A second trigger while pi is already on must neither warn nor change anything below.
    f->SMPi->trigger(); // again: only refreshes
    QVERIFY(f.meldungen.empty());
    QVERIFY(f->piModus());
    QVERIFY(f->SMPi->isChecked());
    QVERIFY(!f->SMnormalerText->isChecked());
    QCOMPARE(f.label("LTextlaenge"), kPiLabel + "14 Stellen");
    QCOMPARE(f->windowTitle(), QStringLiteral("Korvinth"));

    // The search state survives both switches: the next search starts at 6, one past the match's
    // index, and the button still offers to continue.
    QCOMPARE(f->suchStart(), 6);
    QCOMPARE(f.knopf(), QStringLiteral("Weiter&suchen"));
    QCOMPARE(f.feld("EdGefundenePos"), QStringLiteral("4"));
    QCOMPARE(f.feld("EdAnzahlVergleiche"), QStringLiteral("7"));
    QCOMPARE(f->textfeld->selectionStart(), 5);
    QCOMPARE(f->textfeld->selectionLength(), 1);
}

// ---- Loading ----

void WindowTest::failedLoadKeepsTextAndReports() {
    QTemporaryDir dir;
    Fenster f;
    QVERIFY(f.lade(schreibeDatei(dir, QStringLiteral("pi.txt"), "3.14159265358979")));
    const QString fehlend = dir.filePath(QStringLiteral("fehlt.txt"));
    // Once a missing file, once a directory: both must fail with the same message, and the pi text
    // loaded before must stay with its kind, label and title.
    for (const QString& name : {fehlend, dir.path()}) {
        f.meldungen.clear();
        QVERIFY(f.lade(name));
        QCOMPARE(f.meldungen.size(), std::size_t(1));
        const Meldung& m = f.meldungen[0];
        QCOMPARE(m.symbol, QMessageBox::Critical);
        QCOMPARE(m.titel, QStringLiteral("Fehler"));
        QCOMPARE(m.text, QStringLiteral("Konnte die Datei ") + name + "\r\nnicht öffnen");
        // Only presence is checked, since the reason's wording depends on the failure.
        QVERIFY(!m.info.isEmpty()); // the reason
        // The wait window was on screen while the error box showed.
        QVERIFY(m.wartenSichtbar);
        QCOMPARE(f->textfeld->text(), std::string("3.14159265358979"));
        QVERIFY(f->piModus());
        QCOMPARE(f.label("LTextlaenge"), kPiLabel + "14 Stellen");
        QCOMPARE(f->windowTitle(), QStringLiteral("Korvinth"));
        QTRY_VERIFY(!wartenfensterDa());
    }
}

void WindowTest::loadRestartsSearch() {
    QTemporaryDir dir;
    Fenster f;
    // "aa" in "xxaa" is found at position 3 after 1 + 1 + 3 = 5 comparisons: one per failing
    // alignment, and a match counts the word's length plus one.
    f->textfeld->setText("xxaa");
    f->SMnormalerTextClick();
    f->EdSuchwort->setText(QStringLiteral("aa"));
    f->BSucheClick();
    QCOMPARE(f->suchStart(), 3);
    // A file with an umlaut in its name loads as well.
    QVERIFY(f.lade(schreibeDatei(dir, QStringLiteral("Größe.txt"), "aaxx")));
    QVERIFY(f.meldungen.empty());
    QCOMPARE(f->textfeld->text(), std::string("aaxx"));
    // A successful load sets the search back to the start, while the old result fields stay until
    // the next search.
    QCOMPARE(f->suchStart(), 0);
    QCOMPARE(f.knopf(), QStringLiteral("&Suchen"));
    // The result fields and the word keep the last search's values.
    QCOMPARE(f.feld("EdGefundenePos"), QStringLiteral("3"));
    QCOMPARE(f.feld("EdAnzahlVergleiche"), QStringLiteral("5"));
    QCOMPARE(f.feld("EdSuchwort"), QStringLiteral("aa"));
    // The word in the new text's first line is found.
    f->BSucheClick();
    QVERIFY(f.meldungen.empty());
    QCOMPARE(f.feld("EdGefundenePos"), QStringLiteral("1"));

    // A failed load leaves the search where it was.
    QVERIFY(f.lade(dir.filePath(QStringLiteral("fehlt.txt"))));
    QCOMPARE(f.meldungen.size(), std::size_t(1));
    QCOMPARE(f->suchStart(), 1);
    QCOMPARE(f.knopf(), QStringLiteral("Weiter&suchen"));
}

void WindowTest::openDialog() {
    Fenster f;
    auto* dialog = f.kind<QFileDialog>("OpenDialog");
    // The filter list in its designed order, with the text filter preselected; AnyFile lets a name
    // be typed that does not exist as shown.
    QCOMPARE(dialog->nameFilters(),
             (QStringList{QStringLiteral("Textdateien (*.txt)"), QStringLiteral("alle Dateien (*)"),
                          QStringLiteral("RTF-Dokumente (*.rtf)")}));
    QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Textdateien (*.txt)"));
    QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);

    QTemporaryDir dir;
    const QString datei = schreibeDatei(dir, QStringLiteral("a.txt"), "abc");
    QVERIFY(f.lade(schreibeDatei(dir, QStringLiteral("pi.txt"), "3.14159265358979")));
    // Selects the prepared file before the dialog's result is taken; with the result still
    // Rejected the selection must change nothing.
    f.vorDialog = [&](QDialog&) { dialog->selectFile(datei); };

    f->MMTextoeffnen->trigger(); // cancelled
    // The dialog ran once, and the pi text, its title and its kind are unchanged, without any
    // message.
    QCOMPARE(f.dialogKlassen.size(), std::size_t(1));
    QCOMPARE(f->textfeld->text(), std::string("3.14159265358979"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Korvinth"));
    QVERIFY(f->SMPi->isChecked());
    QVERIFY(f.meldungen.empty());

    f.dialogErgebnis = QDialog::Accepted;

    f.vorDialog = [&](QDialog&) { dialog->selectFile(datei); };
    f->MMTextoeffnen->trigger();
    // The accepted dialog's load finishes only later, so the test waits for it before reading the
    // text.
    QVERIFY(f.warteAufLaden());
    QCOMPARE(f->textfeld->text(), std::string("abc"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Lamendra"));
}

void WindowTest::openDialogTriesTypedName_data() {
    // Each file holds its own name as text, so the loaded text tells which file the dialog opened.
    QTest::addColumn<QStringList>("dateien"); // created with their name as content
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("geladen"); // empty: the error box
    // The rows expect the typed name to be tried as typed first, then with ".txt" appended, also
    // after another extension such as "a.b". An ".rtf" file of the same base name is not tried,
    // and a name with angle brackets is just a missing file.
    QTest::newRow("as typed, without extension") << QStringList{"namen", "namen.txt"} << "namen"
                                                 << "namen";
    QTest::newRow("with .txt") << QStringList{"namen.txt"} << "namen"
                               << "namen.txt";
    QTest::newRow("other extension, then .txt") << QStringList{"a.b.txt"} << "a.b"
                                                << "a.b.txt";
    QTest::newRow("with .txt typed") << QStringList{"b.txt"} << "b.txt"
                                     << "b.txt";
    QTest::newRow("neither exists") << QStringList{"namen.rtf"} << "namen" << QString();
    QTest::newRow("marked-up name") << QStringList{} << "a<b>c.txt" << QString();
}

void WindowTest::openDialogTriesTypedName() {
    QFETCH(QStringList, dateien);
    QFETCH(QString, getippt);
    QFETCH(QString, geladen);
    QTemporaryDir dir;
    for (const QString& name : dateien) {
        schreibeDatei(dir, name, name.toStdString());
    }
    Fenster f;
    QVERIFY(f.lade(schreibeDatei(dir, QStringLiteral("pi.txt"), "3.14159265358979")));
    auto* dialog = f.kind<QFileDialog>("OpenDialog");
    f.dialogErgebnis = QDialog::Accepted;
    // As the user types a name into the dialog's name field.
    f.vorDialog = [&](QDialog&) { dialog->selectFile(dir.filePath(getippt)); };
    f->MMTextoeffnen->trigger();
    QVERIFY(f.warteAufLaden());
    // A successful row must load the expected file silently; an error row must keep the pi text.
    if (!geladen.isEmpty()) {
        QVERIFY(f.meldungen.empty());
        QCOMPARE(f->textfeld->text(), geladen.toStdString());
        return;
    }
    QCOMPARE(f.meldungen.size(), std::size_t(1));
    const Meldung& m = f.meldungen[0];
    QCOMPARE(m.symbol, QMessageBox::Critical);
    QCOMPARE(m.titel, QStringLiteral("Fehler"));
    // The message names the path as typed, without the ".txt" that was also tried.
    QCOMPARE(m.text,
             QStringLiteral("Konnte die Datei ") + dir.filePath(getippt) + "\r\nnicht öffnen");
    QCOMPARE(m.info, QStringLiteral("Die Datei gibt es nicht."));
    QCOMPARE(f->textfeld->text(), std::string("3.14159265358979"));
    QTRY_VERIFY(!wartenfensterDa());
}

void WindowTest::messageBoxShowsOutsideDataLiterally() {
    // The box the window shows when no test replaces its seam; it is shown
    // without its modal run, so nothing waits on it.
    const QString text = QStringLiteral("Konnte die Datei /tmp/a<b>c.txt\r\nnicht öffnen");
    const QString info = QStringLiteral("<i>kursiv</i> & <b>fett</b>");
    // The box is built by neueMeldung and only shown, not run, so the test can inspect it and
    // nothing blocks.
    const std::unique_ptr<QMessageBox> box =
        neueMeldung(nullptr, QMessageBox::Critical, QStringLiteral("Fehler"), text, info);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QCOMPARE(box->windowTitle(), QStringLiteral("Fehler"));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->standardButtons(), QMessageBox::Ok);
    // "qt_msgbox_label" and "qt_msgbox_informativelabel" are the object names QMessageBox gives
    // its two text labels. Both must be plain text, so the angle brackets and ampersand of the
    // file name and the reason appear literally instead of being read as markup.
    for (const auto& [name, inhalt] :
         {std::pair{"qt_msgbox_label", text}, std::pair{"qt_msgbox_informativelabel", info}}) {
        auto* label = box->findChild<QLabel*>(QLatin1String(name));
        QVERIFY2(label, name);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), inhalt);
    }
}

void WindowTest::qtDialogsSpeakGerman() {
    // ladeQtDeutsch returns the installed translator, or null when Qt's German translations are
    // not found, and then the test is skipped.
    QTranslator* deutsch = ladeQtDeutsch(*QCoreApplication::instance());
    if (deutsch == nullptr) {
        QSKIP("Qt's translations are not installed");
    }
    {
        Fenster f;
        auto* dialog = f.kind<QFileDialog>("OpenDialog");
        // The platform's dialogs as a German user expects them.
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Öffnen"));
        QCOMPARE(dialog->labelText(QFileDialog::LookIn), QStringLiteral("Suchen in:"));
        QCOMPARE(dialog->labelText(QFileDialog::Reject), QStringLiteral("Abbrechen"));
        QCOMPARE(f.kind<QFontDialog>("FontDialog")->windowTitle(),
                 QStringLiteral("Schriftart auswählen"));
    }
    QCoreApplication::removeTranslator(deutsch);
    delete deutsch;
}

void WindowTest::waitWindow() {
    TwartenForm warten;
    QCOMPARE(warten.windowTitle(), QStringLiteral("Bitte warten..."));
    const Qt::WindowFlags flags = warten.windowFlags();
    // A tool window that stays on top and shows a title but no system menu, close or minimize and
    // maximize buttons, so the user cannot close it while a file loads.
    QVERIFY(flags.testFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint));
    QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                       Qt::WindowMinMaxButtonsHint)));
    // Equal minimum and maximum fix the size at 131 x 28.
    QCOMPARE(warten.minimumSize(), QSize(131, 28));
    QCOMPARE(warten.maximumSize(), QSize(131, 28));
    auto* label = warten.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("...die Datei wird geladen!"));
    QCOMPARE(label->pos(), QPoint(6, 6));
    QCOMPARE(label->height(), 13);
    QVERIFY(label->alignment() & Qt::AlignVCenter);
    QCOMPARE(warten.font().pixelSize(), 11);
}

void WindowTest::startDateiChoice() {
    QTemporaryDir dir;
    // A program directory with pi.txt and text.txt, and the subdirectory "leer", which holds no
    // pi.txt and so serves as a second program directory.
    const std::filesystem::path programm = QFile::encodeName(dir.path()).toStdString();
    const std::filesystem::path ohnePi = programm / "leer";
    std::filesystem::create_directory(ohnePi);
    const auto pi = programm / "pi.txt";
    const auto text = programm / "text.txt";
    std::ofstream(pi) << "3.1415926";
    std::ofstream(text) << "abc";
    using Wahl = std::optional<std::filesystem::path>;

    // An argument naming an existing regular file wins; a missing file, a directory, an empty path
    // and no argument at all fall back to pi.txt beside the program, and with no pi.txt there
    // nothing is chosen.
    QCOMPARE(startDatei(text, programm), Wahl(text)); // the argument wins over pi.txt
    QCOMPARE(startDatei(programm / "fehlt.txt", programm), Wahl(pi));
    QCOMPARE(startDatei(ohnePi, programm), Wahl(pi)); // a directory is no file
    QCOMPARE(startDatei(std::filesystem::path(), programm), Wahl(pi));
    QCOMPARE(startDatei(std::nullopt, programm), Wahl(pi));
    QCOMPARE(startDatei(std::nullopt, ohnePi), Wahl());
    QCOMPARE(startDatei(programm / "fehlt.txt", ohnePi), Wahl());
    QCOMPARE(startDatei(text, ohnePi), Wahl(text));
}

// The real program, run from a directory of its own with a pi.txt beside it:
// inotify tells which file it opened, without any hook in the program. Without
// an argument it is started through a link in another directory, as an
// installed program is, and still finds the pi.txt beside the real file.
void WindowTest::programLoadsItsStartFile() {
    QTemporaryDir dir;
    const QString programm = dir.filePath(QStringLiteral("trevalo"));
    QVERIFY(QFile::copy(QStringLiteral(TREVALO_EXE), programm));
    // Owner read and execute only, so the copy can run.
    QVERIFY(QFile::setPermissions(programm, QFile::ReadOwner | QFile::ExeOwner));
    const QString pi = schreibeDatei(dir, QStringLiteral("pi.txt"), "3.14159265358979");
    const QString argument = schreibeDatei(dir, QStringLiteral("Text mit ä.txt"), "abc");
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bin")));
    const QString link = dir.filePath(QStringLiteral("bin/trevalo"));
    // The link target is relative, so bin/trevalo points back to the copy one directory up.
    QVERIFY(QFile::link(QStringLiteral("../trevalo"), link));

    for (const bool mitArgument : {true, false}) {
        // A new watcher per run, so events from the first run cannot be mistaken for the second's;
        // non-blocking so reading stops when no event is waiting.
        const int beobachter = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(beobachter >= 0);
        // IN_CLOSE_NOWRITE fires when a file opened without write access is closed, which is how a
        // read of that file shows.
        const int piUhr =
            inotify_add_watch(beobachter, QFile::encodeName(pi).constData(), IN_CLOSE_NOWRITE);
        const int argUhr = inotify_add_watch(beobachter, QFile::encodeName(argument).constData(),
                                             IN_CLOSE_NOWRITE);
        QVERIFY(piUhr >= 0 && argUhr >= 0);

        QProcess prozess;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The program's one setting is read from here, not from the user's.
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        prozess.setProcessEnvironment(umgebung);
        if (mitArgument) {
            // An option before the file does not take its place.
            prozess.start(programm, {QStringLiteral("--beamer"), argument});
        } else {
            prozess.start(link, {});
        }
        QVERIFY(prozess.waitForStarted());

        std::vector<int> gelesen;
        // Reads every waiting event: the read returns −1 once the non-blocking watcher is empty.
        // Each event is a header followed by e->len bytes of name, so the next one starts past
        // both; the buffer is aligned for inotify_event so the cast reads aligned headers. Only
        // watch descriptors are kept, in arrival order.
        auto lies = [&] {
            alignas(inotify_event) char puffer[4096];
            ssize_t n;
            while ((n = read(beobachter, puffer, sizeof puffer)) > 0) {
                for (char* p = puffer; p < puffer + n;) {
                    const auto* e = reinterpret_cast<const inotify_event*>(p);
                    gelesen.push_back(e->wd);
                    p += sizeof(inotify_event) + e->len;
                }
            }
            return !gelesen.empty();
        };
        // Polled for up to 20 seconds until the first close of a watched file arrives.
        QTRY_VERIFY_WITH_TIMEOUT(lies(), 20000);
        QCOMPARE(prozess.state(), QProcess::Running); // survived the load
        prozess.terminate();
        QVERIFY(prozess.waitForFinished());
        // Events from the program's shutdown are collected as well, so the check for the other
        // file covers the whole run.
        lies();
        close(beobachter);
        // The first file read must be the argument, or pi.txt without one, and the other file must
        // never be read during the run.
        QCOMPARE(gelesen.front(), mitArgument ? argUhr : piUhr);
        QVERIFY(std::find(gelesen.begin(), gelesen.end(), mitArgument ? piUhr : argUhr) ==
                gelesen.end());
    }
}

// ---- Search ----

void WindowTest::continueSequence_data() {
    QTest::addColumn<bool>("linear");
    // Each row gives the comparison counts for five searches in a row.
    QTest::addColumn<QStringList>("vergleiche");
    // Offset p after a match at p: overlapping matches one after another,
    // then nothing, then the first one again.
    QTest::newRow("linear") << true << QStringList{"3", "3", "3", "0", "3"};
    QTest::newRow("Boyer-Moore") << false << QStringList{"2", "2", "2", "0", "2"};
}

void WindowTest::continueSequence() {
    QFETCH(bool, linear);
    QFETCH(QStringList, vergleiche);
    Fenster f;
    f->textfeld->setText("aaaa");
    f->SMnormalerTextClick();
    // Radio 0 is linear search, radio 1 Boyer-Moore.
    f.radio(linear ? 0 : 1)->click();
    QCOMPARE(f->linearGewaehlt(), linear);
    f->EdSuchwort->setText(QStringLiteral("aa"));

    // "aa" in "aaaa": each search starts at the last match's position, one past its index, so
    // matches overlap at 1, 2 and 3. From 3 only one character is left, so nothing is compared,
    // the search fails and starts over, and the fifth search finds position 1 again. Linear search
    // counts 2 + 1 = 3 per match.
    const int positionen[] = {1, 2, 3, -1, 1};
    for (int i = 0; i < 5; ++i) {
        f.meldungen.clear();
        f.kind<QPushButton>("BSuche")->click();
        QCOMPARE(f.feld("EdAnzahlVergleiche"), vergleiche[i]);
        if (positionen[i] > 0) {
            QVERIFY(f.meldungen.empty());
            QCOMPARE(f.label("LGefundenPos"), QStringLiteral("gefunden an Position"));
            QCOMPARE(f.feld("EdGefundenePos"), QString::number(positionen[i]));
            QCOMPARE(f.knopf(), QStringLiteral("Weiter&suchen"));
            // The selection starts at the match's index, one less than the shown position.
            QCOMPARE(f->textfeld->selectionStart(), positionen[i] - 1);
            QCOMPARE(f->textfeld->selectionLength(), 2);
            QCOMPARE(f->suchStart(), positionen[i]);
        } else {
            QCOMPARE(f.meldungen.size(), std::size_t(1));
            QCOMPARE(f.meldungen[0].symbol, QMessageBox::Information);
            QCOMPARE(f.meldungen[0].titel, QStringLiteral("Info"));
            QCOMPARE(f.meldungen[0].text, QStringLiteral("Der Suchtext wurde nicht gefunden!"));
            QCOMPARE(f.label("LGefundenPos"), QStringLiteral("nicht gefunden"));
            QCOMPARE(f.feld("EdGefundenePos"), QStringLiteral("--"));
            QCOMPARE(f.knopf(), QStringLiteral("&Suchen"));
            // A failed search clears the selection and sets the start back to 0.
            QCOMPARE(f->textfeld->selectionStart(), 0);
            QCOMPARE(f->textfeld->selectionLength(), 0);
            QCOMPARE(f->suchStart(), 0);
        }
    }
}

void WindowTest::piModeShowsDecimalPlaces() {
    Fenster f;
    f->textfeld->setText("3.14159265358979");
    QVERIFY(f->piModus());
    f->EdSuchwort->setText(QStringLiteral("5"));
    f->BSucheClick();
    QCOMPARE(f.label("LGefundenPos"), QStringLiteral("gefunden an Dezimalstelle"));
    QCOMPARE(f.feld("EdGefundenePos"), QStringLiteral("4"));
    QCOMPARE(f.feld("EdAnzahlVergleiche"), QStringLiteral("7"));
    QCOMPARE(f->textfeld->selectionStart(), 5);
    QCOMPARE(f->textfeld->selectionLength(), 1);
    // The label grew with its longer caption.
    auto* label = f.kind<QLabel>("LGefundenPos");
    QCOMPARE(label->size(), label->sizeHint());

    f->EdSuchwort->setText(QStringLiteral("3"));
    f->BSucheClick();
    // The "3" before the point stands at index 0, which is decimal place 0 − 1 = −1.
    QCOMPARE(f.feld("EdGefundenePos"), QStringLiteral("-1"));
    QCOMPARE(f->textfeld->selectionStart(), 0);
    QCOMPARE(f->textfeld->selectionLength(), 1);
}

void WindowTest::emptyWordOrText() {
    for (const bool leeresWort : {true, false}) {
        Fenster f;
        f->textfeld->setText("aaaa");
        f->SMnormalerTextClick();
        f->EdSuchwort->setText(QStringLiteral("a"));
        // Three searches for "a" leave the start at 3; the comparison count is then overwritten
        // with 17.
        for (int i = 0; i < 3; ++i) {
            f->BSucheClick(); // leaves a counter and suchStart behind
        }
        QCOMPARE(f->suchStart(), 3);
        f->EdAnzahlVergleiche->setText(QStringLiteral("17"));
        // Once with an empty word, once with an empty text: both count as not found, leave the
        // planted 17 untouched and still set the search back to the start.
        if (leeresWort) {
            f->EdSuchwort->setText(QString());
        } else {
            f->textfeld->setText("");
        }
        f.meldungen.clear();
        f->BSucheClick();
        QCOMPARE(f.label("LGefundenPos"), QStringLiteral("nicht gefunden"));
        QCOMPARE(f.feld("EdGefundenePos"), QStringLiteral("--"));
        QCOMPARE(f.feld("EdAnzahlVergleiche"), QStringLiteral("17"));
        QCOMPARE(f.meldungen.size(), std::size_t(1));
        QCOMPARE(f.meldungen[0].text, QStringLiteral("Der Suchtext wurde nicht gefunden!"));
        QCOMPARE(f.knopf(), QStringLiteral("&Suchen"));
        QCOMPARE(f->suchStart(), 0);
    }
}

void WindowTest::wordOrAlgorithmChangeRestarts() {
    Fenster f;
    f->textfeld->setText("abab");
    f->SMnormalerTextClick();
    f->EdSuchwort->setText(QStringLiteral("ab"));
    f->BSucheClick();
    // After the first match the next search would start at 1; switching the algorithm sets it back
    // to 0.
    QCOMPARE(f->suchStart(), 1);

    f.radio(1)->click();
    QVERIFY(!f->linearGewaehlt());
    QCOMPARE(f->suchStart(), 0);
    QCOMPARE(f.knopf(), QStringLiteral("&Suchen"));
    f->BSucheClick();
    QCOMPARE(f.feld("EdGefundenePos"), QStringLiteral("1"));

    // The typed "b" makes the word "abb", which also restarts the search and is not in "abab".
    QTest::keyClick(f.kind("EdSuchwort"), Qt::Key_B);
    QCOMPARE(f->suchStart(), 0);
    QCOMPARE(f.knopf(), QStringLiteral("&Suchen"));
    f->BSucheClick();
    QCOMPARE(f.feld("EdGefundenePos"), QStringLiteral("--"));

    f.radio(0)->click();
    QVERIFY(f->linearGewaehlt());
}

void WindowTest::numbersAreGrouped() {
    Fenster f;
    f->SMnormalerTextClick();
    // 1,234,565 letters before the x: the match is at index 1,234,565, position 1,234,566, after
    // 1,234,565 failing alignments at one comparison each plus two for the match, 1,234,567. Both
    // fields group thousands with dots.
    f->textfeld->setText(std::string(1234565, 'a') + "x");
    f->EdSuchwort->setText(QStringLiteral("x"));
    f->BSucheClick();
    // 1.234.565 failing alignments at one comparison each, the match counts 2.
    QCOMPARE(f.feld("EdAnzahlVergleiche"), QStringLiteral("1.234.567"));
    QCOMPARE(f.feld("EdGefundenePos"), QStringLiteral("1.234.566"));
    QCOMPARE(f->textfeld->selectionStart(), 1234565);
}

void WindowTest::umlautWordIsSearchedAsCp1252() {
    Fenster f;
    f->SMnormalerTextClick();
    // The literal is split because a hex escape takes every following hex digit, so "\xdfe" would
    // be read as a single escape.
    f->textfeld->setText("Stra\xdf"
                         "e \x80 und \xe4");
    f->EdSuchwort->setText(QStringLiteral("€ und ä"));
    f->BSucheClick();
    // Each escape is one byte, so the word starts at byte index 7, position 8, and its seven
    // characters select seven bytes: each character of the typed word becomes one byte.
    QCOMPARE(f.feld("EdGefundenePos"), QStringLiteral("8"));
    QCOMPARE(f->textfeld->selectionLength(), 7);
}

void WindowTest::piModeKeyFilter() {
    Fenster f;
    f.zeigeAktiv();
    auto* wort = f.kind<QLineEdit>("EdSuchwort");
    wort->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("abc"));

    // In pi mode only the digits of "1a.2" reach the line.
    QTest::keyClicks(wort, QStringLiteral("1a.2"));
    QCOMPARE(wort->text(), QStringLiteral("12"));
    // Ctrl+V is tried twice, as QTest sends it and with the SYN text; with only letters in the
    // clipboard neither may change the line.
    QTest::keyClick(wort, Qt::Key_V, Qt::ControlModifier);
    // As the platform reports Ctrl+V: the control character SYN.
    QKeyEvent syn(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(wort, &syn);
    QCOMPARE(wort->text(), QStringLiteral("12"));

    // Editing keys still work: "3" goes before the cursor, which Left moved between the digits,
    // and Backspace removes it again.
    QTest::keyClick(wort, Qt::Key_Left);
    QTest::keyClicks(wort, QStringLiteral("3"));
    QCOMPARE(wort->text(), QStringLiteral("132"));
    QTest::keyClick(wort, Qt::Key_Backspace);
    QCOMPARE(wort->text(), QStringLiteral("12"));
    QTest::keyClick(wort, Qt::Key_Home);
    // Delete types no character, even where the platform reports DEL.
    QKeyEvent entf(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QApplication::sendEvent(wort, &entf);
    QCOMPARE(wort->text(), QStringLiteral("2"));
    // Tab passes the filter and moves focus to the button.
    QTest::keyClick(wort, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), f.kind("BSuche"));
}

void WindowTest::normalModeAcceptsEveryKey() {
    Fenster f;
    f->SMnormalerTextClick();
    f.zeigeAktiv();
    auto* wort = f.kind<QLineEdit>("EdSuchwort");
    // In normal mode letters, the point and the pasted "x" all reach the line.
    QApplication::clipboard()->setText(QStringLiteral("x"));
    QTest::keyClicks(wort, QStringLiteral("1a.2"));
    QTest::keyClick(wort, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(wort->text(), QStringLiteral("1a.2x"));
}

void WindowTest::nurZiffern_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("ziffern");
    QTest::addColumn<int>("neuerCursor");
    // The digits are kept in order and the cursor moves back by the characters removed before it:
    // two points before position 10 give 8, the "a" before position 3 gives 2. The superscript one
    // is no digit, the full-width and Arabic-Indic digits become "12".
    QTest::newRow("date") << "14.03.1879" << 10 << "14031879" << 8;
    QTest::newRow("cursor inside") << "1a2b3" << 3 << "123" << 2;
    QTest::newRow("superscript from a dead key") << "\u00b91" << 2 << "1" << 1;
    QTest::newRow("full-width and Arabic-Indic digits") << "\uff11\u0662" << 2 << "12" << 2;
    // The cursor at 3 counts the digit outside the basic plane as two UTF-16 units; the result
    // holds one unit per digit, so the cursor lands at 2.
    QTest::newRow("a digit beyond the basic plane, two UTF-16 units")
        << QString::fromUtf8("\U0001D7D71") << 3 << "91" << 2;
    QTest::newRow("only letters") << "abc" << 1 << "" << 0;
    QTest::newRow("empty") << "" << 0 << "" << 0;
}

void WindowTest::nurZiffern() {
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, ziffern);
    QFETCH(int, neuerCursor);
    const NurZiffern ergebnis = ::nurZiffern(text, cursor);
    QCOMPARE(ergebnis.text, ziffern);
    QCOMPARE(ergebnis.cursor, neuerCursor);
}

// The six ways text can reach the search line besides typing.
enum class Weg { CtrlV, ShiftInsert, Kontextmenue, Mittelklick, Ablegen, Eingabemethode };

void WindowTest::everyInputPath_data() {
    QTest::addColumn<bool>("pi");
    QTest::addColumn<int>("weg");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("erwartet");
    const std::pair<const char*, Weg> wege[] = {{"Ctrl+V", Weg::CtrlV},
                                                {"Shift+Insert", Weg::ShiftInsert},
                                                {"context menu", Weg::Kontextmenue},
                                                {"middle click", Weg::Mittelklick},
                                                {"drop", Weg::Ablegen},
                                                {"input method", Weg::Eingabemethode}};
    for (const auto& [name, weg] : wege) {
        // Each row pastes "14.03.1879" behind the typed "12": pi mode keeps only its digits,
        // normal text keeps it whole.
        QTest::addRow("pi, %s", name) << true << int(weg) << "14.03.1879"
                                      << "1214031879";
        QTest::addRow("normal, %s", name) << false << int(weg) << "14.03.1879"
                                          << "1214.03.1879";
    }
    // A dead key "^" and then "1" commit a superscript one.
    QTest::newRow("pi, dead key") << true << int(Weg::Eingabemethode) << "\u00b9"
                                  << "12";
    QTest::newRow("normal, dead key") << false << int(Weg::Eingabemethode) << "\u00b9"
                                      << "12\u00b9";
}

void WindowTest::everyInputPath() {
    QFETCH(bool, pi);
    QFETCH(int, weg);
    QFETCH(QString, eingabe);
    QFETCH(QString, erwartet);
    Fenster f;
    if (!pi) {
        f->SMnormalerTextClick();
    }
    f.zeigeAktiv();
    auto* wort = f.kind<QLineEdit>("EdSuchwort");
    wort->setFocus();
    // Every path adds to the same "12", so the expected text shows where the new text landed.
    QTest::keyClicks(wort, QStringLiteral("12"));
    QCOMPARE(wort->text(), QStringLiteral("12"));
    QClipboard* ablage = QApplication::clipboard();
    ablage->setText(eingabe);

    switch (static_cast<Weg>(weg)) {
    case Weg::CtrlV:
        // As the platform reports it: the control character SYN.
        QTest::sendKeyEvent(QTest::Click, wort, Qt::Key_V, QStringLiteral("\x16"),
                            Qt::ControlModifier);
        break;
    case Weg::ShiftInsert:
        QTest::keyClick(wort, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Weg::Kontextmenue: {
        // The action the edit's context menu offers as "Einfügen".
        std::unique_ptr<QMenu> menue(wort->createStandardContextMenu());
        const QString kuerzel =
            QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        QAction* einfuegen = nullptr;
        for (QAction* punkt : menue->actions()) {
            if (punkt->text().endsWith(QLatin1Char('\t') + kuerzel)) {
                einfuegen = punkt;
            }
        }
        QVERIFY(einfuegen && einfuegen->isEnabled());
        einfuegen->trigger();
        break;
    }
    case Weg::Mittelklick:
        // Platforms without a selection clipboard skip this row.
        if (!ablage->supportsSelection()) {
            QSKIP("this platform has no selection clipboard");
        }
        ablage->setText(eingabe, QClipboard::Selection);
        // The middle click lands near the right end, so the selection is pasted behind "12".
        QTest::mouseClick(wort, Qt::MiddleButton, {}, QPoint(wort->width() - 5, 5));
        break;
    case Weg::Ablegen: {
        QMimeData daten;
        daten.setText(eingabe);
        // Drag enter must come first for the line to take the drop; the drop point near the right
        // end puts the text behind "12".
        const QPoint ende(wort->width() - 5, wort->height() / 2);
        QDragEnterEvent betreten(ende, Qt::CopyAction, &daten, Qt::LeftButton, {});
        QApplication::sendEvent(wort, &betreten);
        QDropEvent ablegen(QPointF(ende), Qt::CopyAction, &daten, Qt::LeftButton, {});
        QApplication::sendEvent(wort, &ablegen);
        QVERIFY(ablegen.isAccepted());
        break;
    }
    case Weg::Eingabemethode: {
        // An input method event carrying only a commit string inserts it as if typed.
        QInputMethodEvent festlegen;
        festlegen.setCommitString(eingabe);
        QApplication::sendEvent(wort, &festlegen);
        break;
    }
    }
    QCOMPARE(wort->text(), erwartet);

    // The editing shortcuts work in both modes: select all, then type over.
    QTest::keyClick(wort, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(wort->selectedText(), erwartet);
    QTest::keyClicks(wort, QStringLiteral("7"));
    QCOMPARE(wort->text(), QStringLiteral("7"));
}

void WindowTest::pasteWithoutDigitsKeepsSearch() {
    // Nothing reaches the line, so the word is the same and the next search
    // still continues behind the match.
    Fenster f;
    f->textfeld->setText("3.14159265358979");
    f.zeigeAktiv();
    auto* wort = f.kind<QLineEdit>("EdSuchwort");
    wort->setFocus();
    QTest::keyClicks(wort, QStringLiteral("1"));
    // "1" is found at index 2, so the search would continue from 3.
    f->BSucheClick();
    QCOMPARE(f.knopf(), QStringLiteral("Weiter&suchen"));
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    // The status bar is empty before the paste, so the message below comes from it.
    QVERIFY(f->StatusBar1->currentMessage().isEmpty());
    // Only letters in the clipboard: the line stays "1", and as the word did not change the search
    // still continues from 3.
    QTest::sendKeyEvent(QTest::Click, wort, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    QCOMPARE(wort->text(), QStringLiteral("1"));
    QCOMPARE(f.knopf(), QStringLiteral("Weiter&suchen"));
    QCOMPARE(f->suchStart(), 3);
    // Said, not silent.
    QCOMPARE(f->StatusBar1->currentMessage(), QStringLiteral("Im Pi-Modus zählen nur Ziffern."));
}

void WindowTest::enterSearchesAndFocusesButton() {
    Fenster f;
    f->textfeld->setText("3.14159265358979");
    f.zeigeAktiv();
    auto* wort = f.kind<QLineEdit>("EdSuchwort");
    QTest::keyClicks(wort, QStringLiteral("1415"));
    // Return in the line searches: "1415" starts at index 2, decimal place 1, after 1 + 1 + 5 = 7
    // comparisons, and focus moves to the button.
    QTest::keyClick(wort, Qt::Key_Return);
    QCOMPARE(wort->text(), QStringLiteral("1415"));
    QCOMPARE(f.feld("EdGefundenePos"), QStringLiteral("1"));
    QCOMPARE(f.feld("EdAnzahlVergleiche"), QStringLiteral("7"));
    QCOMPARE(f->textfeld->selectionStart(), 2);
    QCOMPARE(f->textfeld->selectionLength(), 4);
    QCOMPARE(f.knopf(), QStringLiteral("Weiter&suchen"));
    QTRY_COMPARE(QApplication::focusWidget(), f.kind("BSuche"));
    // Enter on the button continues behind the match.
    QTest::keyClick(f.kind("BSuche"), Qt::Key_Return);
    QCOMPARE(f.meldungen.size(), std::size_t(1));
    QCOMPARE(f.feld("EdGefundenePos"), QStringLiteral("--"));
    QTest::keyClick(wort, Qt::Key_Enter);
    QCOMPARE(f.feld("EdGefundenePos"), QStringLiteral("1"));
}

void WindowTest::typingOnButtonAfterSearch_data() {
    QTest::addColumn<bool>("pi");
    QTest::addColumn<QString>("taste");
    QTest::addColumn<QString>("wort"); // the search line afterwards
    // After a search a printable key on the button goes to the search line. A digit, or any letter
    // in normal mode, replaces the selected word and restarts the search; in pi mode a letter is
    // dropped and "1415" stays selected, ready to be typed over, with the search still continuing.
    QTest::newRow("pi, digit") << true << "7"
                               << "7";
    QTest::newRow("pi, letter is dropped") << true << "x"
                                           << "1415";
    QTest::newRow("normal, letter") << false << "x"
                                    << "x";
    QTest::newRow("normal, umlaut") << false << "ä"
                                    << "ä";
}

void WindowTest::typingOnButtonAfterSearch() {
    QFETCH(bool, pi);
    QFETCH(QString, taste);
    QFETCH(QString, wort);
    Fenster f;
    f->textfeld->setText("3.14159265358979");
    if (!pi) {
        f->SMnormalerTextClick();
    }
    f.zeigeAktiv();
    auto* suchwort = f.kind<QLineEdit>("EdSuchwort");
    auto* knopf = f.kind<QPushButton>("BSuche");
    suchwort->setFocus();
    QTest::keyClicks(suchwort, QStringLiteral("1415"));
    QTest::keyClick(suchwort, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(knopf));

    // Key_unknown with the character as text: only the text decides where the key goes.
    QTest::sendKeyEvent(QTest::Click, knopf, Qt::Key_unknown, taste, Qt::NoModifier);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(suchwort));
    QCOMPARE(suchwort->text(), wort);
    if (wort == QStringLiteral("1415")) {
        QCOMPARE(suchwort->selectedText(), wort); // ready to be typed over
        QCOMPARE(f.knopf(), QStringLiteral("Weiter&suchen"));
    } else {
        QCOMPARE(f.knopf(), QStringLiteral("&Suchen"));
    }

    // Space and Enter on the button still press it: the search goes on.
    knopf->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(knopf));
    int laeufe = 0;
    // Counts the runs the window's sucheGelaufen signal reports; Space and Return must each press
    // the button once and leave focus on it.
    QObject::connect(f->zugang, &Hauptfenster::sucheGelaufen, [&laeufe] { ++laeufe; });
    QTest::keyClick(knopf, Qt::Key_Space);
    QTest::keyClick(knopf, Qt::Key_Return);
    QCOMPARE(laeufe, 2);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(knopf));
}

void WindowTest::helpWindowsAreFreshEachTime() {
    Fenster f;
    bool ohneEltern = true;
    // Runs for each dialog: every help window must be built without a parent.
    f.vorDialog = [&](QDialog& d) { ohneEltern = ohneEltern && d.parentWidget() == nullptr; };
    f->MMKurzanleitung->trigger();
    f->MMKurzanleitung->trigger();
    f->MMUeber->trigger();
    f->MMUeber->trigger();
    // Two runs of each command give four entries, so each command built its own window every time.
    QCOMPARE(f.dialogKlassen,
             (std::vector<QString>{"TLiesmichForm", "TLiesmichForm", "TInfoForm", "TInfoForm"}));
    QVERIFY(ohneEltern); // owned by the application
    // Each one was released after its run, so each command built a new one.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& dialog : f.dialoge) {
        QVERIFY(dialog.isNull());
    }
}

// ---- The main window and the lesson windows agree ----

void WindowTest::jumpFromLessonWindowIsAFind_data() {
    QTest::addColumn<bool>("pi");
    QTest::addColumn<QString>("stelle");    // the jump's place as shown
    QTest::addColumn<QString>("nachF3");    // the place F3 finds next
    QTest::addColumn<QString>("beschrift"); // LGefundenPos
    // "9" stands at positions 7, 14 and 16; the jump goes to the one at 14.
    QTest::newRow("pi") << true << "12"
                        << "14"
                        << "gefunden an Dezimalstelle";
    QTest::newRow("normal text") << false << "14"
                                 << "16"
                                 << "gefunden an Position";
}

void WindowTest::jumpFromLessonWindowIsAFind() {
    QFETCH(bool, pi);
    QFETCH(QString, stelle);
    QFETCH(QString, nachF3);
    QFETCH(QString, beschrift);
    Fenster f;
    f->textfeld->setText("3.14159265358979");
    if (!pi) {
        f->SMnormalerTextClick();
    }
    // The first search for 9 finds position 7, so the comparison count is filled before the jump.
    f.suche(QStringLiteral("9"));
    QCOMPARE(f->suchStart(), 7);
    QVERIFY(!f.feld("EdAnzahlVergleiche").isEmpty());

    // Index 13, length 1, as a lesson window would show it: the window reports the place like a
    // search result but runs no search, so the comparison field is emptied and the next search
    // starts at 14.
    f->zugang->zeigeBereich(13, 1);
    QCOMPARE(f.feld("EdGefundenePos"), stelle);
    QCOMPARE(f.label("LGefundenPos"), beschrift);
    QVERIFY(f.feld("EdAnzahlVergleiche").isEmpty()); // no search ran
    QCOMPARE(f->suchStart(), 14);
    QCOMPARE(f.knopf(), QStringLiteral("Weiter&suchen"));
    QCOMPARE(f->textfeld->selectionStart(), 13);
    QCOMPARE(f->textfeld->selectionLength(), 1);

    // F3 goes on from what the pupil sees.
    f->AWeitersuchen->trigger();
    QVERIFY(f.meldungen.empty());
    QCOMPARE(f.feld("EdGefundenePos"), nachF3);
    QCOMPARE(f->textfeld->selectionStart(), 15);
}

void WindowTest::fontDialogKeepsTheShownStyle() {
    // The text font's family has an oblique style besides the upright one;
    // the dialog starts upright, so a change of size alone keeps it so.
    Fenster f;
    bool schraeg = true;
    f.vorDialog = [&](QDialog& d) {
        auto& dialog = dynamic_cast<QFontDialog&>(d);
        // Records whether the dialog starts slanted, by the italic flag or by an "Oblique" style
        // name.
        schraeg = dialog.currentFont().italic() ||
                  dialog.currentFont().styleName().contains(QStringLiteral("Oblique"));
    };
    f.dialogErgebnis = QDialog::Accepted;
    // The view's own font, and a family whose styles may be listed with the
    // oblique one first.
    for (const QString& familie : {QString(), QStringLiteral("DejaVu Sans")}) {
        if (!familie.isEmpty()) {
            QFont anders(familie);
            anders.setPixelSize(13);
            f->textfeld->setFont(anders);
        }
        schraeg = true;
        f->Schriftart1->trigger();
        QVERIFY(!schraeg);
        // The accepted dialog hands back an upright font.
        QVERIFY(!QFontInfo(f->textfeld->font()).italic());
    }
}

void WindowTest::switchToPiFiltersSearchLine() {
    Fenster f;
    f->textfeld->setText("3.14159265358979");
    f->SMnormalerTextClick();
    // Switching pi text to pi mode filters the search line to its digits: "1ö4.1" becomes "141".
    f->EdSuchwort->setText(QStringLiteral("1ö4.1"));
    f->SMPi->trigger();
    QVERIFY(f->piModus());
    QCOMPARE(f.feld("EdSuchwort"), QStringLiteral("141"));
    // Not pi: the warning, and the line stays as it was.
    f->textfeld->setText("abc");
    f->SMnormalerTextClick();
    // With text that is not pi the switch only warns and the line keeps its letter.
    f->EdSuchwort->setText(QStringLiteral("a1"));
    f->SMPi->trigger();
    QCOMPARE(f.meldungen.size(), std::size_t(1));
    QCOMPARE(f.feld("EdSuchwort"), QStringLiteral("a1"));
}

void WindowTest::startHinweis_data() {
    // Paths such as "/p/pi.txt" are only compared as strings; empty cells mean no value.
    QTest::addColumn<QString>("argument"); // empty: none
    QTest::addColumn<QString>("gewaehlt"); // empty: nothing loaded
    QTest::addColumn<QString>("hinweis");  // empty: nothing said
    // Nothing is said when there was no argument or the argument was loaded; a missing argument is
    // named, followed by the note that pi.txt was loaded when something was.
    QTest::newRow("no argument") << ""
                                 << "/p/pi.txt"
                                 << "";
    QTest::newRow("argument loaded") << "/t/a.txt"
                                     << "/t/a.txt"
                                     << "";
    QTest::newRow("missing, pi instead")
        << "/t/tippfhler.txt"
        << "/p/pi.txt"
        << "Die Datei /t/tippfhler.txt gibt es nicht; geladen ist pi.txt.";
    QTest::newRow("missing, nothing instead") << "Größe.txt"
                                              << ""
                                              << "Die Datei Größe.txt gibt es nicht.";
}

void WindowTest::startHinweis() {
    QFETCH(QString, argument);
    QFETCH(QString, gewaehlt);
    QFETCH(QString, hinweis);
    // Empty strings become no path; others pass as UTF-8 bytes, so "Größe.txt" comes back
    // unchanged in the message.
    auto pfad = [](const QString& s) {
        return s.isEmpty() ? std::nullopt
                           : std::optional<std::filesystem::path>(s.toUtf8().toStdString());
    };
    // The global qualifier avoids the test slot of the same name; an empty optional compares as an
    // empty string.
    const auto gesagt = ::startHinweis(pfad(argument), pfad(gewaehlt));
    QCOMPARE(gesagt ? QString::fromUtf8(gesagt->c_str()) : QString(), hinweis);
}

void WindowTest::missingStartFileIsSaid() {
    // The test program's directory holds no pi.txt, so nothing is loaded.
    QTemporaryDir dir;
    const QString fehlt = dir.filePath(QStringLiteral("fehlt.txt"));
    Fenster f;
    // The named file is missing and no pi.txt is found either, so no load starts and the status
    // bar names the missing file.
    f->FormCreate(fehlt);
    QVERIFY(!f->laedt());
    QCOMPARE(f->StatusBar1->currentMessage(),
             QStringLiteral("Die Datei ") + fehlt + QStringLiteral(" gibt es nicht."));

    Fenster g;
    const QString da = schreibeDatei(dir, QStringLiteral("da.txt"), "abc");
    g->FormCreate(da);
    // An existing file starts a load; once it is done only the load's message is shown.
    QVERIFY(g.warteAufLaden());
    QCOMPARE(g->textfeld->text(), std::string("abc"));
    // No word on the start, only the load's.
    QCOMPARE(g->StatusBar1->currentMessage(), QStringLiteral("da.txt geladen: 3 Zeichen."));
}

void WindowTest::liesAufruf_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("datei"); // empty: none
    QTest::addColumn<bool>("beamer");
    // The first argument that is not an option is the file, "--beamer" may stand before or after
    // it, and later files are ignored.
    QTest::newRow("nothing") << QStringList{} << "" << false;
    QTest::newRow("a file") << QStringList{"a.txt", "b.txt"} << "a.txt" << false;
    QTest::newRow("projector first") << QStringList{"--beamer", "a.txt"} << "a.txt" << true;
    QTest::newRow("projector after") << QStringList{"a.txt", "--beamer"} << "a.txt" << true;
    QTest::newRow("projector alone") << QStringList{"--beamer"} << "" << true;
}

void WindowTest::liesAufruf() {
    QFETCH(QStringList, argumente);
    QFETCH(QString, datei);
    QFETCH(bool, beamer);
    std::vector<std::string> liste;
    for (const QString& a : argumente) {
        liste.push_back(a.toStdString());
    }
    const Aufruf aufruf = ::liesAufruf(liste);
    // The global qualifier avoids the test slot of the same name; no file compares as an empty
    // string.
    QCOMPARE(aufruf.datei ? QString::fromStdString(*aufruf.datei) : QString(), datei);
    QCOMPARE(aufruf.beamer, beamer);
}

void WindowTest::projectorMode() {
    Fenster f;
    f.zeigeAktiv();
    // Zooming the view before the switch checks that projector mode sets the pixel size regardless
    // of that zoom.
    f->textfeld->zoomIn(2); // the view's own zoom starts afresh
    std::vector<bool> gemerkt;
    // Records the state each beamerGewechselt signal carries, one entry per switch.
    QObject::connect(f.form.get(), &TMainForm::beamerGewechselt,
                     [&](bool an) { gemerkt.push_back(an); });
    // A window opened before the switch must take the projector font too.
    f->MMBeide->trigger(); // open before the switch

    f->MMBeamer->trigger();
    QVERIFY(f->beamer());
    QCOMPARE(gemerkt, std::vector<bool>{true});
    QCOMPARE(f->font().pixelSize(), 18);
    QCOMPARE(f->textfeld->font().pixelSize(), 18);
    // The client area scales with 18 / 11 as in the layout rules: 882 x 656.
    QCOMPARE(f->centralWidget()->size(), QSize(qRound(539 * 18 / 11.0), qRound(401 * 18 / 11.0)));
    QCOMPARE(f.kind("BeideForm")->font(), f->font());

    f->MMBeamer->trigger();
    QVERIFY(!f->beamer());
    QCOMPARE(gemerkt, (std::vector<bool>{true, false}));
    QCOMPARE(f->font().pixelSize(), 11);
    QCOMPARE(f->textfeld->font().pixelSize(), 11);
    // Switching back returns to 11 px, and the client area to 539 x 401 once the resize has
    // arrived.
    QTRY_COMPARE(f->centralWidget()->size(), QSize(539, 401));
}

// The class with Q_OBJECT is defined in this source file, so its moc output is included here.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
