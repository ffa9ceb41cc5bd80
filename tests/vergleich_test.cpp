// The comparison windows "Beide Algorithmen" and "Messreihe", offscreen,
// driven through a fake main window; one test drives "Beide Algorithmen"
// from the real main window. Charts are checked by their series' data.

#include "format/messreihe.h"
#include "format/zahl.h"
#include "lessons/Beide.h"
#include "lessons/Hauptfenster.h"
#include "lessons/Messreihe.h"
#include "search/count.h"
#include "search/series.h"
#include "window/Main.h"

#include <QAction>
#include <QBarSet>
#include <QChartView>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <memory>

namespace {

// The main window as a lesson window sees it, with a text of the test's
// choosing; dialogs answer from fields, messages are recorded.
class FakeHaupt : public Hauptfenster {
public:
    std::string inhalt;
    bool pi = false;
    QString speicherAntwort;
    QStringList meldungen;
    QStringList gefragt; // titles of the save dialogs

    std::string_view text() const override { return inhalt; }
    bool piModus() const override { return pi; }
    std::string suchwort() const override { return {}; }
    bool linearGewaehlt() const override { return true; }
    std::int64_t suchStart() const override { return 0; }
    void zeigeBereich(std::int64_t, std::int64_t) override {}
    void sucheNach(const QString&) override {}
    void ladeDatei(const QString&) override {}
    QFont dialogSchrift() const override { return QFont(); }
    QFont textSchrift() const override { return QFont(); }
    void meldung(QMessageBox::Icon, const QString& titel, const QString& text) override {
        meldungen << titel + QStringLiteral(": ") + text;
    }
    QString speicherOrt(QWidget*, const QString& titel, const QString&, const QString&) override {
        gefragt << titel;
        return speicherAntwort;
    }
    bool frage(QWidget*, const QString&, const QString&) override { return true; }

    // What the main window's search command emits.
    void sucheMit(const std::string& wort, std::int64_t start, bool linear) {
        const search::Count c = linear ? search::linearPlain(wort, inhalt, start)
                                       : search::horspoolPlain(wort, inhalt, start);
        emit sucheGelaufen(Suchlauf{wort, start, linear, c.position, c.comparisons});
    }
};

struct Spalten {
    QString position, vergleiche, jeZeichen;
};

Spalten linearSpalte(const TBeideForm& f) {
    return {f.EdPositionLinear->text(), f.EdVergleicheLinear->text(), f.EdJeZeichenLinear->text()};
}
Spalten bmSpalte(const TBeideForm& f) {
    return {f.EdPositionBoyerMoore->text(), f.EdVergleicheBoyerMoore->text(),
            f.EdJeZeichenBoyerMoore->text()};
}

std::string dateiInhalt(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        return "(fehlt)";
    }
    return f.readAll().toStdString();
}

} // namespace

class VergleichTest : public QObject {
    Q_OBJECT
private slots:
    void beideNachSuche_data();
    void beideNachSuche();
    void beideOhneSuche();
    void beideAmHauptfenster();
    void messreiheRechnetWieDieMaschine();
    void messreiheSpeichert();
    void messreiheAbbrechen();
    void fensterPassenIn640x480();
};

void VergleichTest::beideNachSuche_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("pi");
    QTest::addColumn<QByteArray>("wort");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<bool>("linear"); // the algorithm the main window ran
    QTest::addColumn<QString>("fundstelle");
    QTest::addColumn<QStringList>("linearFelder");
    QTest::addColumn<QStringList>("bmFelder");
    QTest::addColumn<QString>("satz");

    QTest::newRow("pi_linear_ran")
        << QByteArray("3.14159265358979") << true << QByteArray("1415") << qint64(0) << true
        << "Dezimalstelle" << QStringList{"1", "7", "1,167"} << QStringList{"1", "5", "0,833"}
        << "Die lineare Suche braucht 1,4-mal so viele Vergleiche wie Boyer-Moore.";
    // From start 2 both find the overlapping match at 3, passing 2 characters.
    QTest::newRow("continued_bm_ran")
        << QByteArray("aaaa") << false << QByteArray("aa") << qint64(2) << false << "Position"
        << QStringList{"3", "3", "1,500"} << QStringList{"3", "2", "1,000"}
        << "Die lineare Suche braucht 1,5-mal so viele Vergleiche wie Boyer-Moore.";
    QTest::newRow("not_found") << QByteArray("abc") << false << QByteArray("x") << qint64(0) << true
                               << "Position" << QStringList{"nicht gefunden", "3", "1,000"}
                               << QStringList{"nicht gefunden", "3", "1,000"}
                               << "Beide Algorithmen brauchen gleich viele Vergleiche.";
    QTest::newRow("grouped") << QByteArray(1500, 'a') + "b" << false << QByteArray("ab")
                             << qint64(0) << true << "Position"
                             << QStringList{"1.500", "3.001", "1,999"}
                             << QStringList{"1.500", "1.501", "1,000"}
                             << "Boyer-Moore braucht etwa die Hälfte der Vergleiche der "
                                "linearen Suche.";
    QTest::newRow("past_the_end") << QByteArray("abc") << false << QByteArray("c") << qint64(3)
                                  << false << "Position" << QStringList{"nicht gefunden", "0", "--"}
                                  << QStringList{"nicht gefunden", "0", "--"}
                                  << "Beide Algorithmen brauchen gleich viele Vergleiche.";
}

void VergleichTest::beideNachSuche() {
    QFETCH(QByteArray, text);
    QFETCH(bool, pi);
    QFETCH(QByteArray, wort);
    QFETCH(qint64, start);
    QFETCH(bool, linear);
    QFETCH(QString, fundstelle);
    QFETCH(QStringList, linearFelder);
    QFETCH(QStringList, bmFelder);
    QFETCH(QString, satz);

    FakeHaupt haupt;
    haupt.inhalt = text.toStdString();
    haupt.pi = pi;
    TBeideForm f(haupt);
    haupt.sucheMit(wort.toStdString(), start, linear);

    QCOMPARE(f.LFundstelle->text(), fundstelle);
    const Spalten l = linearSpalte(f);
    const Spalten b = bmSpalte(f);
    QCOMPARE((QStringList{l.position, l.vergleiche, l.jeZeichen}), linearFelder);
    QCOMPARE((QStringList{b.position, b.vergleiche, b.jeZeichen}), bmFelder);
    QCOMPARE(f.LSatz->text(), satz);
    QVERIFY(f.LWort->text().contains(QString::fromLatin1(wort.left(60))));
    // The bars are the two counters.
    QCOMPARE(f.BalkenLinear->count(), 1);
    QCOMPARE(f.BalkenLinear->at(0), QString(linearFelder[1]).remove('.').toDouble());
    QCOMPARE(f.BalkenBoyerMoore->at(0), QString(bmFelder[1]).remove('.').toDouble());
}

void VergleichTest::beideOhneSuche() {
    FakeHaupt haupt;
    haupt.inhalt = "abc";
    TBeideForm f(haupt);
    haupt.sucheMit("a", 0, true);
    QCOMPARE(f.EdVergleicheLinear->text(), QStringLiteral("2"));
    // An empty word: the routine did not run.
    emit haupt.sucheGelaufen(Suchlauf{"", 0, true, 0, std::nullopt});
    QCOMPARE(f.EdVergleicheLinear->text(), QStringLiteral("--"));
    QCOMPARE(f.EdPositionBoyerMoore->text(), QStringLiteral("--"));
    QVERIFY(f.LSatz->text().startsWith(QStringLiteral("Es lief keine Suche")));
    QCOMPARE(f.BalkenLinear->at(0), 0.0);
    // A new text makes old figures meaningless.
    haupt.sucheMit("a", 0, true);
    emit haupt.textGeaendert();
    QCOMPARE(f.EdVergleicheBoyerMoore->text(), QStringLiteral("--"));
}

void VergleichTest::beideAmHauptfenster() {
    QTemporaryDir dir;
    const QString pi = dir.filePath(QStringLiteral("pi.txt"));
    std::ofstream(QFile::encodeName(pi).toStdString(), std::ios::binary) << "3.14159265358979";
    TMainForm form;
    QStringList meldungen;
    form.meldung = [&](QMessageBox::Icon, const QString&, const QString& t, const QString&) {
        meldungen << t;
    };
    form.LadeDatei(pi);
    form.MMBeide->trigger();
    auto* beide = form.findChild<TBeideForm*>(QStringLiteral("BeideForm"));
    QVERIFY(beide);
    QVERIFY(beide->isVisible());

    form.EdSuchwort->setText(QStringLiteral("1415"));
    form.BSucheClick();
    // The main window's own fields are as they always were.
    QCOMPARE(form.EdGefundenePos->text(), QStringLiteral("1"));
    QCOMPARE(form.EdAnzahlVergleiche->text(), QStringLiteral("7"));
    QCOMPARE(beide->EdVergleicheLinear->text(), QStringLiteral("7"));
    QCOMPARE(beide->EdVergleicheBoyerMoore->text(), QStringLiteral("5"));
    QCOMPARE(beide->EdPositionBoyerMoore->text(), QStringLiteral("1"));

    // "Weitersuchen" from offset 3 finds nothing further; both agree.
    form.BSucheClick();
    QCOMPARE(form.EdGefundenePos->text(), QStringLiteral("--"));
    QCOMPARE(beide->EdPositionLinear->text(), QStringLiteral("nicht gefunden"));
    QCOMPARE(beide->EdPositionBoyerMoore->text(), QStringLiteral("nicht gefunden"));
    QCOMPARE(beide->EdVergleicheLinear->text(), form.EdAnzahlVergleiche->text());
    QCOMPARE(meldungen, QStringList{QStringLiteral("Der Suchtext wurde nicht gefunden!")});
}

void VergleichTest::messreiheRechnetWieDieMaschine() {
    FakeHaupt haupt;
    haupt.inhalt = "Der Mond ist aufgegangen,\r\ndie goldnen Sternlein prangen\r\n"
                   "am Himmel hell und klar.\r\n";
    for (const bool zufall : {false, true}) {
        TMessreiheForm f(haupt);
        f.EdVon->setValue(2);
        f.EdBis->setValue(9);
        f.EdWoerter->setValue(30);
        f.EdSaat->setValue(77);
        (zufall ? f.RBZufall : f.RBText)->setChecked(true);
        f.BStart->click();
        QVERIFY(!f.BStart->isEnabled());
        QTRY_VERIFY(!f.laeuft());
        QVERIFY(f.BStart->isEnabled());
        QCOMPARE(f.Fortschritt->value(), f.Fortschritt->maximum());

        search::SeriesOptions o;
        o.minLength = 2;
        o.maxLength = 9;
        o.wordsPerLength = 30;
        o.seed = 77;
        o.kind = zufall ? search::WordKind::random : search::WordKind::text;
        const auto erwartet = search::runSeries(haupt.inhalt, o).rows;
        QVERIFY(f.zeilen() == erwartet);

        QCOMPARE(f.Tabelle->rowCount(), 8);
        QCOMPARE(f.LinieLinear->count(), 8);
        QCOMPARE(f.LinieBoyerMoore->count(), 8);
        for (int i = 0; i < 8; ++i) {
            const search::SeriesRow& z = erwartet[static_cast<std::size_t>(i)];
            QCOMPARE(f.LinieLinear->at(i), QPointF(double(z.length), *z.linearPerChar()));
            QCOMPARE(f.LinieBoyerMoore->at(i), QPointF(double(z.length), *z.boyerMoorePerChar()));
            QCOMPARE(f.Tabelle->item(i, 0)->text(), QString::number(z.length));
            QCOMPARE(f.Tabelle->item(i, 1)->text(), QStringLiteral("30"));
            QCOMPARE(f.Tabelle->item(i, 2)->text(),
                     QString::fromStdString(format::deutscheZahl(*z.linearMean(), 2)));
            QCOMPARE(f.Tabelle->item(i, 6)->text(),
                     QString::fromStdString(format::deutscheZahl(*z.boyerMoorePerChar(), 4)));
        }
    }
}

void VergleichTest::messreiheSpeichert() {
    QTemporaryDir dir;
    FakeHaupt haupt;
    haupt.inhalt = "3.14159265358979323846264338327950288419716939937510";
    haupt.pi = true;
    TMessreiheForm f(haupt);
    f.resize(640, 480);
    QVERIFY(!f.BCsv->isEnabled()); // nothing to save yet
    f.EdBis->setValue(4);
    f.EdWoerter->setValue(5);
    f.BStart->click();
    QTRY_VERIFY(!f.laeuft());
    QVERIFY(f.BCsv->isEnabled());

    // The suffix is added when the user typed none.
    haupt.speicherAntwort = dir.filePath(QStringLiteral("reihe"));
    f.BCsv->click();
    QCOMPARE(dateiInhalt(dir.filePath(QStringLiteral("reihe.csv"))),
             format::messreiheCsv(format::CsvArt::tabelle, f.zeilen()));
    haupt.speicherAntwort = dir.filePath(QStringLiteral("reihe.png"));
    f.BBild->click();
    const QImage bild(dir.filePath(QStringLiteral("reihe.png")), "PNG");
    QVERIFY(!bild.isNull());
    QCOMPARE(bild.size(), f.Diagramm->grab().size());
    QCOMPARE(haupt.gefragt, (QStringList{QStringLiteral("Als CSV speichern"),
                                         QStringLiteral("Als Bild speichern")}));
    QVERIFY(haupt.meldungen.isEmpty());

    // Cancelled dialog: nothing happens; unwritable place: an error message.
    haupt.speicherAntwort.clear();
    f.BCsv->click();
    QVERIFY(haupt.meldungen.isEmpty());
    haupt.speicherAntwort = dir.filePath(QStringLiteral("fehlt/reihe.csv"));
    f.BCsv->click();
    f.BBild->click();
    QCOMPARE(haupt.meldungen.size(), 2);
    QVERIFY(haupt.meldungen[0].startsWith(QStringLiteral("Fehler: Die Datei \u201E")));
    QVERIFY(haupt.meldungen[1].startsWith(QStringLiteral("Fehler: Das Bild \u201E")));
}

void VergleichTest::messreiheAbbrechen() {
    // Random 12- to 20-digit words are not in the text: every search reads
    // all of it, so the series runs for many seconds unless cancelled.
    FakeHaupt haupt;
    haupt.inhalt.assign(20'000'000, '0');
    for (std::size_t i = 0; i < haupt.inhalt.size(); i += 7) {
        haupt.inhalt[i] = static_cast<char>('1' + i % 9);
    }
    {
        TMessreiheForm f(haupt);
        f.EdVon->setValue(12);
        f.EdBis->setValue(20);
        f.RBZufall->setChecked(true);
        f.BStart->click();
        QVERIFY(f.laeuft());
        QVERIFY(f.BAbbrechen->isEnabled());
        // Each length is shown as soon as it is done.
        QTRY_VERIFY_WITH_TIMEOUT(!f.zeilen().empty(), 60000);
        QVERIFY(f.laeuft());
        QCOMPARE(f.LinieLinear->count(), static_cast<int>(f.zeilen().size()));
        QCOMPARE(f.zeilen().front().length, 12);
        f.BAbbrechen->click();
        QTRY_VERIFY(!f.laeuft());
        QVERIFY(f.LStatus->text().startsWith(QStringLiteral("Abgebrochen nach ")));
        QVERIFY(!f.zeilen().empty() && f.zeilen().size() < 9);

        // A new text: the worker is stopped before the signal returns.
        f.BStart->click();
        QVERIFY(f.laeuft());
        emit haupt.textWirdErsetzt();
        QVERIFY(!f.laeuft());
        QCOMPARE(f.LStatus->text(), QStringLiteral("Abgebrochen: ein neuer Text wird geladen."));
        QVERIFY(f.BStart->isEnabled());

        // Closed while running: the destructor waits for the worker.
        f.BStart->click();
        QVERIFY(f.laeuft());
    }
    QVERIFY(true);
}

void VergleichTest::fensterPassenIn640x480() {
    FakeHaupt haupt;
    TBeideForm beide(haupt);
    TMessreiheForm reihe(haupt);
    for (QWidget* w : std::initializer_list<QWidget*>{&beide, &reihe}) {
        const QSize kleinste = w->minimumSizeHint();
        QVERIFY2(kleinste.width() <= 640 && kleinste.height() <= 440,
                 qPrintable(QStringLiteral("%1: %2 x %3")
                                .arg(w->objectName())
                                .arg(kleinste.width())
                                .arg(kleinste.height())));
    }
}

QTEST_MAIN(VergleichTest)
#include "vergleich_test.moc"
