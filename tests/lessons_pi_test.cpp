// The mathematics lesson's windows (every occurrence, birthdays, more digits)
// and the odds label, driven through a fake main window.
#include "format/sprache.h"
#include "lessons/Chancenzeile.h"
#include "lessons/Datum.h"
#include "lessons/Fundstellen.h"
#include "lessons/Hauptfenster.h"
#include "lessons/Hintergrundarbeit.h"
#include "lessons/MehrStellen.h"
#include "sprache/fensteruebersetzer.h"

#include "support/fakehaupt.h"
#include "support/sprachfall.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/types.h>

#include <string>
#include <vector>

namespace {

// The mathematics lesson's windows start with pi loaded.
struct FakeHaupt : testhilfe::FakeHaupt {
    // The mathematics-lesson windows expect pi in the main window, so the fake starts with pi set;
    // tests about ordinary text set haupt.pi to false after constructing it.
    FakeHaupt() { pi = true; }
};

// Reads the display value at the given row and column as text, so cells are compared as the view
// shows them.
QString zelle(const QAbstractItemModel* m, int zeile, int spalte) {
    return m->data(m->index(zeile, spalte)).toString();
}

} // namespace

// Each slot builds its own fake main window and lesson window on the stack, so no state passes
// between tests and no init or cleanup is needed.
class LessonsPiTest : public QObject {
    Q_OBJECT
private slots:
    void fundstellenCountsListsAndSelects();
    void fundstellenSavesCsv();
    void fundstellenFollowsTheMainWindow();
    void datumListsFormsAndPlaces();
    void datumRejectsImpossibleDates();
    void mehrStellenComputesWritesAndLoads();
    void mehrStellenOffersComputedPlaces();
    void mehrStellenRefusesWhatDoesNotFit();
    void mehrStellenCancels();
    void mehrStellenSurvivesTheEndOfPigen();
    void mehrStellenWithoutPigen();
    void chanceLabelElidesAndExplains();
    void windowsInEnglishAndBack();
};

void LessonsPiTest::fundstellenCountsListsAndSelects() {
    FakeHaupt haupt;
    haupt.inhalt = std::string("3.14141414");
    haupt.wort = std::string("141");
    // Constructing the window starts the count in the background worker arbeit; every check below
    // first waits until laeuft() is false.
    TFundstellenForm form(haupt);
    QTRY_VERIFY(!form.arbeit->laeuft());
    // Overlapping occurrences count: offsets 2, 4 and 6.
    QCOMPARE(form.LAnzahl->text(), QStringLiteral("„141“ steht 3-mal im Text."));
    // The same model pointer is read again after zaehle() further down, so a recount has to refill
    // this model.
    const QAbstractItemModel* m = form.TFundstellen->model();
    QCOMPARE(m->rowCount(), 3);
    // "3." takes offsets 0 and 1, so with pi loaded the place is the offset minus 1: offset 2 is
    // place 1.
    QCOMPARE(zelle(m, 0, 0), QStringLiteral("1")); // decimal place
    QCOMPARE(zelle(m, 0, 1), QStringLiteral("3."));
    QCOMPARE(zelle(m, 0, 2), QStringLiteral("141"));
    // The text after the first match is offsets 5 to 9, everything left of the text.
    QCOMPARE(zelle(m, 0, 3), QStringLiteral("41414"));
    // Row 2 is offset 6, place 5; before it stand offsets 0 to 5, after it only offset 9.
    QCOMPARE(zelle(m, 2, 0), QStringLiteral("5"));
    QCOMPARE(zelle(m, 2, 1), QStringLiteral("3.1414"));
    QCOMPARE(zelle(m, 2, 3), QStringLiteral("4"));
    // The match column is checked for bold and underline through the model's FontRole.
    const QFont wortSchrift = m->data(m->index(0, 2), Qt::FontRole).value<QFont>();
    QVERIFY(wortSchrift.bold() && wortSchrift.underline());

    // Double click and Enter select the occurrence in the main window.
    form.show();
    form.TFundstellen->setCurrentIndex(m->index(1, 0));
    QTest::keyClick(form.TFundstellen, Qt::Key_Return);
    // zeigeZeile(2) is called directly in place of a double click on row 2, the match at offset 6.
    form.zeigeZeile(2);
    // Each pair is the offset and length of a selected match, in call order: Return on row 1 gave
    // (4, 3), zeigeZeile (6, 3).
    QCOMPARE(haupt.bereiche, (std::vector<std::pair<std::int64_t, std::int64_t>>{{4, 3}, {6, 3}}));

    // Normal text: positions, control characters as dots, no match.
    haupt.pi = false;
    // Without pi, positions count from 1 over the whole text: "ab" at offsets 0 and 4 gives 1 and
    // 5, and the CR LF before the second match shows as two dots.
    haupt.inhalt = std::string("ab\r\nab");
    haupt.wort = std::string("ab");
    // zaehle() recounts from the fake's current text and word, which the test changed in place.
    form.zaehle();
    QTRY_VERIFY(!form.arbeit->laeuft());
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(zelle(m, 1, 0), QStringLiteral("5"));
    QCOMPARE(zelle(m, 1, 1), QStringLiteral("ab··"));
    haupt.wort = std::string("xyz");
    form.zaehle();
    QTRY_VERIFY(!form.arbeit->laeuft());
    QCOMPARE(form.LAnzahl->text(), QStringLiteral("„xyz“ steht nicht im Text."));
    QVERIFY(!form.BSpeichern->isEnabled());
}

void LessonsPiTest::fundstellenSavesCsv() {
    QTemporaryDir dir;
    FakeHaupt haupt;
    haupt.pi = false;
    // Offsets: x 0, semicolon 1, ä 2, quote 3, a 4, CR 5, LF 6, ä 7; the word is found at offsets
    // 2 and 7 and written as positions 3 and 8.
    haupt.inhalt = std::string("x;\xe4\"a\r\n\xe4"); // "ä" in Windows-1252
    haupt.wort = std::string("\xe4");
    // The fake answers the window's save question with this path; the test then reads that file.
    haupt.speicherAntwort = dir.filePath(QStringLiteral("f.csv"));
    TFundstellenForm form(haupt);
    QTRY_VERIFY(!form.arbeit->laeuft());
    QVERIFY(form.BSpeichern->isEnabled());
    form.BSpeichern->click();
    QFile f(haupt.speicherAntwort);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file starts with the UTF-8 byte order mark, separates with semicolons and ends rows with
    // CR LF. A field holding a semicolon, a quote or a line break is quoted, with quotes doubled,
    // and ä is re-encoded from Windows-1252 to UTF-8. Unlike the table, the context keeps CR LF
    // raw rather than as dots; the empty after-field of row two stays unquoted.
    QCOMPARE(f.readAll(), QByteArray("\xEF\xBB\xBF"
                                     "Position;davor;Fundstelle;danach\r\n"
                                     "3;\"x;\";\xC3\xA4;\"\"\"a\r\n\xC3\xA4\"\r\n"
                                     "8;\"x;\xC3\xA4\"\"a\r\n\";\xC3\xA4;\r\n"));
    QVERIFY(haupt.meldungen.empty());
}

void LessonsPiTest::fundstellenFollowsTheMainWindow() {
    FakeHaupt haupt;
    haupt.inhalt = std::string("3.1415");
    haupt.wort = std::string("1");
    TFundstellenForm form(haupt);
    QTRY_VERIFY(!form.arbeit->laeuft());
    // "1" stands at offsets 2 and 4 of "3.1415".
    QCOMPARE(form.TFundstellen->model()->rowCount(), 2);
    // A search with another word counts that word.
    haupt.wort = std::string("5");
    // The fake's word is set to the searched word before the signal; "5" stands once, at offset 5.
    emit haupt.sucheGelaufen(Suchlauf{"5", 0, true, 6, 1});
    QTRY_VERIFY(!form.arbeit->laeuft());
    QCOMPARE(form.TFundstellen->model()->rowCount(), 1);
    // Before the text is replaced the list goes and no worker runs.
    emit haupt.textWirdErsetzt();
    // Checked without waiting: the list is emptied and the worker stopped within the emit itself.
    QVERIFY(!form.arbeit->laeuft());
    QCOMPARE(form.TFundstellen->model()->rowCount(), 0);
    haupt.inhalt = std::string("3.55555");
    emit haupt.textGeaendert();
    QTRY_VERIFY(!form.arbeit->laeuft());
    // The word is still "5", which stands five times in "3.55555".
    QCOMPARE(form.TFundstellen->model()->rowCount(), 5);
}

void LessonsPiTest::datumListsFormsAndPlaces() {
    FakeHaupt haupt;
    // "1431879" at decimal place 3, "18790314" at 12; the rest absent.
    haupt.inhalt = std::string("3.0114318790018790314000\r\n");
    TDatumForm form(haupt);
    form.EdDatum->setText(QStringLiteral("14.3.1879"));
    form.BSuchen->click();
    QTRY_VERIFY(!form.arbeit->laeuft());
    QTableWidget* t = form.TFormen;
    QCOMPARE(t->rowCount(), 5);
    const QStringList erwartet[] = {
        {"TTMMJJJJ", "14031879", "nicht in den ersten 22 Stellen"},
        {"TTMMJJ", "140379", "nicht in den ersten 22 Stellen"},
        {"TMJJJJ", "1431879", "3"},
        {"TMJJ", "14379", "nicht in den ersten 22 Stellen"},
        {"JJJJMMTT", "18790314", "12"},
    };
    for (int z = 0; z < 5; ++z) {
        for (int s = 0; s < 3; ++s) {
            QCOMPARE(t->item(z, s)->text(), erwartet[z][s]);
        }
    }
    // Column 3 holds the chance of the form; 8 digits in 22 places come to about 0,00002 %, far
    // under 0,01 %.
    QCOMPARE(t->item(0, 3)->text(), QStringLiteral("unter 0,01 %"));
    // A double click on row 2 searches its form 1431879 in the main window, which the fake records
    // in gesucht.
    emit t->cellDoubleClicked(2, 0);
    QCOMPARE(haupt.gesucht, std::vector<QString>{QStringLiteral("1431879")});

    // A new text: the date shown is looked for again, whatever the line holds now.
    form.EdDatum->setText(QStringLiteral("unfertig"));
    // Were the line re-read, "unfertig" would give a message; meldungen stays empty below.
    emit haupt.textWirdErsetzt();
    haupt.inhalt = std::string("3.14031879");
    emit haupt.textGeaendert();
    QTRY_VERIFY(!form.arbeit->laeuft());
    QVERIFY(haupt.meldungen.empty());
    // In "3.14031879" the eight digits after "3." are 14031879 itself, so TTMMJJJJ stands at place
    // 1, while the seven digits 1431879 do not occur.
    QCOMPARE(t->item(0, 2)->text(), QStringLiteral("1"));
    QCOMPARE(t->item(2, 2)->text(), QStringLiteral("nicht in den ersten 8 Stellen"));
}

void LessonsPiTest::datumRejectsImpossibleDates() {
    FakeHaupt haupt;
    haupt.inhalt = std::string("3.14159");
    TDatumForm form(haupt);
    form.EdDatum->setText(QStringLiteral("31.02.2000"));
    // Return in the date field searches as the button does; the impossible date is refused with a
    // message, and the table stays empty.
    QTest::keyClick(form.EdDatum, Qt::Key_Return);
    QCOMPARE(haupt.meldungen.size(), qsizetype(1));
    QVERIFY(haupt.meldungen[0].contains(QStringLiteral("Der Februar 2000 hat 29 Tage.")));
    QCOMPARE(form.TFormen->rowCount(), 0);
    // By the button as by Enter, the message concerns the date field: it opens
    // over this window and the corrected date is typed there.
    QTest::mouseClick(form.BSuchen, Qt::LeftButton);
    QCOMPARE(haupt.meldungen.size(), 2u);
    // anlaesse records for each message the widget it concerns.
    QCOMPARE(haupt.anlaesse, (std::vector<QWidget*>{form.EdDatum, form.EdDatum}));
    QVERIFY(!form.arbeit->laeuft());
}

namespace {

// A /proc/meminfo with `kib` KiB available, in `dir`.
QString meminfoMit(const QTemporaryDir& dir, quint64 kib) {
    // Writes a minimal meminfo with a fixed MemTotal and the given MemAvailable in kB; the window
    // reads it through form.meminfo.
    const QString pfad = dir.filePath(QStringLiteral("meminfo"));
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QByteArray("MemTotal:       67108864 kB\nMemAvailable:   ") +
                QByteArray::number(kib) + " kB\n");
    }
    return pfad;
}

// The window as a test drives it: its files in `dir`, the pigen of the
// build, and plenty of memory unless the test says otherwise.
void richteEin(TMehrStellenForm& form, const QTemporaryDir& dir) {
    // The folder "neu" does not exist yet; a test that needs it before a run creates it itself.
    form.ordner = dir.filePath(QStringLiteral("neu"));
    // TREVALO_PIGEN is the pigen path the build passes in as a macro.
    form.pigen = QStringLiteral(TREVALO_PIGEN);
    // 64 << 20 KiB is 67,108,864 KiB, enough for the 7,6 GB that a billion places need.
    form.meminfo = meminfoMit(dir, quint64{64} << 20); // 64 GiB
    // aktualisiere() has to follow the field changes so buttons and labels are rebuilt from them;
    // tests that change meminfo call it again.
    form.aktualisiere();
}

// True only when every size button and the compute button are disabled, the state during a run.
bool auswahlGesperrt(const TMehrStellenForm& form) {
    for (QRadioButton* knopf : form.knoepfe) {
        if (knopf->isEnabled()) {
            return false;
        }
    }
    return !form.BBerechnen->isEnabled();
}

// The opposite, every control enabled; a window with some enabled and some not passes neither
// helper.
bool auswahlFrei(const TMehrStellenForm& form) {
    for (QRadioButton* knopf : form.knoepfe) {
        if (!knopf->isEnabled()) {
            return false;
        }
    }
    return form.BBerechnen->isEnabled();
}

} // namespace

void LessonsPiTest::mehrStellenComputesWritesAndLoads() {
    QTemporaryDir dir;
    FakeHaupt haupt;
    TMehrStellenForm form(haupt);
    richteEin(form, dir);
    // The run starts within berechne(): laeuft() is true and the selection locked before the event
    // loop turns.
    form.berechne(1000);
    QVERIFY(form.laeuft());
    QVERIFY(auswahlGesperrt(form));
    QTRY_VERIFY(!form.laeuft());
    QVERIFY(auswahlFrei(form));
    // The finished file is loaded into the main window exactly once, by its path.
    const QString datei = form.dateiFuer(1000);
    QCOMPARE(haupt.geladen, std::vector<QString>{datei});
    QVERIFY(haupt.meldungen.empty());
    QFile f(datei);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    // 1002 bytes are "3." and 1,000 digits with no line end.
    QCOMPARE(inhalt.size(), 1002);
    QVERIFY(inhalt.startsWith("3.14159265358979"));
    QVERIFY(inhalt.endsWith("201989")); // places 995 .. 1000
    QVERIFY(!QFile::exists(datei + QStringLiteral(".tmp")));
}

void LessonsPiTest::mehrStellenOffersComputedPlaces() {
    QTemporaryDir dir;
    FakeHaupt haupt;
    TMehrStellenForm form(haupt);
    richteEin(form, dir);
    QVERIFY(QDir().mkpath(form.ordner));
    // The file for 10 million places is only given its size, "3." plus 10,000,000 bytes, never
    // written; the window offers it as computed anyway.
    QFile f(form.dateiFuer(10'000'000));
    QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(10'000'002));
    f.close();
    form.aktualisiere();
    // knoepfe[0] is the 10-million button, knoepfe[1] a size not yet on disk.
    QVERIFY(form.knoepfe[0]->text().contains(QStringLiteral("schon berechnet")));
    QVERIFY(!form.knoepfe[1]->text().contains(QStringLiteral("schon berechnet")));
    form.knoepfe[0]->click();
    // A computed size turns the compute button into a load button, which loads the file without
    // starting pigen.
    QCOMPARE(form.BBerechnen->text(), QStringLiteral("&Laden"));
    form.BBerechnen->click();
    QVERIFY(!form.laeuft());
    QCOMPARE(haupt.geladen, std::vector<QString>{form.dateiFuer(10'000'000)});
}

// Each size says what it needs; a size that does not fit in the memory
// available is refused with a message, before anything starts.
void LessonsPiTest::mehrStellenRefusesWhatDoesNotFit() {
    QTemporaryDir dir;
    FakeHaupt haupt;
    TMehrStellenForm form(haupt);
    richteEin(form, dir);
    // 2 * 1024 * 1024 KiB is 2 GiB available; aktualisiere() rereads it.
    form.meminfo = meminfoMit(dir, 2 * 1024 * 1024); // 2 GiB
    form.aktualisiere();
    QCOMPARE(form.LSpeicher->text(), QStringLiteral("Zurzeit frei: 2,2 GB Arbeitsspeicher."));
    QVERIFY(form.knoepfe[0]->text().contains(QStringLiteral("braucht 143 MB Arbeitsspeicher)")));
    QVERIFY(form.knoepfe[1]->text().contains(QStringLiteral("braucht 818 MB Arbeitsspeicher)")));
    // Each button states its own need; only the one above what is free adds "zu wenig frei".
    QVERIFY(form.knoepfe[2]->text().contains(
        QStringLiteral("braucht 7,6 GB Arbeitsspeicher: zu wenig frei)")));
    form.knoepfe[2]->click();
    // The billion is refused before start: no run, one message, no .tmp file.
    form.BBerechnen->click();
    QVERIFY(!form.laeuft());
    QCOMPARE(haupt.meldungen.size(), 1u);
    // section(": ", 1) keeps everything after the first ": ", dropping what the fake records
    // before the message text.
    QCOMPARE(haupt.meldungen[0].section(QStringLiteral(": "), 1),
             QStringLiteral("Für 1.000.000.000 Stellen braucht die Rechnung etwa 7,6 GB "
                            "Arbeitsspeicher, frei sind zurzeit nur 2,2 GB. Schließen Sie andere "
                            "Programme oder wählen Sie weniger Stellen."));
    QVERIFY(!QFile::exists(form.dateiFuer(1'000'000'000) + QStringLiteral(".tmp")));
}

void LessonsPiTest::mehrStellenCancels() {
    QTemporaryDir dir;
    FakeHaupt haupt;
    TMehrStellenForm form(haupt);
    richteEin(form, dir);
    // Shown, so that isVisible() of the cancel button means something.
    form.show();
    form.berechne(10'000'000);
    QVERIFY(form.laeuft());
    QVERIFY(form.BAbbrechen->isVisible());
    // Progress means pigen is really running when the cancel comes; 60 s instead of QTRY's default
    // 5 s leaves time for its start.
    QTRY_VERIFY_WITH_TIMEOUT(form.Fortschritt->value() > 0, 60000); // pigen reports
    QVERIFY(auswahlGesperrt(form));
    form.BAbbrechen->click();
    QTRY_VERIFY(!form.laeuft()); // at once, not after the computation
    QCOMPARE(form.LStatus->text(), QStringLiteral("Abgebrochen."));
    QVERIFY(!form.BAbbrechen->isVisible());
    QVERIFY(auswahlFrei(form));
    QVERIFY(haupt.geladen.empty());
    QVERIFY(haupt.meldungen.empty());
    QVERIFY(!QFile::exists(form.dateiFuer(10'000'000)));
    QVERIFY(!QFile::exists(form.dateiFuer(10'000'000) + QStringLiteral(".tmp")));
}

// However pigen ends against its will, killed from outside (as the system's
// out-of-memory killer does) or finding no memory, the window says so in
// German and everything else stays: no file is loaded, the window works on.
void LessonsPiTest::mehrStellenSurvivesTheEndOfPigen() {
    QTemporaryDir dir;
    FakeHaupt haupt;
    haupt.inhalt = "3.14159";
    TMehrStellenForm form(haupt);
    richteEin(form, dir);

    // Killed mid-run.
    QSignalSpy ende(&form, &TMehrStellenForm::beendet);
    form.berechne(10'000'000);
    QTRY_VERIFY_WITH_TIMEOUT(form.Fortschritt->value() > 0, 60000);
    // pigenProzess() gives the running child's process id; SIGKILL cannot be caught, so pigen ends
    // at once and the window only sees the end.
    const qint64 pid = form.pigenProzess();
    QVERIFY(pid > 0);
    QCOMPARE(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
    QTRY_COMPARE(ende.size(), 1);
    QVERIFY(!form.laeuft());
    QCOMPARE(haupt.meldungen.size(), 1u);
    QVERIFY(haupt.meldungen[0]
                .section(QStringLiteral(": "), 1)
                .startsWith(QStringLiteral(
                    "Die Berechnung von 10.000.000 Stellen wurde unerwartet beendet")));
    QVERIFY(haupt.meldungen[0].endsWith(QStringLiteral("Der geladene Text bleibt erhalten.")));

    // Starved of memory: a billion places in 256 MB of address space.
    form.speicherGrenze = std::uint64_t{256} << 20;
    form.berechne(1'000'000'000);
    QTRY_COMPARE_WITH_TIMEOUT(ende.size(), 2, 60000);
    QCOMPARE(haupt.meldungen.size(), 2u);
    QCOMPARE(haupt.meldungen[1].section(QStringLiteral(": "), 1),
             QStringLiteral("Der Arbeitsspeicher reicht für 1.000.000.000 "
                            "Stellen nicht.\nDer geladene Text bleibt "
                            "erhalten."));

    QVERIFY(haupt.geladen.empty());
    // The fake's text is unchanged byte for byte: nothing replaced it.
    QCOMPARE(haupt.inhalt, std::string("3.14159"));
    QVERIFY(auswahlFrei(form));
    QVERIFY(!QFile::exists(form.dateiFuer(10'000'000) + QStringLiteral(".tmp")));
    QVERIFY(!QFile::exists(form.dateiFuer(1'000'000'000) + QStringLiteral(".tmp")));

    // And it computes again.
    form.speicherGrenze = 0;
    form.berechne(100);
    QTRY_COMPARE(ende.size(), 3);
    QCOMPARE(haupt.geladen, std::vector<QString>{form.dateiFuer(100)});
}

void LessonsPiTest::mehrStellenWithoutPigen() {
    QTemporaryDir dir;
    FakeHaupt haupt;
    TMehrStellenForm form(haupt);
    richteEin(form, dir);
    // A pigen path in a folder that does not exist: berechne() returns without a run, reports it,
    // and leaves the selection usable.
    form.pigen = dir.filePath(QStringLiteral("fehlt/pigen"));
    form.berechne(1000);
    QVERIFY(!form.laeuft());
    QCOMPARE(haupt.meldungen.size(), 1u);
    QVERIFY(haupt.meldungen[0]
                .section(QStringLiteral(": "), 1)
                .startsWith(QStringLiteral("Das Programm „pigen“")));
    QVERIFY(auswahlFrei(form));
}

void LessonsPiTest::chanceLabelElidesAndExplains() {
    TChancenLabel label;
    label.show();
    // 1,000,004 ones, then the first two become "3." and the last two CR LF: exactly 1,000,000
    // places.
    std::string text(1'000'004, '1'); // "3.", a million places, CR LF
    text.replace(0, 2, "3.");
    text.replace(text.size() - 2, 2, "\r\n");
    label.zeigeChance(true, "14031879", text);
    // The figures agree with 10^8 possible eight-digit sequences: a million places against 10^8
    // give about 1 %, and the expected place is 10^8.
    const QString satz =
        QStringLiteral("Eine 8-stellige Ziffernfolge steht in 1.000.000 Stellen mit etwa 1 % "
                       "Wahrscheinlichkeit; erwartet wird sie erst um Stelle 100.000.000.");
    QCOMPARE(label.satz(), satz);
    QCOMPARE(label.toolTip(), satz);
    // Wide enough for the whole sentence, so text, tooltip and satz() agree.
    label.resize(2000, 20);
    QCOMPARE(label.text(), satz);
    // Narrower: the longest shorter form that fits, whole, never cut off.
    for (const int breite : {520, 300, 160}) {
        label.resize(breite, 20);
        QVERIFY2(label.text().size() < satz.size(), qPrintable(label.text()));
        QVERIFY2(!label.text().endsWith(QChar(0x2026)), qPrintable(label.text()));
        QVERIFY(label.text().contains(QStringLiteral("etwa 1 %")));
        // Measured with the label's own font against its contents rectangle, not its full width.
        QVERIFY(label.fontMetrics().horizontalAdvance(label.text()) <=
                label.contentsRect().width());
    }
    // Only where not even the shortest form fits does it end in "…".
    label.resize(30, 20);
    QVERIFY(label.text().endsWith(QChar(0x2026)));
    // The accessible name keeps the full sentence while the shown text is cut.
    QCOMPARE(label.accessibleName(), satz);
    // With false the label is emptied, text and tooltip both.
    label.zeigeChance(false, "14031879", text);
    QVERIFY(label.text().isEmpty() && label.toolTip().isEmpty());
}

// Each window in English and back to German (testhilfe::pruefeSprachfaelle).
void LessonsPiTest::windowsInEnglishAndBack() {
    // "3." and 1,200 ones, then CR LF.
    std::string einsen(1204, '1');
    // 1,204 characters: "3.", 1,200 ones, and CR LF written over offsets 1202 and 1203.
    einsen.replace(0, 2, "3.");
    einsen.replace(1202, 2, "\r\n");
    // Each case gives a name, a setup that builds the window into the owning pointer, a reader
    // returning the checked texts, then English and German expectations in the reader's order.
    const testhilfe::Sprachfall<FakeHaupt> faelle[] = {
        {"Alle Fundstellen",
         [&](FakeHaupt& haupt, std::unique_ptr<QWidget>& fenster) {
             haupt.inhalt = einsen;
             haupt.wort = std::string("1");
             // Handed to fenster at once, so the unique_ptr owns the window even if the wait below
             // fails.
             auto* f = new TFundstellenForm(haupt);
             fenster.reset(f);
             QTRY_VERIFY(!f->arbeit->laeuft());
         },
         [](QWidget& w) {
             const auto& f = static_cast<TFundstellenForm&>(w);
             const QAbstractItemModel* m = f.TFundstellen->model();
             // Each of the 1,200 ones is an occurrence, so row 1199 is the last, at place 1,200,
             // shown with the language's thousands separator.
             return QStringList{f.windowTitle(),
                                f.LAnzahl->text(),
                                m->headerData(0, Qt::Horizontal).toString(),
                                m->headerData(1, Qt::Horizontal).toString(),
                                zelle(m, 1199, 0),
                                f.BZaehlen->text()};
         },
         {"All occurrences", "“1” occurs 1,200 times in the text.", "decimal place", "before",
          "1,200", "Count &again"},
         {"Alle Fundstellen", "„1“ steht 1.200-mal im Text.", "Dezimalstelle", "davor", "1.200",
          "&Neu zählen"}},
        {"Datum in Pi suchen",
         [&](FakeHaupt& haupt, std::unique_ptr<QWidget>& fenster) {
             haupt.inhalt = einsen;
             auto* f = new TDatumForm(haupt);
             fenster.reset(f);
             f->EdDatum->setText(QStringLiteral("14.3.1879"));
             // 14.3.1879 does not occur in a run of ones, so row 0 reports all 1,200 places
             // searched.
             f->BSuchen->click();
             QTRY_VERIFY(!f->arbeit->laeuft());
         },
         [](QWidget& w) {
             const auto& f = static_cast<TDatumForm&>(w);
             // Only the hint's text up to its first full stop is compared.
             return QStringList{f.windowTitle(),
                                f.TFormen->horizontalHeaderItem(2)->text(),
                                f.TFormen->item(0, 0)->text(),
                                f.TFormen->item(0, 2)->text(),
                                f.TFormen->item(4, 0)->text(),
                                f.LHinweis->text().section(QLatin1Char('.'), 0, 0)};
         },
         {"Find a date in pi", "first decimal place", "DDMMYYYY", "not in the first 1,200 digits",
          "YYYYMMDD", "Enter a date as day"},
         {"Datum in Pi suchen", "erste Dezimalstelle", "TTMMJJJJ",
          "nicht in den ersten 1.200 Stellen", "JJJJMMTT", "Ein Datum als Tag"}},
        {"Chance in der Statuszeile",
         [&](FakeHaupt&, std::unique_ptr<QWidget>& fenster) {
             auto* l = new TChancenLabel;
             fenster.reset(l);
             // 4 digits have 10^4 sequences, hence the expected place 10,000; 11 % rather than 12
             // % agrees with 1 − (1 − 1/10,000)^1,200 ≈ 0.113.
             l->zeigeChance(true, "1415", einsen);
         },
         [](QWidget& w) { return QStringList{static_cast<TChancenLabel&>(w).satz()}; },
         {"A 4-digit sequence stands in 1,200 digits with a probability of about 11 %; it is "
          "expected only around place 10,000."},
         {"Eine 4-stellige Ziffernfolge steht in 1.200 Stellen mit etwa 11 % Wahrscheinlichkeit; "
          "erwartet wird sie erst um Stelle 10.000."}},
    };
    testhilfe::pruefeSprachfaelle(faelle);
}

// QTEST_MAIN builds the application and runs every private slot in declaration order.
QTEST_MAIN(LessonsPiTest)
#include "lessons_pi_test.moc"
