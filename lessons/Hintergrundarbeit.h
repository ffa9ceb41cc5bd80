#pragma once
// Work of a window that may take longer than 0.2 s: it runs on a worker
// thread over data the window handed it (never a widget: an immutable view of
// the text, copies of everything else), shows its progress with "Abbrechen"
// once it has run a moment, and reports back on the window's thread.
//
// One job runs at a time. The window keeps the text unchanged while a job
// runs: before the text is replaced it calls brichAbUndWarte().

#include "common/progress.h"

#include <QObject>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class QProgressBar;
class QPushButton;
class QThread;
class QTimer;
class QWidget;

class THintergrundarbeit : public QObject {
    Q_OBJECT
public:
    // With a row of its own: `zeile` receives a progress bar (0 .. 1000) and
    // the "Abbrechen" button, and is hidden while nothing runs or the job is
    // young.
    explicit THintergrundarbeit(QWidget* zeile);
    // Without widgets, for a caller that shows the progress its own way
    // (sichtbarWerden, standGeaendert, brichAb).
    explicit THintergrundarbeit(QObject* eltern);
    // Asks a running worker to stop and waits for it.
    ~THintergrundarbeit() override;

    // `stand` returns 0 .. 1000, or -1 while the job cannot tell (shown as
    // a busy bar).
    struct Auftrag {
        std::function<void()> arbeit;    // runs on the worker thread
        std::function<int()> stand;      // any thread
        std::function<void()> abbrechen; // any thread; makes `arbeit` return soon
        std::function<void()> fertig;    // the window's thread, after `arbeit` returned
    };
    // Starts `auftrag`. A worker still running is cancelled and waited for
    // first; its `fertig` is not called.
    void starte(Auftrag auftrag);

    // Hands a partial result to the window while the job runs: `anzeigen`
    // runs on the window's thread, unless the job was cancelled and waited
    // for meanwhile. Any thread may call it.
    using Melder = std::function<void(std::function<void()> anzeigen)>;

    // Starts `arbeit(fortschritt)` or `arbeit(fortschritt, melder)` on the
    // worker with a fresh `Fortschritt` (trevalo::Progress or an engine's
    // struct of the same members: done, total, cancel): the bar shows
    // done / total, "Abbrechen" sets cancel. `fertig(fortschritt)` runs on
    // the window's thread afterwards; it can tell a cancelled job by
    // fortschritt.cancel.
    template <class Fortschritt = trevalo::Progress, class Arbeit, class Fertig>
    void starteMit(Arbeit arbeit, Fertig fertig) {
        auto f = std::make_shared<Fortschritt>();
        Melder melder = melderFuerNaechsten();
        starte({[f, melder, arbeit = std::move(arbeit)]() mutable {
                    if constexpr (std::is_invocable_v<Arbeit&, Fortschritt&, const Melder&>) {
                        arbeit(*f, melder);
                    } else {
                        arbeit(*f);
                    }
                },
                [f] { return trevalo::permille(f->done.load(), f->total.load()); },
                [f] { f->cancel = true; },
                [f, fertig = std::move(fertig)]() mutable { fertig(*f); }});
    }

    bool laeuft() const;
    // Asks the running worker to stop; its `fertig` still runs when it has.
    void brichAb();
    // Cancels the running worker and waits for it; its `fertig` is not called.
    void brichAbUndWarte();
    // How long a job runs before its progress shows (200 ms).
    void setzeVerzoegerung(int ms);

    QProgressBar* balken = nullptr;    // null without a row
    QPushButton* BAbbrechen = nullptr; // null without a row

signals:
    // The job has run longer than the delay: time to show its progress.
    void sichtbarWerden();
    // The job's progress, every 100 ms while it is visible (see `stand`).
    void standGeaendert(int promille);
    // After every `fertig`: the tests wait for this.
    void beendet();

private:
    void richteEin();
    Melder melderFuerNaechsten();
    void zeigeStand();
    void verberge();
    void workerEnde(unsigned nummer);

    QWidget* zeile_ = nullptr;
    QTimer* zeigeTimer_;
    QTimer* standTimer_;
    QThread* thread_ = nullptr;
    unsigned nummer_ = 0; // of the latest worker started
    Auftrag auftrag_;
};
