// "Datei → Aufgabe teilen…" on the offscreen platform: the dialog's link
// holds the state of the window worked in and is the link trevalo-suche
// --link prints for the same task; its QR code, as drawn, reads back as the
// link; the address is remembered. The dialog is answered by the window's
// modal seam, the settings live in a directory of the test's own.

#include "lessons/ArbeitsblattDialog.h"
#include "lessons/AufgabeTeilen.h"
#include "lessons/Schritte.h"
#include "lessons/anzeige/aufgabe.h"
#include "window/Main.h"
#include "window/Zugang.h"

#include "support/befehl.h"
#include "support/datei.h"
#include "support/fenster.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

using testhilfe::Fenster;

const std::string kAdresse = "https://schule.example/trevalo.html";
const std::string kPi50 = "3.14159265358979323846264338327950288419716939937510\n";

// What the dialog showed.
struct Gezeigt {
    QString adresse;
    QString link;
    QString herkunft;
    QString textFehler; // empty while hidden
    bool qrCode = false;
};

// Opens the share dialog from the menu; `tu` runs while it is open.
Gezeigt teile(Fenster& f, const std::function<void(TAufgabeTeilenDialog&)>& tu = {}) {
    Gezeigt g;
    f.vorDialog = [&](QDialog& d) {
        auto* dialog = qobject_cast<TAufgabeTeilenDialog*>(&d);
        QVERIFY(dialog != nullptr);
        g.adresse = dialog->EdAdresse->text();
        if (tu) {
            tu(*dialog);
        }
        g.link = dialog->EdLink->text();
        g.herkunft = dialog->LHerkunft->text();
        g.textFehler = dialog->LTextFehler->isHidden() ? QString() : dialog->LTextFehler->text();
        g.qrCode = dialog->QRBild->code().has_value();
    };
    f->MMAufgabeTeilen->trigger();
    return g;
}

void setzeAdresse(TAufgabeTeilenDialog& d) {
    d.EdAdresse->setText(QString::fromStdString(kAdresse));
}

// The task of a link on kAdresse.
anzeige::AufgabeGelesen gelesen(const QString& link) {
    const std::string l = link.toStdString();
    if (!l.starts_with(kAdresse + "#")) {
        return {{}, {"not on the address: " + l}};
    }
    return anzeige::liesAufgabe(std::string_view(l).substr(kAdresse.size()));
}

// trevalo-suche --link's line, without its line break.
QString cliLink(std::vector<std::string> argumente) {
    argumente.insert(argumente.begin(), {"--link", kAdresse});
    const testhilfe::Ausgabe aus = testhilfe::trevaloSuche(argumente);
    if (aus.status != 0 || !aus.out.ends_with('\n')) {
        return QStringLiteral("failed: ") + QString::fromStdString(aus.err);
    }
    return QString::fromStdString(aus.out).trimmed();
}

} // namespace

class TeilenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(einstellungen_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, einstellungen_.path());
        QVERIFY(dateien_.isValid());
    }
    void init() { QSettings(QStringLiteral("trevalo"), QStringLiteral("trevalo")).clear(); }

    void addressRememberedAndLinkCopied() {
        Fenster f;
        const Gezeigt leer = teile(f, [](TAufgabeTeilenDialog& d) {
            // Nothing to link to yet: a word of what to enter, no link.
            QVERIFY(!d.EdAdresse->placeholderText().isEmpty());
            QVERIFY(d.LHinweis->text().contains(QStringLiteral("file://")));
            QVERIFY(!d.BKopieren->isEnabled());
            QCOMPARE(d.focusWidget(), d.EdAdresse);
        });
        QCOMPARE(leer.adresse, QString());
        QCOMPARE(leer.link, QString());
        QVERIFY(!leer.qrCode);

        const Gezeigt erster = teile(f, [](TAufgabeTeilenDialog& d) {
            setzeAdresse(d);
            QVERIFY(d.BKopieren->isEnabled());
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QTest::keyClick(d.EdAdresse, Qt::Key_Return); // the default button: Kopieren
            QCOMPARE(QApplication::clipboard()->text(), d.EdLink->text());
            QVERIFY(!d.LKopiert->text().isEmpty());
            d.hide();
        });
        QVERIFY(erster.link.startsWith(QString::fromStdString(kAdresse) + QLatin1Char('#')));
        QVERIFY(erster.qrCode);

        // A new dialog, in a new main window too, has the address again.
        Fenster neu;
        const Gezeigt zweiter = teile(neu);
        QCOMPARE(zweiter.adresse, QString::fromStdString(kAdresse));
        QCOMPARE(zweiter.link, erster.link);
    }

    // The main window's search: word, algorithm, where the last search began.
    void mainWindowAsTheCommandLine() {
        Fenster f;
        const QString pi = testhilfe::schreibeDatei(dateien_, QStringLiteral("pi50.txt"), kPi50);
        QVERIFY(f.lade(pi));
        f.radio(1)->click(); // Boyer-Moore
        f.suche(QStringLiteral("26"));
        f.suche(QStringLiteral("26")); // on from behind the first find
        const auto lauf = f->zugang->letzterSuchlauf();
        QVERIFY(lauf && lauf->start > 0);
        const Gezeigt g = teile(f, setzeAdresse);
        QCOMPARE(g.herkunft, QStringLiteral("Der Link enthält die Aufgabe aus dem Hauptfenster."));
        QCOMPARE(g.textFehler, QString());
        const anzeige::AufgabeGelesen a = gelesen(g.link);
        QVERIFY(a.fehler.empty());
        anzeige::Aufgabe erwartet;
        erwartet.text = anzeige::Aufgabe::Text::piStellen;
        erwartet.piStellen = 50;
        erwartet.wort = "26";
        erwartet.verfahren = search::Algorithm::horspool;
        erwartet.start = lauf->start;
        QVERIFY(a.aufgabe == erwartet);
        QCOMPARE(g.link, cliLink({"-a", "boyer-moore", "--ab", std::to_string(lauf->start), "26",
                                  pi.toStdString()}));
    }

    // The pi that comes with the program is "pi", as the command line names
    // it without a file.
    void shippedPiIsPi() {
        Fenster f;
        QVERIFY(f.lade(QStringLiteral(TREVALO_PI_TXT)));
        f->EdSuchwort->setText(QStringLiteral("14159"));
        const Gezeigt g = teile(f, setzeAdresse);
        QCOMPARE(gelesen(g.link).aufgabe.text, anzeige::Aufgabe::Text::pi);
        QCOMPARE(g.link, cliLink({"-a", "linear", "14159"}));
    }

    // The step window at step N while it is the window worked in; the main
    // window again once clicked into, not when merely activated.
    void stepWindowAtStep() {
        Fenster f;
        const QString pi = testhilfe::schreibeDatei(dateien_, QStringLiteral("pi50.txt"), kPi50);
        QVERIFY(f.lade(pi));
        f.zeigeAktiv();
        f.suche(QStringLiteral("3846"));
        f->MMSchritte->trigger();
        auto* schritte = f->findChild<TSchritteForm*>();
        QVERIFY(schritte != nullptr);
        // Offscreen, a window asked to the front as it is first shown may
        // stay behind; asked again it comes.
        schritte->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), schritte);
        const int n = 5;
        for (int i = 0; i < n; ++i) {
            schritte->BNaechsteAusrichtungClick();
        }
        QCOMPARE(f->arbeitsfenster(), schritte);
        const Gezeigt g = teile(f, setzeAdresse);
        QCOMPARE(g.herkunft, QStringLiteral("Der Link enthält die Aufgabe aus dem Fenster "
                                            "\u201ESchritt für Schritt\u201C."));
        anzeige::Aufgabe erwartet;
        erwartet.ansicht = anzeige::Ansicht::schritte;
        erwartet.text = anzeige::Aufgabe::Text::piStellen;
        erwartet.piStellen = 50;
        erwartet.wort = "3846";
        erwartet.verfahren = search::Algorithm::linear;
        erwartet.schritt = n;
        QVERIFY(gelesen(g.link).aufgabe == erwartet);
        QCOMPARE(g.link, cliLink({"--ansicht", "schritte", "-a", "linear", "--schritt", "5", "3846",
                                  pi.toStdString()}));

        // The way to the menu: the main window activated, nothing clicked.
        f->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), f.form.get());
        QCOMPARE(f->arbeitsfenster(), schritte);
        QTest::mouseClick(f->EdSuchwort, Qt::LeftButton);
        QCOMPARE(f->arbeitsfenster(), f.form.get());
        QCOMPARE(gelesen(teile(f).link).aufgabe.ansicht, anzeige::Ansicht::suche);
        // Closed, it is no longer worked in.
        schritte->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), schritte);
        QCOMPARE(f->arbeitsfenster(), schritte);
        schritte->close();
        QCOMPARE(f->arbeitsfenster(), f.form.get());
    }

    // The views of every algorithm take the main window's word; the
    // worksheet its own algorithm and word.
    void otherLessonWindows() {
        Fenster f;
        const QString pi = testhilfe::schreibeDatei(dateien_, QStringLiteral("pi50.txt"), kPi50);
        QVERIFY(f.lade(pi));
        f.zeigeAktiv();
        f.suche(QStringLiteral("93"));
        struct Fall {
            QAction* befehl;
            const char* klasse;
            anzeige::Ansicht ansicht;
            QString titel;
        };
        const Fall faelle[] = {
            {f->MMMessreihe, "TMessreiheForm", anzeige::Ansicht::messreihe,
             QStringLiteral("Messreihe")},
            {f->MMDatum, "TDatumForm", anzeige::Ansicht::geburtstag,
             QStringLiteral("Datum in Pi suchen")},
            {f->MMAlleFundstellen, "TFundstellenForm", anzeige::Ansicht::fundstellen,
             QStringLiteral("Alle Fundstellen")},
        };
        for (const Fall& fall : faelle) {
            fall.befehl->trigger();
            QWidget* fenster = nullptr;
            for (QWidget* w : f->findChildren<QWidget*>()) {
                if (w->isWindow() && w->isVisible() &&
                    QLatin1String(w->metaObject()->className()) == QLatin1String(fall.klasse)) {
                    fenster = w;
                }
            }
            QVERIFY(fenster != nullptr);
            fenster->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), fenster);
            const Gezeigt g = teile(f, setzeAdresse);
            QCOMPARE(g.herkunft, QStringLiteral("Der Link enthält die Aufgabe aus dem Fenster "
                                                "\u201E%1\u201C.")
                                     .arg(fall.titel));
            anzeige::Aufgabe erwartet;
            erwartet.ansicht = fall.ansicht;
            erwartet.text = anzeige::Aufgabe::Text::piStellen;
            erwartet.piStellen = 50;
            erwartet.wort = "93";
            QVERIFY(gelesen(g.link).aufgabe == erwartet);
            fenster->close();
        }

        f->MMSchritte->trigger();
        auto* schritte = f->findChild<TSchritteForm*>();
        QVERIFY(schritte != nullptr);
        schritte->CBAlgorithmus->setCurrentIndex(5); // Rabin-Karp
        schritte->BArbeitsblattClick();
        auto* blatt = schritte->findChild<TArbeitsblattDialog*>();
        QVERIFY(blatt != nullptr);
        blatt->SEModul->setValue(7);
        blatt->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), blatt);
        anzeige::Aufgabe erwartet;
        erwartet.ansicht = anzeige::Ansicht::arbeitsblatt;
        erwartet.text = anzeige::Aufgabe::Text::piStellen;
        erwartet.piStellen = 50;
        erwartet.wort = "93";
        erwartet.verfahren = search::Algorithm::rabinKarp;
        erwartet.q = 7;
        QVERIFY(gelesen(teile(f, setzeAdresse).link).aufgabe == erwartet);
    }

    void ownTextAndTooLong() {
        Fenster f;
        const QString kurz = testhilfe::schreibeDatei(dateien_, QStringLiteral("kurz.txt"),
                                                      "Stra\u00dfe\n\u00fcber 5 \u20ac\n");
        QVERIFY(f.lade(kurz));
        f->EdSuchwort->setText(QStringLiteral("\u00fcber"));
        const Gezeigt g = teile(f, setzeAdresse);
        QCOMPARE(g.textFehler, QString());
        const anzeige::Aufgabe a = gelesen(g.link).aufgabe;
        QCOMPARE(a.text, anzeige::Aufgabe::Text::eigen);
        QCOMPARE(a.eigenerText, std::string("Stra\u00dfe\n\u00fcber 5 \u20ac\n"));
        QCOMPARE(a.wort, std::string("\u00fcber"));
        QCOMPARE(g.link, cliLink({"-a", "linear", "\u00fcber", kurz.toStdString()}));

        std::string zuLang;
        for (int i = 0; i < 2001; ++i) {
            zuLang += "\u00e4";
        }
        QVERIFY(f.lade(testhilfe::schreibeDatei(dateien_, QStringLiteral("lang.txt"), zuLang)));
        const Gezeigt l = teile(f, setzeAdresse);
        QCOMPARE(l.textFehler,
                 QStringLiteral("Der eigene Text hat 2.001 Zeichen; ein Link fasst höchstens "
                                "2.000. Der Link öffnet die Aufgabe deshalb mit Pi."));
        // The link without the text.
        QCOMPARE(gelesen(l.link).aufgabe.text, anzeige::Aufgabe::Text::pi);
        QVERIFY(l.qrCode);
    }

    // The code as the dialog draws it, in a dark colour scheme, read by a
    // QR reader; larger with the dialog.
    void qrCodeReadsAsTheLink() {
        const QString leser = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
        if (leser.isEmpty()) {
            QSKIP("zbarimg is not installed");
        }
        Fenster f;
        // An own text makes the longest links, one that packs badly the
        // longest of all.
        std::string text;
        unsigned zufall = 12345;
        for (int i = 0; i < 1500; ++i) {
            zufall = zufall * 1103515245U + 12345U;
            text += static_cast<char>('a' + (zufall >> 16) % 26);
        }
        QVERIFY(f.lade(testhilfe::schreibeDatei(dateien_, QStringLiteral("text.txt"), text)));
        f->EdSuchwort->setText(QStringLiteral("abc"));
        QString gelesen;
        int kleinPixel = 0;
        int grossPixel = 0;
        const Gezeigt g = teile(f, [&](TAufgabeTeilenDialog& d) {
            setzeAdresse(d);
            QPalette dunkel = d.palette();
            dunkel.setColor(QPalette::Window, Qt::black);
            dunkel.setColor(QPalette::WindowText, Qt::white);
            d.setPalette(dunkel);
            d.resize(500, 600);
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            kleinPixel = d.QRBild->modulPixel();
            d.resize(1200, 1400);
            QTRY_VERIFY(d.QRBild->width() > 1000);
            grossPixel = d.QRBild->modulPixel();
            const QImage bild = d.QRBild->grab().toImage();
            // The light margin is light whatever the scheme.
            const int seite = (d.QRBild->code()->seite + 2 * anzeige::kQrRuhezone) * grossPixel;
            const QPoint ecke((bild.width() - seite) / 2, (bild.height() - seite) / 2);
            QCOMPARE(bild.pixelColor(ecke), QColor(Qt::white));
            QCOMPARE(bild.pixelColor(ecke + QPoint(seite - 1, seite - 1)), QColor(Qt::white));
            const QString png = dateien_.filePath(QStringLiteral("qr.png"));
            QVERIFY(bild.save(png));
            QProcess zbar;
            zbar.start(leser, {QStringLiteral("-q"), QStringLiteral("--raw"), png});
            QVERIFY(zbar.waitForFinished(30000));
            QCOMPARE(zbar.exitCode(), 0);
            gelesen = QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
            d.hide();
        });
        QVERIFY(g.link.size() > 500);
        QCOMPARE(gelesen, g.link);
        QVERIFY(kleinPixel >= 2);
        QVERIFY(grossPixel > kleinPixel);
    }

private:
    QTemporaryDir einstellungen_;
    QTemporaryDir dateien_;
};

QTEST_MAIN(TeilenTest)
#include "teilen_window_test.moc"
