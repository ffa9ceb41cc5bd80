// The measurement series and the comparison window.
//
// Series/<kind>: lengths 1..20 x 100 words from offset 0 with both counted
// searches on "3.1415926" and 10^6 random digits (a fixed seed), words from
// the text (kind 0, the default) or random words over its characters (kind
// 1). Goal: one series in at most 2 s; the counter "of_2s" is the series'
// time over 2 s. Before timing, the rows of lengths 1..4 are checked against
// the plain loops.
//
// BeideRatio/<boyerMoore>: the comparison window's work after a search of the
// main window (TBeideForm::zeigeLauf, which runs all six algorithms in its
// worker and fills its table and chart, until the worker is done) against
// the main window's own routine, alternately, on 10^8 digits and an absent
// 8-digit word. "ratio" is window time / routine time: the price of the
// family against the one search the main window ran (for information; the
// window works in the background and keeps the program responsive).
// boyerMoore = 1: the main window ran Boyer-Moore, else the linear search.
//
// Run (release build, about 250 MB of memory):
//   cmake --build <build> --target bench_series
//   <build>/bench/bench_series

#include "lessons/Beide.h"
#include "lessons/Hauptfenster.h"
#include "lessons/Hintergrundarbeit.h"
#include "search/count.h"
#include "search/series.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// "3.1415926" and then `stellen` digits from 0 to `hoechste`.
std::string ziffern(std::int64_t stellen, int hoechste) {
    std::string text = "3.1415926";
    text.reserve(static_cast<std::size_t>(stellen) + 9);
    std::uint64_t zustand = 88172645463325252ULL;
    for (std::int64_t i = 7; i < stellen; ++i) {
        zustand ^= zustand << 13;
        zustand ^= zustand >> 7;
        zustand ^= zustand << 17;
        text.push_back(static_cast<char>('0' + zustand % static_cast<std::uint64_t>(hoechste + 1)));
    }
    return text;
}

const std::string& millionStellen() {
    static const std::string text = ziffern(1'000'000, 9);
    return text;
}

// The rows of the short lengths by the definition, with the plain loops.
bool stimmtMitDenSchleifen(const search::SeriesResult& r, const search::SeriesOptions& o) {
    const std::string& text = millionStellen();
    const auto n = static_cast<std::int64_t>(text.size());
    for (std::int64_t m = 1; m <= 4; ++m) {
        search::SeriesRow z;
        z.length = m;
        for (const std::string& w :
             search::seriesWords(text, m, o.wordsPerLength, o.kind, o.seed)) {
            const search::Count l = search::linearPlain(w, text, 0);
            const search::Count b = search::horspoolPlain(w, text, 0);
            ++z.words;
            z.linearComparisons += l.comparisons;
            z.boyerMooreComparisons += b.comparisons;
            z.linearChars += l.position > 0 ? l.position + m - 1 : n;
            z.boyerMooreChars += b.position > 0 ? b.position + m - 1 : n;
        }
        if (!(r.rows.at(static_cast<std::size_t>(m - 1)) == z)) {
            return false;
        }
    }
    return true;
}

void Series(benchmark::State& state) {
    search::SeriesOptions o;
    o.kind = state.range(0) == 0 ? search::WordKind::text : search::WordKind::random;
    const std::string& text = millionStellen();
    if (!stimmtMitDenSchleifen(search::runSeries(text, o), o)) {
        state.SkipWithError("series differs from the plain loops");
        return;
    }
    using Uhr = std::chrono::steady_clock;
    Uhr::duration zeit{};
    for (auto _ : state) {
        const auto t0 = Uhr::now();
        const search::SeriesResult r = search::runSeries(text, o);
        zeit += Uhr::now() - t0;
        benchmark::DoNotOptimize(r.rows.data());
        if (r.rows.size() != 20 || r.rows.back().words != 100) {
            state.SkipWithError("incomplete series");
        }
    }
    state.counters["of_2s"] =
        std::chrono::duration<double>(zeit).count() / static_cast<double>(state.iterations()) / 2.0;
}

// The main window as the comparison window sees it.
class Haupt : public Hauptfenster {
public:
    std::string inhalt;
    std::string_view text() const override { return inhalt; }
    bool piModus() const override { return true; }
    std::string suchwort() const override { return {}; }
    bool linearGewaehlt() const override { return true; }
    std::int64_t suchStart() const override { return 0; }
    void zeigeBereich(std::int64_t, std::int64_t) override {}
    void sucheNach(const QString&) override {}
    void ladeDatei(const QString&) override {}
    QFont dialogSchrift() const override { return {}; }
    QFont textSchrift() const override { return {}; }
    void meldung(QWidget*, QMessageBox::Icon, const QString&, const QString&) override {}
    QString speicherOrt(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    bool frage(QWidget*, const QString&, const QString&) override { return false; }
};

// The digits 0 to 8 only, so a word with a 9 never matches.
const char kWort[] = "31415929";

void BeideRatio(benchmark::State& state) {
    static Haupt haupt;
    if (haupt.inhalt.empty()) {
        haupt.inhalt = ziffern(100'000'000, 8);
    }
    TBeideForm fenster(haupt);
    const bool bmLief = state.range(0) == 1;
    const std::string_view text = haupt.inhalt;
    // What the main window's search delivered.
    const search::Count gelaufen =
        bmLief ? search::horspoolFast(kWort, text, 0) : search::linearFast(kWort, text, 0);
    const Suchlauf lauf{kWort, 0, !bmLief, gelaufen.position, gelaufen.comparisons};
    using Uhr = std::chrono::steady_clock;
    Uhr::duration routine{};
    Uhr::duration zusatz{};
    for (auto _ : state) {
        const auto t0 = Uhr::now();
        // The main window's routine.
        const search::Count zaehler =
            bmLief ? search::horspoolFast(kWort, text, 0) : search::linearFast(kWort, text, 0);
        benchmark::DoNotOptimize(zaehler);
        const auto t1 = Uhr::now();
        QEventLoop warten;
        QObject::connect(fenster.arbeit, &THintergrundarbeit::beendet, &warten, &QEventLoop::quit);
        fenster.zeigeLauf(lauf);
        warten.exec();
        const auto t2 = Uhr::now();
        routine += t1 - t0;
        zusatz += t2 - t1;
        if (zaehler.position != -1 || !fenster.ergebnisse()[5] ||
            fenster.ergebnisse()[0]->position != -1) {
            state.SkipWithError("unexpected result");
        }
    }
    state.counters["ratio"] =
        std::chrono::duration<double>(zusatz) / std::chrono::duration<double>(routine);
}

BENCHMARK(Series)->ArgName("zufall")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BeideRatio)->ArgName("boyerMoore")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
