// Every lesson window opens inside the screen's available area and keeps its
// buttons in sight, whatever the screen: run on the offscreen platform's
// screen as it is (800 x 600) and again, from CMake, on a 640 x 480 screen and
// on a 1280 x 1024 screen at twice the scale.

#include "lessons/Beide.h"
#include "lessons/Datum.h"
#include "lessons/Fundstellen.h"
#include "lessons/Hauptfenster.h"
#include "lessons/Messreihe.h"
#include "lessons/Schritte.h"

#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

class FakeHaupt : public Hauptfenster {
public:
    std::string inhalt = "3.14159265358979323846264338327950288419716939937510";

    std::string_view text() const override { return inhalt; }
    bool piModus() const override { return true; }
    std::string suchwort() const override { return "26"; }
    bool linearGewaehlt() const override { return false; }
    std::int64_t suchStart() const override { return 0; }
    void zeigeBereich(std::int64_t, std::int64_t) override {}
    void sucheNach(const QString&) override {}
    void ladeDatei(const QString&) override {}
    QFont dialogSchrift() const override { return QFont(); }
    QFont textSchrift() const override { return QFont(); }
    void meldung(QWidget*, QMessageBox::Icon, const QString&, const QString&) override {}
    QString speicherOrt(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    bool frage(QWidget*, const QString&, const QString&) override { return false; }
};

using Fabrik = std::function<QWidget*(Hauptfenster&, QWidget*)>;

template <class Form> Fabrik fabrik() {
    return [](Hauptfenster& h, QWidget* eltern) { return new Form(h, eltern); };
}

QString rechteck(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

Q_DECLARE_METATYPE(Fabrik)

class BildschirmTest : public QObject {
    Q_OBJECT
private slots:
    void fensterLiegtImBildschirm_data() {
        QTest::addColumn<Fabrik>("neu");
        QTest::addColumn<QPoint>("hauptOrt");
        const struct {
            const char* name;
            Fabrik neu;
        } fenster[] = {
            {"Beide", fabrik<TBeideForm>()},       {"Messreihe", fabrik<TMessreiheForm>()},
            {"Schritte", fabrik<TSchritteForm>()}, {"Fundstellen", fabrik<TFundstellenForm>()},
            {"Datum", fabrik<TDatumForm>()},
        };
        // The main window in the middle of the screen, and in its bottom
        // right corner, where a window centred over it would stick out.
        for (const auto& f : fenster) {
            QTest::addRow("%s, Hauptfenster oben links", f.name) << f.neu << QPoint(0, 0);
            QTest::addRow("%s, Hauptfenster unten rechts", f.name) << f.neu << QPoint(-1, -1);
        }
    }

    void fensterLiegtImBildschirm() {
        QFETCH(Fabrik, neu);
        QFETCH(QPoint, hauptOrt);
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        FakeHaupt haupt;
        QWidget hauptfenster;
        hauptfenster.resize(300, 200);
        hauptfenster.move(hauptOrt == QPoint(-1, -1) ? frei.bottomRight() - QPoint(300, 200)
                                                     : frei.topLeft());
        hauptfenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hauptfenster));

        QWidget* fenster = neu(haupt, &hauptfenster);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        QVERIFY2(frei.contains(fenster->frameGeometry()),
                 qPrintable(rechteck(fenster->frameGeometry()) + QStringLiteral(" in ") +
                            rechteck(frei)));
        // Not squeezed to a stamp either: a good part of the screen.
        QVERIFY(fenster->width() >= std::min(frei.width() - 20, 400));
        // Every button shown lies inside the window, or inside a part that
        // scrolls.
        for (QPushButton* knopf : fenster->findChildren<QPushButton*>()) {
            if (!knopf->isVisibleTo(fenster)) {
                continue; // the progress row of a job not running
            }
            if (knopf->visibleRegion().isEmpty()) {
                QWidget* rolle = fenster->findChild<QWidget*>(QStringLiteral("Rollbereich"));
                QVERIFY2(rolle != nullptr && rolle->isAncestorOf(knopf),
                         qPrintable(knopf->objectName()));
                continue;
            }
            const QRect r(knopf->mapTo(fenster, QPoint(0, 0)), knopf->size());
            QVERIFY2(fenster->rect().contains(r),
                     qPrintable(knopf->objectName() + QStringLiteral(" ") + rechteck(r)));
        }
        delete fenster;
    }

    // The row beneath the chart and table stays in sight: it does not scroll.
    void messreiheKnoepfeNieVerdeckt() {
        FakeHaupt haupt;
        TMessreiheForm f(haupt);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* rolle = f.findChild<QWidget*>(QStringLiteral("Rollbereich"));
        QVERIFY(rolle);
        for (QPushButton* knopf : {f.BCsv, f.BBild}) {
            QVERIFY(!rolle->isAncestorOf(knopf));
            const QRect r(knopf->mapTo(&f, QPoint(0, 0)), knopf->size());
            QVERIFY2(f.rect().contains(r), qPrintable(rechteck(r)));
        }
    }
};

QTEST_MAIN(BildschirmTest)
#include "lessons_screen_test.moc"
