// The window "Schritt für Schritt" offscreen, driven through a fake main
// window: counter, strip, shift table and pseudocode after a few steps, the
// keys, the jump to the match in its worker, and the main window's signals.

#include "cli/programm.h"
#include "format/sprache.h"
#include "lessons/ArbeitsblattDialog.h"
#include "lessons/Hauptfenster.h"
#include "lessons/Schritte.h"
#include "search/algorithms.h"
#include "sprache/fensteruebersetzer.h"
#include "support/datei.h"
#include "support/fakehaupt.h"
#include "text/cp1252.h"
#include "textview/schrift.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QStringList>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using testhilfe::FakeHaupt;

// The rows marked in use in every table: "key value", one per row.
QString markierteZeile(const std::vector<QTableWidget*>& tabellen) {
    // A row counts as marked when column 0 holds the ▶ sign. Its key and value come from columns 1
    // and 2, and the rows of all tables are joined with ", ". The result is empty when no row is
    // marked.
    QStringList zeilen;
    for (const QTableWidget* t : tabellen) {
        for (int z = 0; z < t->rowCount(); ++z) {
            // Column 0 may have no item on an unmarked row, so the null check comes before reading
            // its text.
            if (t->item(z, 0) != nullptr && t->item(z, 0)->text() == QStringLiteral("\u25B6")) {
                zeilen << t->item(z, 1)->text() + " " + t->item(z, 2)->text();
            }
        }
    }
    return zeilen.join(QStringLiteral(", "));
}

// This returns the first pseudocode entry that starts with ▶, dropping the sign and the character
// after it. It returns an empty string when no entry is current.
QString aktuelleCodezeile(const QListWidget* l) {
    for (int z = 0; z < l->count(); ++z) {
        if (l->item(z)->text().startsWith(QStringLiteral("\u25B6"))) {
            return l->item(z)->text().mid(2);
        }
    }
    return {};
}

// Windows-1252 bytes as the UTF-8 a file or a command line holds.
std::string utf8(const std::string& cp1252) {
    // The detour through UTF-16 turns the test's single-byte strings into the UTF-8 bytes written
    // to files and passed as arguments.
    return QString::fromStdU16String(cp1252ToUtf16(cp1252)).toStdString();
}

// The column erklaerung of `trevalo-suche --schritte --erklaerung`, one entry
// per row.
QStringList erklaerungen(const QString& datei, const std::string& algorithmus,
                         const std::string& wort) {
    std::ostringstream aus;
    std::ostringstream fehler;
    // The command-line program runs in-process, with its output collected in aus. Errors go to
    // fehler and are not checked; an empty result list then fails the caller's own check.
    cli::fuehreAus(
        {"--schritte", "--erklaerung", "-a", algorithmus, utf8(wort), datei.toStdString()}, aus,
        fehler, {});
    QStringList zeilen = QString::fromStdString(aus.str()).split(QLatin1Char('\n'));
    // The last newline leaves an empty entry, which removeAll drops together with any blank line.
    zeilen.removeFirst(); // the header
    zeilen.removeAll(QString());
    for (QString& z : zeilen) {
        // section keeps field 5 through the end, so an explanation that itself contains ';' stays
        // whole.
        z = z.section(QLatin1Char(';'), 5); // after the five counted columns
    }
    return zeilen;
}

// What the window must ask for a search, question by question, with the
// right answer, worked out from the rows of `trevalo-suche --schritte` (one
// per alignment: alignment, compared, result, shift): Rabin-Karp compares
// characters only where the hashes are equal; Knuth-Morris-Pratt goes on
// with j = mismatch index - shift (0 after a mismatch at j = 0).
std::vector<std::pair<QString, QString>> vorhersagen(const QString& datei,
                                                     const std::string& algorithmus,
                                                     const std::string& wort, int modul) {
    std::ostringstream aus;
    std::ostringstream fehler;
    // The word goes through unconverted, unlike in erklaerungen, because the only caller passes a
    // plain ASCII word and text.
    cli::fuehreAus({"--schritte", "-a", algorithmus, "--modul", std::to_string(modul), wort,
                    datei.toStdString()},
                   aus, fehler, {});
    QStringList zeilen = QString::fromStdString(aus.str()).split(QLatin1Char('\n'));
    zeilen.removeFirst(); // the header
    zeilen.removeAll(QString());
    const QString verschiebung = QStringLiteral("Um wie viele Zeichen verschiebt sich das Wort?");
    std::vector<std::pair<QString, QString>> fragen;
    // j carries the word index from which Knuth-Morris-Pratt goes on at the next alignment. It
    // starts at 0 for the first alignment.
    long long j = 0;
    for (const QString& z : zeilen) {
        // Field 1 is the number of characters compared and field 3 the shift; field 3 is empty on
        // the match row.
        const long long verglichen = z.section(QLatin1Char(';'), 1, 1).toLongLong();
        const QString um = z.section(QLatin1Char(';'), 3, 3);
        // Rabin-Karp is asked about the hashes on every row, the match row included, before that
        // row is skipped. The answer is ja exactly when characters were compared.
        if (algorithmus == "rabin-karp") {
            fragen.emplace_back(QStringLiteral("Sind die Hashwerte gleich?"),
                                verglichen > 0 ? QStringLiteral("ja") : QStringLiteral("nein"));
        }
        if (um.isEmpty()) {
            continue; // the match
        }
        if (algorithmus == "knuth-morris-pratt") {
            // The mismatch lies at j + compared - 1, and the shift is subtracted from it. Example:
            // j 0, 5 compared (mismatch at 4) and shift 2 give j = 2. A mismatch at 0 with shift 1
            // would give -1, which max clamps to 0.
            j = std::max(0LL, j + verglichen - 1 - um.toLongLong());
            fragen.emplace_back(QStringLiteral("Mit welchem j geht es weiter?"),
                                QString::number(j));
        } else {
            fragen.emplace_back(verschiebung, um);
        }
    }
    return fragen;
}

// A wrong answer of the same kind.
QString falsch(const QString& antwort) {
    // ja and nein swap. Any other answer is read as a number and raised by one, so the wrong
    // answer always differs from the right one.
    if (antwort == QLatin1String("ja") || antwort == QLatin1String("nein")) {
        return antwort == QLatin1String("ja") ? QStringLiteral("nein") : QStringLiteral("ja");
    }
    return QString::number(antwort.toInt() + 1);
}

} // namespace

class SchritteTest : public QObject {
    Q_OBJECT

private slots:
    // The checks read against the linear search here: no table is shown, and the counter adds one
    // per alignment.
    void linearOnAaaa() {
        FakeHaupt haupt("aaaa", "aa", true);
        TSchritteForm form(haupt);
        form.show();
        form.activateWindow();
        // The window must be active before the key clicks below will reach it.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.objectName(), QStringLiteral("SchritteForm"));
        QVERIFY(form.Tabellen->isHidden());
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 0"));
        QCOMPARE(form.LAusrichtung->text(),
                 QStringLiteral("Ausrichtung: Wort ab Position 1 (i = 0)"));
        QCOMPARE(aktuelleCodezeile(form.LBPseudocode), QStringLiteral("i := Start"));

        form.BEinzelschritt->click(); // the alignment's 1 and the equal 'a'
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 2"));
        QVERIFY(form.LErklaerung->text().contains(QStringLiteral("\u2713")));
        const anzeige::Strip& s = form.Streifen->inhalt();
        QCOMPARE(QString::fromStdString(s.text), QStringLiteral("aaaa"));
        QCOMPARE(s.wordColumn, 0);
        QCOMPARE(s.marks,
                 (std::vector<anzeige::Mark>{anzeige::Mark::equal, anzeige::Mark::notCompared}));

        // Space and the right arrow each take one single step. The second one reaches the match,
        // after which single stepping is switched off.
        QTest::keyClick(&form, Qt::Key_Space);
        QTest::keyClick(&form, Qt::Key_Right);
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 3"));
        QVERIFY(form.LErklaerung->text().startsWith(QStringLiteral("Treffer an Position 1")));
        QVERIFY(!form.BEinzelschritt->isEnabled());

        // Two steps back with the left arrow return to the counter after the first step. "Von
        // vorn" then resets everything and disables "Zurück".
        QTest::keyClick(&form, Qt::Key_Left);
        QTest::keyClick(&form, Qt::Key_Left);
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 2"));
        form.BVonVorn->click();
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 0"));
        QVERIFY(!form.BZurueck->isEnabled());

        // From start 2 the routine finds position 3 with counter 3.
        Suchlauf lauf;
        lauf.wort = haupt.wort;
        lauf.start = 2;
        lauf.ergebnis = 3;
        lauf.vergleiche = 3;
        // A search reported by the main window moves the window's alignment to that search's
        // start. The alignment text counts positions from 1, and i gives the offset.
        emit haupt.sucheGelaufen(lauf);
        QCOMPARE(form.LAusrichtung->text(),
                 QStringLiteral("Ausrichtung: Wort ab Position 3 (i = 2)"));
        // "Nächste Ausrichtung" from start 2 finishes at once and reaches the reported counter, 3.
        form.BNaechsteAusrichtung->click();
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 3"));
        // "Im Text zeigen" asks the main window to show the match. The fake records one range,
        // starting at offset 2.
        form.BImTextZeigen->click();
        QCOMPARE(haupt.bereiche, (std::vector<std::pair<std::int64_t, std::int64_t>>{{2, 2}}));
    }

    void boyerMooreOnPi() {
        FakeHaupt haupt("3.14159265358979", "1415", false);
        haupt.pi = true;
        TSchritteForm form(haupt);
        form.show();
        // Here the window opens with a shift table, which the linear case above hides.
        QVERIFY(!form.Tabellen->isHidden());
        QCOMPARE(form.TTabellen.size(), 1u);
        const QTableWidget* tabelle = form.TTabellen[0];
        // The table has a row for each of the word's distinct characters except its last, and one
        // row for all others. That row gives the word's length, 4.
        QCOMPARE(tabelle->rowCount(), 3); // '1', '4', alle anderen
        QCOMPARE(tabelle->horizontalHeaderItem(1)->text(), QStringLiteral("Zeichen"));
        QCOMPARE(tabelle->horizontalHeaderItem(2)->text(), QStringLiteral("Verschiebung"));
        QCOMPARE(tabelle->item(2, 1)->text(), QStringLiteral("alle anderen"));
        QCOMPARE(tabelle->item(2, 2)->text(), QStringLiteral("4"));
        // Before any step no table row is marked.
        QCOMPARE(markierteZeile(form.TTabellen), QString());

        // With the word at offset 0, its last character '5' stands under the text's '4'. That
        // character's row, shift 2, is marked, and the marker sits on the strip column of that
        // '4'.
        form.BEinzelschritt->click(); // '4' under the word's '5'
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 1"));
        QVERIFY(form.LErklaerung->text().contains(QStringLiteral("\u2717")));
        QCOMPARE(markierteZeile(form.TTabellen), QStringLiteral("\u201E4\u201C 2"));
        QCOMPARE(form.Streifen->inhalt().shiftColumn, std::optional<std::int64_t>(3));
        QVERIFY(aktuelleCodezeile(form.LBPseudocode).contains(QStringLiteral("verlassen")));

        // After the shift, i = 2 is shown as decimal place 1, because the text's "3." takes
        // offsets 0 and 1.
        form.BEinzelschritt->click(); // shift by 2
        QVERIFY(form.LErklaerung->text().startsWith(QStringLiteral("Verschiebung um 2")));
        QCOMPARE(form.LAusrichtung->text(),
                 QStringLiteral("Ausrichtung: Wort ab Dezimalstelle 1 (i = 2)"));
        QCOMPARE(form.Streifen->inhalt().wordColumn, 2);
        // The marked row stays marked through the shift step it gave.
        QCOMPARE(markierteZeile(form.TTabellen), QStringLiteral("\u201E4\u201C 2"));

        // The jump to the match runs in a worker. QTRY_VERIFY keeps the event loop running until
        // the window reports it has finished.
        form.BBisZumTreffer->click();
        QTRY_VERIFY(!form.suchtNoch());
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 5"));
        QVERIFY(form.LErklaerung->text().startsWith(QStringLiteral("Treffer an Dezimalstelle 1")));

        // Switching the algorithm in the window starts over with the other one.
        form.CBAlgorithmus->setCurrentIndex(0);
        emit form.CBAlgorithmus->activated(0);
        QVERIFY(form.Tabellen->isHidden());
        form.BBisZumTreffer->click();
        QTRY_VERIFY(!form.suchtNoch());
        // The algorithm at index 0 needs 7 comparisons for the same search, against 5 above.
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 7"));
    }

    void textReplacedAndEmptyWord() {
        // The text is long so that the worker is still searching when the text is replaced.
        FakeHaupt haupt(std::string(100000, 'x') + "ab", "ab", false);
        TSchritteForm form(haupt);
        form.BBisZumTreffer->click();
        haupt.ersetzeText("xxab"); // waits for the worker, then a new engine
        QTRY_VERIFY(!form.suchtNoch());
        QCOMPARE(QString::fromStdString(form.Streifen->inhalt().text), QStringLiteral("xxab"));
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 0"));

        // With an empty word, the new text leaves the window with nothing to step: it says so and
        // disables both stepping buttons.
        haupt.wort.clear();
        haupt.ersetzeText("abc");
        QVERIFY(form.LErklaerung->text().startsWith(QStringLiteral("Kein Suchwort")));
        QVERIFY(!form.BEinzelschritt->isEnabled());
        QVERIFY(!form.BBisZumTreffer->isEnabled());
    }

    // Opened after a search, the window shows that search, not the next one.
    void startsWithTheLastSearch() {
        FakeHaupt haupt("3.14159265358979", "1415", true);
        // The last search is set alongside this start. With the same word, the window must start
        // where that search started, offset 0, and reach its counter of 7.
        haupt.start = 3; // where "Weitersuchen" would go on
        Suchlauf lauf;
        lauf.wort = haupt.wort;
        lauf.ergebnis = 3;
        lauf.vergleiche = 7;
        haupt.letzter = lauf;
        {
            TSchritteForm form(haupt);
            QCOMPARE(form.LAusrichtung->text(),
                     QStringLiteral("Ausrichtung: Wort ab Position 1 (i = 0)"));
            form.BBisZumTreffer->click();
            QTRY_VERIFY(!form.suchtNoch());
            QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 7"));
        }
        // Once the word differs from the last search's word, that search no longer applies, and
        // the window falls back to the main window's start.
        haupt.wort = "14"; // another word since: the next search's start
        TSchritteForm form(haupt);
        QCOMPARE(form.LAusrichtung->text(),
                 QStringLiteral("Ausrichtung: Wort ab Position 4 (i = 3)"));
    }

    void playsAndCancels() {
        FakeHaupt haupt("xxaaaa", "aa", true);
        TSchritteForm form(haupt);
        // At the slider's maximum the replay reaches the match within QTRY's wait. The button's
        // text shows whether it plays or stands.
        form.SLTempo->setValue(form.SLTempo->maximum());
        form.BAbspielen->click();
        QCOMPARE(form.BAbspielen->text(), QStringLiteral("&Anhalten"));
        QTRY_VERIFY(form.LErklaerung->text().startsWith(QStringLiteral("Treffer an Position 3")));
        QCOMPARE(form.BAbspielen->text(), QStringLiteral("&Abspielen"));
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 5"));

        // "Abbrechen" drops the jump's result: the engine stays where it was.
        form.BVonVorn->click();
        // One single step puts the counter at 1 before the jump starts, so a dropped result shows
        // as the counter staying at 1.
        form.BEinzelschritt->click();
        form.BBisZumTreffer->click();
        // This is checked right after the click, while the worker is still searching the text.
        QVERIFY(form.suchtNoch());
        QVERIFY(form.BAbbrechen->isEnabled());
        form.BAbbrechen->click();
        QTRY_VERIFY(!form.suchtNoch());
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 1"));
        QVERIFY(form.BEinzelschritt->isEnabled());
    }

    // Every step says what it added to the counter, and the sum is the
    // counter: so the linear search's extra 1 per alignment is never a
    // surprise, above all at a match (m ✓ shown, m + 1 counted).
    void explainsEveryIncreaseOfTheCounter_data() {
        QTest::addColumn<bool>("linear");
        QTest::addRow("linear") << true;
        QTest::addRow("boyer-moore") << false;
    }
    void explainsEveryIncreaseOfTheCounter() {
        QFETCH(bool, linear);
        FakeHaupt haupt("x9a89 9a9", "9a9", linear);
        TSchritteForm form(haupt);
        // The pattern captures the single digit after "Zähler + " at the start of the counting
        // text.
        const QRegularExpression zuwachs(QStringLiteral("^Zähler \\+ (\\d)"));
        // The counter is the number left after the label's prefix is removed.
        auto zaehler = [&] {
            return form.LVergleiche->text().remove(QStringLiteral("Vergleiche bisher: ")).toInt();
        };
        int vorher = zaehler();
        int schritte = 0;
        while (form.BEinzelschritt->isEnabled()) {
            form.BEinzelschritt->click();
            const auto treffer = zuwachs.match(form.LZaehlung->text());
            QVERIFY2(treffer.hasMatch(), qPrintable(form.LZaehlung->text()));
            // Each step's stated increase must equal the change of the displayed counter, so the
            // increases always add up to it.
            QCOMPARE(vorher + treffer.captured(1).toInt(), zaehler());
            vorher = zaehler();
            ++schritte;
        }
        QVERIFY(schritte > 6);
        QVERIFY(form.LErklaerung->text().startsWith(QStringLiteral("Treffer an Position 7")));
        const auto& marks = form.Streifen->inhalt().marks;
        // At the match, all three characters of "9a9" are marked equal.
        QCOMPARE(std::count(marks.begin(), marks.end(), anzeige::Mark::equal), 3);
        if (linear) {
            QVERIFY(
                form.LZaehlung->text().contains(QStringLiteral("3 \u2713, gezählt sind 3 + 1")));
        }
    }

    // The four further algorithms: the window walks each to its end with the
    // routine's counter, explains each shift by its rule, and marks the table
    // entry that gave it.
    void walksTheFamily_data() {
        // algorithmus is both the combo box index and the index into allAlgorithms, so the two
        // must list algorithms in the same order.
        QTest::addColumn<int>("algorithmus");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wort");
        QTest::addColumn<QString>("regel"); // a shift's explanation contains this
        QTest::addRow("knuth-morris-pratt") << 2 << "abababacaba"
                                            << "ababac"
                                            << "Präfix[";
        QTest::addRow("boyer-moore in full") << 3 << "here is a simple example"
                                             << "example"
                                             << "Regel des schlechten Zeichens: ";
        QTest::addRow("sunday") << 4 << "xyzuvwxyzabc"
                                << "abc"
                                << "hinter dem Fenster steht";
        QTest::addRow("rabin-karp") << 5 << "ee-dh-ci-bl-ok"
                                    << "ok"
                                    << "Neuer Hash rollend";
    }
    void walksTheFamily() {
        QFETCH(int, algorithmus);
        QFETCH(QString, text);
        QFETCH(QString, wort);
        QFETCH(QString, regel);
        FakeHaupt haupt(text.toStdString(), wort.toStdString(), true);
        TSchritteForm form(haupt);
        form.CBAlgorithmus->setCurrentIndex(algorithmus);
        emit form.CBAlgorithmus->activated(algorithmus);
        const search::Algorithm a =
            search::allAlgorithms()[static_cast<std::size_t>(algorithmus)].algorithm;
        QCOMPARE(form.Tabellen->isHidden(), false);
        // The modulus field is shown only for Rabin-Karp.
        QCOMPARE(form.SEModul->isHidden(), a != search::Algorithm::rabinKarp);
        bool regelGesehen = false;
        bool eintragMarkiert = false;
        while (form.BEinzelschritt->isEnabled()) {
            form.BEinzelschritt->click();
            if (form.LErklaerung->text().contains(regel)) {
                regelGesehen = true;
                // A marked table entry only counts on a step whose explanation states the rule.
                eintragMarkiert = eintragMarkiert || !markierteZeile(form.TTabellen).isEmpty();
            }
        }
        QVERIFY2(regelGesehen, qPrintable(regel));
        // Rabin-Karp is left out of the marking check, because its shifts are explained by the
        // rolling hash and not by a table entry.
        if (a != search::Algorithm::rabinKarp) {
            QVERIFY(eintragMarkiert);
        }
        // The plain search supplies the expected counter and position for the same word, text and
        // start 0.
        const search::Count c = search::plainSearch(a, wort.toStdString(), text.toStdString(), 0);
        // Word 2 of "Vergleiche bisher: N" is N.
        QCOMPARE(form.LVergleiche->text().section(QLatin1Char(' '), 2, 2),
                 QString::number(c.comparisons));
        QVERIFY(form.LErklaerung->text().startsWith(
            QStringLiteral("Treffer an Position %1").arg(c.position)));
        // A new search of the main window keeps the algorithm chosen here.
        Suchlauf lauf;
        lauf.wort = haupt.wort;
        // An empty search run from the main window must not reset the algorithm chosen in this
        // window.
        emit haupt.sucheGelaufen(lauf);
        QCOMPARE(form.CBAlgorithmus->currentIndex(), algorithmus);
    }

    // "Arbeitsblatt erstellen…" starts from the window's algorithm and word
    // and saves the PDF where the save dialog says.
    void savesAWorksheet() {
        FakeHaupt haupt("Das ist ein kleiner Text", "Text", true);
        QTemporaryDir dir;
        // The save dialog's answer has no extension, and the test expects the PDF with ".pdf"
        // appended.
        haupt.speicherAntwort = dir.filePath(QStringLiteral("blatt"));
        TSchritteForm form(haupt);
        form.CBAlgorithmus->setCurrentIndex(4);
        emit form.CBAlgorithmus->activated(4);
        form.BArbeitsblatt->click();
        // The worksheet dialog is looked up as a child of the step window.
        auto* dialog = form.findChild<TArbeitsblattDialog*>();
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->CBAlgorithmus->currentIndex(), 4);
        QCOMPARE(dialog->EdWort->text(), QStringLiteral("Text"));
        QCOMPARE(dialog->EdText->text(), QStringLiteral("Das ist ein kleiner Text"));
        // "Text" starts at offset 20, which is position 21 when counting from 1.
        QVERIFY(dialog->LVorschau->text().contains(QStringLiteral("Treffer an Position 21")));
        dialog->BPdf->click();
        QFile pdf(haupt.speicherAntwort + QStringLiteral(".pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // Every PDF file begins with the bytes "%PDF-".
        QVERIFY(pdf.read(5) == "%PDF-");
        dialog->close();
    }

    // One numbering: positions count from 1 as in the main window, decimal
    // places in pi, and the start is the number of characters skipped, as
    // the pseudocode's i and the command line's --ab take it.
    void numbersPlacesAsTheMainWindow_data() {
        QTest::addColumn<bool>("pi");
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<QString>("ausrichtung");
        // Start 3 is position 4, and in pi it is decimal place 2, since "3." takes offsets 0 and
        // 1. "26" lies at offset 7, which is position 8 or decimal place 6.
        QTest::addRow("text") << false
                              << QStringLiteral("Suchwort \u201E26\u201C ab Position 4 (Start 3)")
                              << QStringLiteral("Ausrichtung: Wort ab Position 8 (i = 7)");
        QTest::addRow("pi") << true
                            << QStringLiteral("Suchwort \u201E26\u201C ab Dezimalstelle 2 "
                                              "(Start 3)")
                            << QStringLiteral("Ausrichtung: Wort ab Dezimalstelle 6 (i = 7)");
    }
    void numbersPlacesAsTheMainWindow() {
        QFETCH(bool, pi);
        QFETCH(QString, kopf);
        QFETCH(QString, ausrichtung);
        FakeHaupt haupt("3.14159265358979", "26", true);
        haupt.pi = pi;
        haupt.start = 3;
        TSchritteForm form(haupt);
        QCOMPARE(form.LSuchwort->text(), kopf);
        form.BBisZumTreffer->click();
        QTRY_VERIFY(!form.suchtNoch());
        QCOMPARE(form.LAusrichtung->text(), ausrichtung);
        QVERIFY(form.LErklaerung->text().startsWith(
            QStringLiteral("Treffer an ") + ausrichtung.mid(21, ausrichtung.indexOf('(') - 22)));
    }

    // The legend names every sign of the strip and every name of the
    // pseudocode; the shift marker only where there is one.
    void legendExplainsSignsAndNames() {
        // The text holds a space and a CR LF, so every sign the legend must name occurs in the
        // strip.
        FakeHaupt haupt("a b\r\nab", "ab", true);
        TSchritteForm form(haupt);
        for (bool linear : {true, false}) {
            form.CBAlgorithmus->setCurrentIndex(linear ? 0 : 1);
            emit form.CBAlgorithmus->activated(linear ? 0 : 1);
            const QString l = form.LLegende->text();
            for (const char* z :
                 {"\u2713", "\u2717", "\u2423", "CR", "LF", "i:", "j:", "m:", "n:", "Start:"}) {
                QVERIFY2(l.contains(QString::fromUtf8(z)), z);
            }
            // The ▼ shift marker is named only for the algorithm at index 1, which marks a shift
            // column; the linear search has none.
            QCOMPARE(l.contains(QStringLiteral("\u25BC")), !linear);
        }
    }

    // The sentence after each "Nächste Ausrichtung" is the command line's
    // explanation of that alignment, word for word, for every algorithm, in
    // pi and in a German text with umlauts, € and „…“.
    void sentenceEqualsTheCommandLine_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("wort");
        QTest::addColumn<bool>("pi");
        const QByteArray pi("3.14159265358979323846264338327950288419716939937510");
        const QByteArray deutsch("Gr\xfc\xdf"
                                 "e aus K\xf6ln: \x84"
                                 "Der Preis betr\xe4gt 5 \x80\x93 \x85 und mehr.");
        // Each algorithm gets four rows. The tag starts with the algorithm's name before the first
        // comma, which the test function reads back.
        for (const search::AlgorithmInfo& a : search::allAlgorithms()) {
            QTest::addRow("%s, pi, found", a.name.data()) << pi << QByteArray("4338") << true;
            QTest::addRow("%s, pi, absent", a.name.data()) << pi << QByteArray("000") << true;
            QTest::addRow("%s, euro and quote", a.name.data())
                << deutsch << QByteArray("\x80\x93") << false;
            QTest::addRow("%s, umlaut", a.name.data()) << deutsch << QByteArray("\xe4gt") << false;
        }
    }
    void sentenceEqualsTheCommandLine() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, wort);
        QFETCH(bool, pi);
        // The algorithm's name is taken from the data tag up to the first comma, and it is used
        // both for the command line and to find the combo index.
        const std::string name = QString::fromLatin1(QTest::currentDataTag())
                                     .section(QLatin1Char(','), 0, 0)
                                     .toStdString();
        QTemporaryDir dir;
        // The text is written to the file as UTF-8, the way the command line reads it.
        const QString datei =
            testhilfe::schreibeDatei(dir, QStringLiteral("text.txt"), utf8(text.toStdString()));
        const QStringList erwartet = erklaerungen(datei, name, wort.toStdString());
        QVERIFY(!erwartet.isEmpty());

        FakeHaupt haupt(text.toStdString(), wort.toStdString(), true);
        haupt.pi = pi;
        TSchritteForm form(haupt);
        // The combo index is the position of the named algorithm in allAlgorithms, whose order the
        // combo box follows.
        const int index = static_cast<int>(
            std::find_if(search::allAlgorithms().begin(), search::allAlgorithms().end(),
                         [&](const search::AlgorithmInfo& a) { return a.name == name; }) -
            search::allAlgorithms().begin());
        form.CBAlgorithmus->setCurrentIndex(index);
        emit form.CBAlgorithmus->activated(index);
        // Each row of the command line's output stands for one alignment, so each press of
        // "Nächste Ausrichtung" must show the next sentence.
        for (const QString& satz : erwartet) {
            QVERIFY(form.BNaechsteAusrichtung->isEnabled());
            form.BNaechsteAusrichtung->click();
            QCOMPARE(form.LErklaerung->text(), satz);
        }
    }

    // A screen reader's user reaches each table and the pseudocode with Tab
    // and leaves them with Tab; the algorithm choice has a label, and the
    // sentence's signs have names.
    void tablesAndPseudocodeAreReachedByTab() {
        FakeHaupt haupt("3.14159265358979", "1415", false);
        TSchritteForm form(haupt);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.CBAlgorithmus->setCurrentIndex(3); // Boyer-Moore in full: two tables
        emit form.CBAlgorithmus->activated(3);
        QCOMPARE(form.TTabellen.size(), 2u);
        QCOMPARE(form.TTabellen[1]->horizontalHeaderItem(2)->text(),
                 QStringLiteral("gutesEnde[j]"));
        const QList<QLabel*> labels = form.findChildren<QLabel*>();
        // The algorithm choice is labelled when some label has the combo box as its buddy.
        QVERIFY(std::any_of(labels.begin(), labels.end(),
                            [&](const QLabel* l) { return l->buddy() == form.CBAlgorithmus; }));
        form.BEinzelschritt->click(); // 4 ≠ 5
        // U+2260 is the ≠ sign, and the accessible name and strip description spell it out in
        // words.
        QVERIFY(form.LErklaerung->text().contains(QChar(0x2260)));
        QVERIFY(form.LErklaerung->accessibleName().contains(QStringLiteral("ungleich Wort")));
        QVERIFY(form.Streifen->accessibleDescription().contains(QStringLiteral("5 ungleich")));

        form.CBAlgorithmus->setFocus(Qt::TabFocusReason);
        QList<QWidget*> erreicht;
        // Tab is pressed until focus comes back to a widget already reached, which is one full
        // cycle through the window. The cap of 40 keeps a broken focus chain from looping forever.
        for (int i = 0; i < 40 && !erreicht.contains(QApplication::focusWidget()); ++i) {
            erreicht << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Both tables and the pseudocode list must lie within that cycle.
        for (QWidget* w :
             {static_cast<QWidget*>(form.TTabellen[0]), static_cast<QWidget*>(form.TTabellen[1]),
              static_cast<QWidget*>(form.LBPseudocode)}) {
            QVERIFY2(erreicht.contains(w), qPrintable(w->objectName()));
        }
    }

    // Keys only: Alt+R switches predictions on, the question takes the focus
    // to the answer field, Space and Alt+E do not step past it, Enter and
    // Alt+P check, Tab leads to the reset, Alt+H resets; question and
    // verdicts are said.
    void predictsByKeyboard() {
        FakeHaupt haupt("abaab", "aab", true);
        TSchritteForm form(haupt);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // What is said is read from the accessible name of the child named "Ansage", or an empty
        // string when there is none.
        const auto gesagt = [&form] {
            const auto* ansage = form.findChild<QWidget*>(QStringLiteral("Ansage"));
            return ansage != nullptr ? ansage->accessibleName() : QString();
        };
        // A button's Alt key presses it for a moment, and clicks as it lets go.
        const auto alt = [&form](Qt::Key taste) {
            // The Alt key goes to whatever widget has the focus. The loop then waits until no
            // button is held down, so the next key does not arrive while a press is still pending.
            QTest::keyClick(QApplication::focusWidget(), taste, Qt::AltModifier);
            for (const QAbstractButton* knopf : form.findChildren<QAbstractButton*>()) {
                QTRY_VERIFY(!knopf->isDown());
            }
        };
        const QString frage = QStringLiteral("Um wie viele Zeichen verschiebt sich das Wort?");
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        // Alt+R turns predictions on.
        alt(Qt::Key_R);
        QVERIFY(form.CBVorhersage->isChecked());
        alt(Qt::Key_N); // a = a, b ≠ a, then the shift
        QCOMPARE(form.LVorhersageFrage->text(), frage);
        QCOMPARE(QApplication::focusWidget(), form.EdVorhersageAntwort);
        QCOMPARE(form.EdVorhersageAntwort->accessibleDescription(), frage);
        QVERIFY2(gesagt().endsWith(frage), qPrintable(gesagt()));
        const QString zaehler = form.LVergleiche->text();
        // While the question waits for an answer, single stepping is switched off.
        QVERIFY(!form.BEinzelschritt->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // typed, not a step
        QCOMPARE(form.LVergleiche->text(), zaehler);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
        // Enter in the answer field checks the answer. The verdict is shown and said, together
        // with the tally.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(form.LVorhersageErgebnis->text().startsWith(QStringLiteral("richtig \u00B7 ")));
        QVERIFY2(gesagt().startsWith(QStringLiteral("richtig. ")), qPrintable(gesagt()));
        QVERIFY(gesagt().endsWith(QStringLiteral("1 von 1 richtig")));

        // Tab goes from the answer field to the check button and then to the reset button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.BVorhersagePruefen);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.BVorhersageZuruecksetzen);
        // Alt+H empties the tally, both on screen and in what is said.
        alt(Qt::Key_H);
        QCOMPARE(form.LVorhersageStand->text(), QStringLiteral("0 von 0 richtig"));
        QCOMPARE(gesagt(), QStringLiteral("0 von 0 richtig"));

        alt(Qt::Key_E); // the shift
        QCOMPARE(form.LAusrichtung->text(),
                 QStringLiteral("Ausrichtung: Wort ab Position 2 (i = 1)"));
        // A step past the question clears the previous verdict.
        QVERIFY(form.LVorhersageErgebnis->text().isEmpty());
        alt(Qt::Key_N); // b ≠ a, then the shift
        QCOMPARE(QApplication::focusWidget(), form.EdVorhersageAntwort);
        // The right shift is 1, so 3 is checked as wrong. The tally then counts one question and
        // no right answer, and stepping is allowed again.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
        alt(Qt::Key_P);
        QVERIFY(form.LVorhersageErgebnis->text().startsWith(
            QStringLiteral("falsch: richtig ist 1 \u00B7 ")));
        QVERIFY(gesagt().startsWith(QStringLiteral("falsch: richtig ist 1. ")));
        QCOMPARE(form.LVorhersageStand->text(), QStringLiteral("0 von 1 richtig"));
        QVERIFY(form.BEinzelschritt->isEnabled());
    }

    // Under English the window speaks English; switched back to German (the
    // window translator and the LanguageChange it sends), it shows what a
    // window that was German all along shows at the same state, down to the
    // verdict on the answer given in English.
    void followsTheLanguage() {
        struct Deutsch {
            // The destructor sets German back when the test returns, even when a QCOMPARE ends the
            // test early.
            ~Deutsch() { format::setzeSprache(format::Sprache::deutsch); }
        } zurueck;
        // One step to the question, answered right.
        const auto fuehre = [](TSchritteForm& form) {
            form.CBVorhersage->setChecked(true);
            form.BNaechsteAusrichtung->click();
            form.EdVorhersageAntwort->setText(QStringLiteral("1"));
            form.BVorhersagePruefen->click();
        };
        // These are the window's visible and accessible texts, including each pseudocode line and
        // each table's name and header.
        const auto texte = [](const TSchritteForm& form) {
            QStringList t{form.windowTitle(),
                          form.BEinzelschritt->text(),
                          form.BArbeitsblatt->text(),
                          form.CBAlgorithmus->currentText(),
                          form.LSuchwort->text(),
                          form.LLegende->text(),
                          form.LAusrichtung->text(),
                          form.LVergleiche->text(),
                          form.LZaehlung->text(),
                          form.LErklaerung->text(),
                          form.LVorhersageFrage->text(),
                          form.LVorhersageErgebnis->text(),
                          form.LVorhersageStand->text(),
                          form.Streifen->accessibleName()};
            for (int z = 0; z < form.LBPseudocode->count(); ++z) {
                t << form.LBPseudocode->item(z)->text();
            }
            for (const QTableWidget* tabelle : form.TTabellen) {
                t << tabelle->accessibleName() << tabelle->horizontalHeaderItem(2)->text();
            }
            return t;
        };
        FakeHaupt haupt("abaab", "aab", false);
        // The German window is built and driven before the language changes, so its texts are the
        // reference.
        TSchritteForm deutsch(haupt);
        fuehre(deutsch);

        format::setzeSprache(format::Sprache::englisch);
        TSchritteForm form(haupt);
        fuehre(form);
        QCOMPARE(form.windowTitle(), QStringLiteral("Step by step"));
        QCOMPARE(form.BEinzelschritt->text(), QStringLiteral("&Single step"));
        QVERIFY(form.LVergleiche->text().startsWith(QStringLiteral("Comparisons so far: ")));
        QCOMPARE(form.LVorhersageFrage->text(),
                 QStringLiteral("By how many characters does the word shift?"));
        QVERIFY2(form.LVorhersageErgebnis->text().startsWith(QStringLiteral("right \u00B7 ")),
                 qPrintable(form.LVorhersageErgebnis->text()));
        QCOMPARE(form.LVorhersageStand->text(), QStringLiteral("1 of 1 right"));
        // Each of these labels must differ from the label of the same name in the German window.
        for (const auto* l : {form.LErklaerung, form.LLegende, form.LAusrichtung}) {
            QVERIFY2(l->text() != deutsch.findChild<QLabel*>(l->objectName())->text(),
                     qPrintable(l->text()));
        }
        // The reference texts are collected while the German window still shows German.
        const QStringList erwartet = texte(deutsch);

        format::setzeSprache(format::Sprache::deutsch);
        // The window translator and the LanguageChange event are what a real switch of language
        // delivers to the window.
        uebersetzeFenster(&form);
        QEvent wechsel(QEvent::LanguageChange);
        QApplication::sendEvent(&form, &wechsel);
        // The switched window must show exactly what the window that was German all along shows.
        QCOMPARE(texte(form), erwartet);
        QCOMPARE(form.LVorhersageStand->text(), QStringLiteral("1 von 1 richtig"));
    }

    // With predictions on as well, asking.
    void fitsSmallScreens() {
        FakeHaupt haupt("abc", "b", true);
        TSchritteForm form(haupt);
        // The size is checked both with predictions off and with a question shown.
        for (const bool vorhersagen : {false, true}) {
            form.CBVorhersage->setChecked(vorhersagen);
            if (vorhersagen) {
                form.BNaechsteAusrichtung->click(); // to the question before the shift
                QVERIFY(!form.LVorhersageFrage->text().isEmpty());
            }
            const QSize min = form.minimumSizeHint();
            // The minimum size must fit within 620 by 440.
            QVERIFY2(min.width() <= 620 && min.height() <= 440,
                     qPrintable(QStringLiteral("%1 x %2").arg(min.width()).arg(min.height())));
        }
    }

    // Predictions on: the window stops at every question the search's rows
    // call for, and only there; every other answer is wrong. A wrong or
    // right answer counts once and lets the window go on, an unreadable one
    // neither; the tally follows, and is reset.
    void predictsEveryShift_data() {
        QTest::addColumn<QString>("algorithmus");
        QTest::addColumn<QString>("wort");
        QTest::addColumn<int>("modul");
        for (const search::AlgorithmInfo& a : search::allAlgorithms()) {
            const bool sunday = a.algorithm == search::Algorithm::sunday;
            // q = 3 has Rabin-Karp meet equal hashes of unequal words.
            QTest::addRow("%s", a.name.data())
                << QString::fromLatin1(a.name.data(), static_cast<int>(a.name.size()))
                << (sunday ? QStringLiteral("ABC") : QStringLiteral("ABABCABAB"))
                << (a.algorithm == search::Algorithm::rabinKarp ? 3 : 101);
        }
    }
    void predictsEveryShift() {
        QFETCH(QString, algorithmus);
        QFETCH(QString, wort);
        QFETCH(int, modul);
        const std::string name = algorithmus.toStdString();
        const std::string text = "ABABDABACDABABCABAB";
        QTemporaryDir dir;
        const QString datei = testhilfe::schreibeDatei(dir, QStringLiteral("text.txt"), text);
        const auto erwartet = vorhersagen(datei, name, wort.toStdString(), modul);
        // At least two questions are needed, because the part after the loop answers the first and
        // the second again.
        QVERIFY(erwartet.size() >= 2);

        FakeHaupt haupt(text, wort.toStdString(), true);
        TSchritteForm form(haupt);
        form.SEModul->setValue(modul);
        const auto& alle = search::allAlgorithms();
        const int index = static_cast<int>(
            std::find_if(alle.begin(), alle.end(),
                         [&](const search::AlgorithmInfo& a) { return a.name == name; }) -
            alle.begin());
        form.CBAlgorithmus->setCurrentIndex(index);
        emit form.CBAlgorithmus->activated(index);
        // The prediction area stays hidden until the checkbox is clicked.
        QVERIFY(form.Vorhersagebereich->isHidden());
        form.CBVorhersage->click();
        QVERIFY(!form.Vorhersagebereich->isHidden());

        const auto antworte = [&](const QString& antwort) {
            form.EdVorhersageAntwort->setText(antwort);
            form.BVorhersagePruefen->click();
        };
        std::size_t gefragt = 0;
        int richtig = 0;
        // The loop is capped at 200 steps, so a window that never ends still finishes the test.
        for (int schritte = 0; schritte < 200; ++schritte) {
            if (!form.LVorhersageFrage->text().isEmpty()) {
                QVERIFY(gefragt < erwartet.size());
                const auto& [frage, antwort] = erwartet[gefragt];
                QCOMPARE(form.LVorhersageFrage->text(), frage);
                // Every button that would move on stays disabled while a question waits.
                for (QPushButton* weiter : {form.BEinzelschritt, form.BNaechsteAusrichtung,
                                            form.BBisZumTreffer, form.BAbspielen}) {
                    QVERIFY2(!weiter->isEnabled(), qPrintable(weiter->objectName()));
                }
                // An unreadable answer only asks to try again ("Bitte…"). It is not counted and
                // keeps stepping blocked.
                antworte(QStringLiteral("vielleicht"));
                QVERIFY(form.LVorhersageErgebnis->text().startsWith(QStringLiteral("Bitte")));
                QVERIFY(!form.BEinzelschritt->isEnabled());
                // Odd-numbered questions get the right answer, and even-numbered ones the wrong
                // answer from falsch, so both verdicts are checked.
                const bool gut = gefragt % 2 == 1;
                antworte(gut ? antwort : falsch(antwort));
                richtig += gut ? 1 : 0;
                ++gefragt;
                QVERIFY2(form.LVorhersageErgebnis->text().startsWith(
                             gut ? QStringLiteral("richtig \u00B7 ")
                                 : QStringLiteral("falsch: richtig ist %1 \u00B7 ").arg(antwort)),
                         qPrintable(form.LVorhersageErgebnis->text()));
                // Answering again after the verdict leaves the tally unchanged.
                antworte(antwort); // counted once per question
                const QString stand = QStringLiteral("%1 von %2 richtig").arg(richtig).arg(gefragt);
                QCOMPARE(form.LVorhersageStand->text(), stand);
                QVERIFY(form.BEinzelschritt->isEnabled());
            }
            // A disabled single step without a waiting question means the search has ended.
            if (!form.BEinzelschritt->isEnabled()) {
                break;
            }
            form.BEinzelschritt->click();
            // Each step clears the previous verdict.
            QVERIFY(form.LVorhersageErgebnis->text().isEmpty());
        }
        // The window must have asked exactly the questions the command line's rows call for.
        QCOMPARE(gefragt, erwartet.size());
        QVERIFY(form.LErklaerung->text().startsWith(QStringLiteral("Treffer")));

        // Back at the start, "Nächste Ausrichtung" goes to the first question.
        form.BVonVorn->click();
        form.BNaechsteAusrichtung->click();
        QCOMPARE(form.LVorhersageFrage->text(), erwartet[0].first);
        QVERIFY(!form.BEinzelschritt->isEnabled());
        // The tally is reset while the first question waits, so the answer given next is counted
        // as 1 of 1.
        form.BVorhersageZuruecksetzen->click();
        QCOMPARE(form.LVorhersageStand->text(), QStringLiteral("0 von 0 richtig"));
        antworte(erwartet[0].second);
        QCOMPARE(form.LVorhersageStand->text(), QStringLiteral("1 von 1 richtig"));
        // Playing stops at the next question.
        form.SLTempo->setValue(form.SLTempo->maximum());
        // Playing at full tempo stops at the next question, and the play button stays disabled
        // until that question is answered.
        form.BAbspielen->click();
        QTRY_COMPARE(form.BAbspielen->text(), QStringLiteral("&Abspielen"));
        QCOMPARE(form.LVorhersageFrage->text(), erwartet[1].first);
        QVERIFY(!form.BAbspielen->isEnabled());
        antworte(erwartet[1].second);
        QCOMPARE(form.LVorhersageStand->text(), QStringLiteral("2 von 2 richtig"));
        // Off, the window does not wait.
        form.CBVorhersage->click();
        QVERIFY(form.Vorhersagebereich->isHidden());
        QVERIFY(form.BEinzelschritt->isEnabled());
    }
};

// QTEST_MAIN creates the application and runs every private slot of SchritteTest. Each slot with a
// _data partner runs once per row of that partner.
QTEST_MAIN(SchritteTest)
#include "schritte_test.moc"
