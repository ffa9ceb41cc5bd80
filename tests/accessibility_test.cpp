// What assistive technology gets from the text view and the main window, read
// through Qt's accessibility interfaces on the offscreen platform: the text
// around caret and selection in bounded pieces, the selection, the caret, the
// controls' German names, and the events that announce a search result.

#include "lessons/Beide.h"
#include "lessons/Chancenzeile.h"
#include "lessons/Datum.h"
#include "lessons/Messreihe.h"
#include "lessons/Schritte.h"
#include "textview/FeldAccessible.h"
#include "textview/TextView.h"
#include "textview/TextViewAccessible.h"
#include "window/Main.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// One accessibility event as the update handler saw it.
struct Ereignis {
    // The event's type, copied out as a plain value so it can be checked after the handler has
    // returned.
    QAccessible::Event typ;
    // The object the event is about; compared by address in gab and gesprochen.
    QObject* objekt;
    int start = -1; // selection start, or the caret for a caret event
    int ende = -1;  // selection end
    QString wert;   // new value of a value event, the name of a shown object
};

// The update handler is a plain function; it records into this list, which
// each test clears.
std::vector<Ereignis>& ereignisse() {
    // A function-local static shared by all tests of the run; events from earlier tests stay in it
    // until a test clears it.
    static std::vector<Ereignis> liste;
    return liste;
}

// Keeps only plain values from each event; every cast is chosen by the event's type, which tells
// which event class it is.
void zeichneAuf(QAccessibleEvent* ereignis) {
    Ereignis e{ereignis->type(), ereignis->object(), -1, -1, QString()};
    switch (ereignis->type()) {
    case QAccessible::TextSelectionChanged: {
        auto* s = static_cast<QAccessibleTextSelectionEvent*>(ereignis);
        e.start = s->selectionStart();
        e.ende = s->selectionEnd();
        break;
    }
    case QAccessible::TextCaretMoved:
        e.start = static_cast<QAccessibleTextCursorEvent*>(ereignis)->cursorPosition();
        break;
    case QAccessible::ValueChanged:
        e.wert = static_cast<QAccessibleValueChangeEvent*>(ereignis)->value().toString();
        break;
    case QAccessible::ObjectShow:
        if (QAccessibleInterface* iface = ereignis->accessibleInterface()) {
            // Only an object shown with the Notification role brings a name; gesprochen takes
            // these names as the spoken sentences, and any other shown object keeps an empty wert.
            e.wert = iface->role() == QAccessible::Notification ? iface->text(QAccessible::Name)
                                                                : QString();
        }
        break;
    default:
        break;
    }
    ereignisse().push_back(e);
}

// True when any recorded event has this type and object, whatever their order or number.
bool gab(QAccessible::Event typ, QObject* objekt) {
    for (const Ereignis& e : ereignisse()) {
        if (e.typ == typ && e.objekt == objekt) {
            return true;
        }
    }
    return false;
}

// Requires an accessible interface for objekt; the name is what a screen reader would read for it.
QString name(QObject* objekt) {
    return QAccessible::queryAccessibleInterface(objekt)->text(QAccessible::Name);
}

// "Ä" in Windows-1252 is 0xC4.
const std::string kDeutsch = "Die Zahl Pi beginnt mit 3.14159. Sie endet nie!\r\n"
                             "\xC4pfel und Birnen.";

// Ends the program with a message if a query does not return in time, so a
// boundary query that loops fails the test instead of hanging it.
class Wachhund {
public:
    // The thread waits in rounds of length frist; frage() bumps stand_, so a round that ends with
    // stand_ unchanged and fertig_ still false means one query took longer than frist. The first
    // round runs from construction until the first frage.
    explicit Wachhund(std::chrono::seconds frist)
        : thread_([this, frist] {
            std::unique_lock<std::mutex> sperre(mutex_);
            while (!fertig_) {
                const std::uint64_t stand = stand_;
                // The predicate also absorbs spurious wakeups; wait_for returns false only when
                // the time ran out with neither condition true.
                if (!wecker_.wait_for(sperre, frist, [&] { return fertig_ || stand_ != stand; })) {
                    std::fprintf(stderr, "FAIL: keine Antwort in %llds auf %s\n",
                                 static_cast<long long>(frist.count()), frage_.c_str());
                    // std::_Exit ends the process at once, running no destructors or atexit
                    // handlers, so the thread stuck in the query need not return.
                    std::_Exit(1);
                }
            }
        }) {}
    // fertig_ is set under the lock before the notify, so the watch thread cannot miss it between
    // its check and its wait; join then waits for the thread to leave its loop.
    ~Wachhund() {
        {
            const std::lock_guard<std::mutex> sperre(mutex_);
            fertig_ = true;
        }
        wecker_.notify_one();
        thread_.join();
    }
    // Names the query about to run; the time runs from here.
    void frage(const QString& was) {
        {
            const std::lock_guard<std::mutex> sperre(mutex_);
            frage_ = was.toStdString();
            // A new stand_ value makes the waiting thread start a fresh round of frist for this
            // query.
            ++stand_;
        }
        wecker_.notify_one();
    }

private:
    std::mutex mutex_;
    std::condition_variable wecker_;
    std::string frage_;
    std::uint64_t stand_ = 0;
    bool fertig_ = false;
    // Declared last, so the thread starts only after the mutex, condition variable and fields it
    // uses have been constructed (members are built in declaration order).
    std::thread thread_;
};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void textViewIsReadOnlyTextWithInterface();
    void piecesAroundAnOffset_data();
    void piecesAroundAnOffset();
    void selectionAndCaret();
    void interfaceSetsSelectionAndCaret();
    void longLineIsReadInBoundedPieces();
    void characterRectAndOffsetAtPointAgree();
    void selectionChangesAreAnnounced();
    void caretKeysMoveTheCaret();

    void everyControlHasAGermanName();
    void searchResultIsAnnounced();

    void everyTextControlAnswersEveryBoundary();
    void toolWindowsAreWindowsWithNamedFields();
    void statusBarSentenceIsWholeForScreenReaders();
    void newResultsAreSpoken();
    void loadIsSpokenAndBoxesAreRead();

private:
    // The main window with a short pi loaded and "26" searched for.
    std::unique_ptr<TMainForm> hauptfenster();
    // Opens a lesson window by its menu command.
    QWidget* oeffne(TMainForm& form, const char* aktion, const char* fenster);
    // What was spoken into window `fenster` since the events were cleared.
    QStringList gesprochen(QWidget* fenster) const;
    // Holds the pi.txt that hauptfenster writes; it lives as long as the test object, so the file
    // outlives every window that loaded it.
    QTemporaryDir dir_;

private:
    // Made anew before each test by init(), so no test sees another's text, selection or size.
    std::unique_ptr<TextView> view_;
    // The view's text interface, asked for afresh at each call.
    QAccessibleTextInterface* text() const {
        return QAccessible::queryAccessibleInterface(view_.get())->textInterface();
    }
};

void AccessibilityTest::initTestCase() {
    // Events reach the handler only while accessibility is active, which on
    // a desktop a screen reader switches on.
    QAccessible::installUpdateHandler(zeichneAuf);
    // On the offscreen platform nothing else would switch accessibility on, so it is done directly
    // through the platform integration; the case fails if the platform offers none.
    QPlatformAccessibility* plattform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(plattform);
    plattform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

// Runs before every test function: clears the recorded events and makes a fresh 400 by 200 view
// holding the German sample.
void AccessibilityTest::init() {
    ereignisse().clear();
    view_ = std::make_unique<TextView>();
    view_->resize(400, 200);
    view_->setText(kDeutsch);
}

void AccessibilityTest::textViewIsReadOnlyTextWithInterface() {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view_.get());
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QVERIFY(iface->state().readOnly);
    QVERIFY(iface->state().multiLine);
    QVERIFY(iface->state().selectableText);
    QVERIFY(iface->textInterface());
    // The count equals the byte count because each Windows-1252 byte is one character: the CR LF
    // ends at index 48, so 0xC4 is offset 49 and "Äpfel" spans 49 to 54.
    QCOMPARE(text()->characterCount(), static_cast<int>(kDeutsch.size()));
    QCOMPARE(text()->text(0, 3), QStringLiteral("Die"));
    QCOMPARE(text()->text(49, 54), QStringLiteral("Äpfel"));
}

// Worked offsets in the sample: "Pi" is 9 to 11, "3.14159" starts at 24, so 28 lies in "14159" (26
// to 31), with "." at 25 before it and ". " at 31 to 33 after it; the first sentence ends at 33,
// the line with its CR LF at 49.
void AccessibilityTest::piecesAroundAnOffset_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("grenze");
    QTest::addColumn<QString>("an");
    QTest::addColumn<QString>("davor");
    QTest::addColumn<QString>("danach");
    using A = QAccessible;
    QTest::newRow("char") << 9 << int(A::CharBoundary) << "P"
                          << " "
                          << "i";
    QTest::newRow("char_at_start") << 0 << int(A::CharBoundary) << "D"
                                   << ""
                                   << "i";
    QTest::newRow("word") << 10 << int(A::WordBoundary) << "Pi"
                          << " "
                          << " ";
    QTest::newRow("word_with_umlaut") << 52 << int(A::WordBoundary) << "Äpfel"
                                      << "!\r\n"
                                      << " ";
    QTest::newRow("word_of_digits") << 28 << int(A::WordBoundary) << "14159"
                                    << "."
                                    << ". ";
    // The point at 25 between digits does not end a sentence; only ". " at 31 followed by "Sie"
    // does.
    QTest::newRow("sentence_not_ended_by_decimal_point")
        << 26 << int(A::SentenceBoundary) << "Die Zahl Pi beginnt mit 3.14159. "
        << ""
        << "Sie endet nie!\r\n";
    QTest::newRow("paragraph") << 40 << int(A::ParagraphBoundary)
                               << "Die Zahl Pi beginnt mit 3.14159. Sie endet nie!\r\n"
                               << ""
                               << "Äpfel und Birnen.";
    QTest::newRow("line_is_the_shown_row") << 52 << int(A::LineBoundary) << "Äpfel und Birnen."
                                           << "Die Zahl Pi beginnt mit 3.14159. Sie endet nie!\r\n"
                                           << "";
    // At the very end of the text the word there is empty; the word before is the final ".".
    QTest::newRow("end_of_text") << int(kDeutsch.size()) << int(A::WordBoundary) << ""
                                 << "."
                                 << "";
}

void AccessibilityTest::piecesAroundAnOffset() {
    QFETCH(int, offset);
    QFETCH(int, grenze);
    QFETCH(QString, an);
    QFETCH(QString, davor);
    QFETCH(QString, danach);
    // Wide enough that each line is one row.
    view_->resize(1200, 200);
    const auto typ = static_cast<QAccessible::TextBoundaryType>(grenze);
    int start = -1;
    int ende = -1;
    QCOMPARE(text()->textAtOffset(offset, typ, &start, &ende), an);
    QCOMPARE(text()->text(start, ende), an);
    // The offset must lie in the piece returned, except that an empty piece, or one ending exactly
    // at the offset as at the end of the text, may stop at it.
    QVERIFY(start <= offset && (offset < ende || an.isEmpty() || offset == ende));
    QCOMPARE(text()->textBeforeOffset(offset, typ, &start, &ende), davor);
    QCOMPARE(text()->textAfterOffset(offset, typ, &start, &ende), danach);
}

void AccessibilityTest::selectionAndCaret() {
    QCOMPARE(text()->selectionCount(), 0);
    // Start 9 and length 2 select "Pi", offsets 9 to 11.
    view_->setSelectionStart(9);
    view_->setSelectionLength(2);
    QCOMPARE(text()->selectionCount(), 1);
    int start = -1;
    int ende = -1;
    text()->selection(0, &start, &ende);
    QCOMPARE(start, 9);
    QCOMPARE(ende, 11);
    QCOMPARE(text()->text(start, ende), QStringLiteral("Pi"));
    // After a search the caret stands behind the match: reading on starts there.
    QCOMPARE(text()->cursorPosition(), 11);
    // Offset -2 stands for the caret, here 11, the space behind "Pi".
    QCOMPARE(text()->textAtOffset(-2, QAccessible::CharBoundary, &start, &ende),
             QStringLiteral(" "));
}

void AccessibilityTest::interfaceSetsSelectionAndCaret() {
    // Start 13 and end 4 come in reversed order; the view gets start 4 and length 9.
    text()->setSelection(0, 13, 4);
    QCOMPARE(view_->selectionStart(), std::int64_t{4});
    QCOMPARE(view_->selectionLength(), std::int64_t{9});
    text()->removeSelection(0);
    QCOMPARE(view_->selectionLength(), std::int64_t{0});
    text()->addSelection(49, 54);
    QCOMPARE(view_->selectedText(), QStringLiteral("Äpfel"));
    // Setting the caret drops the selection: start 20, length 0.
    text()->setCursorPosition(20);
    QCOMPARE(view_->selectionStart(), std::int64_t{20});
    QCOMPARE(view_->selectionLength(), std::int64_t{0});
    QCOMPARE(text()->cursorPosition(), 20);
    text()->setSelection(0, 0, 1'000'000); // clamped to the text
    QCOMPARE(view_->selectionLength(), static_cast<std::int64_t>(kDeutsch.size()));
}

// "3." followed by 9,999,998 nines: offset 5,000,000 lies in one word of ten million characters,
// so the word piece must be cut around the offset to at most kMaxPiece.
void AccessibilityTest::longLineIsReadInBoundedPieces() {
    // One line of ten million digits: every answer is a piece, never the text.
    std::string pi = "3.";
    pi.resize(10'000'000, '9');
    view_->setText(std::move(pi));
    QCOMPARE(text()->characterCount(), 10'000'000);
    int start = -1;
    int ende = -1;
    const QString wort = text()->textAtOffset(5'000'000, QAccessible::WordBoundary, &start, &ende);
    QVERIFY(start <= 5'000'000 && 5'000'000 < ende);
    QVERIFY(wort.size() <= TextViewAccessible::kMaxPiece);
    QCOMPARE(wort.size(), qsizetype{ende - start});
    // An end of -1 asks for the rest of the text, which is cut to kMaxPiece as well.
    QCOMPARE(text()->text(0, -1).size(), TextViewAccessible::kMaxPiece);
    for (auto typ :
         {QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary}) {
        QVERIFY(text()->textAtOffset(9'999'999, typ, &start, &ende).size() <=
                TextViewAccessible::kMaxPiece);
    }
    const QString zeile = text()->textAtOffset(9'999'999, QAccessible::LineBoundary, &start, &ende);
    QCOMPARE(ende, 10'000'000);
    // The line at the last character ends at the text's end and is at most one shown row wide.
    QVERIFY(zeile.size() <= view_->columns());
}

// The interface's screen rectangle must be the view's cell mapped to global coordinates;
// offsetAtPoint maps both the centre and the top-left corner back to the offset, and a point above
// and left of the viewport gives -1.
void AccessibilityTest::characterRectAndOffsetAtPointAgree() {
    view_->show();
    QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    for (int offset : {0, 3, 9}) {
        const QRect zelle = text()->characterRect(offset);
        QVERIFY(!zelle.isEmpty());
        QCOMPARE(zelle.topLeft(),
                 view_->viewport()->mapToGlobal(view_->cellRect(offset).topLeft()));
        QCOMPARE(text()->offsetAtPoint(zelle.center()), offset);
        QCOMPARE(text()->offsetAtPoint(zelle.topLeft()), offset);
    }
    QCOMPARE(text()->offsetAtPoint(view_->viewport()->mapToGlobal(QPoint(-5, -5))), -1);
}

// Setting the length announces the selection change first and then the caret move; the caret is at
// 7 = 3 + 4, behind the selection.
void AccessibilityTest::selectionChangesAreAnnounced() {
    ereignisse().clear();
    view_->setSelectionStart(3);
    view_->setSelectionLength(4);
    const Ereignis& caret = ereignisse().back();
    QCOMPARE(caret.typ, QAccessible::TextCaretMoved);
    QCOMPARE(caret.start, 7);
    const Ereignis& auswahl = ereignisse()[ereignisse().size() - 2];
    QCOMPARE(auswahl.typ, QAccessible::TextSelectionChanged);
    QCOMPARE(auswahl.start, 3);
    QCOMPARE(auswahl.ende, 7);
}

void AccessibilityTest::caretKeysMoveTheCaret() {
    // The keyboard moves the caret the reader reads from; Shift selects.
    view_->resize(1200, 200);
    view_->setText("abc def\r\nghi");
    struct Schritt {
        Qt::Key taste;
        Qt::KeyboardModifiers mit;
        int caret;
        int auswahlStart;
        int auswahlEnde;
    };
    // Offsets in "abc def\r\nghi": CR is 7, LF 8, "ghi" 9 to 11, end 12. Right from 7 jumps to 9
    // over CR LF. Shift keeps the anchor: Shift+Home from 12 selects 9 to 12. Left without Shift
    // from caret 7 drops the selection and goes to 6. Shift+Down from column 6 lands at 12 with
    // anchor 6.
    const Schritt schritte[] = {
        {Qt::Key_Right, Qt::NoModifier, 1, 1, 1},
        {Qt::Key_End, Qt::NoModifier, 7, 7, 7},
        {Qt::Key_Right, Qt::NoModifier, 9, 9, 9}, // over CR LF in one step
        {Qt::Key_Left, Qt::NoModifier, 7, 7, 7},
        {Qt::Key_Down, Qt::NoModifier, 12, 12, 12}, // column 7 is past "ghi"
        {Qt::Key_Home, Qt::NoModifier, 9, 9, 9},
        {Qt::Key_Up, Qt::NoModifier, 0, 0, 0},
        {Qt::Key_Up, Qt::NoModifier, 0, 0, 0},
        {Qt::Key_End, Qt::ControlModifier, 12, 12, 12},
        {Qt::Key_Home, Qt::ShiftModifier, 9, 9, 12},
        {Qt::Key_Left, Qt::ShiftModifier, 7, 7, 12},
        {Qt::Key_Left, Qt::NoModifier, 6, 6, 6},
        {Qt::Key_Down, Qt::ShiftModifier, 12, 6, 12},
    };
    for (const Schritt& s : schritte) {
        ereignisse().clear();
        QTest::keyClick(view_.get(), s.taste, s.mit);
        QCOMPARE(text()->cursorPosition(), s.caret);
        QCOMPARE(view_->selectionStart(), std::int64_t{s.auswahlStart});
        QCOMPARE(view_->selectionLength(), std::int64_t{s.auswahlEnde - s.auswahlStart});
        // Every key must announce a caret move, also when the caret stays put, as with Up at
        // offset 0.
        QVERIFY(gab(QAccessible::TextCaretMoved, view_.get()));
    }

    // Ctrl+End in a long text brings its end into sight.
    std::string lang(100'000, 'x');
    // One line of 100,000 characters; a non-empty cellRect is taken as the cell being in sight, so
    // the end must be visible after Ctrl+End and the caret still visible after PageUp.
    view_->setText(lang);
    QTest::keyClick(view_.get(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(text()->cursorPosition(), 100'000);
    QVERIFY(view_->firstVisibleOffset() > 0);
    QVERIFY(!view_->cellRect(100'000).isEmpty());
    QTest::keyClick(view_.get(), Qt::Key_PageUp);
    QVERIFY(text()->cursorPosition() < 100'000);
    QVERIFY(!view_->cellRect(text()->cursorPosition()).isEmpty());
}

void AccessibilityTest::everyControlHasAGermanName() {
    TMainForm form;
    // A no-op meldung keeps any message from opening a box that would block the test.
    form.meldung = [](QMessageBox::Icon, const QString&, const QString&, const QString&) {};
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Labels lend their captions to their buddies; the text view is named.
    QCOMPARE(name(form.EdSuchwort), QStringLiteral("Suche nach"));
    QCOMPARE(name(form.EdGefundenePos), QStringLiteral("Gefunden an Position"));
    QCOMPARE(name(form.EdAnzahlVergleiche), QStringLiteral("Vergleiche:"));
    QCOMPARE(name(form.textfeld), QStringLiteral("Text"));
    QCOMPARE(name(form.BSuche), QStringLiteral("Suchen"));
    QCOMPARE(name(form.RGSuchalgorithmus), QStringLiteral("Suchalgorithmus"));
    // The radio button with id 1 in the algorithm group is the Boyer-Moore choice.
    QCOMPARE(name(form.RGSuchalgorithmusKnoepfe->button(1)), QStringLiteral("Boyer-Moore"));
    // And no control the keyboard reaches goes without a name.
    for (QWidget* w : form.findChildren<QWidget*>()) {
        // Only widgets that are visible in the form and reachable by Tab must have a name.
        if (w->isVisibleTo(&form) && (w->focusPolicy() & Qt::TabFocus)) {
            QVERIFY2(!name(w).isEmpty(), qPrintable(w->objectName()));
        }
    }
}

void AccessibilityTest::searchResultIsAnnounced() {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("pi.txt"));
    // Sixteen bytes: "3." and fourteen decimals.
    std::ofstream(pfad.toStdString(), std::ios::binary) << "3.14159265358979";
    TMainForm form;
    form.meldung = [](QMessageBox::Icon, const QString&, const QString&, const QString&) {};
    form.LadeDatei(pfad);
    // The load finishes asynchronously, so the size is polled until all sixteen bytes are there.
    QTRY_COMPARE(form.textfeld->text().size(), std::size_t{16});
    form.EdSuchwort->setText(QStringLiteral("5"));

    for (int lauf = 0; lauf < 2; ++lauf) {
        // The same search twice: the same figures, announced again.
        ereignisse().clear();
        form.EdSuchwortChange(); // the next search starts at the beginning
        form.BSucheClick();
        QCOMPARE(name(form.EdGefundenePos), QStringLiteral("gefunden an Dezimalstelle"));
        for (QLineEdit* feld : {form.EdGefundenePos, form.EdAnzahlVergleiche}) {
            QVERIFY(gab(QAccessible::ValueChanged, feld));
            QVERIFY(gab(QAccessible::NameChanged, feld));
        }
        for (const Ereignis& e : ereignisse()) {
            if (e.typ == QAccessible::ValueChanged && e.objekt == form.EdGefundenePos) {
                // "5" is byte 5 of "3.14159…", the fourth place after the point.
                QCOMPARE(e.wert, QStringLiteral("4")); // "5" stands at decimal place 4
            }
        }
        // The match is selected in the view, the caret behind it.
        QVERIFY(gab(QAccessible::TextSelectionChanged, form.textfeld));
        auto* text = QAccessible::queryAccessibleInterface(form.textfeld)->textInterface();
        int start = -1;
        int ende = -1;
        text->selection(0, &start, &ende);
        QCOMPARE(text->text(start, ende), QStringLiteral("5"));
    }
}

std::unique_ptr<TMainForm> AccessibilityTest::hauptfenster() {
    // Test mode sends the standard locations to test directories, away from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    const QString pfad = dir_.filePath(QStringLiteral("pi.txt"));
    // 52 decimals and CR LF; "26" first begins at byte 7, decimal place 6.
    std::ofstream(pfad.toStdString(), std::ios::binary)
        << "3.14159265358979323846264338327950288419716939937510\r\n";
    auto form = std::make_unique<TMainForm>();
    form->meldung = [](QMessageBox::Icon, const QString&, const QString&, const QString&) {};
    // Every modal dialog is rejected at once instead of waiting for input.
    form->zeigeModal = [](QDialog&) { return int(QDialog::Rejected); };
    form->LadeDatei(pfad);
    // Without the text after qWaitFor's default time the caller gets null and its QVERIFY fails.
    if (!QTest::qWaitFor([&] { return form->textfeld->text().size() > 50; })) {
        return nullptr;
    }
    form->show();
    form->EdSuchwort->setText(QStringLiteral("26"));
    form->BSucheClick();
    return form;
}

// Requires an action with that object name; the window is looked up among the form's children and
// may be null, which callers check.
QWidget* AccessibilityTest::oeffne(TMainForm& form, const char* aktion, const char* fenster) {
    form.findChild<QAction*>(QLatin1String(aktion))->trigger();
    return form.findChild<QWidget*>(QLatin1String(fenster));
}

// A load is spoken where the user is, with what it brought; a message box's
// text is read with the button that has the focus, not only "OK".
void AccessibilityTest::loadIsSpokenAndBoxesAreRead() {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("pi.txt"));
    std::ofstream(pfad.toStdString(), std::ios::binary) << "3.14159265358979";
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ereignisse().clear();
    form.LadeDatei(pfad);
    QTRY_VERIFY(!form.laedt());
    // "14 Stellen" are the fourteen decimals of the sixteen-byte file; the sentence is polled
    // because it comes after the load ends.
    QTRY_COMPARE(gesprochen(&form),
                 QStringList{QStringLiteral("pi.txt geladen: Pi mit 14 Stellen.")});

    const auto box = neueMeldung(&form, QMessageBox::Information, QStringLiteral("Info"),
                                 QStringLiteral("Der Suchtext wurde nicht gefunden!"),
                                 QStringLiteral("Noch ein Satz."));
    const QString text = QStringLiteral("Der Suchtext wurde nicht gefunden! Noch ein Satz.");
    QCOMPARE(QAccessible::queryAccessibleInterface(box.get())->text(QAccessible::Name),
             QStringLiteral("Info"));
    QCOMPARE(box->buttons().size(), 1);
    QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(box->buttons().first());
    // The button's description carries both texts joined by one space, so focusing it reads the
    // whole message.
    QCOMPARE(ok->text(QAccessible::Description), text);
    // The text of a failed load keeps its line break out of what is read.
    const auto fehler =
        neueMeldung(&form, QMessageBox::Critical, QStringLiteral("Fehler"),
                    QStringLiteral("Konnte die Datei x\r\nnicht öffnen"), QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(fehler->buttons().first())
                 ->text(QAccessible::Description),
             QStringLiteral("Konnte die Datei x nicht öffnen"));
}

// The spoken sentences are the Notification names of shown objects that are widgets inside
// fenster, in the order they were recorded.
QStringList AccessibilityTest::gesprochen(QWidget* fenster) const {
    QStringList saetze;
    for (const Ereignis& e : ereignisse()) {
        if (e.typ == QAccessible::ObjectShow && !e.wert.isEmpty() && e.objekt->isWidgetType() &&
            static_cast<QWidget*>(e.objekt)->window() == fenster) {
            saetze << e.wert;
        }
    }
    return saetze;
}

void AccessibilityTest::everyTextControlAnswersEveryBoundary() {
    auto form = hauptfenster();
    QVERIFY(form);
    // Opens all six tool windows, so their fields join the main window's.
    for (const char* aktion : {"MMBeide", "MMMessreihe", "MMSchritte", "MMAlleFundstellen",
                               "MMDatum", "MMMehrStellen"}) {
        form->findChild<QAction*>(QLatin1String(aktion))->trigger();
    }
    // Every window's controls, the main window's included.
    std::vector<QWidget*> felder;
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        for (QWidget* w : fenster->findChildren<QWidget*>()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            if (iface && iface->textInterface() && w->isVisibleTo(fenster)) {
                felder.push_back(w);
            }
            // Qt's own interfaces for these loop; the program's must answer.
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)) {
                // Line edits and spin boxes must use the program's FeldAccessible interface, not
                // Qt's own.
                QVERIFY2(dynamic_cast<FeldAccessible*>(iface), qPrintable(w->objectName()));
            }
        }
    }
    // At least twelve text controls must be found across all windows.
    QVERIFY(felder.size() >= 12);
    const QString satz = QStringLiteral("Äpfel und 3.14 sind Pi. Ende!");
    const QAccessible::TextBoundaryType arten[] = {
        QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
        QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
    // Thirty seconds per query; a query that loops ends the run with its description instead of
    // hanging.
    Wachhund wachhund(std::chrono::seconds(30));
    for (QWidget* w : felder) {
        // Empty fields that take typing get a sentence, so that middle and
        // end differ from the start.
        auto* edit = qobject_cast<QLineEdit*>(w);
        if (edit && !edit->isReadOnly() && edit->text().isEmpty()) {
            edit->setText(satz);
        }
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(w)->textInterface();
        const int n = text->characterCount();
        for (const QAccessible::TextBoundaryType art : arten) {
            // Start, middle, end, one past the end, and -2 for the caret.
            for (const int offset : {0, n / 2, n, n + 1, -2}) {
                wachhund.frage(QStringLiteral("%1 (%2), Grenze %3, Stelle %4 von %5")
                                   .arg(w->objectName(), w->metaObject()->className())
                                   .arg(int(art))
                                   .arg(offset)
                                   .arg(n));
                const QString wo = w->objectName() +
                                   QStringLiteral(" Grenze %1 Stelle %2").arg(int(art)).arg(offset);
                int start = -1;
                int ende = -1;
                const QString an = text->textAtOffset(offset, art, &start, &ende);
                QVERIFY2(0 <= start && start <= ende && ende <= n, qPrintable(wo));
                QVERIFY2(an == text->text(start, ende), qPrintable(wo));
                // An offset past the end counts as n, -2 as the caret; the piece must contain that
                // place.
                const int hier = offset == -2 ? text->cursorPosition() : std::min(offset, n);
                QVERIFY2(start <= hier && hier <= ende, qPrintable(wo));
                const QString davor = text->textBeforeOffset(offset, art, &start, &ende);
                QVERIFY2(0 <= start && start <= ende && ende <= n, qPrintable(wo));
                QVERIFY2(davor == text->text(start, ende), qPrintable(wo));
                const QString danach = text->textAfterOffset(offset, art, &start, &ende);
                QVERIFY2(0 <= start && start <= ende && ende <= n, qPrintable(wo));
                QVERIFY2(danach == text->text(start, ende), qPrintable(wo));
            }
        }
    }
    // The words of a field, by the text view's rules.
    auto* datum = form->findChild<TDatumForm*>();
    datum->EdDatum->setText(satz);
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(datum->EdDatum)->textInterface();
    int start = -1;
    int ende = -1;
    // In "Äpfel und 3.14 sind Pi. Ende!" offset 2 lies in "Äpfel" (0 to 5), the space follows it,
    // and offset 11 is the point inside "3.14", which ends no sentence.
    QCOMPARE(text->textAtOffset(2, QAccessible::WordBoundary, &start, &ende),
             QStringLiteral("Äpfel"));
    QCOMPARE(text->textAfterOffset(2, QAccessible::WordBoundary, &start, &ende),
             QStringLiteral(" "));
    QCOMPARE(text->textAtOffset(11, QAccessible::SentenceBoundary, &start, &ende),
             QStringLiteral("Äpfel und 3.14 sind Pi. "));
    // The word before the end offset is the final "!".
    QCOMPARE(text->textBeforeOffset(int(satz.size()), QAccessible::WordBoundary, &start, &ende),
             QStringLiteral("!"));
    QCOMPARE(text->textAtOffset(int(satz.size()), QAccessible::LineBoundary, &start, &ende), satz);
}

void AccessibilityTest::toolWindowsAreWindowsWithNamedFields() {
    auto form = hauptfenster();
    QVERIFY(form);
    const struct {
        const char* aktion;
        const char* fenster;
        const char* titel;
    } fenster[] = {
        {"MMBeide", "BeideForm", "Algorithmen vergleichen"},
        {"MMMessreihe", "MessreiheForm", "Messreihe"},
        {"MMSchritte", "SchritteForm", "Schritt für Schritt"},
        {"MMAlleFundstellen", "FundstellenForm", "Alle Fundstellen"},
        {"MMDatum", "DatumForm", "Datum in Pi suchen"},
        {"MMMehrStellen", "MehrStellenForm", "Mehr Stellen von Pi"},
    };
    for (const auto& f : fenster) {
        QWidget* w = oeffne(*form, f.aktion, f.fenster);
        QVERIFY2(w, f.fenster);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        // Each tool window must be a Window whose accessible name is its German title.
        QCOMPARE(iface->role(), QAccessible::Window);
        QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(f.titel));
        // No control the keyboard reaches goes without a name (a spin box's
        // line edit and a scroll area's viewport are reached as their parent).
        for (QWidget* feld : w->findChildren<QWidget*>()) {
            auto* bereich = qobject_cast<QAbstractScrollArea*>(feld->parentWidget());
            if (feld->isVisibleTo(w) && (feld->focusPolicy() & Qt::TabFocus) &&
                !qobject_cast<QAbstractSpinBox*>(feld->parentWidget()) &&
                !(bereich && bereich->viewport() == feld)) {
                // The message names the window and the field that has no name.
                QVERIFY2(!name(feld).isEmpty(), qPrintable(QString::fromUtf8(f.fenster) +
                                                           QLatin1Char(' ') + feld->objectName()));
            }
        }
    }
    auto* beide = form->findChild<TBeideForm*>();
    const std::pair<QWidget*, const char*> felder[] = {
        {beide->Tabelle, "Vergleich der Algorithmen"},
        {beide->Diagramm, "Balkendiagramm der Vergleiche"},
        {beide->EdModul, "Modul q für Rabin-Karp"},
    };
    // Fields whose names come from neither a buddy label nor their own text.
    for (const auto& [feld, erwartet] : felder) {
        QCOMPARE(name(feld), QString::fromUtf8(erwartet));
    }
}

void AccessibilityTest::statusBarSentenceIsWholeForScreenReaders() {
    TChancenLabel label;
    // At 60 pixels the shown text is elided, yet the accessible name must be the whole sentence.
    label.resize(60, 20);
    label.show();
    label.zeigeChance(true, "2653", "3.14159265358979323846264338327950288");
    QVERIFY(label.text() != label.satz()); // elided on screen
    QVERIFY(label.satz().size() > 20);
    QCOMPARE(name(&label), label.satz());
}

void AccessibilityTest::newResultsAreSpoken() {
    auto form = hauptfenster();
    QVERIFY(form);
    auto* datum = qobject_cast<TDatumForm*>(oeffne(*form, "MMDatum", "DatumForm"));
    QWidget* fundstellen = oeffne(*form, "MMAlleFundstellen", "FundstellenForm");
    QWidget* beide = oeffne(*form, "MMBeide", "BeideForm");

    // The main window's search: the place and the comparisons, in one sentence.
    ereignisse().clear();
    // Resets the start, so the search finds the first "26" at decimal place 6 again.
    form->EdSuchwortChange(); // starts the search over
    form->BSucheClick();
    const QString ort = form->EdGefundenePos->text();
    const QString vergleiche = form->EdAnzahlVergleiche->text();
    QCOMPARE(ort, QStringLiteral("6"));
    // Exactly one sentence in the main window, holding both the place and the count.
    QCOMPARE(gesprochen(form.get()).size(), 1);
    const QString satz = gesprochen(form.get()).first();
    QVERIFY2(satz.contains(QStringLiteral("Dezimalstelle 6")) && satz.contains(vergleiche),
             qPrintable(satz));
    // The comparison window takes up the same search, once all six ran.
    QTRY_COMPARE(gesprochen(beide).size(), 1);
    QVERIFY2(gesprochen(beide).first().contains(QStringLiteral("lineare Suche: 6")),
             qPrintable(gesprochen(beide).first()));

    // The same search again is spoken again.
    ereignisse().clear();
    form->EdSuchwortChange(); // starts the search over
    form->BSucheClick();
    // The repeated search must be spoken again, with the same sentence.
    QCOMPARE(gesprochen(form.get()), QStringList{satz});

    // The date table's rows, once its search ends.
    ereignisse().clear();
    datum->EdDatum->setText(QStringLiteral("26.5.2035"));
    datum->BSuchenClick();
    // The date search ends asynchronously; its single sentence must hold the first row's second
    // and third cells.
    QTRY_COMPARE(gesprochen(datum).size(), 1);
    const QString zeilen = gesprochen(datum).first();
    QVERIFY2(zeilen.contains(datum->TFormen->item(0, 1)->text()) &&
                 zeilen.contains(datum->TFormen->item(0, 2)->text()),
             qPrintable(zeilen));

    // The count of all occurrences of a new word.
    ereignisse().clear();
    form->EdSuchwort->setText(QStringLiteral("9"));
    form->BSucheClick();
    // Changing the word triggers a count of all occurrences, whose sentence names the word in
    // German quotes.
    QTRY_COMPARE(gesprochen(fundstellen).size(), 1);
    QVERIFY2(gesprochen(fundstellen).first().contains(QStringLiteral("„9“ steht")),
             qPrintable(gesprochen(fundstellen).first()));

    // A finished series.
    auto* reihe = qobject_cast<TMessreiheForm*>(oeffne(*form, "MMMessreihe", "MessreiheForm"));
    // A bound of 2 and two words per length keep the series short.
    reihe->EdBis->setValue(2);
    reihe->EdWoerter->setValue(2);
    ereignisse().clear();
    reihe->BStartClick();
    QTRY_COMPARE(gesprochen(reihe).size(), 1);
    QVERIFY2(gesprochen(reihe).first().startsWith(QStringLiteral("Fertig: 2 Wortlängen")),
             qPrintable(gesprochen(reihe).first()));

    // Each step, to whoever works in the step window.
    auto* schritte = qobject_cast<TSchritteForm*>(oeffne(*form, "MMSchritte", "SchritteForm"));
    // The step sentence goes to the step window while it is active, so it is activated and the
    // activation polled.
    schritte->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), schritte);
    ereignisse().clear();
    schritte->BEinzelschritt->click();
    // The step, the counter and where the word stands, in one sentence, with
    // every sign in words.
    const QStringList schritt = gesprochen(schritte);
    QCOMPARE(schritt.size(), 1);
    QVERIFY2(schritt.first().contains(schritte->LVergleiche->text()) &&
                 schritt.first().contains(schritte->LAusrichtung->text()),
             qPrintable(schritt.first()));
    // The explanation shows the sign for "not equal", but the spoken sentence says " ungleich "
    // instead and contains none of the three signs below.
    QVERIFY2(schritte->LErklaerung->text().contains(QStringLiteral("\u2260")) &&
                 schritt.first().contains(QStringLiteral(" ungleich ")),
             qPrintable(schritt.first()));
    for (const QChar zeichen : {QChar(0x2260), QChar(0x2713), QChar(0x2717)}) {
        QVERIFY2(!schritt.first().contains(zeichen), qPrintable(schritt.first()));
    }
    // The explanation's accessible name must not contain that sign either.
    QCOMPARE(schritte->LErklaerung->accessibleName().contains(QChar(0x2260)), false);
}

// Creates the application and runs every private slot in turn, with init() before each.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
