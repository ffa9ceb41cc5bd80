/*
 * Shows the readme in a read-only fixed-size dialog. liesmichPfad picks the German file, or the
 * English one when the language is English and that file exists. The constructor routes the memo's
 * and the button's key and focus events through eventFilter and gives the window one context menu,
 * whose only action closes it. Focus entering the memo is passed on to the close button, whose
 * arrow, page, Home and End keys scroll the memo, so the text is read from the button by keyboard.
 */
#include "help/liesmich.h"

#include "help/Hilfefenster.h"
#include "help/textdatei.h"

#include "common/datafile.h"
#include "format/sprache.h"
#include "sprache/texte.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <filesystem>
#include <system_error>

QString liesmichPfad(const QString& programmVerzeichnis) {
    // encodeName gives the local 8-bit form of the path for std::filesystem; decodeName at the end
    // turns it back.
    const std::filesystem::path verzeichnis(QFile::encodeName(programmVerzeichnis).toStdString());
    std::filesystem::path pfad = trevalo::dataFile(verzeichnis, "liesmich.txt");
    if (format::sprache() == format::Sprache::englisch) {
        const std::filesystem::path englisch = trevalo::dataFile(verzeichnis, "readme-en.txt");
        std::error_code fehler;
        // With the error_code overload a missing or unreadable English file yields false instead
        // of throwing, and the German path stays.
        if (std::filesystem::is_regular_file(englisch, fehler)) {
            pfad = englisch;
        }
    }
    return QFile::decodeName(QByteArray::fromStdString(pfad.string()));
}

QString standardLiesmichPfad() {
    return liesmichPfad(QCoreApplication::applicationDirPath());
}

TLiesmichForm::TLiesmichForm(QWidget* parent, const QString& liesmichPfad)
    : QDialog(parent)
    , Mliesmich(new QPlainTextEdit(this))
    , BSchliessen(new QPushButton(tx("&Schließen"), this))
    , PopupMenu1(new QMenu(this))
    , Schlieen1(new QAction(tx("Schließen"), this)) {
    setObjectName(QStringLiteral("LiesmichForm"));
    setWindowTitle(tx("Lies mich!"));
    // Called before the children are placed, so the fixed 545×329 client area holds the memo and
    // button geometries below.
    richteHilfefensterEin(*this, QSize(545, 329));

    Mliesmich->setObjectName(QStringLiteral("Mliesmich"));
    Mliesmich->setGeometry(2, 2, 539, 293);
    Mliesmich->setReadOnly(true);
    Mliesmich->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Mliesmich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Mliesmich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = Mliesmich->palette();
    // Base is the memo's text background; it takes the button colour like the window itself.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    Mliesmich->setPalette(palette);
    // The filter sees the memo's keys and focus before the memo; see eventFilter.
    Mliesmich->installEventFilter(this);

    BSchliessen->setObjectName(QStringLiteral("BSchliessen"));
    BSchliessen->setGeometry(2, 302, 153, 25);
    connect(BSchliessen, &QPushButton::clicked, this, &TLiesmichForm::BSchliessenClick);
    BSchliessen->installEventFilter(this);
    setTabOrder(Mliesmich, BSchliessen);

    // One pop-up menu for the whole window: the memo brings its own, which
    // is replaced; the button defers to the window.
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Schlieen1->setObjectName(QStringLiteral("Schlieen1"));
    PopupMenu1->addAction(Schlieen1);
    connect(Schlieen1, &QAction::triggered, this, &TLiesmichForm::BSchliessenClick);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The memo's own editing menu is replaced by the window's one-entry menu.
    Mliesmich->setContextMenuPolicy(Qt::CustomContextMenu);
    BSchliessen->setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { zeigePopupMenu(this, p); });
    connect(Mliesmich, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { zeigePopupMenu(Mliesmich->viewport(), p); });

    FormCreate(liesmichPfad);
}

void TLiesmichForm::FormCreate(const QString& liesmichPfad) {
    // When leseTextdatei yields no text, the memo stays empty and the window still opens.
    if (const auto text = leseTextdatei(liesmichPfad)) {
        Mliesmich->setPlainText(*text);
    }
}

bool TLiesmichForm::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == Mliesmich) {
        switch (ereignis->type()) {
        case QEvent::KeyPress:
            // MliesmichKeyPress: every typed character is dropped.
            if (!static_cast<QKeyEvent*>(ereignis)->text().isEmpty()) {
                return true;
            }
            break;
        case QEvent::FocusIn:
            // The event is not consumed: the memo takes the focus, and MliesmichEnter then moves
            // it on to the button.
            MliesmichEnter();
            break;
        default:
            break;
        }
    }
    if (objekt == BSchliessen && ereignis->type() == QEvent::KeyPress &&
        BSchliessenKeyPress(static_cast<QKeyEvent*>(ereignis))) {
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

bool TLiesmichForm::BSchliessenKeyPress(QKeyEvent* taste) {
    // Combinations with Alt or Meta stay with the button's default handling.
    if (taste->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    QAbstractSlider::SliderAction aktion;
    switch (taste->key()) {
    case Qt::Key_Up:
        aktion = QAbstractSlider::SliderSingleStepSub;
        break;
    case Qt::Key_Down:
        aktion = QAbstractSlider::SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        aktion = QAbstractSlider::SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        aktion = QAbstractSlider::SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        aktion = QAbstractSlider::SliderToMinimum;
        break;
    case Qt::Key_End:
        aktion = QAbstractSlider::SliderToMaximum;
        break;
    default:
        return false;
    }
    // Acts on the memo's scroll bar as its own controls would; PageDown, for example, adds one
    // page step.
    Mliesmich->verticalScrollBar()->triggerAction(aktion);
    return true;
}

void TLiesmichForm::MliesmichEnter() {
    // The button keeps the keyboard, so its keys scroll the memo through BSchliessenKeyPress.
    BSchliessen->setFocus(Qt::OtherFocusReason);
}

void TLiesmichForm::BSchliessenClick() {
    close();
}

void TLiesmichForm::zeigePopupMenu(QWidget* quelle, const QPoint& position) {
    // The source widget maps its local position to the screen, because the window's and the
    // viewport's coordinates differ.
    PopupMenu1->popup(quelle->mapToGlobal(position));
}
