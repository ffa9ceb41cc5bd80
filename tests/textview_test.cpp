// The text view on the offscreen platform: wrapping, selection, scrolling,
// copying, fonts and the mouse.

#include "textview/TextView.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>

namespace {

// Tests a TextView widget on screen with an 11-pixel Courier New font at 538×288 pixels. Each slot
// gets a fresh view from init, and cleanup destroys it, so no state carries from one case to the
// next. A case sets text with setText and then drives the view through its selection setters, its
// vertical scroll bar, resizes, font changes, key presses and mouse events. It then checks where
// the view scrolled through firstVisibleOffset, visibleEnd, selectionInSight and the row contents
// read back by rowTexts. setColumns resizes until columns() reports an exact count, so the wrap
// expectations can be written in characters.
QFont viewFont(int pixelSize) {
    QFont font("Courier New");
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// The displayed content of each row in sight, as Latin-1 bytes.
QStringList rowTexts(const TextView& view) {
    QStringList out;
    // Only the bytes from start up to contentEnd are taken, so a row's trailing CRLF is left out,
    // and so is the space a full row wraps at (see the wrap table). fromLatin1 maps each byte to
    // one character, so a row's string size equals its byte count.
    for (const RowLayout::Row& row : view.rowsInSight()) {
        out << QString::fromLatin1(view.text().substr(row.start, row.contentEnd - row.start));
    }
    return out;
}

} // namespace

// Qt Test runs the private slots in declaration order, each between init and cleanup. A slot
// ending in _data fills a table, and the slot of the same name reads each table row through
// QFETCH.
class TextViewTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void basicSettings();
    void wrapsRows_data();
    void wrapsRows();
    void selectsAndScrollsToEndOfLongLine();
    void scrollsByRowsAndPages();
    void selectionGoesAThirdDown_data();
    void selectionGoesAThirdDown();
    void longSelectionKeepsItsStartInSight();
    void lastRowReachesBottomAtMaximum();
    void setTextResetsSelectionAndScroll();
    void clampsSelection_data();
    void clampsSelection();
    void copiesAsUnicode();
    void fontChangeRewraps();
    void resizeRewrapsAndKeepsPosition();
    void resizeOrFontKeepsSelectionInSight_data();
    void resizeOrFontKeepsSelectionInSight();
    void mouseDragAndShiftClickSelect();
    void highlightUsesActiveColoursWithoutFocus();
    void softHyphenKeepsItsCell();

private:
    // Narrows the shown view to exactly `cols` characters per row.
    void setColumns(int cols);

    // Owned by the fixture. It is created in init and destroyed in cleanup, so every slot starts
    // with empty text, no selection and scroll value 0.
    std::unique_ptr<TextView> view_;
};

void TextViewTest::init() {
    view_ = std::make_unique<TextView>();
    view_->setFont(viewFont(11));
    view_->resize(538, 288);
    view_->show();
    // init fails the test if the window is never exposed, so geometry-dependent values such as
    // columns() and rowsInView() are settled before any slot reads them.
    QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
}

void TextViewTest::cleanup() {
    view_.reset();
}

void TextViewTest::setColumns(int cols) {
    // From a width too small for `cols` cells up to the first that holds them.
    int width = view_->width() - view_->viewport()->width() + cols;
    // Grows one pixel at a time and stops at the first width whose columns() equals cols. The 4000
    // cap ends the loop if no width gives that count, and the comparison after it then fails the
    // test.
    while (view_->columns() != cols && width < 4000) {
        view_->resize(++width, view_->height());
    }
    QCOMPARE(view_->columns(), cols);
}

void TextViewTest::basicSettings() {
    QCOMPARE(view_->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(view_->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(view_->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The bar must be visible even with the empty text, because its policy is always-on rather
    // than as-needed.
    QVERIFY(view_->verticalScrollBar()->isVisible());
    // The empty text is one empty row.
    QCOMPARE(rowTexts(*view_), QStringList{QString()});
}

void TextViewTest::wrapsRows_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("rows");
    // Ten characters per row.
    QTest::newRow("breaks_after_last_space_that_fits")
        << QByteArray("aaa bbb cccc dd") << QStringList{"aaa bbb ", "cccc dd"};
    // Nine letters and a space fill exactly ten cells, so the space stays on the first row and
    // "bbb" begins the second.
    QTest::newRow("space_in_last_cell_fits")
        << QByteArray("aaaaaaaaa bbb") << QStringList{"aaaaaaaaa ", "bbb"};
    // With no space to break at, the row is cut after its tenth character.
    QTest::newRow("row_without_space_breaks_at_its_end")
        << QByteArray("abcdefghijklmn") << QStringList{"abcdefghij", "klmn"};
    // The trailing CRLF leaves an empty last row, so three rows are expected.
    QTest::newRow("crlf_ends_row_and_is_not_drawn")
        << QByteArray("ab\r\ncd\r\n") << QStringList{"ab", "cd", ""};
    // A full row followed directly by CRLF breaks once: no empty row appears between "abcdefghij"
    // and "k".
    QTest::newRow("full_row_then_crlf")
        << QByteArray("abcdefghij\r\nk") << QStringList{"abcdefghij", "k"};
    // Each CRLF at the start of a line gives one empty row.
    QTest::newRow("empty_lines") << QByteArray("\r\n\r\nx") << QStringList{"", "", "x"};
    // The space a full row wraps at starts no row.
    QTest::newRow("space_after_full_row_starts_no_row")
        << QByteArray("abcdefghij klm") << QStringList{"abcdefghij", "klm"};
    // The space and the CRLF after a full row together start no extra row.
    QTest::newRow("space_after_full_row_then_crlf")
        << QByteArray("abcdefghij \r\nklm") << QStringList{"abcdefghij", "klm"};
    // "abcd efghi" is exactly ten cells, so the row ends there, and the space after it is the one
    // it wraps at.
    QTest::newRow("words_fill_the_row")
        << QByteArray("abcd efghi jklm") << QStringList{"abcd efghi", "jklm"};
}

void TextViewTest::wrapsRows() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, rows);
    setColumns(10);
    view_->setText(text.toStdString());
    // Every row in sight is compared, so all expected rows must fit in the view; these cases need
    // at most three.
    QCOMPARE(rowTexts(*view_), rows);
}

void TextViewTest::selectsAndScrollsToEndOfLongLine() {
    // One line of 100 million bytes with no break, ending in the eight bytes "12345678", so the
    // offsets exceed 32-bit cell counts per row only through the 64-bit offset type.
    const std::int64_t n = 100'000'000;
    std::string digits(static_cast<std::size_t>(n), '7');
    digits.replace(digits.size() - 8, 8, "12345678");
    view_->setText(std::move(digits));
    QCOMPARE(view_->firstVisibleOffset(), 0);

    view_->setSelectionStart(n - 8);
    view_->setSelectionLength(8);
    QCOMPARE(view_->selectionStart(), n - 8);
    QCOMPARE(view_->selectionLength(), 8);
    QCOMPARE(view_->selectedText(), QString("12345678"));
    // Selecting the last eight bytes must scroll so that the selection's start is not above the
    // top, the text's end is in sight, and the cell of the final byte has a non-empty rectangle.
    QVERIFY(view_->firstVisibleOffset() <= n - 8);
    QVERIFY(view_->visibleEnd() >= n);
    QVERIFY(!view_->cellRect(n - 1).isEmpty());

    // And back to the start: start 0, length 0 shows the top again.
    view_->setSelectionStart(0);
    view_->setSelectionLength(0);
    // Moving the selection back to offset 0 must scroll all the way to the top again.
    QCOMPARE(view_->firstVisibleOffset(), 0);
}

void TextViewTest::scrollsByRowsAndPages() {
    std::string text;
    for (int i = 0; i < 100; ++i) {
        text += "line " + std::to_string(i) + "\r\n";
    }
    view_->setText(text);
    const auto rowStart = [&](int i) {
        return static_cast<std::int64_t>(text.find("line " + std::to_string(i) + "\r"));
    };
    QScrollBar* bar = view_->verticalScrollBar();
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // A single step scrolls by one row, and a page step by rowsInView rows.
    QCOMPARE(view_->firstVisibleOffset(), rowStart(1));
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(view_->firstVisibleOffset(), rowStart(1 + view_->rowsInView()));
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    QCOMPARE(view_->firstVisibleOffset(), rowStart(1));
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(view_->firstVisibleOffset(), 0);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    // A step up at the top leaves the view at offset 0.
    QCOMPARE(view_->firstVisibleOffset(), 0);
}

void TextViewTest::selectionGoesAThirdDown_data() {
    QTest::addColumn<int>("from"); // top row before
    QTest::addColumn<int>("line"); // the selected line
    QTest::addColumn<int>("top");  // top row after; -1: a third above the line
    QTest::newRow("below the page") << 0 << 50 << -1;
    QTest::newRow("above the page") << 60 << 20 << -1;
    QTest::newRow("near the start") << 60 << 2 << 0;
    QTest::newRow("in sight stays put") << 10 << 12 << 10;
    // A line of -1 is resolved to the last row in sight, which is from + rowsInView - 1.
    QTest::newRow("last row in sight stays put") << 10 << -1 << 10;
}

void TextViewTest::selectionGoesAThirdDown() {
    QFETCH(int, from);
    QFETCH(int, line);
    QFETCH(int, top);
    std::string text;
    for (int i = 0; i < 100; ++i) {
        text += "line " + std::to_string(i) + "\r\n";
    }
    view_->setText(text);
    const auto rowStart = [&](int i) {
        return static_cast<std::int64_t>(text.find("line " + std::to_string(i) + "\r"));
    };
    const int third = view_->rowsInView() / 3;
    QVERIFY(third >= 3);
    if (line < 0) {
        line = from + view_->rowsInView() - 1;
    }
    if (top < 0) {
        top = line - third;
    }
    view_->setSelectionStart(rowStart(from));
    view_->setSelectionLength(1);
    // The scroll bar's value is a byte offset, as the cast of rowStart shows. The check that
    // follows confirms that the view took that offset as its top row.
    view_->verticalScrollBar()->setValue(static_cast<int>(rowStart(from)));
    QCOMPARE(view_->firstVisibleOffset(), rowStart(from));

    view_->setSelectionStart(rowStart(line));
    view_->setSelectionLength(4);
    // Only after the selection moves is the top compared with the row a third above the line, or
    // with the unchanged top for the in-sight cases.
    QCOMPARE(view_->firstVisibleOffset(), rowStart(top));
    QVERIFY(view_->selectionInSight());
}

void TextViewTest::longSelectionKeepsItsStartInSight() {
    // Ten rows of ten characters; the view shows fewer rows than the
    // selection spans from a third down, so its end goes to the bottom row,
    // and one longer than the view starts on the top row.
    setColumns(10);
    // The viewport is made nine line spacings plus two pixels high. The test then relies only on
    // the resulting rowsInView being at least six.
    view_->resize(view_->width(), view_->height() - view_->viewport()->height() +
                                      9 * QFontMetrics(view_->font()).lineSpacing() + 2);
    const int rows = view_->rowsInView();
    QVERIFY(rows >= 6);
    view_->setText(std::string(1000, 'x'));
    view_->setSelectionStart(500);
    view_->setSelectionLength(10 * (rows - 1));
    // 1000 x's at ten per row form 100 full rows. A selection from 500 that spans rows - 1 rows
    // must end exactly at the visible end, on the bottom row.
    QCOMPARE(view_->visibleEnd(), 500 + 10 * (rows - 1));
    QVERIFY(view_->selectionInSight());
    view_->setSelectionStart(200);
    view_->setSelectionLength(10 * (rows + 3));
    // A selection of rows + 3 rows is longer than the view, so its start at 200 must be the top
    // row.
    QCOMPARE(view_->firstVisibleOffset(), 200);
}

void TextViewTest::lastRowReachesBottomAtMaximum() {
    const std::string text(100'000, 'x');
    setColumns(10);
    view_->setText(text);
    QScrollBar* bar = view_->verticalScrollBar();
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(view_->visibleEnd(), static_cast<std::int64_t>(text.size()));
    // 100 000 bytes at ten per row are 10 000 full rows. At the maximum, the last rowsInView rows
    // fill the view: 20 rows in view put the top at 100 000 − 200 = 99 800.
    QCOMPARE(view_->firstVisibleOffset(), 100'000 - 10 * view_->rowsInView());
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // A page step at the maximum leaves the top unchanged.
    QCOMPARE(view_->firstVisibleOffset(), 100'000 - 10 * view_->rowsInView());
}

void TextViewTest::setTextResetsSelectionAndScroll() {
    view_->setText(std::string(100'000, 'x'));
    view_->setSelectionStart(90'000);
    view_->setSelectionLength(5);
    // Selecting near byte 90 000 scrolls the view away from the top first, so the zeros checked
    // below show that setText resets both the selection and the scroll position.
    QVERIFY(view_->firstVisibleOffset() > 0);
    QSignalSpy changed(view_.get(), &TextView::textChanged);
    view_->setText("abc");
    // Exactly one textChanged per setText.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(view_->text(), std::string("abc"));
    QCOMPARE(view_->selectionStart(), 0);
    QCOMPARE(view_->selectionLength(), 0);
    QCOMPARE(view_->verticalScrollBar()->value(), 0);
    QCOMPARE(rowTexts(*view_), QStringList{"abc"});
}

void TextViewTest::clampsSelection_data() {
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("expectedStart");
    QTest::addColumn<qint64>("expectedLength");
    // The text is "hello" (5 characters).
    QTest::newRow("inside") << qint64(1) << qint64(3) << qint64(1) << qint64(3);
    QTest::newRow("length_past_end") << qint64(2) << qint64(100) << qint64(2) << qint64(3);
    // A start past the end clamps to 5, the text's end. No byte is left to select, so the length
    // of 2 becomes 0.
    QTest::newRow("start_past_end") << qint64(9) << qint64(2) << qint64(5) << qint64(0);
    // -4 clamps to 0, and the length of 2 then fits.
    QTest::newRow("negative_start") << qint64(-4) << qint64(2) << qint64(0) << qint64(2);
    // A negative length clamps to 0.
    QTest::newRow("negative_length") << qint64(1) << qint64(-2) << qint64(1) << qint64(0);
}

void TextViewTest::clampsSelection() {
    QFETCH(qint64, start);
    QFETCH(qint64, length);
    QFETCH(qint64, expectedStart);
    QFETCH(qint64, expectedLength);
    view_->setText("hello");
    QSignalSpy changed(view_.get(), &TextView::selectionChanged);
    view_->setSelectionStart(start);
    // Setting the start alone leaves the length at 0.
    QCOMPARE(view_->selectionLength(), 0);
    view_->setSelectionLength(length);
    QCOMPARE(view_->selectionStart(), expectedStart);
    QCOMPARE(view_->selectionLength(), expectedLength);
    // One selectionChanged per setter call, in every table row, including those where a value was
    // clamped.
    QCOMPARE(changed.count(), 2);
}

// Two high bytes stand between 'x' and 'y'. selectedText, copy() and Ctrl+C must all produce the
// same Unicode string, with one character per byte.
void TextViewTest::copiesAsUnicode() {
    view_->setText("x\xe4\x80y");
    view_->setSelectionStart(1);
    view_->setSelectionLength(2);
    QCOMPARE(view_->selectedText(), QString::fromUtf8("ä€"));
    // Clearing the clipboard first makes the next comparison prove that copy() itself wrote it.
    QApplication::clipboard()->clear();
    view_->copy();
    QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("ä€"));

    view_->setSelectionStart(0);
    view_->setSelectionLength(4);
    QApplication::clipboard()->clear();
    // Ctrl+C sent as a key event must have the same effect as calling copy().
    QTest::keyClick(view_.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("xä€y"));

    // Without a selection Ctrl+C keeps what the clipboard holds.
    view_->setSelectionStart(2);
    // The earlier length of 4 does not survive setSelectionStart, which is what leaves no
    // selection for this Ctrl+C.
    QTest::keyClick(view_.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("xä€y"));
}

void TextViewTest::fontChangeRewraps() {
    view_->setText(std::string(1000, 'x'));
    const int cols = view_->columns();
    QCOMPARE(rowTexts(*view_).first().size(), cols);
    view_->setFont(viewFont(22));
    // Doubling the pixel size must lower the column count. The first row must be rewrapped to the
    // new count.
    QVERIFY(view_->columns() < cols);
    QCOMPARE(rowTexts(*view_).first().size(), view_->columns());
    // 1000 bytes filled 1000/cols rows at the old width. With a larger font, fewer rows than that
    // are in sight.
    QVERIFY(view_->rowsInSight().size() < static_cast<std::size_t>(1000 / cols));
}

void TextViewTest::resizeRewrapsAndKeepsPosition() {
    // Scrolled away from the selection at the start, which stays out of sight.
    view_->setText(std::string(100'000, 'x'));
    view_->verticalScrollBar()->setValue(50'000);
    // Writing firstVisibleOffset back into the bar aligns the scroll value with the row start the
    // view chose, so top is the start of a row.
    view_->verticalScrollBar()->setValue(static_cast<int>(view_->firstVisibleOffset()));
    const std::int64_t top = view_->firstVisibleOffset();
    QVERIFY(top > 0);
    QVERIFY(!view_->selectionInSight());
    // The 100 000 x's are rewrapped into rows of exactly ten, so the row holding byte top starts
    // at top rounded down to a multiple of ten; for example, 49 987 gives 49 980.
    setColumns(10);
    QCOMPARE(rowTexts(*view_).first(), QString(10, 'x'));
    // The row that holds the former top offset is the top row now.
    QCOMPARE(view_->firstVisibleOffset(), top / 10 * 10);
}

void TextViewTest::resizeOrFontKeepsSelectionInSight_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("inSightBefore");
    QTest::newRow("narrower") << "narrower" << true;
    QTest::newRow("lower") << "lower" << true;
    QTest::newRow("larger font") << "font" << true;
    // Narrowing must not pull into sight a selection that was out of sight.
    QTest::newRow("out of sight stays out") << "narrower" << false;
}

void TextViewTest::resizeOrFontKeepsSelectionInSight() {
    QFETCH(QString, change);
    QFETCH(bool, inSightBefore);
    // Prose, so rows wrap at spaces and move by more than the width's ratio.
    std::string text;
    for (int i = 0; i < 2000; ++i) {
        // The words Wort0 to Wort1999 are separated by spaces, with a CRLF after every fifteenth
        // word, so each line is long and wraps at spaces.
        text += "Wort" + std::to_string(i) + (i % 15 == 14 ? "\r\n" : " ");
    }
    view_->setText(text);
    const auto offset = static_cast<std::int64_t>(text.find("Wort1200 "));
    view_->setSelectionStart(offset);
    // The eight selected bytes are exactly "Wort1200".
    view_->setSelectionLength(8);
    QVERIFY(view_->selectionInSight());
    if (!inSightBefore) {
        view_->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
        QVERIFY(!view_->selectionInSight());
    } else {
        // Onto the bottom rows, where a change of the layout pushes it out.
        const std::int64_t row = view_->firstVisibleOffset();
        // Scrolls up one row at a time while the selection is still in sight, for at most
        // rowsInView steps. The single step down afterwards brings it back onto the bottom row.
        for (int i = 0; i < view_->rowsInView() && view_->selectionInSight(); ++i) {
            view_->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        }
        view_->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QVERIFY(view_->firstVisibleOffset() < row);
        QVERIFY(view_->selectionInSight());
    }
    if (change == QStringLiteral("narrower")) {
        view_->resize(view_->width() / 2, view_->height());
    } else if (change == QStringLiteral("lower")) {
        view_->resize(view_->width(), view_->height() / 2);
    } else {
        view_->setFont(viewFont(16));
    }
    // The selection is in sight afterwards exactly when it was before, and the change leaves its
    // start offset untouched.
    QCOMPARE(view_->selectionInSight(), inSightBefore);
    QCOMPARE(view_->selectionStart(), offset);
}

void TextViewTest::mouseDragAndShiftClickSelect() {
    view_->setText("hello world\r\nsecond line");
    QWidget* port = view_->viewport();
    // One pixel right of and two pixels below a cell's top-left corner lands inside that cell.
    const QPoint cell0 = view_->cellRect(0).topLeft() + QPoint(1, 2);
    const QPoint cell5 = view_->cellRect(5).topLeft() + QPoint(1, 2);
    QTest::mousePress(port, Qt::LeftButton, {}, cell0);
    QTest::mouseMove(port, cell5);
    QTest::mouseRelease(port, Qt::LeftButton, {}, cell5);
    QCOMPARE(view_->selectionStart(), 0);
    // A press on cell 0 and a release on cell 5 select offsets 0 to 4; the cell under the release
    // is not included.
    QCOMPARE(view_->selectionLength(), 5);
    QCOMPARE(view_->selectedText(), QString("hello"));

    // Shift+click on the second row extends from the same anchor.
    const QPoint cell19 = view_->cellRect(19).topLeft() + QPoint(1, 2);
    // Offset 19 is the space after "second": "hello world" is 0 to 10, the CRLF is 11 and 12, and
    // "second" is 13 to 18. The selection therefore runs from the anchor at 0 up to, but not
    // including, 19.
    QTest::mouseClick(port, Qt::LeftButton, Qt::ShiftModifier, cell19);
    QCOMPARE(view_->selectionStart(), 0);
    QCOMPARE(view_->selectedText(), QString("hello world\r\nsecond"));

    // A plain click collapses the selection.
    QTest::mouseClick(port, Qt::LeftButton, {}, cell5);
    // A plain click moves the anchor to the clicked offset with length 0.
    QCOMPARE(view_->selectionStart(), 5);
    QCOMPARE(view_->selectionLength(), 0);
}

void TextViewTest::highlightUsesActiveColoursWithoutFocus() {
    QPalette pal = view_->palette();
    pal.setColor(QPalette::Active, QPalette::Highlight, QColor(200, 0, 0));
    pal.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0, 200, 0));
    // The active highlight is red and the inactive one green, so the pixel colour shows which
    // palette group the view painted with.
    view_->setPalette(pal);
    view_->setText("ab  cd");
    view_->setSelectionStart(2);
    view_->setSelectionLength(2);
    view_->clearFocus();
    QVERIFY(!view_->hasFocus());
    const QImage image = view_->viewport()->grab().toImage();
    const QRect cell = view_->cellRect(2);
    const qreal ratio = image.devicePixelRatio();
    // grab returns an image at the screen's device pixel ratio, so widget coordinates are scaled
    // by it to find the pixel.
    const QPoint inside = (QPointF(cell.center()) * ratio).toPoint();
    QCOMPARE(image.pixelColor(inside), QColor(200, 0, 0));
    const QPoint outside = (QPointF(view_->cellRect(5).center()) * ratio).toPoint();
    // Cell 5 lies outside the two selected cells 2 and 3, so it must not carry the highlight
    // colour.
    QVERIFY(image.pixelColor(outside) != QColor(200, 0, 0));
}

void TextViewTest::softHyphenKeepsItsCell() {
    // With a fixed-pitch font a row is drawn in one call, where the font
    // gives a soft hyphen no width: the characters after it slid one cell
    // left of where selection and mouse place them.
    QFont mono("DejaVu Sans Mono");
    mono.setPixelSize(11);
    view_->setFont(mono);
    // QFontInfo reports the font actually resolved, which can differ from the requested family.
    if (!QFontInfo(view_->font()).fixedPitch()) {
        QSKIP("no fixed-pitch font installed");
    }
    auto cellsThreeAndFour = [&](const std::string& text) {
        view_->setText(text);
        // Sets the text, then grabs only cells 3 and 4 of the viewport.
        return view_->viewport()->grab(view_->cellRect(3).united(view_->cellRect(4))).toImage();
    };
    // The literal is split because a hex escape takes in every hex digit that follows it, and 'c'
    // and 'd' are hex digits. Cells 3 and 4 must look the same whether a soft hyphen or an 'x'
    // sits in cell 2.
    QCOMPARE(cellsThreeAndFour("ab\xAD"
                               "cd"),
             cellsThreeAndFour("abxcd"));
}

// QTEST_MAIN builds the QApplication that the widget and the clipboard need, and runs the slots.
QTEST_MAIN(TextViewTest)
#include "textview_test.moc"
