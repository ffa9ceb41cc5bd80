#pragma once
// Work of a lesson window that may take longer than 0.2 s: it runs on a
// worker thread over data the window handed it (never a widget), shows a
// progress row with "Abbrechen" once it has run 0.2 s, and reports back on
// the window's thread.

#include <QObject>

#include <functional>

class QProgressBar;
class QPushButton;
class QThread;
class QTimer;
class QWidget;

class THintergrundarbeit : public QObject {
    Q_OBJECT
public:
    // The row holds a progress bar (0 .. 1000) and the "Abbrechen" button; it
    // is hidden while nothing runs. Both are created here, in `zeile`.
    explicit THintergrundarbeit(QWidget* zeile);
    // Asks a running worker to stop and waits for it.
    ~THintergrundarbeit() override;

    struct Auftrag {
        std::function<void()> arbeit;    // runs on the worker thread
        std::function<int()> stand;      // any thread; 0 .. 1000
        std::function<void()> abbrechen; // any thread; makes `arbeit` return soon
        std::function<void()> fertig;    // the window's thread, after `arbeit` returned
    };
    // Starts `auftrag`. A worker still running is cancelled and waited for
    // first; its `fertig` is not called.
    void starte(Auftrag auftrag);
    bool laeuft() const;
    // Cancels the running worker and waits for it; its `fertig` is not called.
    void brichAbUndWarte();

    QProgressBar* balken;
    QPushButton* BAbbrechen;

signals:
    // After every `fertig`: the tests wait for this.
    void beendet();

private:
    void zeigeStand();
    void workerEnde(unsigned nummer);

    QWidget* zeile_;
    QTimer* zeigeTimer_;
    QTimer* standTimer_;
    QThread* thread_ = nullptr;
    unsigned nummer_ = 0; // of the latest worker started
    Auftrag auftrag_;
};
