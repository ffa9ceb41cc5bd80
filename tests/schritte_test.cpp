// The window "Schritt für Schritt" offscreen, driven through a fake main
// window: counter, strip, shift table and pseudocode after a few steps, the
// keys, the jump to the match in its worker, and the main window's signals.

#include "lessons/Hauptfenster.h"
#include "lessons/Schritte.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

namespace {

class FakeHaupt : public Hauptfenster {
public:
    FakeHaupt(std::string text, std::string wort, bool linear)
        : text_(std::move(text))
        , wort_(std::move(wort))
        , linear_(linear) {}

    std::string text_;
    bool pi_ = false;
    std::string wort_;
    bool linear_ = true;
    std::int64_t start_ = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> gezeigt;

    std::string_view text() const override { return text_; }
    bool piModus() const override { return pi_; }
    std::string suchwort() const override { return wort_; }
    bool linearGewaehlt() const override { return linear_; }
    std::int64_t suchStart() const override { return start_; }
    std::optional<Suchlauf> letzter_;
    std::optional<Suchlauf> letzterSuchlauf() const override { return letzter_; }
    void zeigeBereich(std::int64_t start, std::int64_t laenge) override {
        gezeigt.emplace_back(start, laenge);
    }
    void sucheNach(const QString&) override {}
    void ladeDatei(const QString&) override {}
    QFont dialogSchrift() const override { return QFont(); }
    QFont textSchrift() const override { return QFont(QStringLiteral("DejaVu Sans Mono")); }
    void meldung(QWidget*, QMessageBox::Icon, const QString&, const QString&) override {}
    QString speicherOrt(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    bool frage(QWidget*, const QString&, const QString&) override { return false; }

    // Replaces the text as the main window does.
    void ersetzeText(std::string neu) {
        emit textWirdErsetzt();
        text_ = std::move(neu);
        emit textGeaendert();
    }
};

QString markierteZeile(const QTableWidget* t) {
    for (int z = 0; z < t->rowCount(); ++z) {
        if (t->item(z, 0)->text() == QStringLiteral("\u25B6")) {
            return t->item(z, 1)->text() + " " + t->item(z, 2)->text();
        }
    }
    return {};
}

QString aktuelleCodezeile(const QListWidget* l) {
    for (int z = 0; z < l->count(); ++z) {
        if (l->item(z)->text().startsWith(QStringLiteral("\u25B6"))) {
            return l->item(z)->text().mid(2);
        }
    }
    return {};
}

} // namespace

class SchritteTest : public QObject {
    Q_OBJECT

private slots:
    void linearOnAaaa() {
        FakeHaupt haupt("aaaa", "aa", true);
        TSchritteForm form(haupt);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.objectName(), QStringLiteral("SchritteForm"));
        QVERIFY(form.TVerschiebung->isHidden());
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 0"));
        QCOMPARE(form.LAusrichtung->text(), QStringLiteral("Ausrichtung: Wort ab Position 1"));
        QCOMPARE(aktuelleCodezeile(form.LBPseudocode), QStringLiteral("i := Start"));

        form.BEinzelschritt->click(); // the alignment's 1 and the equal 'a'
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 2"));
        QVERIFY(form.LSchritt->text().contains(QStringLiteral("\u2713")));
        const search::Strip& s = form.Streifen->inhalt();
        QCOMPARE(QString::fromStdString(s.text), QStringLiteral("aaaa"));
        QCOMPARE(s.wordColumn, 0);
        QCOMPARE(s.marks,
                 (std::vector<search::Mark>{search::Mark::equal, search::Mark::notCompared}));

        QTest::keyClick(&form, Qt::Key_Space);
        QTest::keyClick(&form, Qt::Key_Right);
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 3"));
        QVERIFY(form.LSchritt->text().startsWith(QStringLiteral("Treffer an Position 1")));
        QVERIFY(!form.BEinzelschritt->isEnabled());

        QTest::keyClick(&form, Qt::Key_Left);
        QTest::keyClick(&form, Qt::Key_Left);
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 2"));
        form.BVonVorn->click();
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 0"));
        QVERIFY(!form.BZurueck->isEnabled());

        // From start 2 the routine finds position 3 with counter 3.
        Suchlauf lauf;
        lauf.wort = haupt.wort_;
        lauf.start = 2;
        lauf.ergebnis = 3;
        lauf.vergleiche = 3;
        emit haupt.sucheGelaufen(lauf);
        QCOMPARE(form.LAusrichtung->text(), QStringLiteral("Ausrichtung: Wort ab Position 3"));
        form.BNaechsteAusrichtung->click();
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 3"));
        form.BImTextZeigen->click();
        QCOMPARE(haupt.gezeigt, (std::vector<std::pair<std::int64_t, std::int64_t>>{{2, 2}}));
    }

    void boyerMooreOnPi() {
        FakeHaupt haupt("3.14159265358979", "1415", false);
        haupt.pi_ = true;
        TSchritteForm form(haupt);
        form.show();
        QVERIFY(!form.TVerschiebung->isHidden());
        QCOMPARE(form.TVerschiebung->rowCount(), 3); // '1', '4', alle anderen
        QCOMPARE(form.TVerschiebung->item(2, 1)->text(), QStringLiteral("alle anderen"));
        QCOMPARE(form.TVerschiebung->item(2, 2)->text(), QStringLiteral("4"));
        QCOMPARE(markierteZeile(form.TVerschiebung), QString());

        form.BEinzelschritt->click(); // '4' under the word's '5'
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 1"));
        QVERIFY(form.LSchritt->text().contains(QStringLiteral("\u2717")));
        QCOMPARE(markierteZeile(form.TVerschiebung), QStringLiteral("\u201E4\u201C 2"));
        QCOMPARE(form.Streifen->inhalt().shiftColumn, std::optional<std::int64_t>(3));
        QVERIFY(aktuelleCodezeile(form.LBPseudocode).contains(QStringLiteral("verlassen")));

        form.BEinzelschritt->click(); // shift by 2
        QVERIFY(form.LSchritt->text().startsWith(QStringLiteral("Verschiebung um 2")));
        QCOMPARE(form.LAusrichtung->text(), QStringLiteral("Ausrichtung: Wort ab Dezimalstelle 1"));
        QCOMPARE(form.Streifen->inhalt().wordColumn, 2);
        QCOMPARE(markierteZeile(form.TVerschiebung), QStringLiteral("\u201E4\u201C 2"));

        form.BBisZumTreffer->click();
        QTRY_VERIFY(!form.suchtNoch());
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 5"));
        QVERIFY(form.LSchritt->text().startsWith(QStringLiteral("Treffer an Dezimalstelle 1")));

        // Switching the algorithm in the window starts over with the other one.
        form.CBAlgorithmus->setCurrentIndex(0);
        emit form.CBAlgorithmus->activated(0);
        QVERIFY(form.TVerschiebung->isHidden());
        form.BBisZumTreffer->click();
        QTRY_VERIFY(!form.suchtNoch());
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 7"));
    }

    void textReplacedAndEmptyWord() {
        FakeHaupt haupt(std::string(100000, 'x') + "ab", "ab", false);
        TSchritteForm form(haupt);
        form.BBisZumTreffer->click();
        haupt.ersetzeText("xxab"); // waits for the worker, then a new engine
        QTRY_VERIFY(!form.suchtNoch());
        QCOMPARE(QString::fromStdString(form.Streifen->inhalt().text), QStringLiteral("xxab"));
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 0"));

        haupt.wort_.clear();
        haupt.ersetzeText("abc");
        QVERIFY(form.LSchritt->text().startsWith(QStringLiteral("Kein Suchwort")));
        QVERIFY(!form.BEinzelschritt->isEnabled());
        QVERIFY(!form.BBisZumTreffer->isEnabled());
    }

    // Opened after a search, the window shows that search, not the next one.
    void startsWithTheLastSearch() {
        FakeHaupt haupt("3.14159265358979", "1415", true);
        haupt.start_ = 3; // where "Weitersuchen" would go on
        Suchlauf lauf;
        lauf.wort = haupt.wort_;
        lauf.ergebnis = 3;
        lauf.vergleiche = 7;
        haupt.letzter_ = lauf;
        {
            TSchritteForm form(haupt);
            QCOMPARE(form.LAusrichtung->text(), QStringLiteral("Ausrichtung: Wort ab Position 1"));
            form.BBisZumTreffer->click();
            QTRY_VERIFY(!form.suchtNoch());
            QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 7"));
        }
        haupt.wort_ = "14"; // another word since: the next search's start
        TSchritteForm form(haupt);
        QCOMPARE(form.LAusrichtung->text(), QStringLiteral("Ausrichtung: Wort ab Position 4"));
    }

    void playsAndCancels() {
        FakeHaupt haupt("xxaaaa", "aa", true);
        TSchritteForm form(haupt);
        form.SLTempo->setValue(form.SLTempo->maximum());
        form.BAbspielen->click();
        QCOMPARE(form.BAbspielen->text(), QStringLiteral("&Anhalten"));
        QTRY_VERIFY(form.LSchritt->text().startsWith(QStringLiteral("Treffer an Position 3")));
        QCOMPARE(form.BAbspielen->text(), QStringLiteral("&Abspielen"));
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 5"));

        // "Abbrechen" drops the jump's result: the engine stays where it was.
        form.BVonVorn->click();
        form.BEinzelschritt->click();
        form.BBisZumTreffer->click();
        QVERIFY(form.BAbbrechen->isVisibleTo(&form));
        form.BAbbrechen->click();
        QTRY_VERIFY(!form.suchtNoch());
        QCOMPARE(form.LVergleiche->text(), QStringLiteral("Vergleiche bisher: 1"));
        QVERIFY(form.BEinzelschritt->isEnabled());
    }

    void fitsSmallScreens() {
        FakeHaupt haupt("abc", "b", true);
        TSchritteForm form(haupt);
        const QSize min = form.minimumSizeHint();
        QVERIFY2(min.width() <= 620 && min.height() <= 440,
                 qPrintable(QStringLiteral("%1 x %2").arg(min.width()).arg(min.height())));
    }
};

QTEST_MAIN(SchritteTest)
#include "schritte_test.moc"
