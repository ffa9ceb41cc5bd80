/*
 * Builds the wait window at its designed 131×28 size, with only the label visible, centred on the
 * primary screen. zeigeFortschritt later lays out the progress bar and cancel button, shows them
 * and centres the grown window again. setzeFortschritt clamps values into the bar's 0–100 range.
 * schliesse hides the window and destroys its native window, and closeEvent refuses every close
 * request.
 */
#include "window/warten.h"

#include "sprache/texte.h"
#include "textview/schrift.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// The grown window: the label as before, the bar below it, the button at the
// bottom right.
constexpr int kRand = 6;
constexpr int kBreite = 240;
constexpr int kBalkenY = 26;
constexpr int kBalkenHoehe = 17;
constexpr int kKnopfY = 50;
constexpr int kKnopfBreite = 75;
constexpr int kKnopfHoehe = 25;

} // namespace

TwartenForm::TwartenForm(QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , Label1(new QLabel(tx("...die Datei wird geladen!"), this))
    , ProgressBar1(new QProgressBar(this))
    , BAbbrechen(new QPushButton(tx("Abbrechen"), this)) {
    setObjectName(QStringLiteral("wartenForm"));
    setWindowTitle(tx("Bitte warten..."));
    setWindowModality(Qt::ApplicationModal);
    setFont(dialogSchrift());
    setFixedSize(131, 28);

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(6, 6, 117, 13);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Wider fallback fonts may need more than the designed 117 pixels.
    Label1->resize(std::max(Label1->width(), Label1->sizeHint().width()), Label1->height());

    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    // The format shows, for example, "42 %".
    ProgressBar1->setFormat(QStringLiteral("%p %"));
    ProgressBar1->hide();
    BAbbrechen->setObjectName(QStringLiteral("BAbbrechen"));
    BAbbrechen->hide();

    zentriere();
}

void TwartenForm::zeigeFortschritt() {
    const int knopfBreite = std::max(kKnopfBreite, BAbbrechen->sizeHint().width());
    // The width is at least 240, or wider if the label grew. A label at x 6 with width 250 gives 6
    // + 250 + 6 = 262.
    const int breite = std::max(kBreite, Label1->x() + Label1->width() + kRand);
    ProgressBar1->setGeometry(kRand, kBalkenY, breite - 2 * kRand, kBalkenHoehe);
    // The button is right-aligned with the margin, and at least wide enough for its translated
    // caption.
    BAbbrechen->setGeometry(breite - kRand - knopfBreite, kKnopfY, knopfBreite, kKnopfHoehe);
    // The height is 50 + 25 + 6 = 81, leaving the margin below the button.
    setFixedSize(breite, kKnopfY + kKnopfHoehe + kRand);
    ProgressBar1->show();
    BAbbrechen->show();
    zentriere();
}

void TwartenForm::setzeFortschritt(int prozent) {
    ProgressBar1->setValue(std::clamp(prozent, 0, 100));
}

void TwartenForm::schliesse() {
    hide();
    destroy();
}

void TwartenForm::zentriere() {
    // Without a primary screen the window stays where it is.
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        // rect() is in local coordinates, so its centre is half the size, which puts the window's
        // centre on the screen's available centre.
        move(bildschirm->availableGeometry().center() - rect().center());
    }
}

void TwartenForm::closeEvent(QCloseEvent* ereignis) {
    ereignis->ignore();
}
