/*
 * Builds the about box. infoText holds the translated text with the version put in, infoHtml turns
 * each of its lines into a paragraph, and kurzeAdresse shortens the web address for the link
 * label. The link works as a keyboard control through eventFilter and myLabel2Event; a left click
 * or Enter calls myLabel2Click, which hands the address and a warning callback to oeffneUrl, by
 * default oeffneImBrowser. That callback holds a copy of meldung and no pointer to the window,
 * because the browser may report failure after the dialog has closed.
 */
#include "help/Info.h"

#include "help/Hilfefenster.h"

#include "common/build_info.h"
#include "sprache/texte.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <memory>

QString infoText() {
    return tx("Trevalo Version %1\n"
              "\n"
              "Das Programm dient im Mathematikunterricht der Suche\n"
              "in der Zahl Pi, zum Beispiel nach Telefonnummern,\n"
              "\n"
              "und im Informatikunterricht dem Vergleich\n"
              "von Algorithmen zur Textsuche.\n"
              "\n"
              "Trevalo-Projekt, Dezember 2026")
        .arg(QLatin1String(trevalo::kVersion));
}

QString infoHtml() {
    // Nine lines of the dialog font need 117 pixels, myLabel1 has 103: the
    // empty lines are drawn at half height, which keeps them as paragraph
    // breaks and lets the whole text fit.
    QString html;
    const QStringList zeilen = infoText().split(QLatin1Char('\n'));
    for (const QString& zeile : zeilen) {
        if (zeile.isEmpty()) {
            // A no-break space keeps the empty paragraph from collapsing, so it still takes up its
            // half-height line.
            html += QStringLiteral("<p style=\"margin:0; font-size:6px\">&#160;</p>");
        } else {
            // Escaping matters because the label is rich text: a "<" or "&" in a translation shows
            // as written.
            html += QStringLiteral("<p style=\"margin:0\">") + zeile.toHtmlEscaped() +
                    QStringLiteral("</p>");
        }
    }
    return html;
}

QString kurzeAdresse(const QUrl& adresse) {
    QString kurz = adresse.toString(QUrl::RemoveScheme | QUrl::StripTrailingSlash);
    // RemoveScheme keeps the "//" before the host, so an address with scheme and trailing slash
    // ends up as the bare host.
    if (kurz.startsWith(QStringLiteral("//"))) {
        kurz.remove(0, 2);
    }
    return kurz;
}

void oeffneImBrowser(const QUrl& adresse, std::function<void()> gescheitert) {
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // Without xdg-open, openUrl's result is the only sign of failure, and it is reported at once.
    if (xdgOpen.isEmpty()) {
        if (!QDesktopServices::openUrl(adresse)) {
            gescheitert();
        }
        return;
    }
    // xdg-open ends at once when it hands the address to a running browser
    // or finds none; it may also wait for a browser it started, so only an
    // early failure counts. The process belongs to the application, as the
    // about box may close before it ends.
    constexpr qint64 kFristMs = 15000;
    // Both handlers below delete the process with deleteLater, so it is freed once it ends or
    // fails to start.
    auto* prozess = new QProcess(QCoreApplication::instance());
    // Shared so that the finished handler's copy reads the same timer, started just before the
    // process.
    auto uhr = std::make_shared<QElapsedTimer>();
    QObject::connect(prozess, &QProcess::errorOccurred, prozess,
                     [prozess, gescheitert](QProcess::ProcessError fehler) {
                         // After FailedToStart no finished signal follows, so this handler must
                         // free the process; other errors end in finished.
                         if (fehler == QProcess::FailedToStart) {
                             gescheitert();
                             prozess->deleteLater();
                         }
                     });
    QObject::connect(prozess, &QProcess::finished, prozess,
                     [prozess, gescheitert, uhr](int code, QProcess::ExitStatus status) {
                         // Example: exit code 3 after 2 s reports failure; exit code 3 after 20 s
                         // is ignored, as the address was handed over long before.
                         if ((status != QProcess::NormalExit || code != 0) &&
                             uhr->elapsed() < kFristMs) {
                             gescheitert();
                         }
                         prozess->deleteLater();
                     });
    uhr->start();
    prozess->start(xdgOpen, {adresse.toString(QUrl::FullyEncoded)});
}

TInfoForm::TInfoForm(QWidget* parent)
    : QDialog(parent)
    , BOk(new QPushButton(tx("&OK"), this))
    , Panel1(new QFrame(this))
    , myLabel1(new QLabel(tx("Programmname, Version usw."), Panel1))
    , myLabel2(new QLabel(tx("Internetadresse"), Panel1))
    , PopupMenu1(new QMenu(this))
    , Schlieen1(new QAction(tx("Schließen"), this)) {
    oeffneUrl = oeffneImBrowser;
    // Default message box; the main window and tests replace it.
    meldung = [](QMessageBox::Icon symbol, const QString& titel, const QString& text) {
        QMessageBox box(symbol, titel, text, QMessageBox::Ok);
        // Plain text, so a translated message or an address with "<" is not read as markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    setObjectName(QStringLiteral("InfoForm"));
    setWindowTitle(tx("Info"));
    // Called before the children are placed, so the fixed client size of 365×180 holds their
    // geometries below.
    richteHilfefensterEin(*this, QSize(365, 180));

    BOk->setObjectName(QStringLiteral("BOk"));
    BOk->setGeometry(108, 151, 145, 25);
    BOk->setDefault(true);
    connect(BOk, &QPushButton::clicked, this, &TInfoForm::BOkClick);

    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(6, 6, 355, 139);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);

    myLabel1->setObjectName(QStringLiteral("myLabel1"));
    myLabel1->setGeometry(6, 6, 343, 103);
    myLabel1->setTextFormat(Qt::RichText);
    myLabel1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    myLabel1->setWordWrap(true);

    myLabel2->setObjectName(QStringLiteral("myLabel2"));
    myLabel2->setGeometry(42, 114, 259, 13);
    myLabel2->setTextFormat(Qt::PlainText);
    myLabel2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    myLabel2->setCursor(Qt::PointingHandCursor);
    QPalette blau = myLabel2->palette();
    blau.setColor(QPalette::WindowText, Qt::blue);
    myLabel2->setPalette(blau);
    // The dialog sees the label's focus, key and mouse events before the label does; see
    // eventFilter.
    myLabel2->installEventFilter(this);
    // Tab reaches the link, but a click gives it no focus, so clicking does not underline it.
    myLabel2->setFocusPolicy(Qt::TabFocus);
    setTabOrder(BOk, myLabel2);

    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Schlieen1->setObjectName(QStringLiteral("Schlieen1"));
    PopupMenu1->addAction(Schlieen1);
    connect(Schlieen1, &QAction::triggered, this, &TInfoForm::BOkClick);
    // Labels, panel and button defer to the window, so the menu serves all of it.
    setContextMenuPolicy(Qt::CustomContextMenu);
    // NoContextMenu hands the request to the parent, through Panel1 up to the dialog's custom
    // menu.
    for (QWidget* teil : {static_cast<QWidget*>(BOk), static_cast<QWidget*>(Panel1),
                          static_cast<QWidget*>(myLabel1), static_cast<QWidget*>(myLabel2)}) {
        teil->setContextMenuPolicy(Qt::NoContextMenu);
    }
    connect(this, &QWidget::customContextMenuRequested, this, &TInfoForm::zeigePopupMenu);

    // Runs after myLabel1 is set to rich text, so infoHtml's markup is rendered, not shown.
    FormCreate();
}

void TInfoForm::FormCreate() {
    myLabel1->setText(infoHtml());
    myLabel2->setText(kurzeAdresse(QUrl(QString::fromLatin1(kWebadresse))));
}

bool TInfoForm::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Enter or Return is consumed here; focus changes only toggle the underline and go on to the
    // default handling.
    if (objekt == myLabel2 && myLabel2Event(ereignis)) {
        return true;
    }
    // A click is a release of the left button over the label it was pressed on.
    if (objekt == myLabel2 && ereignis->type() == QEvent::MouseButtonRelease) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        // Qt delivers the release to the widget that got the press, so a position inside the label
        // means the press was there too; dragging off cancels.
        if (maus->button() == Qt::LeftButton &&
            myLabel2->rect().contains(maus->position().toPoint())) {
            myLabel2Click();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

bool TInfoForm::myLabel2Event(QEvent* ereignis) {
    switch (ereignis->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        QFont schrift = myLabel2->font();
        schrift.setUnderline(ereignis->type() == QEvent::FocusIn);
        myLabel2->setFont(schrift);
        return false;
    }
    case QEvent::KeyPress: {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Key_Enter is the keypad's Enter, Key_Return the main one.
        if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
            myLabel2Click();
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void TInfoForm::myLabel2Click() {
    const QString adresse = QString::fromLatin1(kWebadresse);
    // The lambda copies meldung and the address, so it stays valid when oeffneImBrowser calls it
    // after this window is gone.
    oeffneUrl(QUrl(adresse), [melde = meldung, adresse] {
        melde(QMessageBox::Warning, tx("Warnung"),
              tx("Die Adresse %1 konnte nicht geöffnet werden.").arg(adresse));
    });
}

void TInfoForm::BOkClick() {
    close();
}

void TInfoForm::zeigePopupMenu(const QPoint& position) {
    // The request's position is in dialog coordinates; popup needs global ones.
    PopupMenu1->popup(mapToGlobal(position));
}
