// One place for one match: "3", "1" and "14159" searched in pi give the same
// displayed place in the main window, in every lesson window that shows it
// and in trevalo-suche. The windows are found by their object names and
// driven as a user drives them, offscreen.

#include "cli/programm.h"
#include "support/fenster.h"
#include "window/Main.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <sstream>

namespace {

template <class T> T* kind(QObject& eltern, const char* name) {
    auto* w = eltern.findChild<T*>(QLatin1String(name));
    if (w == nullptr) {
        qFatal("%s not found", name);
    }
    return w;
}

// "… gefunden an Dezimalstelle -1 nach …" -> "Dezimalstelle -1".
QString stelleAusSatz(const QString& satz) {
    const qsizetype an = satz.indexOf(QStringLiteral(" an "));
    const qsizetype nach = satz.indexOf(QStringLiteral(" nach "), an);
    return an < 0 || nach < 0 ? QString() : satz.mid(an + 4, nach - an - 4);
}

// A short pi text in `dir`, for the windows and the command line to share.
QString schreibePi(const QTemporaryDir& dir) {
    const QString pi = dir.filePath(QStringLiteral("pi.txt"));
    std::ofstream(QFile::encodeName(pi).toStdString(), std::ios::binary) << "3.14159265358979";
    return pi;
}

} // namespace

class StelleTest : public QObject {
    Q_OBJECT

private slots:
    void everyWindowAndTheCommandLineAgree_data() {
        QTest::addColumn<QString>("wort");
        QTest::addColumn<QString>("stelle");
        QTest::newRow("the leading 3") << "3"
                                       << "-1";
        QTest::newRow("the first decimal") << "1"
                                           << "1";
        QTest::newRow("five decimals") << "14159"
                                       << "1";
    }

    void everyWindowAndTheCommandLineAgree() {
        QFETCH(QString, wort);
        QFETCH(QString, stelle);
        const QString erwartet = QStringLiteral("Dezimalstelle ") + stelle;

        QTemporaryDir dir;
        const QString pi = schreibePi(dir);

        testhilfe::Fenster f;
        QVERIFY(f.lade(pi));
        TMainForm& form = *f.form;
        kind<QAction>(form, "MMBeide")->trigger();
        kind<QAction>(form, "MMSchritte")->trigger();
        kind<QAction>(form, "MMAlleFundstellen")->trigger();
        auto& beide = *kind<QWidget>(form, "BeideForm");
        auto& schritte = *kind<QWidget>(form, "SchritteForm");
        auto& fundstellen = *kind<QWidget>(form, "FundstellenForm");

        kind<QLineEdit>(form, "EdSuchwort")->setText(wort);
        kind<QPushButton>(form, "BSuche")->click();
        QVERIFY(f.meldungen.empty());

        // The main window.
        QCOMPARE(kind<QLabel>(form, "LGefundenPos")->text(),
                 QStringLiteral("gefunden an Dezimalstelle"));
        QCOMPARE(kind<QLineEdit>(form, "EdGefundenePos")->text(), stelle);

        // "Algorithmen vergleichen": every algorithm finds the same first
        // match (column 1: the place), once its worker is done.
        auto* vergleich = kind<QTableWidget>(beide, "Tabelle");
        QCOMPARE(vergleich->horizontalHeaderItem(1)->text(), QStringLiteral("Dezimalstelle"));
        for (int zeile = 0; zeile < vergleich->rowCount(); ++zeile) {
            QTRY_COMPARE(vergleich->item(zeile, 1)->text(), stelle);
        }

        // "Schritt für Schritt", run to the match.
        kind<QPushButton>(schritte, "BBisZumTreffer")->click();
        auto* schritt = kind<QLabel>(schritte, "LErklaerung");
        QTRY_VERIFY(schritt->text().startsWith(QStringLiteral("Treffer an ")));
        QCOMPARE(stelleAusSatz(schritt->text()), erwartet);

        // "Alle Fundstellen": the first row is the first match.
        auto* liste = kind<QTableView>(fundstellen, "TFundstellen");
        QTRY_VERIFY(liste->model()->rowCount() > 0);
        QCOMPARE(liste->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Dezimalstelle"));
        QCOMPARE(liste->model()->index(0, 0).data().toString(), stelle);

        // trevalo-suche on the same file.
        std::ostringstream aus;
        std::ostringstream fehler;
        const int status =
            cli::fuehreAus({"-alinear", wort.toStdString(), pi.toStdString()}, aus, fehler, {});
        QCOMPARE(status, 0);
        QCOMPARE(stelleAusSatz(QString::fromStdString(aus.str())), erwartet);
    }

    // "Datum in Pi suchen" shows the same place for a date whose digits are
    // one of the words: 14.1.59 written T M JJ is "14159".
    void theDateWindowAgrees() {
        QTemporaryDir dir;
        const QString pi = schreibePi(dir);
        testhilfe::Fenster f;
        QVERIFY(f.lade(pi));
        TMainForm& form = *f.form;
        kind<QAction>(form, "MMDatum")->trigger();
        auto& datum = *kind<QWidget>(form, "DatumForm");
        kind<QLineEdit>(datum, "EdDatum")->setText(QStringLiteral("14.1.59"));
        kind<QPushButton>(datum, "BSuchen")->click();
        auto* formen = kind<QTableWidget>(datum, "TFormen");
        int zeile = -1;
        QTRY_VERIFY([&] {
            for (int z = 0; z < formen->rowCount(); ++z) {
                if (formen->item(z, 1) && formen->item(z, 1)->text() == QStringLiteral("14159") &&
                    formen->item(z, 2) && formen->item(z, 2)->text() == QStringLiteral("1")) {
                    zeile = z;
                }
            }
            return zeile >= 0;
        }());
        QCOMPARE(formen->horizontalHeaderItem(2)->text(), QStringLiteral("erste Dezimalstelle"));
    }
};

QTEST_MAIN(StelleTest)
#include "stelle_test.moc"
