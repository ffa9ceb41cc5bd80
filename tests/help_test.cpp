// The quick guide and the about box, driven offscreen.

#include "format/sprache.h"
#include "help/Info.h"
#include "help/liesmich.h"
#include "help/textdatei.h"
#include "textview/schrift.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <thread>

namespace {

// Builds the path of a guide file in the data folder, reached from the fixtures folder two levels
// up; the default name gives the German guide.
QString shippedGuide(const QString& name = QStringLiteral("liesmich.txt")) {
    return QStringLiteral(TREVALO_FIXTURES "/../../data/") + name;
}

// The program's language for one test, put back to German afterwards.
class InLanguage {
public:
    // Sets the language at once; the destructor puts German back even when a failing QCOMPARE
    // returns from the test early, so later tests start in German. Copying is deleted so that
    // German is restored only once.
    explicit InLanguage(format::Sprache sprache) { format::setzeSprache(sprache); }
    ~InLanguage() { format::setzeSprache(format::Sprache::deutsch); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

// A path under a folder that does not exist, for tests that need a guide window but not its text.
QString missingGuide() {
    return QStringLiteral(TREVALO_FIXTURES "/help/fehlt/liesmich.txt");
}

// The QVERIFY2 and QCOMPARE here return only from this helper, so a failed write ends the helper
// but not the calling test, whose later checks then fail.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Looks a widget up by its object name; a missing name stops the whole test run with qFatal
// instead of returning null, so callers never check the pointer.
template <typename T> T* child(QWidget& form, const char* name) {
    auto* found = form.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("no child %s", name);
    }
    return found;
}

QString memoText(TLiesmichForm& form) {
    return child<QPlainTextEdit>(form, "Mliesmich")->toPlainText();
}

// How a window can be closed: its button, its pop-up menu opened over one of
// its parts, or its close box.
enum class Closing { Button, PopupOverWindow, PopupOverPart, CloseBox, Enter, AltS, Escape };

// Opens the pop-up menu as a right click over `target` would, then picks its item.
void closeByPopup(QWidget& form, QWidget* target) {
    // Waiting until the menu is visible shows that the event reached the form's handler before the
    // item is triggered.
    auto* menu = child<QMenu>(form, "PopupMenu1");
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(target, &event);
    QTRY_VERIFY(menu->isVisible());
    child<QAction>(form, "Schlieen1")->trigger();
}

// Only the PopupOverPart case uses `part`, and only the Button case uses `button`. The three key
// cases wait until the window is active and some widget has the focus, then send the key to that
// widget, as a user's key press would reach it.
void closeForm(QDialog& form, Closing how, const char* button, QWidget* part) {
    switch (how) {
    case Closing::Button:
        QTest::mouseClick(child<QPushButton>(form, button), Qt::LeftButton);
        break;
    case Closing::PopupOverWindow:
        closeByPopup(form, &form);
        break;
    case Closing::PopupOverPart:
        closeByPopup(form, part);
        break;
    case Closing::CloseBox:
        form.close();
        break;
    case Closing::Enter:
    case Closing::AltS:
    case Closing::Escape: {
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        QWidget* focus = QApplication::focusWidget();
        if (how == Closing::Enter) {
            QTest::keyClick(focus, Qt::Key_Return);
        } else if (how == Closing::AltS) {
            QTest::keyClick(focus, Qt::Key_S, Qt::AltModifier);
        } else {
            QTest::keyClick(focus, Qt::Key_Escape);
        }
        break;
    }
    }
}

// The four ways shared by both dialogs; the quick guide adds its three keys to these rows.
void addClosingRows() {
    QTest::addColumn<Closing>("how");
    QTest::newRow("button") << Closing::Button;
    QTest::newRow("pop-up over the window") << Closing::PopupOverWindow;
    QTest::newRow("pop-up over a control") << Closing::PopupOverPart;
    QTest::newRow("close box") << Closing::CloseBox;
}

// A writer for a FIFO, so that a reader that opens it is not blocked for
// good: a quick guide that opened the FIFO would show "FIFO" and fail the
// test instead of hanging it. The destructor releases a writer nobody met.
class FifoWriter {
public:
    // path_ is declared before thread_, so it is already set when the thread reads it. The
    // thread's open for writing blocks until a reader opens the FIFO; the form's read then gets
    // "FIFO".
    explicit FifoWriter(std::string path)
        : path_(std::move(path))
        , thread_([this] {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
            if (fd >= 0) {
                [[maybe_unused]] const auto written = ::write(fd, "FIFO", 4);
                ::close(fd);
            }
        }) {}
    // Opening for reading without blocking lets a writer still waiting in open go on and finish,
    // so the join cannot hang when the form never opened the FIFO; when the form did, the thread
    // has already ended.
    ~FifoWriter() {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        thread_.join();
        if (fd >= 0) {
            ::close(fd);
        }
    }

private:
    std::string path_;
    std::thread thread_;
};

// The kinds of path that leseTextdatei must refuse and that leave the guide's memo empty.
enum class Unreadable { Missing, Directory, EmptyPath, Fifo, LinkToDevice, TooLarge };

} // namespace

// Needed so that QTest::addColumn and QFETCH can carry these enums in data rows.
Q_DECLARE_METATYPE(Unreadable)
Q_DECLARE_METATYPE(format::Sprache)

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void guideShowsTheFile();
    void guideDecodesTheUsualEncodings_data();
    void guideDecodesTheUsualEncodings();
    void guideWithoutReadableFileOpensEmpty_data();
    void guideWithoutReadableFileOpensEmpty();
    void guideReadsTheFileAnewForEachWindow();
    void guideScrollsByKeysOnTheButton_data();
    void guideScrollsByKeysOnTheButton();
    void guideDropsTypedCharacters_data();
    void guideDropsTypedCharacters();
    void guideMemoPassesTheFocusOn();
    void guideCloses_data();
    void guideCloses();
    void guideModalRunReturns();
    void shippedGuideReadsCleanly_data();
    void shippedGuideReadsCleanly();
    void defaultGuidePathIsBesideTheProgram();
    void guideFollowsTheLanguage_data();
    void guideFollowsTheLanguage();

    void aboutShowsNameTextAndLink();
    void aboutLinkOpensTheFullAddress();
    void aboutLinkByKeyboard();
    void aboutReportsALinkThatCannotBeOpened();
    void browserFailureIsReported_data();
    void browserFailureIsReported();
    void aboutCloses_data();
    void aboutCloses();

    void lookOfBothWindows();

private:
    // One temporary folder for the whole test object; tests reuse file names in it and each
    // writeFile truncates, so a file holds only the latest test's bytes.
    QTemporaryDir dir_;
};

void HelpTest::guideShowsTheFile() {
    const QString path = dir_.filePath(QStringLiteral("liesmich.txt"));
    // Each CR LF becomes one line break in the memo and the final one is dropped, as the expected
    // text below shows.
    writeFile(path, "Zeile eins\r\nZweite Zeile mit Umlauten: äöü ß → Ende\r\n\r\nletzte\r\n");
    TLiesmichForm form(nullptr, path);
    QCOMPARE(form.windowTitle(), QStringLiteral("Lies mich!"));
    // The main window's font with its fallbacks of the designed width.
    QCOMPARE(form.font().families(), dialogSchrift().families());
    // The pixel size is compared on its own because the families check says nothing about the
    // size.
    QCOMPARE(form.font().pixelSize(), 11);
    QCOMPARE(memoText(form),
             QStringLiteral("Zeile eins\nZweite Zeile mit Umlauten: äöü ß → Ende\n\nletzte"));
    QCOMPARE(child<QPushButton>(form, "BSchliessen")->text(), QStringLiteral("&Schließen"));
    QCOMPARE(child<QAction>(form, "Schlieen1")->text(), QStringLiteral("Schließen"));
}

void HelpTest::guideDecodesTheUsualEncodings_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString umlauts = QStringLiteral("Grüße\naus Köln");
    QTest::newRow("UTF-8") << QByteArray("Gr\xc3\xbc\xc3\x9f"
                                         "e\naus K\xc3\xb6ln")
                           << umlauts;
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xef\xbb\xbfGr\xc3\xbc\xc3\x9f"
                                                  "e\naus K\xc3\xb6ln")
                                    << umlauts;
    // The CR LF breaks here also check that both the break translation and the dropping of the
    // final break apply to this encoding.
    QTest::newRow("Windows-1252") << QByteArray("Gr\xfc\xdf"
                                                "e\r\naus K\xf6ln\r\n")
                                  << umlauts;
    QTest::newRow("Windows-1252 euro and quotes") << QByteArray("\x80 \x84"
                                                                "a\x93")
                                                  << QStringLiteral("€ „a“");
    // Little-endian UTF-16: after the byte order mark, each character's low byte comes before its
    // high byte. This is correct only because every character here lies in the Basic Multilingual
    // Plane, so none needs a surrogate pair.
    QByteArray utf16le("\xff\xfe", 2);
    for (const QChar c : QStringLiteral("Grüße\r\naus Köln")) {
        utf16le.append(static_cast<char>(c.unicode() & 0xff));
        utf16le.append(static_cast<char>(c.unicode() >> 8));
    }
    QTest::newRow("UTF-16LE with BOM") << utf16le << umlauts;
    // A lone CR counts as a line break, and the final one is dropped, so two CRs give one break.
    QTest::newRow("old Mac line breaks") << QByteArray("a\rb\r") << QStringLiteral("a\nb");
    // Of three trailing breaks only the last goes, so "a\n\n\n" shows as "a\n\n".
    QTest::newRow("only the last line break is dropped")
        << QByteArray("a\n\n\n") << QStringLiteral("a\n\n");
}

void HelpTest::guideDecodesTheUsualEncodings() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString path = dir_.filePath(QStringLiteral("kodiert.txt"));
    writeFile(path, bytes);
    TLiesmichForm form(nullptr, path);
    QCOMPARE(memoText(form), text);
}

void HelpTest::guideWithoutReadableFileOpensEmpty_data() {
    QTest::addColumn<Unreadable>("kind");
    QTest::newRow("missing") << Unreadable::Missing;
    QTest::newRow("a directory") << Unreadable::Directory;
    QTest::newRow("empty path") << Unreadable::EmptyPath;
    QTest::newRow("a FIFO") << Unreadable::Fifo;
    QTest::newRow("a link to /dev/zero") << Unreadable::LinkToDevice;
    QTest::newRow("larger than the limit") << Unreadable::TooLarge;
}

// Each row spoils the path in its own way; the reader must return no value, and the window must
// still open, be exposed and stay visible with an empty memo.
void HelpTest::guideWithoutReadableFileOpensEmpty() {
    QFETCH(Unreadable, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("liesmich.txt"));
    // Declared before the form, so it outlives it: the form is destroyed first and the writer is
    // released afterwards.
    std::unique_ptr<FifoWriter> writer;
    switch (kind) {
    case Unreadable::Missing:
        // A file inside a subfolder that was never created.
        path = dir.filePath(QStringLiteral("fehlt/liesmich.txt"));
        break;
    case Unreadable::Directory:
        path = dir.path();
        break;
    case Unreadable::EmptyPath:
        path.clear();
        break;
    case Unreadable::Fifo:
        // The FIFO needs a writer, or a reader opening it would block for good.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        writer = std::make_unique<FifoWriter>(QFile::encodeName(path).toStdString());
        break;
    case Unreadable::LinkToDevice:
        // A symbolic link to a device that never ends, which a reader going to end of file would
        // never finish.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case Unreadable::TooLarge:
        writeFile(path, "Anfang");
        // The file grows to one byte more than kMaxTextdateiBytes; resize_file fills the gap with
        // zero bytes, so the size alone must lead to the refusal.
        std::filesystem::resize_file(QFile::encodeName(path).toStdString(),
                                     std::uintmax_t(kMaxTextdateiBytes) + 1);
        break;
    }
    QVERIFY(!leseTextdatei(path).has_value());
    TLiesmichForm form(nullptr, path);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(memoText(form), QString());
    QVERIFY(form.isVisible());
}

// Three windows on one path: the second shows the rewritten text and the third, after the file is
// gone, shows nothing, so each window reads the file when it is made.
void HelpTest::guideReadsTheFileAnewForEachWindow() {
    const QString path = dir_.filePath(QStringLiteral("wechselnd.txt"));
    writeFile(path, "erste Fassung");
    {
        TLiesmichForm first(nullptr, path);
        QCOMPARE(memoText(first), QStringLiteral("erste Fassung"));
    }
    writeFile(path, "zweite Fassung");
    TLiesmichForm second(nullptr, path);
    QCOMPARE(memoText(second), QStringLiteral("zweite Fassung"));
    QVERIFY(QFile::remove(path));
    TLiesmichForm third(nullptr, path);
    QCOMPARE(memoText(third), QString());
}

void HelpTest::guideScrollsByKeysOnTheButton_data() {
    // From the top (or the bottom for the keys that go up): where the memo's
    // scroll bar is after the key.
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("fromBottom");
    QTest::addColumn<QString>("expected"); // "step", "page" or "end" away
    QTest::newRow("Down") << int(Qt::Key_Down) << false << "step";
    QTest::newRow("Up") << int(Qt::Key_Up) << true << "step";
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << false << "page";
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << true << "page";
    QTest::newRow("End") << int(Qt::Key_End) << false << "end";
    QTest::newRow("Home") << int(Qt::Key_Home) << true << "end";
}

void HelpTest::guideScrollsByKeysOnTheButton() {
    QFETCH(int, key);
    QFETCH(bool, fromBottom);
    QFETCH(QString, expected);
    const QString path = dir_.filePath(QStringLiteral("lang.txt"));
    QByteArray lines;
    // 300 lines make the text so long that the check below holds: a page move from either end is
    // not cut short by the end of the scroll range.
    for (int i = 1; i <= 300; ++i) {
        lines += "Zeile " + QByteArray::number(i) + "\n";
    }
    writeFile(path, lines);
    TLiesmichForm form(nullptr, path);
    auto* button = child<QPushButton>(form, "BSchliessen");
    QScrollBar* bar = child<QPlainTextEdit>(form, "Mliesmich")->verticalScrollBar();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(QApplication::focusWidget(), button);
    QVERIFY(bar->maximum() > 2 * bar->pageStep());
    // The upward keys start from the bottom so that they have room to move.
    const int start = fromBottom ? bar->maximum() : 0;
    bar->setValue(start);

    // Read before the key, so the comparison uses the page step the key was pressed under.
    const int page = bar->pageStep();
    // The key goes to the button, which keeps the focus, yet it must move the memo's scroll bar.
    QTest::keyClick(button, Qt::Key(key));
    const int moved = std::abs(bar->value() - start);
    if (expected == QStringLiteral("step")) {
        QCOMPARE(moved, bar->singleStep());
    } else if (expected == QStringLiteral("page")) {
        // The page is the rows in sight, which differ by one at the two ends.
        QVERIFY2(std::abs(moved - page) <= 1, qPrintable(QString::number(moved)));
    } else {
        // Home and End move the whole range, from one end to the other.
        QCOMPARE(moved, bar->maximum());
    }
    QCOMPARE(QApplication::focusWidget(), button);
    QVERIFY(form.isVisible());
}

void HelpTest::guideDropsTypedCharacters_data() {
    QTest::addColumn<std::function<void(QWidget*)>>("typing");
    QTest::newRow("letters and digits")
        << std::function<void(QWidget*)>([](QWidget* w) { QTest::keyClicks(w, "abc 123"); });
    // End, Home and Backspace, Delete, Return and Tab would each change the text of an editable
    // memo.
    QTest::newRow("backspace, delete, enter, tab") << std::function<void(QWidget*)>([](QWidget* w) {
        for (const Qt::Key key : {Qt::Key_End, Qt::Key_Backspace, Qt::Key_Home, Qt::Key_Delete,
                                  Qt::Key_Return, Qt::Key_Tab}) {
            QTest::keyClick(w, key);
        }
    });
    // Select all and cut would empty the text; the two pastes would then put it back twice.
    QTest::newRow("cut and paste") << std::function<void(QWidget*)>([](QWidget* w) {
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    });
}

void HelpTest::guideDropsTypedCharacters() {
    QFETCH(std::function<void(QWidget*)>, typing);
    const QString path = dir_.filePath(QStringLiteral("tippen.txt"));
    writeFile(path, "Nur lesen.\nNicht schreiben.");
    TLiesmichForm form(nullptr, path);
    auto* memo = child<QPlainTextEdit>(form, "Mliesmich");
    typing(memo);
    QCOMPARE(memo->toPlainText(), QStringLiteral("Nur lesen.\nNicht schreiben."));
    // isModified is checked as well, so an edit that was made and undone still fails.
    QVERIFY(!memo->document()->isModified());
}

void HelpTest::guideMemoPassesTheFocusOn() {
    const QString path = dir_.filePath(QStringLiteral("fokus.txt"));
    writeFile(path, "Text");
    TLiesmichForm form(nullptr, path);
    auto* memo = child<QPlainTextEdit>(form, "Mliesmich");
    auto* button = child<QPushButton>(form, "BSchliessen");
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The memo comes first in the tab order, so it is offered the focus on opening.
    QTRY_COMPARE(QApplication::focusWidget(), button);

    // Clicking inside the memo and giving it the focus by tab must both leave the focus on the
    // button.
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_COMPARE(QApplication::focusWidget(), button);
    memo->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), button);
    QVERIFY(!memo->hasFocus());
}

void HelpTest::guideCloses_data() {
    addClosingRows();
    // The keys the quick guide itself names.
    QTest::newRow("Enter") << Closing::Enter;
    QTest::newRow("Alt+S") << Closing::AltS;
    QTest::newRow("Esc") << Closing::Escape;
}

void HelpTest::guideCloses() {
    QFETCH(Closing, how);
    // The missing file keeps the test free of any text; closing works the same on an empty memo.
    TLiesmichForm form(nullptr, missingGuide());
    QSignalSpy finished(&form, &QDialog::finished);
    form.open();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The memo's viewport is the part used for the pop-up over a control.
    closeForm(form, how, "BSchliessen", child<QPlainTextEdit>(form, "Mliesmich")->viewport());
    // Exactly one finished signal: closing must end the dialog once.
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(!form.isVisible());
}

void HelpTest::guideModalRunReturns() {
    // The modal run as the main window starts it: exec() must return once the
    // pop-up item is chosen. The watchdog ends the run with -1 should closing fail.
    TLiesmichForm form(nullptr, missingGuide());
    // A zero-delay timer fires only once exec() below has started its event loop, so the pop-up is
    // chosen inside the modal run.
    QTimer::singleShot(0, &form, [&form] {
        closeByPopup(form, child<QPlainTextEdit>(form, "Mliesmich")->viewport());
    });
    QTimer::singleShot(10000, &form, [&form] { form.done(-1); });
    // The pop-up item must end the run as Rejected; should the watchdog end it instead, exec()
    // returns -1 and the comparison fails.
    QCOMPARE(form.exec(), int(QDialog::Rejected));
}

void HelpTest::shippedGuideReadsCleanly_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("explanation");
    QTest::newRow("German") << QStringLiteral("liesmich.txt")
                            << QStringLiteral("erscheinen als \"\uFFFD\"");
    QTest::newRow("English") << QStringLiteral("readme-en.txt")
                             << QStringLiteral("appear as \"\uFFFD\"");
}

// Checks each shipped guide as the program reads it: it exists, is decoded, names Boyer-Moore, has
// exactly one replacement character and keeps every line within 76 characters.
void HelpTest::shippedGuideReadsCleanly() {
    QFETCH(QString, name);
    QFETCH(QString, explanation);
    const auto text = leseTextdatei(shippedGuide(name));
    QVERIFY(text.has_value());
    QVERIFY(text->contains(QStringLiteral("Boyer-Moore")));
    // The one "�" is the sentence that explains it.
    QCOMPARE(text->count(QChar::ReplacementCharacter), 1);
    QVERIFY(text->contains(explanation));
    const QStringList lines = text->split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Line numbers in the message start at 1, as an editor shows them.
        QVERIFY2(lines[i].size() <= 76,
                 qPrintable(QStringLiteral("line %1 is too long").arg(i + 1)));
    }
}

void HelpTest::defaultGuidePathIsBesideTheProgram() {
    // With no argument the path is the program's own folder plus the German file name.
    QCOMPARE(standardLiesmichPfad(), QCoreApplication::applicationDirPath() + "/liesmich.txt");
}

void HelpTest::guideFollowsTheLanguage_data() {
    QTest::addColumn<format::Sprache>("language");
    QTest::addColumn<bool>("englishShipped");
    QTest::addColumn<QString>("shown");
    using format::Sprache;
    QTest::newRow("German") << Sprache::deutsch << true << QStringLiteral("liesmich.txt");
    QTest::newRow("English") << Sprache::englisch << true << QStringLiteral("readme-en.txt");
    // An installation without the English guide still shows one.
    QTest::newRow("English, file missing")
        << Sprache::englisch << false << QStringLiteral("liesmich.txt");
}

// A temporary folder acts as the program's folder; the English file is written only when the row
// says it is shipped.
void HelpTest::guideFollowsTheLanguage() {
    QFETCH(format::Sprache, language);
    QFETCH(bool, englishShipped);
    QFETCH(QString, shown);
    QTemporaryDir programDir;
    QVERIFY(programDir.isValid());
    writeFile(programDir.filePath(QStringLiteral("liesmich.txt")), "Deutsche Anleitung\r\n");
    if (englishShipped) {
        writeFile(programDir.filePath(QStringLiteral("readme-en.txt")), "English guide\r\n");
    }
    const InLanguage inLanguage(language);
    // With English chosen and no English file, the German guide is picked, so a guide is always
    // shown.
    const QString path = liesmichPfad(programDir.path());
    QCOMPARE(path, programDir.filePath(shown));
    TLiesmichForm form(nullptr, path);
    // The trailing CR LF of each file is dropped in the memo.
    QCOMPARE(memoText(form), shown == QStringLiteral("liesmich.txt")
                                 ? QStringLiteral("Deutsche Anleitung")
                                 : QStringLiteral("English guide"));
}

void HelpTest::aboutShowsNameTextAndLink() {
    TInfoForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Info"));
    QCOMPARE(form.font().families(), dialogSchrift().families());
    auto* about = child<QLabel>(form, "myLabel1");
    QTextDocument shown;
    // The label holds HTML; a QTextDocument turns it into the text a reader sees, for comparison
    // with infoText.
    shown.setHtml(about->text());
    QStringList shownLines = shown.toPlainText().split(QLatin1Char('\n'));
    for (QString& line : shownLines) {
        line = line.trimmed(); // the empty lines hold a no-break space
    }
    QCOMPARE(shownLines.join(QLatin1Char('\n')), infoText());
    // All nine lines fit; the last one, the maker's, is the first to be cut off.
    QVERIFY2(about->heightForWidth(about->width()) <= about->height(),
             qPrintable(QString::number(about->heightForWidth(about->width()))));

    const QStringList lines = infoText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines[0], QStringLiteral("Trevalo Version 1.0"));
    for (const int empty : {1, 4, 7}) {
        QVERIFY2(lines[empty].isEmpty(), qPrintable(QString::number(empty)));
    }
    QVERIFY(lines[2].contains(QStringLiteral("Mathematikunterricht")));
    QVERIFY(lines[5].contains(QStringLiteral("Informatikunterricht")));
    QVERIFY(lines[8].contains(QStringLiteral("2026")));
    QCOMPARE(child<QLabel>(form, "myLabel2")->text(), QStringLiteral("trevalo.example.org"));
    QCOMPARE(child<QPushButton>(form, "BOk")->text(), QStringLiteral("&OK"));
}

void HelpTest::aboutLinkOpensTheFullAddress() {
    TInfoForm form;
    QList<QUrl> opened;
    // The opener is replaced by a recorder, so no browser starts and each opened address is
    // collected in order.
    form.oeffneUrl = [&opened](const QUrl& url, const std::function<void()>&) {
        opened.append(url);
    };
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* link = child<QLabel>(form, "myLabel2");

    // A right click must open nothing; only the left button follows the link.
    QTest::mouseClick(link, Qt::RightButton);
    QVERIFY(opened.isEmpty());
    QTest::mouseClick(link, Qt::LeftButton);
    // The label shows the address without its scheme, yet the opener receives it with https in
    // front.
    QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://trevalo.example.org"))});
    QVERIFY(form.isVisible());
}

void HelpTest::aboutLinkByKeyboard() {
    TInfoForm form;
    QList<QUrl> opened;
    form.oeffneUrl = [&opened](const QUrl& url, const std::function<void()>&) {
        opened.append(url);
    };
    auto* ok = child<QPushButton>(form, "BOk");
    auto* link = child<QLabel>(form, "myLabel2");
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(QApplication::focusWidget(), ok);
    QVERIFY(!link->font().underline());

    // Tab reaches the link, which shows its focus underlined; Enter opens it
    // and leaves the box open.
    QTest::keyClick(ok, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), link);
    QVERIFY(link->font().underline());
    QTest::keyClick(link, Qt::Key_Return);
    // Both Return and Enter open the link, hence two identical entries below.
    QTest::keyClick(link, Qt::Key_Enter);
    QCOMPARE(opened, (QList<QUrl>{QUrl(QStringLiteral("https://trevalo.example.org")),
                                  QUrl(QStringLiteral("https://trevalo.example.org"))}));
    QVERIFY(form.isVisible());
    QTest::keyClick(link, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), ok);
    QVERIFY(!link->font().underline());
}

void HelpTest::aboutReportsALinkThatCannotBeOpened() {
    struct Message {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };
    QList<Message> messages;
    std::function<void()> failure;
    {
        TInfoForm form;
        // The opener only keeps the failure callback and calls nothing, as an open still in
        // progress would.
        form.oeffneUrl = [&failure](const QUrl&, std::function<void()> failed) {
            failure = std::move(failed);
        };
        // Messages are collected instead of shown, so no message box blocks the test.
        form.meldung = [&messages](QMessageBox::Icon icon, const QString& title,
                                   const QString& text) {
            messages.append({icon, title, text});
        };
        QTest::mouseClick(child<QLabel>(form, "myLabel2"), Qt::LeftButton);
        QVERIFY(failure);
        // The form is destroyed at the end of this block and the stored callback is run only after
        // that, so the report must not need the dialog.
        QVERIFY(messages.isEmpty()); // nothing while the system is at work
    }
    // The system may give up after the box has closed.
    failure();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].icon, QMessageBox::Warning);
    QCOMPARE(messages[0].title, QStringLiteral("Warnung"));
    QCOMPARE(messages[0].text, QStringLiteral("Die Adresse https://trevalo.example.org konnte "
                                              "nicht geöffnet werden."));
}

void HelpTest::browserFailureIsReported_data() {
    QTest::addColumn<int>("exitCode");
    // A nonzero exit code is taken as the browser not opening, and exit code 0 as success.
    QTest::newRow("xdg-open finds no browser") << 3;
    QTest::newRow("xdg-open hands the address on") << 0;
}

void HelpTest::browserFailureIsReported() {
    // A stand-in xdg-open first on the PATH notes its argument and ends with
    // the row's exit code.
    QFETCH(int, exitCode);
    QTemporaryDir bin;
    const QString noted = bin.filePath(QStringLiteral("adresse"));
    const QString script = bin.filePath(QStringLiteral("xdg-open"));
    // The script writes its first argument, with no line break added, to a file in the same folder
    // and then exits with the row's code.
    writeFile(script, "#!/bin/sh\nprintf '%s' \"$1\" > '" + QFile::encodeName(noted) + "'\nexit " +
                          QByteArray::number(exitCode) + "\n");
    // Read and execute for the owner only; the shell needs to read the script to run it.
    QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    // The temporary folder comes first on PATH, so its xdg-open is found before any system one.
    // PATH is put back right after the call, so only a process started within the call sees the
    // changed PATH.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    int failures = 0;
    oeffneImBrowser(QUrl(QStringLiteral("https://trevalo.example.org")),
                    [&failures] { ++failures; });
    qputenv("PATH", path);

    // The process has ended once no QProcess is left under the application.
    QTRY_VERIFY_WITH_TIMEOUT(QCoreApplication::instance()->findChildren<QProcess*>().isEmpty(),
                             10000);
    QFile file(noted);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("https://trevalo.example.org"));
    // Exactly one failure report for a failing exit, none for success.
    QCOMPARE(failures, exitCode == 0 ? 0 : 1);
}

void HelpTest::aboutCloses_data() {
    addClosingRows();
}

void HelpTest::aboutCloses() {
    QFETCH(Closing, how);
    TInfoForm form;
    // Any of the closing ways, above all the pop-up over the link label, must close the box
    // without following the link.
    form.oeffneUrl = [](const QUrl&, const std::function<void()>&) {
        QFAIL("the link was opened");
    };
    QSignalSpy finished(&form, &QDialog::finished);
    form.open();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The link label is the part used for the pop-up over a control.
    closeForm(form, how, "BOk", child<QLabel>(form, "myLabel2"));
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(!form.isVisible());
}

void HelpTest::lookOfBothWindows() {
    // Pictures for a human eye; set TREVALO_GRAB_DIR to keep them.
    const QString target = qEnvironmentVariable("TREVALO_GRAB_DIR");
    if (target.isEmpty()) {
        QSKIP("TREVALO_GRAB_DIR not set");
    }
    // The default name gives the German guide, read from the data folder.
    TLiesmichForm guide(nullptr, shippedGuide());
    guide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&guide));
    // grab renders the window into a picture that is saved under the chosen folder; a failed save
    // fails the test.
    QVERIFY(guide.grab().save(target + "/liesmich.png"));
    TInfoForm about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(about.grab().save(target + "/info.png"));
}

QTEST_MAIN(HelpTest)
#include "help_test.moc"
