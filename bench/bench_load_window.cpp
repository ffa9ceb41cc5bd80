// The event loop during a load: TMainForm::LadeDatei of a 10^9-digit file
// while a 50 ms timer runs in the main thread. The load reads in a worker,
// so the timer must keep firing: the worst gap between two of its ticks is
// reported (goal: <= 100 ms), next to the whole load's time.
//
// Run (release build, about 2 GB of memory: the view's old and new text):
//   cmake --build <build> --target bench_load_window
//   <build>/bench/bench_load_window
// The input file is the one of bench_load (bench/bench_input.h).

#include "bench/bench_input.h"
#include "textview/TextView.h"
#include "window/Main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr Input kInput = kInputs[1];

void LoadWithTimer(benchmark::State& state) {
    TMainForm form;
    bool fehler = false;
    form.meldung = [&](QMessageBox::Icon, const QString&, const QString&, const QString&) {
        fehler = true;
    };
    form.show();
    const QString datei = QString::fromStdString(inputPath(kInput).string());
    double schlimmsteLuecke = 0;
    for (auto _ : state) {
        QElapsedTimer uhr;
        qint64 letzter = 0;
        qint64 luecke = 0;
        QTimer takt;
        takt.setTimerType(Qt::PreciseTimer);
        QObject::connect(&takt, &QTimer::timeout, [&] {
            const qint64 jetzt = uhr.elapsed();
            luecke = std::max(luecke, jetzt - letzter);
            letzter = jetzt;
        });
        uhr.start();
        takt.start(50);
        // The load runs on its own; this loop only waits for its end.
        QEventLoop warten;
        QObject::connect(&form, &TMainForm::ladenBeendet, &warten, &QEventLoop::quit);
        form.LadeDatei(datei);
        if (form.laedt()) {
            warten.exec();
        }
        // The gap up to the end of the load counts too.
        luecke = std::max(luecke, uhr.elapsed() - letzter);
        takt.stop();
        schlimmsteLuecke = std::max(schlimmsteLuecke, static_cast<double>(luecke));
        if (fehler || form.textfeld->text().size() != kInput.digits + 2) {
            state.SkipWithError("load failed");
        }
    }
    state.counters["worst_gap_ms"] = schlimmsteLuecke;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication anwendung(argc, argv);
    makeInput(inputPath(kInput), kInput.digits);
    benchmark::RegisterBenchmark("LoadWithTimer/1e9", LoadWithTimer)
        ->Iterations(3)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
