#pragma once
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The small stay-on-top window shown while a file is being loaded. It has no
// border icons and, at first, nothing the user can operate. It is
// application-modal: while it shows, the other windows repaint but take no
// input. A load that takes longer than a moment grows it to show its progress
// and a button to cancel it (zeigeFortschritt).
class TwartenForm : public QWidget {
    Q_OBJECT
public:
    explicit TwartenForm(QWidget* parent = nullptr);

    // Grows the window, centred again, to show ProgressBar1 and BAbbrechen.
    void zeigeFortschritt();
    // Sets the progress bar, 0 to 100.
    void setzeFortschritt(int prozent);
    // Hides the window and gives up its native window at once: an
    // activation the window manager grants it late (Qt asks for one when the
    // user activates another window of the program while this one is
    // modal) then finds no window, and cannot take the activation from the
    // window that has it after the load.
    void schliesse();

    QLabel* Label1;
    QProgressBar* ProgressBar1; // hidden until zeigeFortschritt
    QPushButton* BAbbrechen;    // hidden until zeigeFortschritt

protected:
    // Window managers may show a close box anyway; closing is refused, the
    // window goes only when the load ends.
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void zentriere();
};
