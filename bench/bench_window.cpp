// The search command against the search routine it calls: a search for an
// absent 8-digit word in a text of 10^8 digits through TMainForm::BSucheClick
// (message box replaced by a no-op) and through search::linearFast / horspoolFast
// alone on the same text. The command must cost at most 1.1 x the routine, so
// it neither copies the text nor does other work that grows with it.
// Ratio/<algorithm> runs both in turn and reports command time / routine time.
//
// Run (release build, about 250 MB of memory):
//   cmake --build <build> --target bench_window
//   <build>/bench/bench_window

#include "search/count.h"
#include "textview/TextView.h"
#include "window/Main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr std::int64_t kStellen = 100'000'000;
// The text holds only the digits 0 to 8, so a word with a 9 never matches.
const char kWort[] = "31415929";

std::string ziffernText() {
    std::string text = "3.";
    text.reserve(kStellen + 2);
    std::uint64_t zustand = 88172645463325252ULL;
    for (std::int64_t i = 0; i < kStellen; ++i) {
        zustand ^= zustand << 13;
        zustand ^= zustand >> 7;
        zustand ^= zustand << 17;
        text.push_back(static_cast<char>('0' + zustand % 9));
    }
    return text;
}

TMainForm& fenster() {
    static std::unique_ptr<TMainForm> form = [] {
        auto f = std::make_unique<TMainForm>();
        f->meldung = [](QMessageBox::Icon, const QString&, const QString&, const QString&) {};
        f->textfeld->setText(ziffernText());
        f->EdSuchwort->setText(QString::fromLatin1(kWort));
        return f;
    }();
    return *form;
}

// The command and, for a text this long, its worker to the result shown.
void sucheBisZumErgebnis(TMainForm& form) {
    form.BSucheClick();
    while (form.sucht()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void Command(benchmark::State& state) {
    TMainForm& form = fenster();
    form.RGSuchalgorithmusKnoepfe->button(state.range(0) == 0 ? 0 : 1)->click();
    for (auto _ : state) {
        sucheBisZumErgebnis(form);
        if (form.EdGefundenePos->text() != QStringLiteral("--")) {
            state.SkipWithError("the word was found");
        }
    }
    state.SetLabel(form.EdAnzahlVergleiche->text().toStdString() + " Vergleiche");
}

void Routine(benchmark::State& state) {
    const std::string& text = fenster().textfeld->text();
    const bool linear = state.range(0) == 0;
    for (auto _ : state) {
        const search::Count zaehler =
            linear ? search::linearFast(kWort, text, 0) : search::horspoolFast(kWort, text, 0);
        benchmark::DoNotOptimize(zaehler);
        if (zaehler.position != -1) {
            state.SkipWithError("the word was found");
        }
    }
}

// The command on a 16-character text: what it costs besides the search,
// the part that must not grow with the text.
void CommandOverhead(benchmark::State& state) {
    TMainForm form;
    form.meldung = [](QMessageBox::Icon, const QString&, const QString&, const QString&) {};
    form.textfeld->setText("3.14159265358979");
    form.EdSuchwort->setText(QString::fromLatin1(kWort));
    for (auto _ : state) {
        form.BSucheClick();
    }
}

// Both in turn, so that a busy machine slows them alike; the counter
// "ratio" is the command's total time over the routine's.
void Ratio(benchmark::State& state) {
    TMainForm& form = fenster();
    const std::string& text = form.textfeld->text();
    const bool linear = state.range(0) == 0;
    form.RGSuchalgorithmusKnoepfe->button(linear ? 0 : 1)->click();
    using Uhr = std::chrono::steady_clock;
    Uhr::duration routine{}, befehl{};
    for (auto _ : state) {
        const auto t0 = Uhr::now();
        const search::Count zaehler =
            linear ? search::linearFast(kWort, text, 0) : search::horspoolFast(kWort, text, 0);
        benchmark::DoNotOptimize(zaehler);
        const auto t1 = Uhr::now();
        sucheBisZumErgebnis(form);
        const auto t2 = Uhr::now();
        routine += t1 - t0;
        befehl += t2 - t1;
        if (zaehler.position != -1 || form.EdGefundenePos->text() != QStringLiteral("--")) {
            state.SkipWithError("the word was found");
        }
    }
    state.counters["ratio"] =
        std::chrono::duration<double>(befehl) / std::chrono::duration<double>(routine);
}

// Routine first: the baseline.
BENCHMARK(Routine)->ArgName("boyerMoore")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Command)->ArgName("boyerMoore")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CommandOverhead)->Unit(benchmark::kMicrosecond);
BENCHMARK(Ratio)->ArgName("boyerMoore")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
