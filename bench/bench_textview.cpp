// The text view with one line of 10^8 and of 10^9 digits: setting the text,
// selecting 8 characters at its end, a resize and a page of scrolling, each
// with the paint it causes, done synchronously. The budget is 50 ms for each
// (the Time column, wall-clock ms per operation).
// Baseline in the same run: one memchr over the whole text, the least any
// design that scanned the text would pay.
//
// Run (release build, about 1.1 GB of memory at the peak):
//   cmake --build <build> --target bench_textview
//   /usr/bin/time -v <build>/bench/bench_textview
// and read "Maximum resident set size" for the peak; filter one size with
//   --benchmark_filter=/1000000000

#include "textview/TextView.h"

#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int viewWidth = 538;
constexpr int viewHeight = 288;

// One line of n decimal digits: "3." and a repeating block of pi's digits.
std::string digitLine(std::int64_t n) {
    static const char pattern[] =
        "1415926535897932384626433832795028841971693993751058209749445923";
    std::string text(static_cast<std::size_t>(n), '0');
    // Copy the pattern, then double the filled prefix until the line is full.
    std::size_t filled = std::min(sizeof pattern - 1, text.size());
    std::memcpy(text.data(), pattern, filled);
    while (filled < text.size()) {
        const std::size_t chunk = std::min(filled, text.size() - filled);
        std::memcpy(text.data() + filled, text.data(), chunk);
        filled += chunk;
    }
    text[0] = '3';
    text[1] = '.';
    return text;
}

// A shown view of the designed size holding a line of n digits.
struct ShownView {
    explicit ShownView(std::int64_t n) {
        view.resize(viewWidth, viewHeight);
        QFont font("Courier New");
        font.setPixelSize(11);
        font.setStyleHint(QFont::TypeWriter);
        view.setFont(font);
        view.show();
        view.setText(digitLine(n));
        view.viewport()->repaint();
    }
    TextView view;
};

void BM_MemchrWholeText(benchmark::State& state) {
    const std::string text = digitLine(state.range(0));
    for (auto _ : state) {
        const void* hit = std::memchr(text.data(), '\n', text.size());
        benchmark::DoNotOptimize(hit);
        if (hit != nullptr) {
            state.SkipWithError("digit line holds a line feed");
        }
    }
}

void BM_SetTextAndPaint(benchmark::State& state) {
    TextView view;
    view.resize(viewWidth, viewHeight);
    view.show();
    for (auto _ : state) {
        state.PauseTiming();
        view.setText(std::string()); // free the previous text outside the timing
        std::string text = digitLine(state.range(0));
        state.ResumeTiming();
        view.setText(std::move(text));
        view.viewport()->repaint();
    }
    if (view.firstVisibleOffset() != 0 ||
        view.text().size() != static_cast<std::size_t>(state.range(0))) {
        state.SkipWithError("view does not show the top of the new text");
    }
}

void BM_SelectAtEndAndPaint(benchmark::State& state) {
    ShownView shown(state.range(0));
    TextView& view = shown.view;
    const std::int64_t n = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        view.setSelectionStart(0);
        view.setSelectionLength(0);
        view.viewport()->repaint();
        state.ResumeTiming();
        view.setSelectionStart(n - 8);
        view.setSelectionLength(8);
        view.viewport()->repaint();
    }
    if (view.visibleEnd() < n || view.firstVisibleOffset() > n - 8) {
        state.SkipWithError("selection at the end is not in sight");
    }
}

void BM_ResizeAndPaint(benchmark::State& state) {
    ShownView shown(state.range(0));
    TextView& view = shown.view;
    const std::int64_t n = state.range(0);
    view.setSelectionStart(n / 2);
    view.setSelectionLength(8);
    int width = viewWidth;
    for (auto _ : state) {
        const int columns = view.columns();
        width = width == viewWidth ? viewWidth - 137 : viewWidth;
        view.resize(width, viewHeight);
        view.viewport()->repaint();
        if (view.columns() == columns) {
            state.SkipWithError("resize did not re-wrap");
            break;
        }
    }
    if (view.firstVisibleOffset() > n / 2 || view.firstVisibleOffset() < n / 2 - 100'000) {
        state.SkipWithError("resize lost the position");
    }
}

void BM_PageScrollAndPaint(benchmark::State& state) {
    ShownView shown(state.range(0));
    TextView& view = shown.view;
    const std::int64_t n = state.range(0);
    view.setSelectionStart(n / 2);
    view.setSelectionLength(8);
    QScrollBar* bar = view.verticalScrollBar();
    bool down = true;
    for (auto _ : state) {
        const std::int64_t before = view.firstVisibleOffset();
        bar->triggerAction(down ? QAbstractSlider::SliderPageStepAdd
                                : QAbstractSlider::SliderPageStepSub);
        view.viewport()->repaint();
        if (view.firstVisibleOffset() == before) {
            state.SkipWithError("page step did not move");
            break;
        }
        down = !down;
    }
}

constexpr std::int64_t e8 = 100'000'000;
constexpr std::int64_t e9 = 1'000'000'000;

} // namespace

BENCHMARK(BM_MemchrWholeText)
    ->Arg(e8)
    ->Arg(e9)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(BM_SetTextAndPaint)
    ->Arg(e8)
    ->Arg(e9)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
// Fixed iteration counts: each run builds its text once, and a free choice
// would run the function (and build 10^9 bytes) several times.
BENCHMARK(BM_SelectAtEndAndPaint)
    ->Arg(e8)
    ->Arg(e9)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(200);
BENCHMARK(BM_ResizeAndPaint)
    ->Arg(e8)
    ->Arg(e9)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(200);
BENCHMARK(BM_PageScrollAndPaint)
    ->Arg(e8)
    ->Arg(e9)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(200);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
