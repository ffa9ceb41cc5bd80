/*
 * Sets up a dialog as a fixed-size window without minimise or maximise box, with the dialog font
 * and the button-face colour as background, and moves it so its client rectangle is centred on the
 * available area of its screen, or of the primary screen when the window has none yet.
 */
#include "help/Hilfefenster.h"

#include "textview/schrift.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPalette>
#include <QRect>
#include <QScreen>

void richteHilfefensterEin(QDialog& fenster, const QSize& client) {
    fenster.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    fenster.setFixedSize(client);
    fenster.setFont(dialogSchrift());

    QPalette palette = fenster.palette();
    // The Window role takes the Button colour, so the dialog's background matches its buttons.
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    fenster.setPalette(palette);

    // Moving the window before it is shown also keeps QDialog from placing it
    // over its parent instead.
    const QScreen* bildschirm = fenster.screen();
    if (bildschirm == nullptr) {
        bildschirm = QGuiApplication::primaryScreen();
    }
    if (bildschirm != nullptr) {
        // A rectangle of the client size, centred on the screen's free area, yields the top-left
        // corner to move to.
        QRect rahmen(QPoint(0, 0), client);
        rahmen.moveCenter(bildschirm->availableGeometry().center());
        fenster.move(rahmen.topLeft());
    }
}
