// Projector mode on small screens, opened from the real main window on the
// offscreen platform: every lesson window lies inside the screen, never over
// the main window's search line, and shows what a projected lesson needs
// (every table column, the current pseudocode line, whole axis titles). Run
// from CMake on a 1280 x 800 and a 1024 x 768 screen, and on the offscreen
// platform's own 800 x 600.

#include "support/datei.h"
#include "support/fenster.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <string>

using testhilfe::Fenster;

namespace {

QString rechteck(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect aufSchirm(const QWidget* w) {
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

// What of `w` shows in its window: inside the window's scroll area, if it
// lies in one, in window coordinates.
QRect sichtbarerTeil(const QWidget* w) {
    const QWidget* fenster = w->window();
    QRect r(w->mapTo(fenster, QPoint(0, 0)), w->size());
    const auto* rolle = fenster->findChild<const QScrollArea*>(QStringLiteral("Rollbereich"));
    if (rolle != nullptr && rolle->isAncestorOf(w)) {
        const QWidget* sicht = rolle->viewport();
        r &= QRect(sicht->mapTo(fenster, QPoint(0, 0)), sicht->size());
    }
    return r & fenster->rect();
}

// Whether `w` shows its whole width: neither its window nor the scroll area
// it lies in cuts it at the left or right.
bool seitlichGanz(const QWidget* w) {
    const QWidget* fenster = w->window();
    const int links = w->mapTo(fenster, QPoint(0, 0)).x();
    int von = 0;
    int bis = fenster->width();
    const auto* rolle = fenster->findChild<const QScrollArea*>(QStringLiteral("Rollbereich"));
    if (rolle != nullptr && rolle->isAncestorOf(w)) {
        const QWidget* sicht = rolle->viewport();
        von = std::max(von, sicht->mapTo(fenster, QPoint(0, 0)).x());
        bis = std::min(bis, sicht->mapTo(fenster, QPoint(0, 0)).x() + sicht->width());
    }
    return links >= von && links + w->width() <= bis;
}

bool ganzSichtbar(const QWidget* w) {
    return sichtbarerTeil(w).size() == w->size();
}

// Digits of a made-up number, so that every lesson has a text to work on.
std::string ziffern() {
    std::string text = "3.";
    unsigned zustand = 12345;
    for (int i = 0; i < 20000; ++i) {
        zustand = zustand * 1103515245u + 12345u;
        text += static_cast<char>('0' + (zustand >> 16) % 10);
    }
    return text;
}

// The texts the chart draws: titles, labels, legend.
QStringList diagrammTexte(const QChartView* diagramm) {
    QStringList texte;
    for (const QGraphicsItem* teil : diagramm->scene()->items()) {
        if (!teil->isVisible()) {
            continue;
        }
        if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(teil)) {
            texte << t->toPlainText();
        } else if (const auto* s = dynamic_cast<const QGraphicsSimpleTextItem*>(teil)) {
            texte << s->text();
        }
    }
    return texte;
}

// Whether the chart shows every text whole: Qt's charts shorten what lacks
// room to "...".
bool ohneAuslassung(const QChartView* diagramm) {
    for (const QString& text : diagrammTexte(diagramm)) {
        if (text.contains(QStringLiteral("...")) || text.contains(QChar(0x2026))) {
            return false;
        }
    }
    return true;
}

} // namespace

class LessonsBeamerTest : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;
    QString datei_;

    // The main window in projector mode as the program starts it, with a
    // text loaded and searched, and `menuepunkt`'s window opened from it.
    QWidget* oeffne(Fenster& f, const char* menuepunkt, const char* fenstername) {
        f->setzeBeamer(true);
        f.zeigeAktiv();
        if (!f.lade(datei_)) {
            return nullptr;
        }
        f.suche(QStringLiteral("26"));
        f.kind<QAction>(menuepunkt)->trigger();
        QWidget* fenster = f.kind(fenstername);
        if (!QTest::qWaitForWindowExposed(fenster)) {
            return nullptr;
        }
        return fenster;
    }

    // Inside the screen and clear of the search line, its word, button,
    // algorithm choice and the menu above them.
    static void pruefeLage(const Fenster& f, const QWidget* fenster) {
        const QRect frei = f->screen()->availableGeometry();
        QVERIFY2(frei.contains(fenster->frameGeometry()),
                 qPrintable(rechteck(fenster->frameGeometry()) + QStringLiteral(" in ") +
                            rechteck(frei)));
        for (const QWidget* teil : std::initializer_list<const QWidget*>{
                 f->EdSuchwort, f->BSuche, f->RGSuchalgorithmus, f->menuBar()}) {
            QVERIFY2(!fenster->frameGeometry().intersects(aufSchirm(teil)),
                     qPrintable(teil->objectName() + QStringLiteral(" ") +
                                rechteck(aufSchirm(teil)) + QStringLiteral(" under ") +
                                rechteck(fenster->frameGeometry())));
        }
    }

    // Every table of the window shows all its columns: each as wide as its
    // header, the viewport as wide as they are, and none of it cut at the
    // left or right (though it may lie scrolled out of sight below).
    static void pruefeSpalten(const QWidget* fenster) {
        for (const QTableView* tabelle : fenster->findChildren<QTableView*>()) {
            const QHeaderView* kopf = tabelle->horizontalHeader();
            if (!tabelle->isVisibleTo(fenster)) {
                continue;
            }
            for (int i = 0; i < kopf->count(); ++i) {
                QVERIFY2(kopf->sectionSize(i) >= kopf->sectionSizeHint(i),
                         qPrintable(tabelle->objectName() + QStringLiteral(": ") +
                                    tabelle->model()->headerData(i, Qt::Horizontal).toString()));
            }
            QVERIFY2(tabelle->viewport()->width() >= kopf->length(),
                     qPrintable(tabelle->objectName() + QStringLiteral(": %1 < %2")
                                                            .arg(tabelle->viewport()->width())
                                                            .arg(kopf->length())));
            QVERIFY2(seitlichGanz(tabelle), qPrintable(tabelle->objectName()));
        }
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(ordner_.isValid());
        datei_ = testhilfe::schreibeDatei(ordner_, QStringLiteral("pi.txt"), ziffern());
    }

    void fensterNebenDerSuchzeile_data() {
        QTest::addColumn<QString>("menuepunkt");
        QTest::addColumn<QString>("fenstername");
        QTest::newRow("Algorithmen vergleichen") << "MMBeide"
                                                 << "BeideForm";
        QTest::newRow("Messreihe") << "MMMessreihe"
                                   << "MessreiheForm";
        QTest::newRow("Schritt für Schritt") << "MMSchritte"
                                             << "SchritteForm";
        QTest::newRow("Alle Fundstellen") << "MMAlleFundstellen"
                                          << "FundstellenForm";
        QTest::newRow("Datum in Pi suchen") << "MMDatum"
                                            << "DatumForm";
        QTest::newRow("Mehr Stellen von Pi") << "MMMehrStellen"
                                             << "MehrStellenForm";
    }

    // Inside the screen, clear of the search line, its charts' texts whole,
    // and every table shows all its columns.
    void fensterNebenDerSuchzeile() {
        QFETCH(QString, menuepunkt);
        QFETCH(QString, fenstername);
        Fenster f;
        QWidget* fenster = oeffne(f, qPrintable(menuepunkt), qPrintable(fenstername));
        QVERIFY(fenster);
        pruefeLage(f, fenster);
        for (const QChartView* diagramm : fenster->findChildren<QChartView*>()) {
            QTRY_VERIFY2(ohneAuslassung(diagramm),
                         qPrintable(diagrammTexte(diagramm).join(QLatin1Char('|'))));
        }
        // Below 1024 pixels the comparison's columns alone are wider than the
        // screen at projector size: there the window scrolls sideways.
        if (f->screen()->availableGeometry().width() < 1024) {
            return;
        }
        pruefeSpalten(fenster);
    }

    // A table that fills with wider text than the window has room for: the
    // window grows (and moves where it must), its columns all in sight.
    void fensterWaechstMitDemInhalt() {
        Fenster f;
        QWidget* fenster = oeffne(f, "MMDatum", "DatumForm");
        QVERIFY(fenster);
        fenster->findChild<QLineEdit*>(QStringLiteral("EdDatum"))
            ->setText(QStringLiteral("14.3.1879"));
        fenster->findChild<QPushButton*>(QStringLiteral("BSuchen"))->click();
        auto* formen = fenster->findChild<QTableView*>(QStringLiteral("TFormen"));
        QTRY_VERIFY(formen->model()->rowCount() > 0);
        // The places come from a worker: "…" until it is done.
        const auto fertig = [formen] {
            const QAbstractItemModel* m = formen->model();
            for (int z = 0; z < m->rowCount(); ++z) {
                if (m->data(m->index(z, 2)).toString() == QString(QChar(0x2026))) {
                    return false;
                }
            }
            return true;
        };
        QTRY_VERIFY(fertig());
        QTRY_VERIFY(seitlichGanz(formen));
        pruefeLage(f, fenster);
        pruefeSpalten(fenster);
    }

    // The step window: its buttons and the current pseudocode line in sight,
    // whole, after some steps.
    void schritteZeigtDieAktuelleZeile() {
        Fenster f;
        QWidget* fenster = oeffne(f, "MMSchritte", "SchritteForm");
        QVERIFY(fenster);
        auto* schritt = fenster->findChild<QPushButton*>(QStringLiteral("BEinzelschritt"));
        QVERIFY(schritt);
        auto* code = fenster->findChild<QListWidget*>(QStringLiteral("LBPseudocode"));
        QVERIFY(code);
        for (int i = 0; i < 12; ++i) {
            schritt->click();
            QListWidgetItem* aktuell = nullptr;
            for (int z = 0; z < code->count(); ++z) {
                if (code->item(z)->text().startsWith(QChar(0x25B6))) {
                    aktuell = code->item(z);
                }
            }
            QVERIFY2(aktuell, "no line marked");
            QTRY_VERIFY2(code->viewport()->rect().contains(code->visualItemRect(aktuell)),
                         qPrintable(rechteck(code->visualItemRect(aktuell)) +
                                    QStringLiteral(" in ") + rechteck(code->viewport()->rect())));
        }
        QVERIFY2(ganzSichtbar(code), qPrintable(rechteck(sichtbarerTeil(code))));
        // Then with predictions on, stopped at a question, its answer field
        // and verdict as well.
        for (const bool vorhersagen : {false, true}) {
            if (vorhersagen) {
                fenster->findChild<QCheckBox*>(QStringLiteral("CBVorhersage"))->click();
                fenster->findChild<QPushButton*>(QStringLiteral("BNaechsteAusrichtung"))->click();
                auto* antwort =
                    fenster->findChild<QLineEdit*>(QStringLiteral("EdVorhersageAntwort"));
                QVERIFY(antwort->isEnabled());
                antwort->setText(QStringLiteral("0"));
                fenster->findChild<QPushButton*>(QStringLiteral("BVorhersagePruefen"))->click();
                for (const char* name : {"EdVorhersageAntwort", "LVorhersageFrage",
                                         "LVorhersageErgebnis", "LVorhersageStand"}) {
                    QTRY_VERIFY2(ganzSichtbar(fenster->findChild<QWidget*>(QLatin1String(name))),
                                 name);
                }
                pruefeLage(f, fenster);
            }
            for (const QPushButton* knopf : fenster->findChildren<QPushButton*>()) {
                if (knopf->isVisibleTo(fenster) &&
                    knopf->objectName() != QLatin1String("BAbbrechen")) {
                    QVERIFY2(ganzSichtbar(knopf), qPrintable(knopf->objectName()));
                }
            }
        }
    }

    // The series' chart: its titles and labels whole before a run, and
    // after one a plot of a good height.
    void messreiheZeigtGanzeAchsen() {
        Fenster f;
        QWidget* fenster = oeffne(f, "MMMessreihe", "MessreiheForm");
        QVERIFY(fenster);
        auto* diagramm = fenster->findChild<QChartView*>(QStringLiteral("Diagramm"));
        QVERIFY(diagramm);
        QTRY_VERIFY2(ohneAuslassung(diagramm),
                     qPrintable(diagrammTexte(diagramm).join(QLatin1Char('|'))));
        QVERIFY(diagrammTexte(diagramm).contains(QStringLiteral("Wortl\u00e4nge")));

        fenster->findChild<QSpinBox*>(QStringLiteral("EdBis"))->setValue(8);
        fenster->findChild<QSpinBox*>(QStringLiteral("EdWoerter"))->setValue(5);
        auto* start = fenster->findChild<QPushButton*>(QStringLiteral("BStart"));
        start->click();
        QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 20000);
        QTRY_VERIFY2(ohneAuslassung(diagramm),
                     qPrintable(diagrammTexte(diagramm).join(QLatin1Char('|'))));
        // Room for ten lines of labels: not squashed to a strip.
        const qreal hoehe = diagramm->chart()->plotArea().height();
        QVERIFY2(hoehe >= 6 * diagramm->fontMetrics().height(), qPrintable(QString::number(hoehe)));
        // Scrolled into sight once the finished run's status is laid out: the
        // plot with its axis labels and titles below it (the chart's empty
        // margin under them may stay out of sight on a small screen).
        const auto achsenSichtbar = [&] {
            const QRect sicht = sichtbarerTeil(diagramm);
            const QPoint oben = diagramm->mapTo(fenster, QPoint());
            const int unten = oben.y() + qCeil(diagramm->chart()->plotArea().bottom()) +
                              2 * diagramm->fontMetrics().height();
            return sicht.top() <= oben.y() &&
                   sicht.bottom() >= std::min(unten, oben.y() + diagramm->height() - 1);
        };
        QTRY_VERIFY2(
            achsenSichtbar(),
            qPrintable(rechteck(sichtbarerTeil(diagramm)) + QStringLiteral(" of ") +
                       rechteck(QRect(diagramm->mapTo(fenster, QPoint()), diagramm->size()))));
    }

    // Switched on while the windows are open: each is fitted again, inside
    // the screen and clear of the search line.
    void umschaltenBeiOffenenFenstern() {
        Fenster f;
        f.zeigeAktiv();
        QVERIFY(f.lade(datei_));
        f.suche(QStringLiteral("26"));
        const char* fenster[][2] = {
            {"MMBeide", "BeideForm"}, {"MMSchritte", "SchritteForm"}, {"MMDatum", "DatumForm"}};
        for (const auto& [menuepunkt, name] : fenster) {
            f.kind<QAction>(menuepunkt)->trigger();
            QVERIFY(QTest::qWaitForWindowExposed(f.kind(name)));
        }
        f->MMBeamer->trigger();
        for (const auto& [menuepunkt, name] : fenster) {
            pruefeLage(f, f.kind(name));
        }
    }
};

QTEST_MAIN(LessonsBeamerTest)
#include "lessons_beamer_test.moc"
