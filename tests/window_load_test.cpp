// Loading in the background and the guards for huge texts, on the offscreen
// platform: the event loop runs while a load's worker reads, "Abbrechen" and
// errors leave the previous text as it was, the visible steps keep their
// order; the wait cursor of a search and the question before a large copy.
//
// LadeDatei starts the load and returns; the tests wait for its end signal,
// what happens meanwhile is driven from timers, and the worker's ladeText is
// replaced where a test must hold a load open. A held worker waits for a
// condition, never for a time, and gives up after kFrist so that a fault
// fails the test instead of hanging it.

#include "format/zahl.h"
#include "search/count.h"
#include "text/load.h"
#include "textview/TextView.h"
#include "window/Main.h"
#include "window/Zugang.h"
#include "window/textart.h"
#include "window/warten.h"

#include "support/datei.h"
#include "support/fenster.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace {

constexpr auto kFrist = std::chrono::seconds(20);

// Waits in the worker until `bedingung` holds; false when kFrist ran out.
bool warteBis(const std::function<bool()>& bedingung) {
    const auto ende = std::chrono::steady_clock::now() + kFrist;
    while (!bedingung()) {
        if (std::chrono::steady_clock::now() > ende) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TwartenForm* wartenfenster() {
    return testhilfe::sichtbaresWartenfenster();
}

bool wartenfensterDa() {
    return testhilfe::wartenfenster(false) > 0;
}

// Runs `schritt` every few milliseconds (also inside LadeDatei's own event
// loop) until it returns true.
class Treiber : public QObject {
public:
    explicit Treiber(std::function<bool()> schritt)
        : schritt_(std::move(schritt)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (schritt_()) {
                timer_.stop();
            }
        });
        timer_.start(5);
    }

private:
    std::function<bool()> schritt_;
    QTimer timer_;
};

// Shows every event of the application to `sieh`.
struct Ereignisfilter : QObject {
    std::function<void(QObject*, QEvent*)> sieh;
    explicit Ereignisfilter(std::function<void(QObject*, QEvent*)> f)
        : sieh(std::move(f)) {
        qApp->installEventFilter(this);
    }
    ~Ereignisfilter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        sieh(o, e);
        return false;
    }
};

using testhilfe::Meldung;
using testhilfe::schreibeDatei;

// A main window whose message boxes and questions are recorded.
struct Fenster : testhilfe::Fenster {
    QString laenge() const { return form->LTextlaenge->text(); }
};

// "3." and `stellen` pseudo-random digits.
std::string ziffern(std::size_t stellen) {
    std::string s = "3.";
    s.reserve(stellen + 2);
    std::mt19937 zufall(42);
    for (std::size_t i = 0; i < stellen; ++i) {
        s.push_back(static_cast<char>('0' + zufall() % 10));
    }
    return s;
}

const std::string kPi = "3.14159265358979";

} // namespace

class WindowLoadTest : public QObject {
    Q_OBJECT
private slots:
    void loadLetsEventsThrough();
    void abbrechenKeepsPreviousText_data();
    void abbrechenKeepsPreviousText();
    void errorDuringLongLoadKeepsPreviousText();
    void visibleStepsInOrder();
    void secondLoadWhileOneRunsIsRefused();
    void windowClosedDuringLoad();
    void popupClosesBeforeTheLoad();
    void searchRestoresCursorBeforeItsMessage();
    void longSearchRunsOnTheWorker();
    void longSearchCanBeCancelled();
    void windowClosedDuringSearch();
    void largeCopyAsksFirst();
};

void WindowLoadTest::loadLetsEventsThrough() {
    QTemporaryDir dir;
    const std::string inhalt = ziffern(10'000'000);
    const QString datei = schreibeDatei(dir, QStringLiteral("gross.txt"), inhalt);
    Fenster f;
    f->show();

    std::atomic<int> takte{0};
    QTimer takt;
    connect(&takt, &QTimer::timeout, [&] { ++takte; });
    takt.start(10);
    // Whether the wait window's label was painted, seen from the worker.
    std::atomic<bool> gemalt{false};
    const Ereignisfilter maler([&](QObject* o, QEvent* e) {
        if (e->type() == QEvent::Paint && qobject_cast<TwartenForm*>(o->parent()) &&
            o->objectName() == QLatin1String("Label1")) {
            gemalt = true;
        }
    });
    bool imArbeiter = false;
    bool sahTakte = false;
    const QThread* hauptfaden = QThread::currentThread();
    f->ladeText = [&](const std::filesystem::path& pfad, trevalo::Progress& fortschritt) {
        imArbeiter = QThread::currentThread() != hauptfaden;
        // Timer events and painting go on while the worker reads.
        sahTakte = warteBis([&] { return takte >= 3 && gemalt; });
        return loadText(pfad, &fortschritt);
    };
    QVERIFY(f.lade(datei));
    QVERIFY(imArbeiter);
    QVERIFY(sahTakte);
    QVERIFY(f.meldungen.empty());
    QCOMPARE(f->textfeld->text().size(), inhalt.size());
    QVERIFY(f->textfeld->text() == inhalt);
    QCOMPARE(f->windowTitle(), QStringLiteral("Lamendra")); // random digits are no pi
    QTRY_VERIFY(!wartenfensterDa());
}

void WindowLoadTest::abbrechenKeepsPreviousText_data() {
    QTest::addColumn<bool>("wirft");
    QTest::newRow("worker stops") << true;
    // The click came just as the worker finished with its text.
    QTest::newRow("worker ends anyway") << false;
}

void WindowLoadTest::abbrechenKeepsPreviousText() {
    QFETCH(bool, wirft);
    QTemporaryDir dir;
    Fenster f;
    QVERIFY(f.lade(schreibeDatei(dir, QStringLiteral("pi.txt"), kPi)));
    QCOMPARE(f->windowTitle(), QStringLiteral("Korvinth"));
    const QString laengeVorher = f.laenge();
    const QString neu = schreibeDatei(dir, QStringLiteral("neu.txt"), "ganz anderer Text");
    f->textfeld->setSelectionStart(2);
    f->textfeld->setSelectionLength(3);

    // The worker reports 40 % and then waits for the cancel; the wait window
    // shows the progress at once.
    f->setzeFortschrittNach(std::chrono::milliseconds(0));
    f->ladeText = [wirft](const std::filesystem::path& pfad, trevalo::Progress& fortschritt) {
        fortschritt.total = 100;
        fortschritt.done = 40;
        warteBis([&] { return fortschritt.cancel.load(); });
        return wirft ? loadText(pfad, &fortschritt) : std::string("geladen");
    };
    QSize gewachsen;
    bool geklickt = false;
    Treiber klicker([&] {
        TwartenForm* warten = wartenfenster();
        if (!warten || !warten->BAbbrechen->isVisible() || warten->ProgressBar1->value() != 40) {
            return false;
        }
        gewachsen = warten->size();
        QTest::mouseClick(warten->BAbbrechen, Qt::LeftButton);
        geklickt = true;
        return true;
    });
    bool ersetzt = false;
    connect(f->zugang, &Hauptfenster::textWirdErsetzt, [&] { ersetzt = true; });
    QVERIFY(f.lade(neu));

    QVERIFY(geklickt);
    QVERIFY(gewachsen.width() > 131 && gewachsen.height() > 28);
    QVERIFY(f.meldungen.empty());
    QVERIFY(!ersetzt);
    QCOMPARE(f->textfeld->text(), kPi);
    QCOMPARE(f->textfeld->selectionStart(), 2);
    QCOMPARE(f->textfeld->selectionLength(), 3);
    QCOMPARE(f.laenge(), laengeVorher);
    QCOMPARE(f->windowTitle(), QStringLiteral("Korvinth"));
    QVERIFY(f->piModus());
    QVERIFY(f->SMPi->isChecked());
    QTRY_VERIFY(!wartenfensterDa());

    // The next load runs as usual.
    f->ladeText = [](const std::filesystem::path& pfad, trevalo::Progress& fortschritt) {
        return loadText(pfad, &fortschritt);
    };
    QVERIFY(f.lade(neu));
    QCOMPARE(f->textfeld->text(), std::string("ganz anderer Text"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Lamendra"));
}

void WindowLoadTest::errorDuringLongLoadKeepsPreviousText() {
    QTemporaryDir dir;
    Fenster f;
    QVERIFY(f.lade(schreibeDatei(dir, QStringLiteral("pi.txt"), kPi)));
    const QString laengeVorher = f.laenge();
    const QString neu = schreibeDatei(dir, QStringLiteral("neu.txt"), "abc");

    // The worker fails once the wait window shows its progress.
    f->setzeFortschrittNach(std::chrono::milliseconds(0));
    std::atomic<bool> fortschrittSichtbar{false};
    Treiber beobachter([&] {
        TwartenForm* warten = wartenfenster();
        fortschrittSichtbar = warten && warten->ProgressBar1->isVisible();
        return fortschrittSichtbar.load();
    });
    f->ladeText = [&](const std::filesystem::path&, trevalo::Progress&) -> std::string {
        warteBis([&] { return fortschrittSichtbar.load(); });
        throw TextLoadError("Beim Lesen der Datei ist ein Ein-/Ausgabefehler aufgetreten.");
    };
    QVERIFY(f.lade(neu));

    QVERIFY(fortschrittSichtbar);
    QCOMPARE(f.meldungen.size(), std::size_t(1));
    const Meldung& m = f.meldungen[0];
    QCOMPARE(m.symbol, QMessageBox::Critical);
    QCOMPARE(m.titel, QStringLiteral("Fehler"));
    QCOMPARE(m.text,
             QStringLiteral("Konnte die Datei ") + neu + QStringLiteral("\r\nnicht öffnen"));
    QCOMPARE(m.info,
             QStringLiteral("Beim Lesen der Datei ist ein Ein-/Ausgabefehler aufgetreten."));
    QVERIFY(m.wartenSichtbar);
    QCOMPARE(f->textfeld->text(), kPi);
    QCOMPARE(f.laenge(), laengeVorher);
    QCOMPARE(f->windowTitle(), QStringLiteral("Korvinth"));
    QVERIFY(f->SMPi->isChecked());
    QTRY_VERIFY(!wartenfensterDa());
}

// The steps of a load as a user sees them, from the wait window appearing to
// its going away, for a text, for an error and for an error found only after
// reading (a file that is too large as text).
void WindowLoadTest::visibleStepsInOrder() {
    QTemporaryDir dir;
    const QString pi = schreibeDatei(dir, QStringLiteral("pi.txt"), kPi);
    const QString normal = schreibeDatei(dir, QStringLiteral("n.txt"), "abc");
    const QString fehlt = dir.filePath(QStringLiteral("fehlt.txt"));

    Fenster f;
    f->show();
    std::mutex schutz;
    std::vector<QString> schritte;
    auto schritt = [&](const QString& s) {
        const std::lock_guard<std::mutex> sperre(schutz);
        schritte.push_back(s);
    };
    bool gewachsen = false;
    // Show and hide of the wait window.
    const Ereignisfilter filter([&](QObject* o, QEvent* e) {
        auto* warten = qobject_cast<TwartenForm*>(o);
        if (!warten) {
            return;
        }
        if (e->type() == QEvent::Show) {
            schritt(QStringLiteral("warten"));
        } else if (e->type() == QEvent::Hide) {
            gewachsen =
                gewachsen || warten->size() != QSize(131, 28) || warten->BAbbrechen->isVisible();
            schritt(QStringLiteral("weg"));
        }
    });
    f->ladeText = [&](const std::filesystem::path& pfad, trevalo::Progress& fortschritt) {
        schritt(QStringLiteral("lesen"));
        return loadText(pfad, &fortschritt);
    };
    connect(f->textfeld, &TextView::textChanged,
            [&] { schritt(QStringLiteral("text ") + f.laenge()); });
    connect(f->SMnormalerText, &QAction::toggled, [&](bool an) {
        if (an) {
            schritt(QStringLiteral("normal"));
        }
    });
    connect(f.form.get(), &QWidget::windowTitleChanged,
            [&](const QString& t) { schritt(QStringLiteral("titel ") + t); });
    auto meldung = f->meldung;
    f->meldung = [&](QMessageBox::Icon s, const QString& t, const QString& x, const QString& i) {
        schritt(QStringLiteral("meldung"));
        meldung(s, t, x, i);
    };

    QVERIFY(f.lade(pi));
    QTRY_VERIFY(!wartenfensterDa());
    schritte.clear();

    // Loads shorter than the delay show the label alone, however slow the
    // machine: the delay is set far beyond what any load here takes.
    f->setzeFortschrittNach(std::chrono::hours(1));
    QVERIFY(f.lade(normal));
    QVERIFY(f.lade(fehlt));
    // The view's change event shows the new length with the previous kind
    // (pi: "abc" counts one place), then the kind, then label and titles.
    const QString piLaenge = QString::fromStdString(laengenText("abc", true));
    const std::vector<QString> erwartet = {
        QStringLiteral("warten"),           QStringLiteral("lesen"),
        QStringLiteral("text ") + piLaenge, QStringLiteral("normal"),
        QStringLiteral("titel Lamendra"),   QStringLiteral("weg"),
        QStringLiteral("warten"),           QStringLiteral("lesen"),
        QStringLiteral("meldung"),          QStringLiteral("weg"),
    };
    QCOMPARE(schritte, erwartet);
    QCOMPARE(f.laenge(), QString::fromStdString(laengenText("abc", false)));
    QVERIFY(!gewachsen);
}

// While a load runs, every other request for one is refused: from a timer,
// from a lesson window through the main window's interface, and from a
// lesson window's own reaction to the text being replaced. The first file
// wins, its name shows, and the window took no input meanwhile.
void WindowLoadTest::secondLoadWhileOneRunsIsRefused() {
    QTemporaryDir dir;
    const QString erste = schreibeDatei(dir, QStringLiteral("erste.txt"), "erste");
    const QString zweite = schreibeDatei(dir, QStringLiteral("zweite.txt"), "zweite");
    Fenster f;
    f->show();
    std::atomic<bool> weiter{false};
    std::atomic<int> gelesen{0};
    f->ladeText = [&](const std::filesystem::path& pfad, trevalo::Progress& fortschritt) {
        ++gelesen;
        warteBis([&] { return weiter.load() || fortschritt.cancel.load(); });
        return loadText(pfad, &fortschritt);
    };
    // A lesson window that asks for a file when the text is replaced.
    int ersetzt = 0;
    connect(f->zugang, &Hauptfenster::textWirdErsetzt, f.form.get(), [&] {
        ++ersetzt;
        f->zugang->ladeDatei(zweite);
    });
    QSignalSpy ende(f.form.get(), &TMainForm::ladenBeendet);

    f->LadeDatei(erste);
    QVERIFY(f->laedt()); // returned while the worker reads
    bool modalGesehen = false;
    int anfragen = 0;
    QString gesagt;
    int wartenfensterZahl = 0;
    Treiber stoerer([&] {
        // Input goes to the wait window alone while the load runs.
        modalGesehen = modalGesehen || QApplication::activeModalWidget() == wartenfenster();
        if (anfragen < 3) {
            ++anfragen;
            (anfragen % 2 ? f->LadeDatei(zweite) : f->zugang->ladeDatei(zweite));
            return false;
        }
        gesagt = f->StatusBar1->currentMessage();
        wartenfensterZahl = testhilfe::wartenfenster();
        weiter = true;
        return true;
    });
    QVERIFY(ende.wait(20000));
    QVERIFY(weiter);
    QVERIFY(modalGesehen);
    QVERIFY(gesagt.contains(QStringLiteral("zweite.txt")));
    QCOMPARE(wartenfensterZahl, 1);
    QCOMPARE(gelesen.load(), 1);
    QCOMPARE(ersetzt, 1);
    QCOMPARE(f->textfeld->text(), std::string("erste"));
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("LDateiname"))->text(),
             QStringLiteral("erste.txt"));
    // The refusal was said while the first load ran (gesagt); its end says
    // what it brought and what it refused.
    QCOMPARE(f->StatusBar1->currentMessage(),
             QStringLiteral("erste.txt geladen: 5 Zeichen. Nicht geöffnet: zweite.txt."));
    QCoreApplication::processEvents();
    QCOMPARE(ende.count(), 1);
    QVERIFY(!f->laedt());
    QTRY_VERIFY(!wartenfensterDa());

    // Afterwards a load runs as usual (the lesson window's request at the
    // replacement is refused again).
    QObject::disconnect(f->zugang, &Hauptfenster::textWirdErsetzt, f.form.get(), nullptr);
    QVERIFY(f.lade(zweite));
    QCOMPARE(f->textfeld->text(), std::string("zweite"));
}

// Closing the window while its worker reads stops the worker; nothing is
// left running or shown.
void WindowLoadTest::windowClosedDuringLoad() {
    QTemporaryDir dir;
    const QString datei = schreibeDatei(dir, QStringLiteral("a.txt"), "abc");
    std::atomic<bool> beendet{false};
    {
        Fenster f;
        f->ladeText = [&](const std::filesystem::path&, trevalo::Progress& fortschritt) {
            const bool abgebrochen = warteBis([&] { return fortschritt.cancel.load(); });
            beendet = true;
            if (abgebrochen) {
                throw TextLoadCancelled();
            }
            return std::string("zu spät");
        };
        f->LadeDatei(datei);
        QVERIFY(f->laedt());
    }
    QVERIFY(beendet);
    QTRY_VERIFY(!wartenfensterDa());
}

// A file dialog confirmed with Enter while its suggestion list is open hands
// over to the load before the list's owner hides it.
void WindowLoadTest::popupClosesBeforeTheLoad() {
    QTemporaryDir dir;
    Fenster f;
    f->show();
    auto* vorschlaege = new QListWidget(f.form.get());
    vorschlaege->setWindowFlags(Qt::Popup);
    vorschlaege->addItem(QStringLiteral("pi.txt"));
    vorschlaege->show();
    QTRY_COMPARE(QApplication::activePopupWidget(), vorschlaege);
    std::optional<bool> offenBeimWarten;
    const Ereignisfilter filter([&](QObject* o, QEvent* e) {
        if (e->type() == QEvent::Show && qobject_cast<TwartenForm*>(o)) {
            offenBeimWarten = vorschlaege->isVisible();
        }
    });
    QVERIFY(f.lade(schreibeDatei(dir, QStringLiteral("pi.txt"), kPi)));
    QCOMPARE(offenBeimWarten, std::optional<bool>(false));
    QCOMPARE(f->textfeld->text(), kPi);
}

void WindowLoadTest::searchRestoresCursorBeforeItsMessage() {
    Fenster f;
    // Large enough to be searched on the worker; the word is missing.
    f->textfeld->setText(std::string(std::size_t{8} << 20, '7'));
    f->SMnormalerTextClick();
    f->EdSuchwort->setText(QStringLiteral("8"));
    for (bool linear : {true, false}) {
        f->RGSuchalgorithmusKnoepfe->button(linear ? 0 : 1)->click();
        f.meldungen.clear();
        f->BSucheClick();
        QVERIFY(f.warteAufSuche());
        QCOMPARE(f.meldungen.size(), std::size_t(1));
        QCOMPARE(f.meldungen[0].text, QStringLiteral("Der Suchtext wurde nicht gefunden!"));
        QVERIFY(!f.meldungen[0].sanduhr);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(f->cursor().shape() != Qt::BusyCursor);
    }
}

// A long search begins on the window's thread and goes on on the worker
// from where it paused; it shows the result, counts and all, when the worker
// is done: the same as the plain search from the same start, including the
// one after a match.
void WindowLoadTest::longSearchRunsOnTheWorker() {
    Fenster f;
    f->setzeSuchVorlauf(std::chrono::milliseconds(0)); // one piece, then the worker
    std::string text(std::size_t{64} << 20, '5');
    text.replace(std::size_t{30} << 20, 3, "123");
    text.replace(std::size_t{60} << 20, 3, "123");
    f->textfeld->setText(text);
    f->SMnormalerTextClick();
    f->EdSuchwort->setText(QStringLiteral("123"));
    for (bool linear : {true, false}) {
        f->RGSuchalgorithmusKnoepfe->button(linear ? 0 : 1)->click();
        std::int64_t start = 0;
        for (std::size_t stelle : {std::size_t{30} << 20, std::size_t{60} << 20}) {
            f->BSucheClick();
            QVERIFY(f->sucht());
            QVERIFY(f->ASucheAbbrechen->isEnabled());
            QVERIFY(f.warteAufSuche());
            const search::Count soll = linear ? search::linearPlain("123", text, start)
                                              : search::horspoolPlain("123", text, start);
            QCOMPARE(soll.position, static_cast<std::int64_t>(stelle) + 1);
            QCOMPARE(f.feld("EdGefundenePos"),
                     QString::fromStdString(format::gruppiert(soll.position)));
            QCOMPARE(f.feld("EdAnzahlVergleiche"),
                     QString::fromStdString(format::gruppiert(soll.comparisons)));
            QCOMPARE(f->suchStart(), soll.position);
            QVERIFY(!f->ASucheAbbrechen->isEnabled());
            start = soll.position;
        }
    }
    QVERIFY(f.meldungen.empty());
}

// Esc, "Abbrechen", a new word and a new text each stop a long search: no
// result, no message box, the start unchanged or reset as the change says.
void WindowLoadTest::longSearchCanBeCancelled() {
    Fenster f;
    f->setzeSuchVorlauf(std::chrono::milliseconds(0));
    // Every alignment compares the whole word but its last character: a
    // search that would take many seconds.
    const std::string text(std::size_t{16} << 20, '7');
    f->textfeld->setText(text);
    f->SMnormalerTextClick();
    const QString wort = QString(3000, QLatin1Char('7')) + QLatin1Char('8');
    auto* abbrechen = f->findChild<QPushButton*>(QStringLiteral("BAbbrechen"));
    QVERIFY(abbrechen);
    const std::vector<std::function<void()>> abbrueche = {
        [&] { f->ASucheAbbrechen->trigger(); },
        [&] { abbrechen->click(); },
        [&] { f->EdSuchwort->setText(QStringLiteral("7")); },
        [&] { f->RGSuchalgorithmusKnoepfe->button(1)->click(); },
    };
    for (const auto& brichAb : abbrueche) {
        f->textfeld->setText(text);
        f->RGSuchalgorithmusKnoepfe->button(0)->click();
        f->EdSuchwort->setText(wort);
        f->BSucheClick();
        QVERIFY(f->sucht());
        brichAb();
        QVERIFY(f.warteAufSuche(5000));
        QVERIFY(!f->sucht());
        QCOMPARE(f.feld("EdGefundenePos"), QString());
        QCOMPARE(f->suchStart(), 0);
        QCOMPARE(f.kind<QStatusBar>("StatusBar1")->currentMessage(),
                 QStringLiteral("Die Suche wurde abgebrochen."));
        QVERIFY(f.meldungen.empty());
        QVERIFY(f->cursor().shape() != Qt::BusyCursor);
    }
    // A file opened meanwhile: the search stops before the text is replaced.
    f->RGSuchalgorithmusKnoepfe->button(0)->click();
    f->EdSuchwort->setText(wort);
    f->BSucheClick();
    QVERIFY(f->sucht());
    QTemporaryDir dir;
    QVERIFY(f.lade(schreibeDatei(dir, QStringLiteral("kurz.txt"), "kurz")));
    QVERIFY(!f->sucht());
    QCOMPARE(f->textfeld->text(), std::string_view("kurz"));
    QVERIFY(f.meldungen.empty());
}

void WindowLoadTest::windowClosedDuringSearch() {
    auto f = std::make_unique<Fenster>();
    (*f)->textfeld->setText(std::string(std::size_t{16} << 20, '7'));
    (*f)->EdSuchwort->setText(QString(3000, QLatin1Char('7')) + QLatin1Char('8'));
    (*f)->BSucheClick();
    QVERIFY((*f)->sucht());
    f.reset(); // waits for the worker, which reads the window's text
}

void WindowLoadTest::largeCopyAsksFirst() {
    Fenster f;
    auto* ansicht = f->textfeld;
    constexpr auto kGrenze = static_cast<std::size_t>(TextView::kLargeCopy);
    ansicht->setText(std::string(kGrenze + 1, 'x'));
    auto kopiere = [&](std::int64_t laenge) {
        QApplication::clipboard()->setText(QStringLiteral("vorher"));
        ansicht->setSelectionStart(0);
        ansicht->setSelectionLength(laenge);
        QTest::keyClick(ansicht, Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text().size();
    };

    QCOMPARE(kopiere(TextView::kLargeCopy), TextView::kLargeCopy); // no question
    QVERIFY(f.fragen.empty());

    f.antwort = false;
    QCOMPARE(kopiere(TextView::kLargeCopy + 1), qsizetype(6)); // "vorher" stays
    QCOMPARE(f.fragen, std::vector<QString>{QStringLiteral(
                           "Frage: Die Auswahl ist 67.108.865 Zeichen groß. Trotzdem kopieren?")});

    f.antwort = true;
    QCOMPARE(kopiere(TextView::kLargeCopy + 1), TextView::kLargeCopy + 1);
    QCOMPARE(f.fragen.size(), std::size_t(2));
}

QTEST_MAIN(WindowLoadTest)
#include "window_load_test.moc"
