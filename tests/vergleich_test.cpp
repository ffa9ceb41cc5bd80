// The comparison windows "Algorithmen vergleichen" and "Messreihe",
// offscreen, driven through a fake main window; one test drives "Algorithmen
// vergleichen" from the real main window. Charts are checked by their
// series' data, counts against the plain reference loops.

#include "format/sprache.h"
#include "format/zahl.h"
#include "lessons/Beide.h"
#include "lessons/Hauptfenster.h"
#include "lessons/Hintergrundarbeit.h"
#include "lessons/Messreihe.h"
#include "lessons/anzeige/beispiele.h"
#include "lessons/anzeige/messreihe.h"
#include "lessons/zahltext.h"
#include "search/algorithms.h"
#include "search/count.h"
#include "search/series.h"
#include "sprache/fensteruebersetzer.h"
#include "window/Main.h"
#include "window/Zugang.h"

#include "support/fakehaupt.h"
#include "support/sprachfall.h"

#include <QAction>
#include <QBarSet>
#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>
#include <QtTest>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>

namespace {

using anzeige::Beispiel;
using anzeige::beispiele;

// The fake main window that also loads the files it is handed (now or in a
// later turn of the event loop, or not at all) and searches as asked.
class FakeHaupt : public testhilfe::FakeHaupt {
public:
    bool ladeSpaeter = true; // the load finishes in a later turn of the event loop
    bool ladenScheitert = false;

    void sucheNach(const QString& w) override {
        testhilfe::FakeHaupt::sucheNach(w);
        sucheMit(w.toStdString(), 0, true);
    }
    void ladeDatei(const QString& datei) override {
        testhilfe::FakeHaupt::ladeDatei(datei);
        const auto laden = [this, datei] {
            QFile f(datei);
            if (!ladenScheitert && f.open(QIODevice::ReadOnly)) {
                emit textWirdErsetzt();
                inhalt = f.readAll().toStdString();
                emit textGeaendert();
            }
        };
        if (ladeSpaeter) {
            QTimer::singleShot(0, this, laden);
        } else {
            laden();
        }
    }
};

// A row of the comparison table as shown.
QStringList zeile(const TBeideForm& f, int algorithmus) {
    QStringList z;
    for (int spalte = 0; spalte < TBeideForm::SAnzahl; ++spalte) {
        z << f.Tabelle->item(algorithmus, spalte)->text();
    }
    return z;
}

// The bar of algorithm i (the chart lists them bottom up).
double balken(const TBeideForm& f, int i) {
    return f.Balken->at(f.Balken->count() - 1 - i);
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
    void vergleichNachSuche_data();
    void vergleichNachSuche();
    void vergleichModul();
    void vergleichOhneSuche();
    void vergleichAbbrechen();
    void vergleichAmHauptfenster();
    void vergleichUebernimmtLetzteSuche();
    void vergleichAchseGanzzahlig();
    void vergleichNenntNieRabinKarp();
    void vergleichZeigtAlleSpalten();
    void beispieleLaden();
    void beispielLaesstDenFokusImFenster();
    void messreiheRechnetWieDieMaschine();
    void messreiheAlgorithmen();
    void messreiheSpeichert();
    void messreiheAbbrechen();
    void fensterPassenIn640x480();
    void fensterInEnglischUndZurueck();
};

void VergleichTest::vergleichNachSuche_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("pi");
    QTest::addColumn<QByteArray>("wort");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<bool>("linear"); // the algorithm the main window ran
    QTest::addColumn<QString>("fundstelle");
    QTest::addColumn<QStringList>("linearZeile");
    QTest::addColumn<QStringList>("horspoolZeile");

    // The columns: name, place, comparisons, hash comparisons, per text
    // character, against linear, false hits.
    QTest::newRow("pi_linear_ran")
        << QByteArray("3.14159265358979") << true << QByteArray("1415") << qint64(0) << true
        << "Dezimalstelle"
        << QStringList{"\u25B6 lineare Suche", "1", "7", "", "1,167", "gleich viele", ""}
        << QStringList{"Boyer-Moore (Horspool)", "1", "5", "", "0,833", "etwa 71 %", ""};
    // From start 2 all find the overlapping match at 3, passing 2 characters.
    QTest::newRow("continued_bm_ran")
        << QByteArray("aaaa") << false << QByteArray("aa") << qint64(2) << false << "Position"
        << QStringList{"lineare Suche", "3", "3", "", "1,500", "gleich viele", ""}
        << QStringList{"\u25B6 Boyer-Moore (Horspool)", "3", "2", "", "1,000", "etwa 67 %", ""};
    QTest::newRow("not_found")
        << QByteArray("abc") << false << QByteArray("x") << qint64(0) << true << "Position"
        << QStringList{"\u25B6 lineare Suche",
                       "nicht gefunden",
                       "3",
                       "",
                       "1,000",
                       "gleich viele",
                       ""}
        << QStringList{
               "Boyer-Moore (Horspool)", "nicht gefunden", "3", "", "1,000", "gleich viele", ""};
    QTest::newRow("grouped") << QByteArray(1500, 'a') + "b" << false << QByteArray("ab")
                             << qint64(0) << true << "Position"
                             << QStringList{"\u25B6 lineare Suche", "1.500", "3.001", "", "1,999",
                                            "gleich viele",         ""}
                             << QStringList{"Boyer-Moore (Horspool)", "1.500", "1.501", "", "1,000",
                                            "etwa die H\u00e4lfte",   ""};
    QTest::newRow("past_the_end")
        << QByteArray("abc") << false << QByteArray("c") << qint64(3) << false << "Position"
        << QStringList{"lineare Suche", "nicht gefunden", "0", "", "--", "--", ""}
        << QStringList{"\u25B6 Boyer-Moore (Horspool)", "nicht gefunden", "0", "", "--", "--", ""};
}

// Every algorithm runs on the main window's task; each row agrees with the
// plain reference loop, the main window's algorithm is marked in bold with
// a sign, and the bars are the counters.
void VergleichTest::vergleichNachSuche() {
    QFETCH(QByteArray, text);
    QFETCH(bool, pi);
    QFETCH(QByteArray, wort);
    QFETCH(qint64, start);
    QFETCH(bool, linear);
    QFETCH(QString, fundstelle);
    QFETCH(QStringList, linearZeile);
    QFETCH(QStringList, horspoolZeile);

    FakeHaupt haupt;
    haupt.inhalt = text.toStdString();
    haupt.pi = pi;
    TBeideForm f(haupt);
    QCOMPARE(f.windowTitle(), QStringLiteral("Algorithmen vergleichen"));
    haupt.sucheMit(wort.toStdString(), start, linear);
    QTRY_VERIFY(!f.laeuft());

    QCOMPARE(f.Tabelle->horizontalHeaderItem(TBeideForm::SPosition)->text(), fundstelle);
    QCOMPARE(zeile(f, 0), linearZeile);
    QCOMPARE(zeile(f, 1), horspoolZeile);
    QVERIFY(f.LWort->text().contains(QString::fromLatin1(wort.left(60))));
    const auto& alle = search::allAlgorithms();
    QCOMPARE(f.Tabelle->rowCount(), int(alle.size()));
    for (int i = 0; i < int(alle.size()); ++i) {
        const search::Count soll = search::plainSearch(alle[std::size_t(i)].algorithm,
                                                       wort.toStdString(), haupt.inhalt, start);
        QVERIFY(f.ergebnisse()[std::size_t(i)] == soll);
        const QStringList z = zeile(f, i);
        QCOMPARE(z[TBeideForm::SVergleiche], gruppiert(soll.comparisons));
        QCOMPARE(balken(f, i), double(soll.comparisons));
        const bool rabinKarp = alle[std::size_t(i)].algorithm == search::Algorithm::rabinKarp;
        QCOMPARE(z[TBeideForm::SHashVergleiche],
                 rabinKarp ? gruppiert(soll.hashComparisons) : QString());
        QCOMPARE(z[TBeideForm::SFalscheTreffer], rabinKarp ? gruppiert(soll.falseHits) : QString());
        const bool markiert = i == (linear ? 0 : 1);
        QCOMPARE(z[TBeideForm::SAlgorithmus].startsWith(QStringLiteral("\u25B6")), markiert);
        QCOMPARE(f.Tabelle->item(i, TBeideForm::SVergleiche)->font().bold(), markiert);
        QCOMPARE(f.Balken->isBarSelected(f.Balken->count() - 1 - i), markiert);
    }
    QVERIFY(!f.LSatz->text().isEmpty());
}

// The modulus is Rabin-Karp's q: changing it compares the task again. With
// q = 1 every window's hash equals the word's, so every alignment without a
// match is a false hit.
void VergleichTest::vergleichModul() {
    FakeHaupt haupt;
    haupt.inhalt = "abcabcabcxyz";
    TBeideForm f(haupt);
    QCOMPARE(f.EdModul->value(), 101);
    haupt.sucheMit("xyz", 0, true);
    QTRY_VERIFY(!f.laeuft());
    const int rk = 5;
    QCOMPARE(f.ergebnisse()[rk]->falseHits, 0);
    f.EdModul->setValue(1);
    QTRY_VERIFY(!f.laeuft());
    const search::Count soll =
        search::plainSearch(search::Algorithm::rabinKarp, "xyz", haupt.inhalt, 0, {1});
    QCOMPARE(soll.falseHits, 9);
    QVERIFY(f.ergebnisse()[rk] == soll);
    QCOMPARE(zeile(f, rk)[TBeideForm::SFalscheTreffer], QStringLiteral("9"));
    QCOMPARE(zeile(f, rk)[TBeideForm::SHashVergleiche], QStringLiteral("10"));
    // The other rows do not depend on q.
    QCOMPARE(zeile(f, 0)[TBeideForm::SVergleiche], QStringLiteral("13"));
}

void VergleichTest::vergleichOhneSuche() {
    FakeHaupt haupt;
    haupt.inhalt = "abc";
    TBeideForm f(haupt);
    QVERIFY(f.LSatz->text().startsWith(QStringLiteral("Suchen Sie im Hauptfenster")));
    haupt.sucheMit("a", 0, true);
    QTRY_VERIFY(!f.laeuft());
    QCOMPARE(zeile(f, 0)[TBeideForm::SVergleiche], QStringLiteral("2"));
    // An empty word: the routine did not run.
    emit haupt.sucheGelaufen(Suchlauf{"", 0, true, 0, std::nullopt});
    QVERIFY(!f.laeuft());
    QCOMPARE(zeile(f, 0)[TBeideForm::SVergleiche], QString());
    QVERIFY(f.LSatz->text().startsWith(QStringLiteral("Es lief keine Suche")));
    QCOMPARE(balken(f, 0), 0.0);
    // A new text makes old figures meaningless; changing q then runs nothing.
    haupt.sucheMit("a", 0, true);
    QTRY_VERIFY(!f.laeuft());
    emit haupt.textGeaendert();
    QCOMPARE(zeile(f, 1)[TBeideForm::SVergleiche], QString());
    f.EdModul->setValue(7);
    QVERIFY(!f.laeuft());
}

// A new search cancels the comparison still running; a new text stops it
// before the text goes.
void VergleichTest::vergleichAbbrechen() {
    FakeHaupt haupt;
    haupt.inhalt.assign(30'000'000, 'a');
    TBeideForm f(haupt);
    haupt.sucheMit(std::string(20, 'a') + "b", 0, true);
    QVERIFY(f.laeuft());
    haupt.sucheMit("aab", 0, false);
    QTRY_VERIFY_WITH_TIMEOUT(!f.laeuft(), 60000);
    for (std::size_t i = 0; i < 6; ++i) {
        QVERIFY(f.ergebnisse()[i] == search::countedSearch(search::allAlgorithms()[i].algorithm,
                                                           "aab", haupt.inhalt, 0));
    }
    // "Abbrechen": the rows not done say so.
    haupt.sucheMit(std::string(20, 'a') + "b", 0, true);
    f.arbeit->BAbbrechen->click();
    QTRY_VERIFY(!f.laeuft());
    QCOMPARE(f.LSatz->text(), QStringLiteral("Abgebrochen."));
    QVERIFY(!f.ergebnisse()[5]);
    QCOMPARE(zeile(f, 5)[TBeideForm::SVergleiche], QStringLiteral("abgebrochen"));

    haupt.sucheMit(std::string(20, 'a') + "b", 0, true);
    QVERIFY(f.laeuft());
    emit haupt.textWirdErsetzt();
    QVERIFY(!f.laeuft());
    // Closed while running: the destructor waits for the worker.
    haupt.sucheMit(std::string(20, 'a') + "b", 0, true);
    QVERIFY(f.laeuft());
}

void VergleichTest::vergleichAmHauptfenster() {
    QTemporaryDir dir;
    const QString pi = dir.filePath(QStringLiteral("pi.txt"));
    std::ofstream(QFile::encodeName(pi).toStdString(), std::ios::binary) << "3.14159265358979";
    TMainForm form;
    QStringList meldungen;
    form.meldung = [&](QMessageBox::Icon, const QString&, const QString& t, const QString&) {
        meldungen << t;
    };
    form.LadeDatei(pi);
    QTRY_VERIFY(!form.laedt());
    QCOMPARE(form.MMBeide->text(), QStringLiteral("Algorithmen &vergleichen\u2026"));
    form.MMBeide->trigger();
    auto* beide = form.findChild<TBeideForm*>(QStringLiteral("BeideForm"));
    QVERIFY(beide);
    QVERIFY(beide->isVisible());

    form.EdSuchwort->setText(QStringLiteral("1415"));
    form.BSucheClick();
    // The main window's own fields are as they always were.
    QCOMPARE(form.EdGefundenePos->text(), QStringLiteral("1"));
    QCOMPARE(form.EdAnzahlVergleiche->text(), QStringLiteral("7"));
    QTRY_VERIFY(!beide->laeuft());
    QCOMPARE(zeile(*beide, 0)[TBeideForm::SVergleiche], QStringLiteral("7"));
    QCOMPARE(zeile(*beide, 1)[TBeideForm::SVergleiche], QStringLiteral("5"));
    QCOMPARE(zeile(*beide, 1)[TBeideForm::SPosition], QStringLiteral("1"));

    // "Weitersuchen" from offset 3 finds nothing further; all agree.
    form.BSucheClick();
    QCOMPARE(form.EdGefundenePos->text(), QStringLiteral("--"));
    QTRY_VERIFY(!beide->laeuft());
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(zeile(*beide, i)[TBeideForm::SPosition], QStringLiteral("nicht gefunden"));
    }
    QCOMPARE(zeile(*beide, 0)[TBeideForm::SVergleiche], form.EdAnzahlVergleiche->text());
    QCOMPARE(meldungen, QStringList{QStringLiteral("Der Suchtext wurde nicht gefunden!")});

    // An example from the menu becomes the main window's text, and its word
    // is searched there.
    // (one whose word occurs: the main window's message stays the one above)
    const auto gefunden =
        std::find_if(beispiele().begin() + 1, beispiele().end(),
                     [](const Beispiel& e) { return e.text.find(e.wort) != std::string::npos; });
    QVERIFY(gefunden != beispiele().end());
    const Beispiel& b = *gefunden;
    beide->MBeispiele->actions()[int(gefunden - beispiele().begin())]->trigger();
    QTRY_COMPARE(form.EdSuchwort->text(), QString::fromStdString(b.wort));
    QTRY_VERIFY(!beide->laeuft());
    QCOMPARE(form.zugang->text(), std::string_view(b.text));
    QCOMPARE(beide->ergebnisse()[0]->position, form.EdGefundenePos->text() == QStringLiteral("--")
                                                   ? -1
                                                   : form.EdGefundenePos->text().toLongLong());
    QCOMPARE(zeile(*beide, 0)[TBeideForm::SVergleiche], form.EdAnzahlVergleiche->text());
    QCOMPARE(meldungen.size(), 1);
}

// Opened after a search, the window shows it at once, and names its start as
// the step window does.
void VergleichTest::vergleichUebernimmtLetzteSuche() {
    FakeHaupt haupt;
    haupt.inhalt = "3.14159265358979";
    haupt.pi = true;
    haupt.letzter = Suchlauf{"26", 3, true, 8, 7};
    TBeideForm f(haupt);
    QTRY_VERIFY(!f.laeuft());
    QCOMPARE(zeile(f, 0)[TBeideForm::SPosition], QStringLiteral("6"));
    QCOMPARE(zeile(f, 0)[TBeideForm::SVergleiche], QStringLiteral("7"));
    QCOMPARE(zeile(f, 1)[TBeideForm::SPosition], QStringLiteral("6"));
    QCOMPARE(f.LWort->text(),
             QStringLiteral("Suchwort \u201E26\u201C ab Dezimalstelle 2 (Start 3)"));
    // A search from the beginning of pi begins at decimal place 1.
    emit haupt.sucheGelaufen(Suchlauf{"26", 0, true, 8, 7});
    QTRY_VERIFY(!f.laeuft());
    QCOMPARE(f.LWort->text(),
             QStringLiteral("Suchwort \u201E26\u201C ab Dezimalstelle 1 (vom Anfang)"));
}

// The counter axis is labelled at whole, distinct numbers, and not at all
// while there is nothing to show.
void VergleichTest::vergleichAchseGanzzahlig() {
    FakeHaupt haupt;
    TBeideForm f(haupt);
    auto* achse = qobject_cast<QValueAxis*>(f.Diagramm->chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(achse);
    QVERIFY(!achse->labelsVisible());
    for (const int laenge : {1, 3, 7, 40, 2000}) {
        haupt.inhalt = std::string(static_cast<std::size_t>(laenge), 'x');
        haupt.sucheMit("y", 0, true);
        QTRY_VERIFY(!f.laeuft());
        double hoechster = 0;
        for (int i = 0; i < f.Balken->count(); ++i) {
            hoechster = std::max(hoechster, f.Balken->at(i));
        }
        QVERIFY(achse->labelsVisible());
        QVERIFY2(achse->tickInterval() >= 1 &&
                     achse->tickInterval() == std::floor(achse->tickInterval()),
                 qPrintable(QString::number(achse->tickInterval())));
        QVERIFY(achse->max() > hoechster);
        QVERIFY(achse->max() / achse->tickInterval() <= 6);
    }
    emit haupt.textGeaendert();
    QVERIFY(!achse->labelsVisible());
}

// The winner is named by character comparisons among the algorithms that
// compare characters only; Rabin-Karp's hash comparisons stand beside its
// character comparisons in the table, on its bar and in a sentence.
void VergleichTest::vergleichNenntNieRabinKarp() {
    struct Aufgabe {
        std::string text, wort;
    };
    std::vector<Aufgabe> aufgaben;
    for (const Beispiel& b : beispiele()) {
        aufgaben.push_back({b.text, b.wort});
    }
    const std::string pi = "3.14159265358979323846264338327950288419716939937510582097494459";
    for (const char* wort : {"9", "26", "4459", "0000"}) {
        aufgaben.push_back({pi, wort});
    }
    FakeHaupt haupt;
    TBeideForm f(haupt);
    for (const Aufgabe& a : aufgaben) {
        haupt.inhalt = a.text;
        haupt.sucheMit(a.wort, 0, true);
        QTRY_VERIFY(!f.laeuft());
        const search::Count& rk = *f.ergebnisse()[5];
        QVERIFY2(!f.LSatz->text().contains(QStringLiteral("braucht Rabin-Karp")),
                 qPrintable(f.LSatz->text()));
        QVERIFY2(f.LSatz->text().contains(QStringLiteral("Rabin-Karp vergleicht ")),
                 qPrintable(f.LSatz->text()));
        QVERIFY2(
            f.LSatz->text().contains(gruppiert(rk.hashComparisons) +
                                     (rk.hashComparisons == 1 ? QStringLiteral(" Hashwert ")
                                                              : QStringLiteral(" Hashwerte "))),
            qPrintable(f.LSatz->text()));
        QCOMPARE(zeile(f, 5)[TBeideForm::SHashVergleiche], gruppiert(rk.hashComparisons));
        QCOMPARE(balken(f, 5), double(rk.comparisons));
        QCOMPARE(f.BalkenHash->at(0), double(rk.hashComparisons)); // the bottom bar
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(f.BalkenHash->at(f.BalkenHash->count() - 1 - i), 0.0);
        }
        auto* achse = qobject_cast<QValueAxis*>(f.Diagramm->chart()->axes(Qt::Horizontal).value(0));
        QVERIFY(achse->max() > double(rk.comparisons + rk.hashComparisons));
    }
}

// At its default width the window shows every column of the table, the
// last one ("falsche Treffer") too, with counters of many digits.
void VergleichTest::vergleichZeigtAlleSpalten() {
    FakeHaupt haupt;
    haupt.pi = true;
    haupt.inhalt = "3." + std::string(2'000'000, '1');
    TBeideForm f(haupt);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    haupt.sucheMit("1112", 0, true);
    QTRY_VERIFY_WITH_TIMEOUT(!f.laeuft(), 20000);
    QCOMPARE(zeile(f, 0)[TBeideForm::SPosition], QStringLiteral("nicht gefunden"));
    QVERIFY(zeile(f, 0)[TBeideForm::SVergleiche].size() >= 9); // "2.xxx.xxx"
    const int rechts = f.Tabelle->columnViewportPosition(TBeideForm::SFalscheTreffer) +
                       f.Tabelle->columnWidth(TBeideForm::SFalscheTreffer);
    QVERIFY2(rechts <= f.Tabelle->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(rechts).arg(f.Tabelle->viewport()->width())));
    // Nothing of the table lies outside the window's scroll area either.
    auto* rolle = f.findChild<QScrollArea*>(QStringLiteral("Rollbereich"));
    QVERIFY(rolle);
    QVERIFY(!rolle->horizontalScrollBar()->isVisible());
    const QRect tabelle(f.Tabelle->mapTo(rolle->viewport(), QPoint(0, 0)), f.Tabelle->size());
    QVERIFY(tabelle.right() < rolle->viewport()->width());
}

// Each example is written to a file named after it and loaded; once the
// text is there (now or later), its word is searched and its explanation
// shown. A load that fails searches nothing.
void VergleichTest::beispieleLaden() {
    for (const bool spaeter : {false, true}) {
        FakeHaupt haupt;
        haupt.ladeSpaeter = spaeter;
        TBeideForm f(haupt);
        QCOMPARE(f.MBeispiele->actions().size(), int(beispiele().size()));
        for (std::size_t i = 0; i < beispiele().size(); ++i) {
            const Beispiel& b = beispiele()[i];
            f.MBeispiele->actions()[int(i)]->trigger();
            QTRY_COMPARE(haupt.gesucht.size(), i + 1);
            QCOMPARE(haupt.gesucht.back(), QString::fromStdString(b.wort));
            QCOMPARE(haupt.inhalt, b.text);
            QCOMPARE(f.EdModul->value(), int(b.modul));
            const QFileInfo datei(haupt.geladen.back());
            QCOMPARE(datei.suffix(), QStringLiteral("txt"));
            QCOMPARE(dateiInhalt(datei.filePath()), b.text);
            QVERIFY(f.LErklaerung->text().contains(QString::fromStdString(b.erklaerung)));
            QTRY_VERIFY(!f.laeuft());
            for (std::size_t k = 0; k < 6; ++k) {
                QVERIFY(f.ergebnisse()[k] ==
                        search::plainSearch(search::allAlgorithms()[k].algorithm, b.wort, b.text, 0,
                                            {b.modul}));
            }
        }
        haupt.ladenScheitert = true;
        f.MBeispiele->actions().front()->trigger();
        QTest::qWait(20);
        // The next text, of another kind, is not searched for the example.
        haupt.ladenScheitert = false;
        haupt.inhalt = "anderer Text";
        emit haupt.textGeaendert();
        QCOMPARE(haupt.gesucht.size(), beispiele().size());
        QVERIFY(haupt.meldungen.isEmpty());
    }
}

// An example chosen in a lesson window becomes the main window's text and
// is searched there, but the lesson window stays active with its focus: the
// next key works there, not in the main window.
void VergleichTest::beispielLaesstDenFokusImFenster() {
    TMainForm form;
    QStringList meldungen;
    form.meldung = [&](QMessageBox::Icon, const QString&, const QString& t, const QString&) {
        meldungen << t;
    };
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.MMBeide->trigger();
    auto* beide = form.findChild<TBeideForm*>(QStringLiteral("BeideForm"));
    QVERIFY(beide);
    QTRY_COMPARE(QApplication::activeWindow(), beide);
    beide->EdModul->setFocus();
    form.BSuche->setFocus();            // the main window's focus before: "Weitersuchen"
    const auto nummer = std::size_t(4); // the good-suffix rule
    const Beispiel& b = beispiele()[nummer];
    beide->MBeispiele->actions()[int(nummer)]->trigger();
    QTRY_COMPARE(form.EdSuchwort->text(), QString::fromStdString(b.wort));
    QTRY_VERIFY(!form.laedt());
    QTRY_VERIFY(!beide->laeuft());
    QCOMPARE(form.zugang->text(), std::string_view(b.text));
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), beide);
    QCOMPARE(QApplication::focusWidget(), beide->EdModul);
    // In the main window the search line is the one to type into later.
    QCOMPARE(form.focusWidget(), form.EdSuchwort);
    QVERIFY(meldungen.isEmpty());
    // The comparison names the winner fairly.
    QVERIFY2(!beide->LSatz->text().contains(QStringLiteral("braucht Rabin-Karp")),
             qPrintable(beide->LSatz->text()));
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
        o.algorithms = {search::Algorithm::linear, search::Algorithm::horspool};
        const auto erwartet = search::runSeries(haupt.inhalt, o).rows;
        QVERIFY(f.zeilen() == erwartet);

        QCOMPARE(f.Tabelle->rowCount(), 8);
        QCOMPARE(f.Tabelle->columnCount(), 4);
        QCOMPARE(f.LinieLinear->count(), 8);
        QVERIFY(!f.LinieHash->isVisible()); // no Rabin-Karp in the series
        QCOMPARE(f.LinieBoyerMoore->count(), 8);
        for (int i = 0; i < 8; ++i) {
            const search::SeriesRow& z = erwartet[static_cast<std::size_t>(i)];
            QCOMPARE(f.LinieLinear->at(i), QPointF(double(z.length), *z.linearPerChar()));
            QCOMPARE(f.LinieBoyerMoore->at(i), QPointF(double(z.length), *z.boyerMoorePerChar()));
            QCOMPARE(f.Tabelle->item(i, 0)->text(), QString::number(z.length));
            QCOMPARE(f.Tabelle->item(i, 1)->text(), QStringLiteral("30"));
            QCOMPARE(f.Tabelle->item(i, 2)->text(),
                     QString::fromStdString(format::dezimalZahl(*z.linearMean(), 2)));
            QCOMPARE(f.Tabelle->item(i, 3)->text(),
                     QString::fromStdString(format::dezimalZahl(*z.boyerMooreMean(), 2)));
        }
    }
}

// The check boxes choose the algorithms: a line and a column each, in the
// family's order, the same sums as the engine; none chosen is refused.
void VergleichTest::messreiheAlgorithmen() {
    QTemporaryDir dir;
    FakeHaupt haupt;
    haupt.inhalt = "abracadabra, abrakadabra; simsalabim und abrakadabra";
    TMessreiheForm f(haupt);
    QCOMPARE(f.CBAlgorithmen[0]->isChecked(), true);
    QCOMPARE(f.CBAlgorithmen[1]->isChecked(), true);
    for (QCheckBox* kasten : f.CBAlgorithmen) {
        kasten->setChecked(false);
    }
    f.BStart->click();
    QVERIFY(!f.laeuft());
    QCOMPARE(haupt.meldungen, QStringList{QStringLiteral(
                                  "Messreihe: W\u00e4hlen Sie mindestens einen Algorithmus.")});
    QCOMPARE(haupt.anlaesse, std::vector<QWidget*>{f.CBAlgorithmen[0]});

    // Checked out of order: the columns still follow the family.
    for (const int i : {5, 2, 4}) {
        f.CBAlgorithmen[std::size_t(i)]->setChecked(true);
    }
    f.EdVon->setValue(1);
    f.EdBis->setValue(5);
    f.EdWoerter->setValue(20);
    f.BStart->click();
    QVERIFY(!f.CBAlgorithmen[0]->isEnabled());
    QTRY_VERIFY(!f.laeuft());
    QVERIFY(f.CBAlgorithmen[0]->isEnabled());

    search::SeriesOptions o;
    o.minLength = 1;
    o.maxLength = 5;
    o.wordsPerLength = 20;
    o.algorithms = {search::Algorithm::knuthMorrisPratt, search::Algorithm::sunday,
                    search::Algorithm::rabinKarp};
    const auto erwartet = search::runSeries(haupt.inhalt, o).rows;
    QVERIFY(f.zeilen() == erwartet);
    QStringList kopf;
    for (int spalte = 0; spalte < f.Tabelle->columnCount(); ++spalte) {
        kopf << f.Tabelle->horizontalHeaderItem(spalte)->text();
    }
    QCOMPARE(kopf, (QStringList{
                       "Wortl\u00e4nge", "W\u00f6rter", "Vergleiche Knuth-Morris-Pratt (Mittel)",
                       "Vergleiche Sunday (Quick Search) (Mittel)",
                       "Vergleiche Rabin-Karp (Mittel)", "Hash-Vergleiche Rabin-Karp (Mittel)"}));
    const std::size_t gewaehlt[] = {2, 4, 5};
    for (std::size_t k = 0; k < 6; ++k) {
        const bool dabei =
            std::find(std::begin(gewaehlt), std::end(gewaehlt), k) != std::end(gewaehlt);
        QCOMPARE(f.Linien[k]->isVisible(), dabei);
        QCOMPARE(f.Linien[k]->count(), dabei ? 5 : 0);
    }
    for (int i = 0; i < 5; ++i) {
        const auto& summen = erwartet[std::size_t(i)].algorithms;
        QCOMPARE(f.Tabelle->item(i, 4)->text(),
                 QString::fromStdString(
                     format::dezimalZahl(*search::meanOf(erwartet[std::size_t(i)], summen[2]), 2)));
        QCOMPARE(f.Linien[5]->at(i).y(), *search::perCharacterOf(summen[2]));
        // Rabin-Karp's hash comparisons beside them: a column and a line.
        QCOMPARE(
            f.Tabelle->item(i, 5)->text(),
            QString::fromStdString(format::dezimalZahl(
                double(summen[2].hashComparisons) / double(erwartet[std::size_t(i)].words), 2)));
        QCOMPARE(f.LinieHash->at(i).y(), *anzeige::hashJeZeichen(summen[2]));
    }
    QVERIFY(f.LinieHash->isVisible());
    // The sentence names the winner among those comparing characters only.
    QVERIFY2(f.LStatus->text().contains(QStringLiteral("Am wenigsten Vergleiche braucht ")) &&
                 !f.LStatus->text().contains(QStringLiteral("braucht Rabin-Karp")) &&
                 f.LStatus->text().contains(QStringLiteral("Rabin-Karp vergleicht ")),
             qPrintable(f.LStatus->text()));
    haupt.speicherAntwort = dir.filePath(QStringLiteral("reihe.csv"));
    f.BCsv->click();
    QCOMPARE(dateiInhalt(haupt.speicherAntwort),
             anzeige::messreiheCsvTabelle(erwartet, o.algorithms));
}

void VergleichTest::messreiheSpeichert() {
    QTemporaryDir dir;
    FakeHaupt haupt;
    haupt.inhalt = "3.14159265358979323846264338327950288419716939937510";
    haupt.pi = true;
    TMessreiheForm f(haupt);
    f.resize(640, 480);
    f.show(); // the picture is taken of the chart as it is laid out on screen
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QVERIFY(!f.BCsv->isEnabled()); // nothing to save yet
    QVERIFY(!f.BTabelle->isEnabled());
    f.EdBis->setValue(4);
    f.EdWoerter->setValue(5);
    f.BStart->click();
    QTRY_VERIFY(!f.laeuft());
    QVERIFY(f.BCsv->isEnabled());

    // The suffix is added when the user typed none.
    haupt.speicherAntwort = dir.filePath(QStringLiteral("reihe"));
    f.BCsv->click();
    QCOMPARE(dateiInhalt(dir.filePath(QStringLiteral("reihe.csv"))),
             anzeige::messreiheCsvTabelle(
                 f.zeilen(), {search::Algorithm::linear, search::Algorithm::horspool}));
    haupt.speicherAntwort = dir.filePath(QStringLiteral("reihe.png"));
    f.BBild->click();
    const QImage bild(dir.filePath(QStringLiteral("reihe.png")), "PNG");
    QVERIFY(!bild.isNull());
    // Twice the screen's resolution, and taller by the caption beneath.
    const QSize diagramm = f.Diagramm->size() * f.Diagramm->devicePixelRatioF();
    QCOMPARE(bild.width(), 2 * diagramm.width());
    QVERIFY(bild.height() > 2 * diagramm.height());
    QCOMPARE(f.bild().size(), bild.size());
    // The workbook: a zip archive, named with its suffix.
    haupt.speicherAntwort = dir.filePath(QStringLiteral("reihe"));
    f.BTabelle->click();
    QVERIFY(dateiInhalt(dir.filePath(QStringLiteral("reihe.xlsx"))).starts_with("PK\x03\x04"));
    QCOMPARE(haupt.gefragt,
             (QStringList{QStringLiteral("Als CSV speichern"), QStringLiteral("Als Bild speichern"),
                          QStringLiteral("Als Tabelle speichern")}));
    QVERIFY(haupt.meldungen.isEmpty());

    // Cancelled dialog: nothing happens; unwritable place: an error message.
    haupt.speicherAntwort.clear();
    f.BCsv->click();
    QVERIFY(haupt.meldungen.isEmpty());
    haupt.speicherAntwort = dir.filePath(QStringLiteral("fehlt/reihe.csv"));
    f.BCsv->click();
    f.BBild->click();
    f.BTabelle->click();
    QCOMPARE(haupt.meldungen.size(), 3);
    QVERIFY(haupt.meldungen[0].startsWith(QStringLiteral("Fehler: Die Datei \u201E")));
    QVERIFY(haupt.meldungen[1].startsWith(QStringLiteral("Fehler: Das Bild \u201E")));
    QVERIFY(haupt.meldungen[2].startsWith(QStringLiteral("Fehler: Die Datei \u201E")));
    // Each message over the button that caused it.
    QCOMPARE(haupt.anlaesse, (std::vector<QWidget*>{f.BCsv, f.BBild, f.BTabelle}));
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

// Each window in English and back to German (testhilfe::pruefeSprachfaelle).
void VergleichTest::fensterInEnglischUndZurueck() {
    const testhilfe::Sprachfall<FakeHaupt> faelle[] = {
        {"Algorithmen vergleichen",
         [](FakeHaupt& haupt, std::unique_ptr<QWidget>& fenster) {
             haupt.inhalt = std::string(1500, 'a') + "b";
             auto* f = new TBeideForm(haupt);
             fenster.reset(f);
             haupt.sucheMit("ab", 0, true);
             QTRY_VERIFY(!f->laeuft());
         },
         [](QWidget& w) {
             const auto& f = static_cast<TBeideForm&>(w);
             return QStringList{f.windowTitle(),
                                f.Tabelle->horizontalHeaderItem(TBeideForm::SPosition)->text(),
                                f.Tabelle->horizontalHeaderItem(TBeideForm::SAnteil)->text(),
                                zeile(f, 0).join(QLatin1Char('|')),
                                zeile(f, 1).join(QLatin1Char('|')),
                                f.LWort->text(),
                                f.LSatz->text(),
                                f.Diagramm->chart()->axes(Qt::Horizontal).value(0)->titleText(),
                                f.BalkenHash->label()};
         },
         {"Compare algorithms", "position", "against\nlinear",
          "\u25B6 linear search|1,500|3,001||1.999|as many|",
          "Boyer-Moore (Horspool)|1,500|1,501||1.000|about half|",
          "Search word \u201Cab\u201D from position 1 (from the beginning)",
          "Boyer-Moore (Horspool) needs the fewest comparisons: about half of the comparisons of "
          "the linear search. Rabin-Karp compares only 2 characters, but computes 1,500 hash "
          "values for it.",
          "Comparisons", "Hash comparisons"},
         {"Algorithmen vergleichen", "Position", "gegen\u00fcber\nlinear",
          "\u25B6 lineare Suche|1.500|3.001||1,999|gleich viele|",
          "Boyer-Moore (Horspool)|1.500|1.501||1,000|etwa die H\u00e4lfte|",
          "Suchwort \u201Eab\u201C ab Position 1 (vom Anfang)",
          "Am wenigsten Vergleiche braucht Boyer-Moore (Horspool): etwa die H\u00e4lfte der "
          "Vergleiche der linearen Suche. Rabin-Karp vergleicht nur 2 Zeichen, rechnet daf\u00fcr "
          "aber 1.500 Hashwerte nach.",
          "Vergleiche", "Hash-Vergleiche"}},
        {"Messreihe",
         [](FakeHaupt& haupt, std::unique_ptr<QWidget>& fenster) {
             haupt.inhalt = "3.14159265358979323846264338327950288419716939937510";
             haupt.pi = true;
             auto* f = new TMessreiheForm(haupt);
             fenster.reset(f);
             f->EdBis->setValue(2);
             f->EdWoerter->setValue(1000);
             f->BStart->click();
             QTRY_VERIFY(!f->laeuft());
         },
         [](QWidget& w) {
             const auto& f = static_cast<TMessreiheForm&>(w);
             return QStringList{f.windowTitle(),
                                f.LStatus->text(),
                                f.Tabelle->horizontalHeaderItem(0)->text(),
                                f.Tabelle->item(0, 1)->text(),
                                f.EdWoerter->text(),
                                f.Diagramm->chart()->axes(Qt::Vertical).value(0)->titleText(),
                                f.LinieLinear->name(),
                                f.BStart->text(),
                                f.CBAlgorithmen[3]->text()};
         },
         {"Series",
          "Done: 2 word lengths with 1,000 words each. Boyer-Moore (Horspool) needs the fewest "
          "comparisons: about 63 % of the comparisons of the linear search.",
          "Word length", "1,000", "1,000", "Comparisons per character", "linear search", "&Start",
          "Boyer-Moore (fu&ll)"},
         {"Messreihe",
          "Fertig: 2 Wortl\u00e4ngen mit je 1.000 W\u00f6rtern. Am wenigsten Vergleiche braucht "
          "Boyer-Moore (Horspool): etwa 63 % der Vergleiche der linearen Suche.",
          "Wortl\u00e4nge", "1.000", "1.000", "Vergleiche je Zeichen", "lineare Suche", "&Starten",
          "Boyer-Moore (v&ollst\u00e4ndig)"}},
    };
    testhilfe::pruefeSprachfaelle(faelle);
}

QTEST_MAIN(VergleichTest)
#include "vergleich_test.moc"
