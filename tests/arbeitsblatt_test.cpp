// The worksheet: its solution agrees with the alignments of the step engine
// (the rows of `trevalo-suche --schritte`), and the printed pages say what the
// lesson model's page says (blattSeite, which the browser prints as well):
// its title, every row's boxes, shift and counter, and its result, read back
// from the PDF with pdftotext.

#include "format/sprache.h"
#include "lessons/ArbeitsblattDialog.h"
#include "lessons/ArbeitsblattDruck.h"
#include "lessons/anzeige/arbeitsblatt.h"
#include "search/steps.h"
#include "support/alttasten.h"
#include "support/befehl.h"
#include "support/fakehaupt.h"
#include "text/cp1252.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryFile>

#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One search case for the data-driven tests: a row name for QtTest, the algorithm, the text
// searched and the word sought; its index in faelle() is the value each _data function hands to
// the test.
struct Fall {
    const char* name;
    search::Algorithm algorithmus;
    std::string text;
    std::string wort;
};

// Built once on first call and kept, so the indices the _data rows store stay valid and refer to
// the same cases in every test that shares them.
const std::vector<Fall>& faelle() {
    static const std::vector<Fall> f = {
        {"linear, found", search::Algorithm::linear, "aabaabaaab", "aaab"},
        {"horspool, found", search::Algorithm::horspool, "abcabdabcabcabd", "abcabd"},
        {"horspool, absent", search::Algorithm::horspool, "Das ist ein kleiner Text", "Xylo"},
        {"linear, pi digits", search::Algorithm::linear, "3.14159265358979323846", "5358"},
        {"linear, sixty characters", search::Algorithm::linear, std::string(59, 'a') + "b", "aab"},
        {"knuth-morris-pratt, periodic", search::Algorithm::knuthMorrisPratt, "abababababacabab",
         "ababac"},
        {"knuth-morris-pratt, absent", search::Algorithm::knuthMorrisPratt, "aabaabaab", "aaa"},
        {"boyer-moore in full, found", search::Algorithm::boyerMooreFull,
         "here is a simple example", "example"},
        {"boyer-moore in full, absent", search::Algorithm::boyerMooreFull, "abcbabcabab", "cabc"},
        {"sunday, found", search::Algorithm::sunday, "xyzuvwxyzabc", "abc"},
        {"sunday, absent", search::Algorithm::sunday, "abcabcabcab", "cba"},
        {"rabin-karp, false hits", search::Algorithm::rabinKarp, "ee-dh-ci-bl-ok", "ok"},
        {"rabin-karp, absent", search::Algorithm::rabinKarp, "3.14159265358979", "999"},
    };
    return f;
}

std::vector<search::AlignmentRow> zeilen(const Fall& f) {
    std::vector<search::AlignmentRow> r;
    // Collects every alignment row the step engine reports, searching from text position 0, in the
    // order it reports them; this list is the reference both the model and the printed pages are
    // checked against.
    search::forEachAlignment(f.wort, f.text, 0, f.algorithmus,
                             [&](const search::AlignmentRow& z) { r.push_back(z); });
    return r;
}

// Rows of the solution pages as pdftotext lays them out: "7.  … shift counter".
struct GelesenZeile {
    int nr;
    QString felder; // the boxes' text, white space left out
    QString schub;
    qint64 zaehler;
};

// `treffer` is what the shift column says at a match.
QList<GelesenZeile> loesungLesen(const QString& pdf, int ersteSeite,
                                 const QString& treffer = QStringLiteral("Treffer")) {
    // Reads from ersteSeite to the end of the document, since no -l is given; -layout keeps each
    // table row on one line so the pattern below can take it apart.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"),
                                          QString::number(ersteSeite), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QList<GelesenZeile> r;
    // The greedy (.*) swallows the boxes, so the last two tokens are the shift (the match word,
    // digits or an en dash) and the counter; "7.  a b c  3   12" gives nr 7, boxes "abc", shift
    // "3", counter 12. `treffer` is spliced into the pattern as one alternative.
    const QRegularExpression zeile(QStringLiteral("^\\s*(\\d+)\\.\\s(.*)\\s(") + treffer +
                                   QStringLiteral("|\\d+|\u2013)\\s+(\\d+)\\s*$"));
    // Box letters are printed with gaps between them; stripping all white space lets the boxes
    // compare as one string.
    static const QRegularExpression weiss(QStringLiteral("\\s"));
    for (const QString& z : text.split(QLatin1Char('\n'))) {
        const auto m = zeile.match(z);
        if (m.hasMatch())
            r.append({m.captured(1).toInt(), m.captured(2).remove(weiss), m.captured(3),
                      m.captured(4).toLongLong()});
    }
    return r;
}

// The text of pages `von` to `bis` of a PDF, white space closed up to single
// spaces, so that a sentence reads the same however it was wrapped; with
// `zeilen` line by line as laid out, so that what shares a line stays together.
QString seitenText(const QString& pdf, int von, int bis, bool zeilen = false) {
    QStringList argumente{
        QStringLiteral("-f"), QString::number(von), QStringLiteral("-l"), QString::number(bis), pdf,
        QStringLiteral("-")};
    // Prepended so that -layout comes before the page range and file names on the command line.
    if (zeilen)
        argumente.prepend(QStringLiteral("-layout"));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), argumente);
    if (!p.waitForFinished(30000))
        return {};
    // simplified() collapses every run of white space, line breaks included, into one space, so
    // checks with contains() do not depend on how the text was wrapped.
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// The pages of a PDF as pdftotext lays them out, one string per page.
QStringList pdfSeiten(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    // pdftotext ends each page with a form feed, which leaves an empty or blank piece after the
    // last page; the loop drops such trailing pieces so the list length equals the page count.
    QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    while (!seiten.isEmpty() && seiten.back().trimmed().isEmpty())
        seiten.removeLast();
    return seiten;
}

// The digits in the boxes of the line a page labels `name` ("Text", "Wort"),
// white space left out.
QString ziffernKaesten(const QString& seite, const QString& name) {
    static const QRegularExpression weiss(QStringLiteral("\\s"));
    // Multiline mode lets ^ and $ match at each line of the page; the label must be followed by
    // nothing but digits and spaces up to the line's end. Without a match captured(1) is empty, so
    // the caller sees an empty string.
    const QRegularExpression zeile(QStringLiteral("^\\s*") + name +
                                       QStringLiteral("\\s+([\\d ]+)$"),
                                   QRegularExpression::MultilineOption);
    return zeile.match(seite).captured(1).remove(weiss);
}

// A row of `trevalo-suche --schritte -a <algorithmus> WORT DATEI`.
struct CliSchritt {
    qint64 ausrichtung;
    qint64 verglichen;
    QString verschiebung; // empty at the match
    qint64 zaehler;
};

QList<CliSchritt> cliSchritte(const QString& algorithmus, const QString& text,
                              const QString& wort) {
    // The text goes through a file because the command line tool searches a file; the temporary
    // file is removed when this function returns.
    QTemporaryFile datei;
    if (!datei.open())
        return {};
    datei.write(text.toUtf8());
    // Flushed so the bytes are on disk before the child process opens the file.
    datei.flush();
    const testhilfe::Ausgabe a =
        testhilfe::trevaloSuche({"--schritte", "-a", algorithmus.toStdString(), wort.toStdString(),
                                 datei.fileName().toStdString()});
    QList<CliSchritt> r;
    const QStringList zeilen = QString::fromStdString(a.out).split(QLatin1Char('\n'));
    // Starts at 1 to skip the first output line; only lines with exactly five semicolon-separated
    // fields count as steps, and the third field is not used here.
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        const QStringList felder = zeilen[i].split(QLatin1Char(';'));
        if (felder.size() == 5)
            r.append({felder[0].toLongLong(), felder[1].toLongLong(), felder[3],
                      felder[4].toLongLong()});
    }
    return r;
}

} // namespace

class ArbeitsblattTest : public QObject {
    Q_OBJECT
private slots:
    // One row per case in faelle(), named after the case and carrying its index.
    void solutionFollowsTheAlignments_data() {
        QTest::addColumn<int>("fall");
        for (int i = 0; i < static_cast<int>(faelle().size()); ++i)
            QTest::newRow(faelle()[static_cast<std::size_t>(i)].name) << i;
    }
    void solutionFollowsTheAlignments() {
        QFETCH(int, fall);
        const Fall& f = faelle()[static_cast<std::size_t>(fall)];
        // Builds the worksheet model without printing, so this test checks the solution data
        // alone.
        const Arbeitsblatt blatt = arbeitsblattFuer(f.algorithmus, f.text, f.wort);
        const auto erwartet = zeilen(f);
        QCOMPARE(blatt.zeilen.size(), erwartet.size());
        for (std::size_t k = 0; k < erwartet.size(); ++k) {
            const BlattZeile& z = blatt.zeilen[k];
            QCOMPARE(z.ausrichtung, erwartet[k].alignment);
            QCOMPARE(static_cast<std::int64_t>(z.vergleiche.size()), erwartet[k].compared);
            QCOMPARE(z.treffer, erwartet[k].match);
            QCOMPARE(z.zaehler, erwartet[k].comparisons);
            // The last row's shift is not compared, since the sheet stops there; a row without a
            // shift is compared as -1.
            if (k + 1 < erwartet.size())
                QCOMPARE(z.verschiebung.value_or(-1), erwartet[k].shift);
        }
        // The worksheet's overall result and total comparison count must equal those of a plain
        // search with the same algorithm from position 0.
        const search::Count c = search::plainSearch(f.algorithmus, f.wort, f.text, 0);
        QCOMPARE(blatt.ergebnis, c.position);
        QCOMPARE(blatt.vergleiche, c.comparisons);
    }

    void longTextIsCut() {
        const Arbeitsblatt b =
            arbeitsblattFuer(search::Algorithm::linear, std::string(200, 'x'), "y");
        QCOMPARE(static_cast<std::int64_t>(b.text.size()), kMaxBlattText);
    }

    // Reuses the same case list, so printed pages are checked for every case the model test
    // covers.
    void printedSolutionMatches_data() { solutionFollowsTheAlignments_data(); }
    void printedSolutionMatches() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QFETCH(int, fall);
        const Fall& f = faelle()[static_cast<std::size_t>(fall)];
        const Arbeitsblatt blatt = arbeitsblattFuer(f.algorithmus, f.text, f.wort);
        QTemporaryDir dir;
        // Setting ARBEITSBLATT_PDF writes the PDF to that path instead of the temporary directory,
        // so it stays on disk for a look after the run.
        const QString pdf = qEnvironmentVariableIsSet("ARBEITSBLATT_PDF")
                                ? qEnvironmentVariable("ARBEITSBLATT_PDF")
                                : dir.filePath(QStringLiteral("blatt.pdf"));
        {
            // The inner scope destroys the writer before pdftotext runs, so the PDF is complete on
            // disk when it is read.
            QPdfWriter w(pdf);
            QVERIFY(druckeArbeitsblatt(w, blatt, QFont(QStringLiteral("DejaVu Sans"))));
        }
        // The pupils' page leaves every number blank; the solution follows on
        // a page of its own.
        QProcess seiten;
        // Page 1 only (-l 1): the pupils' page must carry the title word and must not mention the
        // solution.
        seiten.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-l"),
                                                   QStringLiteral("1"), pdf, QStringLiteral("-")});
        QVERIFY(seiten.waitForFinished(30000));
        const QString schueler = QString::fromUtf8(seiten.readAllStandardOutput());
        QVERIFY(schueler.contains(QStringLiteral("Arbeitsblatt")));
        QVERIFY(!schueler.contains(QStringLiteral("L\u00f6sung")));

        // The solution rows are read from page 2 on; their count and numbering must follow the
        // step engine's rows one for one.
        const QList<GelesenZeile> gelesen = loesungLesen(pdf, 2);
        const auto erwartet = zeilen(f);
        QCOMPARE(gelesen.size(), static_cast<qsizetype>(erwartet.size()));
        for (std::size_t k = 0; k < erwartet.size(); ++k) {
            const GelesenZeile& g = gelesen[static_cast<qsizetype>(k)];
            QCOMPARE(g.nr, static_cast<int>(k) + 1);
            QCOMPARE(g.zaehler, erwartet[k].comparisons);
            // A matching row shows the match word instead of a number; the shift of a non-matching
            // last row is not checked.
            if (erwartet[k].match)
                QCOMPARE(g.schub, QStringLiteral("Treffer"));
            else if (k + 1 < erwartet.size())
                QCOMPARE(g.schub.toLongLong(), erwartet[k].shift);
        }

        // Word for word the model's page, which the browser prints too.
        const BlattSeite loesung = blattSeite(blatt, true);
        QCOMPARE(gelesen.size(), static_cast<qsizetype>(loesung.reihen.size()));
        for (std::size_t k = 0; k < loesung.reihen.size(); ++k) {
            const BlattReihe& r = loesung.reihen[k];
            const GelesenZeile& g = gelesen[static_cast<qsizetype>(k)];
            QString felder;
            // This loop variable shadows the test case `f` above; it is a field of the model row,
            // not a Fall.
            for (const BlattFeld& f : r.felder)
                felder += QString::fromStdString(f.text);
            QCOMPARE(QString::number(g.nr) + QLatin1Char('.'), QString::fromStdString(r.nummer));
            QCOMPARE(g.felder, felder);
            QCOMPARE(g.schub, QString::fromStdString(r.verschiebung));
            QCOMPARE(QString::number(g.zaehler), QString::fromStdString(r.zaehler));
        }
        // The pupils' pages, then the solution's, each with its title and result.
        const BlattSeite frei = blattSeite(blatt, false);
        // Pages 1 to 99 with layout, then collapsed to one line; `teil` is where the solution
        // title starts, and it must come after the start, since the pupils' title opens the
        // document.
        const QString alles = seitenText(pdf, 1, 99, true);
        const qsizetype teil = alles.indexOf(QString::fromStdString(loesung.titel));
        QVERIFY(teil > 0);
        QVERIFY(alles.startsWith(QString::fromStdString(frei.titel)));
        // The pupils' result sentence is simplified to match the collapsed text and must come
        // before the solution title; the solution's result must come after it.
        QVERIFY(alles.left(teil).contains(QString::fromStdString(frei.ergebnis).simplified()));
        QVERIFY(alles.mid(teil).contains(QString::fromStdString(loesung.ergebnis)));
    }

    // The pupils' page explains every mark the solution shows (a known letter
    // of Knuth-Morris-Pratt included), each with its own sign; the text's
    // Windows-1252 characters € „ … print as themselves.
    void legendExplainsEveryMarkAndCharactersPrintRight_data() {
        // The algorithm is stored as int, and the text and word as raw bytes, because the test
        // reads them as Windows-1252.
        QTest::addColumn<int>("algorithmus");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("wort");
        QTest::addRow("knuth-morris-pratt, periodic")
            << static_cast<int>(search::Algorithm::knuthMorrisPratt)
            << QByteArray("abababababacabab") << QByteArray("ababac");
        QTest::addRow("horspool, euro and quotes")
            << static_cast<int>(search::Algorithm::horspool)
            << QByteArray("Preis: 5 \x80 \x84gut\x93 \x85 Ende") << QByteArray("gut\x93");
    }
    void legendExplainsEveryMarkAndCharactersPrintRight() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QFETCH(int, algorithmus);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, wort);
        const Arbeitsblatt blatt = arbeitsblattFuer(static_cast<search::Algorithm>(algorithmus),
                                                    text.toStdString(), wort.toStdString());
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("blatt.pdf"));
        {
            QPdfWriter w(pdf);
            QVERIFY(druckeArbeitsblatt(w, blatt, QFont(QStringLiteral("DejaVu Sans"))));
        }
        const QString schueler = seitenText(pdf, 1, 1);
        const QString loesung = seitenText(pdf, 2, 99);
        bool bekanntGezeigt = false;
        // Every mark this sheet uses must be explained on both parts; where the mark has a sign,
        // the pupils' legend shows it as "sign: meaning".
        for (const anzeige::Mark m : blattMarken(blatt)) {
            const anzeige::MarkenStil& s = anzeige::markenStil(m);
            const QString bedeutung = QString::fromUtf8(s.bedeutung.data(), s.bedeutung.size());
            const QString zeichen = QString::fromUtf8(s.zeichen.data(), s.zeichen.size());
            QVERIFY2(schueler.contains(bedeutung), qPrintable(schueler));
            QVERIFY2(loesung.contains(bedeutung), qPrintable(loesung));
            if (!zeichen.isEmpty()) {
                QVERIFY2(schueler.contains(zeichen + QStringLiteral(": ") + bedeutung),
                         qPrintable(schueler));
            }
            // The sign of the known mark appears once in the legend; a count above one means it
            // also stands in a row.
            bekanntGezeigt = bekanntGezeigt || (m == anzeige::Mark::known &&
                                                loesung.count(zeichen) > 1); // rows, not legend
        }
        // Every sign on the solution's rows is one the legend explains.
        for (const QChar zeichen : {QChar(0x2713), QChar(0x2717), QChar(0x25CB)}) {
            if (loesung.contains(zeichen))
                QVERIFY2(schueler.contains(zeichen), qPrintable(QString(zeichen)));
        }
        // Only the Knuth-Morris-Pratt case is expected to show the known mark in its rows; the
        // Horspool case must not.
        QCOMPARE(bekanntGezeigt,
                 algorithmus == static_cast<int>(search::Algorithm::knuthMorrisPratt));
        // The bytes are converted from Windows-1252 to UTF-16 before the check, so the euro sign
        // and quotes must reach the page as those characters; spaces are skipped, since the page
        // text has its white space collapsed.
        for (const QChar c : QString::fromStdU16String(cp1252ToUtf16(text.toStdString()))) {
            if (c != QLatin1Char(' '))
                QVERIFY2(schueler.contains(c), qPrintable(QString(c)));
        }
    }

    // Thirty variants from the dialog: thirty pupils' pages, then thirty
    // solutions, each titled with its number and the seed; every task read
    // from a pupil's page differs from the others, and its solution page
    // holds the shifts and counters trevalo-suche --schritte gives for it.
    // Every Alt key of the dialog is its own, in German and in English (its
    // Rabin-Karp and variant rows all shown).
    void altKeysAreUnique() {
        // The fake main window stands in for the application around the dialog; the same fixture
        // is used by the other dialog tests.
        testhilfe::FakeHaupt haupt("3.14159265358979323846", "926", true);
        TArbeitsblattDialog dialog(haupt, search::Algorithm::rabinKarp, "314159265358979323846",
                                   "926", search::kDefaultModulus);
        // More than one variant, so the dialog's variant rows are shown and their Alt keys take
        // part in the check.
        dialog.SEVarianten->setValue(3);
        const QStringList doppelt = testhilfe::doppelteAltTastenBeiderSprachen(&dialog);
        QVERIFY2(doppelt.isEmpty(), qPrintable(doppelt.join('\n')));
    }

    void thirtyVariantsFromTheDialog() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        testhilfe::FakeHaupt haupt("3.14159265358979323846", "926", true);
        QTemporaryDir dir;
        // The finished PDF is read from this path below, so the dialog's PDF button must write
        // there.
        haupt.speicherAntwort = dir.filePath(QStringLiteral("klasse.pdf"));
        TArbeitsblattDialog dialog(haupt, search::Algorithm::horspool, "314159265358979323846",
                                   "926", search::kDefaultModulus);
        // The seed box is off while only one variant is chosen and turns on once 30 variants are
        // set.
        QVERIFY(!dialog.SESaat->isEnabled());
        dialog.SEVarianten->setValue(30);
        dialog.SESaat->setValue(4711);
        QVERIFY(dialog.SESaat->isEnabled());
        QVERIFY2(dialog.LVorschau->text().startsWith(QStringLiteral("30 Varianten")),
                 qPrintable(dialog.LVorschau->text()));
        // No messages may be raised while the PDF is written; any message text is shown when the
        // check fails.
        dialog.BPdf->click();
        QVERIFY2(haupt.meldungen.isEmpty(), qPrintable(haupt.meldungen.join('\n')));

        const QStringList seiten = pdfSeiten(haupt.speicherAntwort);
        // Thirty pupils' pages followed by thirty solution pages: variant v is on page v-1 and its
        // solution on page 30+v-1.
        QCOMPARE(seiten.size(), 60);
        const QString saat = QStringLiteral(" (Saat 4711)");
        QSet<QString> aufgaben;
        for (int v = 1; v <= 30; ++v) {
            const QString variante = QStringLiteral(" – Variante %1").arg(v) + saat;
            const QString& schueler = seiten[v - 1];
            const QString& loesung = seiten[30 + v - 1];
            QVERIFY2(schueler.trimmed().startsWith(
                         QStringLiteral("Arbeitsblatt: Boyer-Moore (Horspool)") + variante),
                     qPrintable(schueler.left(200)));
            QVERIFY2(
                loesung.trimmed().startsWith(
                    QStringLiteral("Arbeitsblatt: Boyer-Moore (Horspool) – Lösung") + variante),
                qPrintable(loesung.left(200)));
            const QString text = ziffernKaesten(schueler, QStringLiteral("Text"));
            const QString wort = ziffernKaesten(schueler, QStringLiteral("Wort"));
            // Every variant keeps the dialog's task shape, 21 text digits and a 3-digit word, and
            // the solution shows the same text as its pupils' page.
            QCOMPARE(text.size(), 21);
            QCOMPARE(wort.size(), 3);
            QCOMPARE(ziffernKaesten(loesung, QStringLiteral("Text")), text);
            // Text and word joined by a slash as one key; the set has to reach 30, so no two
            // variants share a task.
            aufgaben.insert(text + QLatin1Char('/') + wort);

            // The Horspool sheet is checked against the tool's "boyer-moore" steps for that
            // variant's own text and word.
            const QList<CliSchritt> cli = cliSchritte(QStringLiteral("boyer-moore"), text, wort);
            QVERIFY(!cli.isEmpty());
            QList<GelesenZeile> gelesen;
            // The same row pattern as in loesungLesen with the German match word; here the boxes
            // text keeps its spaces, as only the shift and counter are compared.
            static const QRegularExpression zeile(
                QStringLiteral("^\\s*(\\d+)\\.\\s(.*)\\s(Treffer|\\d+|–)\\s+(\\d+)\\s*$"));
            for (const QString& z : loesung.split(QLatin1Char('\n'))) {
                const auto m = zeile.match(z);
                if (m.hasMatch())
                    gelesen.append({m.captured(1).toInt(), m.captured(2), m.captured(3),
                                    m.captured(4).toLongLong()});
            }
            QCOMPARE(gelesen.size(), cli.size());
            for (qsizetype k = 0; k < cli.size(); ++k) {
                QCOMPARE(gelesen[k].zaehler, cli[k].zaehler);
                // An empty shift in the tool's output marks the match row, which the sheet labels
                // "Treffer"; the last row's shift is not compared.
                if (cli[k].verschiebung.isEmpty())
                    QCOMPARE(gelesen[k].schub, QStringLiteral("Treffer"));
                else if (k + 1 < cli.size())
                    QCOMPARE(gelesen[k].schub, cli[k].verschiebung);
            }
        }
        QCOMPARE(aufgaben.size(), 30);
    }

    // The dialog's preview, a sentence with numbers, follows a switch of
    // the language at once.
    void previewFollowsTheLanguage() {
        struct Deutsch {
            // The destructor puts the language back to German even when a failed check leaves the
            // test early, so later tests start in German.
            ~Deutsch() { format::setzeSprache(format::Sprache::deutsch); }
        } zurueck;
        testhilfe::FakeHaupt haupt("3.14159265358979323846", "926", true);
        TArbeitsblattDialog dialog(haupt, search::Algorithm::horspool, "314159265358979323846",
                                   "926", search::kDefaultModulus);
        // One LanguageChange event, sent again after each switch, makes the dialog rebuild its
        // preview in the current language.
        QEvent wechsel(QEvent::LanguageChange);
        const QString deutsch = dialog.LVorschau->text();
        QVERIFY2(deutsch.startsWith(QStringLiteral("Das Blatt zeigt ")), qPrintable(deutsch));
        format::setzeSprache(format::Sprache::englisch);
        QApplication::sendEvent(&dialog, &wechsel);
        QVERIFY2(dialog.LVorschau->text().startsWith(QStringLiteral("The sheet shows ")),
                 qPrintable(dialog.LVorschau->text()));
        QVERIFY(dialog.LVorschau->text().contains(QStringLiteral("match at position ")));
        format::setzeSprache(format::Sprache::deutsch);
        QApplication::sendEvent(&dialog, &wechsel);
        // After switching back the preview must read exactly as before, numbers included.
        QCOMPARE(dialog.LVorschau->text(), deutsch);
    }

    // In English the pages say it in English, and the solution still holds
    // the shifts and counters of trevalo-suche --schritte.
    void englishSolutionMatchesTheCommandLine() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        struct Deutsch {
            ~Deutsch() { format::setzeSprache(format::Sprache::deutsch); }
        } zurueck;
        format::setzeSprache(format::Sprache::englisch);
        const QString text = QStringLiteral("314159265358979323846");
        const QString wort = QStringLiteral("5358");
        const Arbeitsblatt blatt =
            arbeitsblattFuer(search::Algorithm::horspool, text.toStdString(), wort.toStdString());
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("worksheet.pdf"));
        {
            // arbeitsblattPdf returns the PDF as bytes; the scope closes the file before pdftotext
            // reads it.
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(arbeitsblattPdf(blatt, QFont(QStringLiteral("DejaVu Sans"))));
        }
        const QStringList seiten = pdfSeiten(pdf);
        // A single sheet gives two pages: the pupils' page, then the solution.
        QCOMPARE(seiten.size(), 2);
        const QString schueler = seiten[0].simplified();
        const QString loesung = seiten[1].simplified();
        QVERIFY2(schueler.startsWith(QStringLiteral("Worksheet: Boyer-Moore (Horspool) Name: ")),
                 qPrintable(schueler.left(200)));
        QVERIFY(loesung.startsWith(
            QStringLiteral("Worksheet: Boyer-Moore (Horspool) \u2013 Solution")));
        QCOMPARE(ziffernKaesten(seiten[0], QStringLiteral("Word")), wort);
        for (const QString& s :
             {QStringLiteral("Date: "), QStringLiteral("No. "), QStringLiteral("Shift"),
              QStringLiteral("Counter"), QStringLiteral("Result: position ")}) {
            QVERIFY2(schueler.contains(s), qPrintable(s));
        }
        // The word "5358" first starts at zero-based index 8 of the text, and the sheet says
        // position 9, so the result counts positions from 1; the count must equal the model's
        // total.
        QVERIFY(loesung.contains(QStringLiteral("Result: found at position 9 with %1 comparisons.")
                                     .arg(blatt.vergleiche)));

        const QList<CliSchritt> cli = cliSchritte(QStringLiteral("boyer-moore"), text, wort);
        // In English the shift column reads "match" at the match, so that word is given as the
        // shift alternative.
        const QList<GelesenZeile> gelesen = loesungLesen(pdf, 2, QStringLiteral("match"));
        QVERIFY(!cli.isEmpty());
        QCOMPARE(gelesen.size(), cli.size());
        for (qsizetype k = 0; k < cli.size(); ++k) {
            QCOMPARE(gelesen[k].zaehler, cli[k].zaehler);
            // Unlike the German checks, the last row's shift is compared too, and an empty tool
            // shift must read "match".
            QCOMPARE(gelesen[k].schub,
                     cli[k].verschiebung.isEmpty() ? QStringLiteral("match") : cli[k].verschiebung);
        }
    }

    // The prediction sheet: its pupils' page shows each alignment with what
    // is compared there and leaves the next step blank; its solution has the
    // shifts of trevalo-suche --schritte and Knuth-Morris-Pratt's next j.
    void predictionSheetAsksBeforeItShows() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString text = QStringLiteral("abababababacabab");
        const QString wort = QStringLiteral("ababac");
        const Arbeitsblatt blatt = arbeitsblattFuer(search::Algorithm::knuthMorrisPratt,
                                                    text.toStdString(), wort.toStdString());
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("vorhersage.pdf"));
        {
            QPdfWriter w(pdf);
            // The sheet goes through the multi-sheet printer in the prediction kind; a single
            // sheet still gives two pages.
            QVERIFY(druckeArbeitsblaetter(w, {blatt}, BlattArt::vorhersage, 0,
                                          QFont(QStringLiteral("DejaVu Sans"))));
        }
        const QStringList seiten = pdfSeiten(pdf);
        QCOMPARE(seiten.size(), 2);
        QVERIFY(seiten[0].trimmed().startsWith(QStringLiteral("Vorhersage: Knuth-Morris-Pratt")));
        QVERIFY(seiten[1].trimmed().startsWith(
            QStringLiteral("Vorhersage: Knuth-Morris-Pratt – Lösung")));
        // The pupils' page must carry the heading for the j that follows each step, which it
        // leaves blank.
        QVERIFY(seiten[0].contains(QString::fromUtf8(kBlattJDanach.data(), kBlattJDanach.size())));
        // Rows: "3.  a✓ b✓ a✗ …" and on the solution the shift and j behind.
        static const QRegularExpression marken(QStringLiteral("[\u2713\u2717\u25CB]"));
        static const QRegularExpression reihe(QStringLiteral("^\\s*(\\d+)\\.\\s(.*)$"));
        static const QRegularExpression geloest(
            QStringLiteral("\\s(Treffer|\\d+|–)\\s+(\\d+|–)\\s*$"));
        // Keeps only numbered lines whose remainder holds a mark sign, so the legend and other
        // numbered text do not count as rows.
        const auto reihen = [&](const QString& seite) {
            QStringList r;
            for (const QString& z : seite.split(QLatin1Char('\n'))) {
                const auto m = reihe.match(z);
                if (m.hasMatch() && m.captured(2).contains(marken))
                    r.append(z);
            }
            return r;
        };
        const auto frei = reihen(seiten[0]);
        const auto loesung = reihen(seiten[1]);
        const auto cli = cliSchritte(QStringLiteral("knuth-morris-pratt"), text, wort);
        QCOMPARE(frei.size(), cli.size());
        QCOMPARE(loesung.size(), cli.size());
        // The text's character at the mismatch stays where it is: the next
        // alignment compares it against the word's j, or, after a mismatch
        // at j = 0, goes on past it with j = 0.
        qint64 j = 0;
        for (qsizetype k = 0; k < cli.size(); ++k) {
            // Nothing behind the word's last mark on the pupils' page.
            QVERIFY2(marken.match(frei[k].trimmed().right(1)).hasMatch(), qPrintable(frei[k]));
            const auto m = geloest.match(loesung[k]);
            QVERIFY2(m.hasMatch(), qPrintable(loesung[k]));
            const bool treffer = cli[k].verschiebung.isEmpty();
            QCOMPARE(m.captured(1), treffer ? QStringLiteral("Treffer") : cli[k].verschiebung);
            // A match row and the final row print an en dash for j, since no next alignment
            // follows them.
            if (treffer || k + 1 == cli.size()) {
                QCOMPARE(m.captured(2), QStringLiteral("\u2013"));
                continue;
            }
            // Comparisons at an alignment begin at word position j, so the last compared text
            // character, the mismatch, is at alignment + j + compared - 1; the next j is its
            // distance from the next alignment, and at least 0. E.g. alignment 0, j 0, 6 compared:
            // mismatch at text index 5; a next alignment of 2 gives j = 3. A mismatch at j = 0
            // with 1 compared and the next alignment one further gives -1, held at 0.
            const qint64 fehler = cli[k].ausrichtung + j + cli[k].verglichen - 1;
            j = std::max<qint64>(0, fehler - cli[k + 1].ausrichtung);
            QCOMPARE(m.captured(2), QString::number(j));
        }
    }
};

// Creates the application object the widgets need and runs every private slot as a test.
QTEST_MAIN(ArbeitsblattTest)
#include "arbeitsblatt_test.moc"
