// One job at a time in a worker: partial results only while the job is the
// current one, progress as done / total, a job may start the next from its
// end, and a caller without widgets gets the same through signals.

#include "lessons/Hintergrundarbeit.h"

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <atomic>
#include <thread>

class HintergrundarbeitTest : public QObject {
    Q_OBJECT
private slots:
    // A cancelled and waited-for job's partial results and its end are
    // dropped, even when they were already on their way.
    void abgebrochenerAuftragMeldetNichtsMehr() {
        QWidget zeile;
        THintergrundarbeit arbeit(&zeile);
        std::atomic<bool> los{false};
        QStringList gezeigt;
        bool fertig = false;
        arbeit.starteMit(
            [&](trevalo::Progress& f, const THintergrundarbeit::Melder& melde) {
                while (!los) {
                    std::this_thread::yield();
                }
                melde([&] { gezeigt << QStringLiteral("alt"); });
                while (!f.cancelled()) {
                    std::this_thread::yield();
                }
            },
            [&](const trevalo::Progress&) { fertig = true; });
        los = true;
        arbeit.brichAbUndWarte(); // the posted call is still queued
        QVERIFY(!arbeit.laeuft());
        QTest::qWait(20);
        QVERIFY(gezeigt.isEmpty());
        QVERIFY(!fertig);

        // A job that runs to its end delivers its parts, then ends.
        arbeit.starteMit(
            [&](trevalo::Progress& f, const THintergrundarbeit::Melder& melde) {
                f.total = 2;
                for (int i = 1; i <= 2; ++i) {
                    melde([&gezeigt, i] { gezeigt << QString::number(i); });
                    f.done = i;
                }
            },
            [&](const trevalo::Progress& f) {
                gezeigt << QStringLiteral("fertig %1").arg(f.permille());
            });
        QSignalSpy beendet(&arbeit, &THintergrundarbeit::beendet);
        QVERIFY(beendet.wait(5000));
        QCOMPARE(gezeigt, (QStringList{"1", "2", "fertig 1000"}));
    }

    // "Abbrechen" asks the job to stop; its end still runs and can tell.
    void abbrechenKnopfSetztCancel() {
        QWidget zeile;
        THintergrundarbeit arbeit(&zeile);
        arbeit.setzeVerzoegerung(0);
        std::optional<bool> abgebrochen;
        arbeit.starteMit(
            [](trevalo::Progress& f) {
                while (!f.cancelled()) {
                    std::this_thread::yield();
                }
            },
            [&](const trevalo::Progress& f) { abgebrochen = f.cancelled(); });
        QTRY_VERIFY(zeile.isVisible() || !zeile.isHidden());
        QCOMPARE(arbeit.balken->maximum(), 0); // total unknown: busy
        arbeit.BAbbrechen->click();
        QVERIFY(!arbeit.BAbbrechen->isEnabled());
        QTRY_VERIFY(abgebrochen.has_value());
        QVERIFY(*abgebrochen);
        QVERIFY(zeile.isHidden());
    }

    // The end of one job may start the next, as a window that reruns on a
    // new setting does; and without widgets the progress comes as signals.
    void ohneZeileUndFolgeauftrag() {
        QObject eltern;
        THintergrundarbeit arbeit(&eltern);
        QVERIFY(arbeit.balken == nullptr);
        arbeit.setzeVerzoegerung(0);
        QSignalSpy sichtbar(&arbeit, &THintergrundarbeit::sichtbarWerden);
        QSignalSpy stand(&arbeit, &THintergrundarbeit::standGeaendert);
        std::atomic<bool> los{false};
        int laeufe = 0;
        std::function<void()> naechster = [&] {
            arbeit.starteMit(
                [&](trevalo::Progress& f) {
                    f.total = 4;
                    f.done = 1;
                    while (!los) {
                        std::this_thread::yield();
                    }
                },
                [&](const trevalo::Progress&) {
                    if (++laeufe < 2) {
                        naechster();
                    }
                });
        };
        naechster();
        QTRY_VERIFY(!stand.isEmpty());
        QVERIFY(!sichtbar.isEmpty());
        QTRY_COMPARE(stand.last().at(0).toInt(), 250);
        los = true;
        QTRY_COMPARE(laeufe, 2);
        QVERIFY(!arbeit.laeuft());
    }
};

QTEST_MAIN(HintergrundarbeitTest)
#include "hintergrundarbeit_test.moc"
