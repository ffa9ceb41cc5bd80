// The main window against bad files and odd search words, on the offscreen
// platform: whatever LadeDatei is handed, it either loads a sensible text or
// reports the file, keeps the previous text, removes its wait window and
// leaves a window whose next search works. Bad files are made at run time in
// a temporary directory. Message boxes go through the window's seam.

#include "textview/TextView.h"
#include "window/Main.h"
#include "window/textart.h"
#include "window/warten.h"

#include "support/fenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

namespace {

using testhilfe::Fenster;
using testhilfe::Meldung;
using testhilfe::wartenfenster;

QString schreibeDatei(const QString& pfad, const QByteArray& inhalt) {
    std::ofstream(QFile::encodeName(pfad).toStdString(), std::ios::binary)
        .write(inhalt.constData(), inhalt.size());
    return pfad;
}

// Types each character as the platform reports it (QTest::keyClicks would
// send only Latin-1 characters).
void tippe(QWidget* feld, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Deletes a file the moment a wait window is shown: after the caller saw it
// exist, before LadeDatei reads it.
class LoeschtBeimWarten : public QObject {
public:
    explicit LoeschtBeimWarten(QString pfad)
        : pfad_(std::move(pfad)) {
        qApp->installEventFilter(this);
    }
    ~LoeschtBeimWarten() override { qApp->removeEventFilter(this); }
    bool geloescht = false;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Show && qobject_cast<TwartenForm*>(objekt) && !geloescht) {
            geloescht = QFile::remove(pfad_);
        }
        return false;
    }

private:
    QString pfad_;
};

// A writer for a FIFO, so that a reader that opens it is not blocked for
// good: a load that opened the FIFO would see an empty file and fail the test
// instead of hanging it. The destructor releases a writer nobody met.
class FifoSchreiber {
public:
    explicit FifoSchreiber(std::string pfad)
        : pfad_(std::move(pfad))
        , faden_([this] {
            const int fd = ::open(pfad_.c_str(), O_WRONLY | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
            }
        }) {}
    ~FifoSchreiber() {
        if (faden_.joinable()) {
            const int fd = ::open(pfad_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            faden_.join();
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }

private:
    std::string pfad_;
    std::thread faden_;
};

// Counts read() calls on one file (inotify IN_ACCESS).
class Lesezaehler {
public:
    explicit Lesezaehler(const QString& pfad)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
        , uhr_(inotify_add_watch(fd_, QFile::encodeName(pfad).constData(), IN_ACCESS)) {}
    ~Lesezaehler() { ::close(fd_); }
    bool gueltig() const { return fd_ >= 0 && uhr_ >= 0; }
    int zugriffe() {
        alignas(inotify_event) char puffer[4096];
        ssize_t n;
        while ((n = ::read(fd_, puffer, sizeof puffer)) > 0) {
            for (char* p = puffer; p < puffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                zugriffe_ += (e->mask & IN_ACCESS) ? 1 : 0;
                p += sizeof(inotify_event) + e->len;
            }
        }
        return zugriffe_;
    }

private:
    int fd_;
    int uhr_;
    int zugriffe_ = 0;
};

enum class Art { Fehlt, Verzeichnis, Fifo, Geraet, Inhalt, Riesig, GeloeschtVorDemLesen };

// The text that is in the view before each bad file: pi, so that a load that
// keeps it also keeps pi mode, and one that replaces it has to switch.
const std::string kVorher = "3.14159265358979";

QByteArray wiederholt(char c, int n) {
    return QByteArray(n, c);
}

// 100,000 letters a..z over and over: the first one differs from 'x'.
QString langesWort() {
    QString w;
    for (int i = 0; i < 100000; ++i) {
        w.append(QChar(u'a' + i % 26));
    }
    return w;
}

} // namespace

Q_DECLARE_METATYPE(Art)

class WindowBadInputTest : public QObject {
    Q_OBJECT
private slots:
    void badFile_data();
    void badFile();
    void oddSearch_data();
    void oddSearch();
};

void WindowBadInputTest::badFile_data() {
    QTest::addColumn<Art>("art");
    QTest::addColumn<QByteArray>("inhalt");
    // Loaded rows: the view's new text, a word in it and its shown position.
    // Error rows keep the pi text; there "9265" is found at decimal place 5.
    QTest::addColumn<bool>("laedt");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("wort");
    QTest::addColumn<QString>("position");

    const QByteArray keiner;
    auto fehler = [&](const char* name, Art art) {
        QTest::newRow(name) << art << keiner << false << keiner << QString() << QString();
    };
    auto laedt = [](const char* name, const QByteArray& inhalt, const QByteArray& text,
                    const char* wort, const char* position) {
        QTest::newRow(name) << Art::Inhalt << inhalt << true << text << QString::fromUtf8(wort)
                            << QString::fromUtf8(position);
    };

    fehler("missing file", Art::Fehlt);
    fehler("directory", Art::Verzeichnis);
    fehler("FIFO", Art::Fifo);
    fehler("device /dev/zero", Art::Geraet);
    fehler("more than 2^31 characters (sparse 3 GiB)", Art::Riesig);
    QTest::newRow("deleted between existence check and read")
        << Art::GeloeschtVorDemLesen << QByteArray("Wort") << false << keiner << QString()
        << QString();

    // Bytes of no valid UTF-8 sequence are Windows-1252, NUL included.
    const QByteArray binaer("\0\x01\x02Wort\0\xff\0", 10);
    laedt("binary with NUL bytes", binaer, binaer, "Wort", "4");
    const QByteArray kaputt("Gr\xc3\xb6\xc3"
                            "e Wort \xc3\x28");
    laedt("invalid UTF-8", kaputt,
          QByteArray("Gr\xf6\xc3"
                     "e Wort \xc3\x28"),
          "Wort", "7");
    // The last odd byte is one replacement character (0x81).
    laedt("UTF-16 with an odd byte count",
          QByteArray("\xff\xfe"
                     "a\0 \0W\0o\0r\0t\0\xe4\0x",
                     17),
          QByteArray("a Wort\xe4\x81"), "Wort", "3");
    // Malformed RTF is read up to its fault, never shown as markup.
    const QByteArray offen("{\\rtf1 Das Wort {\\b fett}");
    laedt("malformed RTF", offen, "Das Wort fett", "Wort", "5");
    laedt("RTF nested 100,000 groups deep",
          "{\\rtf1 " + wiederholt('{', 100000) + "tief Wort" + wiederholt('}', 100001), "tief Wort",
          "Wort", "6");
    const QByteArray tiefOffen = "{\\rtf1 " + wiederholt('{', 100000) + "Wort";
    laedt("RTF nested 100,000 groups deep, never closed", tiefOffen, "Wort", "Wort", "1");
}

void WindowBadInputTest::badFile() {
    QFETCH(Art, art);
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, laedt);
    QFETCH(QByteArray, text);
    QFETCH(QString, wort);
    QFETCH(QString, position);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Fenster f;
    QVERIFY(f.lade(schreibeDatei(dir.filePath(QStringLiteral("vorher.txt")),
                                 QByteArray::fromStdString(kVorher))));
    QCOMPARE(f->textfeld->text(), kVorher);
    QVERIFY(f->piModus());
    const QString laengeVorher = f->LTextlaenge->text();
    QTRY_COMPARE(wartenfenster(false), 0);

    QString name = dir.filePath(QStringLiteral("datei.txt"));
    std::unique_ptr<FifoSchreiber> schreiber;
    std::unique_ptr<LoeschtBeimWarten> loescher;
    switch (art) {
    case Art::Fehlt:
        break;
    case Art::Verzeichnis:
        name = dir.path();
        break;
    case Art::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        schreiber = std::make_unique<FifoSchreiber>(QFile::encodeName(name).toStdString());
        break;
    case Art::Geraet:
        name = QStringLiteral("/dev/zero");
        break;
    case Art::Inhalt:
        schreibeDatei(name, inhalt);
        break;
    case Art::Riesig:
        schreibeDatei(name, QByteArray());
        std::filesystem::resize_file(QFile::encodeName(name).toStdString(),
                                     std::uintmax_t{3} << 30);
        break;
    case Art::GeloeschtVorDemLesen:
        schreibeDatei(name, inhalt);
        QVERIFY(QFile::exists(name));
        loescher = std::make_unique<LoeschtBeimWarten>(name);
        break;
    }
    const bool regulaer = art == Art::Inhalt || art == Art::Riesig;
    std::unique_ptr<Lesezaehler> lesen;
    if (regulaer) {
        lesen = std::make_unique<Lesezaehler>(name);
        QVERIFY(lesen->gueltig());
    }

    QVERIFY(f.lade(name));

    if (loescher) {
        QVERIFY(loescher->geloescht);
    }
    QTRY_COMPARE(wartenfenster(false), 0);
    if (laedt) {
        QVERIFY(f.meldungen.empty());
        QCOMPARE(f->textfeld->text(), text.toStdString());
        QVERIFY(!f->piModus());
        QVERIFY(f->SMnormalerText->isChecked());
        QCOMPARE(f->LTextlaenge->text(),
                 QString::fromStdString(laengenText(text.toStdString(), false)));
        QVERIFY(lesen->zugriffe() > 0); // the watch on reads works
    } else {
        QCOMPARE(f.meldungen.size(), std::size_t(1));
        const Meldung& m = f.meldungen[0];
        QCOMPARE(m.symbol, QMessageBox::Critical);
        QCOMPARE(m.titel, QStringLiteral("Fehler"));
        QCOMPARE(m.text, QStringLiteral("Konnte die Datei ") + name + "\r\nnicht öffnen");
        QVERIFY(m.wartenSichtbar);
        QCOMPARE(f->textfeld->text(), kVorher);
        QVERIFY(f->piModus());
        QVERIFY(f->SMPi->isChecked());
        QCOMPARE(f->LTextlaenge->text(), laengeVorher);
        if (lesen) {
            QCOMPARE(lesen->zugriffe(), 0); // refused without reading
        }
        wort = QStringLiteral("9265");
        position = QStringLiteral("5");
    }

    f.meldungen.clear();
    f.suche(wort);
    QVERIFY(f.meldungen.empty());
    QCOMPARE(f->EdGefundenePos->text(), position);
    QCOMPARE(f->textfeld->selectedText(), wort);
}

void WindowBadInputTest::oddSearch_data() {
    // The file loaded first (none for a null array), optionally followed by a
    // failed load; the word, set or typed; then for both algorithms: the
    // result (position, -1 none, 0 no search ran), the position field and the
    // comparisons field (linear, Boyer-Moore; empty: not checked). The
    // comparisons field holds "17" before each search.
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<bool>("danachFehlschlag");
    QTest::addColumn<QString>("wort");
    QTest::addColumn<bool>("getippt");
    QTest::addColumn<qint64>("treffer");
    QTest::addColumn<QString>("anzeige");
    QTest::addColumn<QString>("linear");
    QTest::addColumn<QString>("boyerMoore");

    // Linear: 100,000 alignments on the x fail at once, the last one matches
    // (m + 1) or fails on the last letter (m).
    const QString lang = langesWort();
    const QByteArray xe = wiederholt('x', 100000);
    QByteArray ohneEnde = lang.toLatin1();
    ohneEnde.back() = 'X';
    QTest::newRow("100,000-character word at the end")
        << xe + lang.toLatin1() << false << lang << false << qint64(100001)
        << QStringLiteral("100.001") << QStringLiteral("200.001") << QString();
    QTest::newRow("100,000-character word not in the text")
        << xe + ohneEnde << false << lang << false << qint64(-1) << QStringLiteral("--")
        << QStringLiteral("200.000") << QString();
    QTest::newRow("bytes >= 128 typed in normal mode, text from UTF-8")
        << QByteArray("Preis: äöü€ und mehr") << false << QStringLiteral("äöü€") << true
        << qint64(8) << QStringLiteral("8") << QStringLiteral("12") << QStringLiteral("6");
    QTest::newRow("word longer than the text")
        << QByteArray("abc") << false << QStringLiteral("abcd") << false << qint64(-1)
        << QStringLiteral("--") << QStringLiteral("0") << QStringLiteral("0");
    QTest::newRow("search after a failed load")
        << QByteArray("abc Wort") << true << QStringLiteral("Wort") << false << qint64(5)
        << QStringLiteral("5") << QStringLiteral("9") << QStringLiteral("5");
    QTest::newRow("empty view") << QByteArray() << false << QStringLiteral("1") << false
                                << qint64(0) << QStringLiteral("--") << QStringLiteral("17")
                                << QStringLiteral("17");
}

void WindowBadInputTest::oddSearch() {
    QFETCH(QByteArray, datei);
    QFETCH(bool, danachFehlschlag);
    QFETCH(QString, wort);
    QFETCH(bool, getippt);
    QFETCH(qint64, treffer);
    QFETCH(QString, anzeige);
    QFETCH(QString, linear);
    QFETCH(QString, boyerMoore);

    QTemporaryDir dir;
    Fenster f;
    if (!datei.isNull()) {
        QVERIFY(f.lade(schreibeDatei(dir.filePath(QStringLiteral("text.txt")), datei)));
        QVERIFY(f.meldungen.empty());
        QVERIFY(!f->piModus());
    }
    if (danachFehlschlag) {
        QVERIFY(f.lade(dir.filePath(QStringLiteral("fehlt.txt"))));
        QCOMPARE(f.meldungen.size(), std::size_t(1));
    }
    const std::string textVorher = f->textfeld->text();
    if (getippt) {
        f->EdSuchwort->clear();
        tippe(f->EdSuchwort, wort);
    } else {
        f->EdSuchwort->setText(wort);
    }
    QCOMPARE(f->EdSuchwort->text(), wort);

    for (const int algorithmus : {0, 1}) {
        f->RGSuchalgorithmusKnoepfe->button(algorithmus)->setChecked(true);
        QCOMPARE(f->linearGewaehlt(), algorithmus == 0);
        QCOMPARE(f->suchStart(), 0);
        f->EdAnzahlVergleiche->setText(QStringLiteral("17"));
        f.meldungen.clear();
        f->BSucheClick();
        QVERIFY(f.warteAufSuche()); // a long word goes to the worker

        const QString vergleiche = algorithmus == 0 ? linear : boyerMoore;
        if (!vergleiche.isEmpty()) {
            QCOMPARE(f->EdAnzahlVergleiche->text(), vergleiche);
        }
        QCOMPARE(f->EdGefundenePos->text(), anzeige);
        QCOMPARE(f->textfeld->text(), textVorher);
        if (treffer > 0) {
            QVERIFY(f.meldungen.empty());
            QCOMPARE(f->LGefundenPos->text(), QStringLiteral("gefunden an Position"));
            QCOMPARE(f->textfeld->selectionStart(), treffer - 1);
            QCOMPARE(f->textfeld->selectionLength(), qint64(wort.size()));
            QCOMPARE(f->textfeld->selectedText(), wort);
            QCOMPARE(f->BSuche->text(), QStringLiteral("Weiter&suchen"));
        } else {
            QCOMPARE(f.meldungen.size(), std::size_t(1));
            QCOMPARE(f.meldungen[0].symbol, QMessageBox::Information);
            QCOMPARE(f.meldungen[0].text, QStringLiteral("Der Suchtext wurde nicht gefunden!"));
            QCOMPARE(f->LGefundenPos->text(), QStringLiteral("nicht gefunden"));
            QCOMPARE(f->textfeld->selectionStart(), 0);
            QCOMPARE(f->textfeld->selectionLength(), 0);
            QCOMPARE(f->BSuche->text(), QStringLiteral("&Suchen"));
            QCOMPARE(f->suchStart(), 0);
        }
    }
}

QTEST_MAIN(WindowBadInputTest)
#include "window_badinput_test.moc"
