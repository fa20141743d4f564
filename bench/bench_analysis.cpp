// Speed of the analysis windows' computing on large data sets: the summary of the loaded values (a copy
// sorted each time), the box plot window's whole refresh (the summary and the main window's table build,
// which reads the file again), and eight sets counted on shared classes.
#include "data/QuartilesWindow.h"
#include "data/core/DataFile.h"
#include "data/core/Quartiles.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"
#include "table/core/SharedClasses.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <random>

namespace {

// Draws whole tenths from 0 to 9999 and divides by 10, so the values run from 0.0 to 999.9 with
// one decimal: a draw of 1234 becomes 123.4. The fixed seed repeats the same data on each run.
// There are only 10,000 different values, so larger sets must hold repeats.
std::vector<double> randomValues(int n, unsigned seed) {
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<long long> tenths(0, 9999);
    std::vector<double> v(static_cast<std::size_t>(n));
    for (double &x : v)
        x = static_cast<double>(tenths(rng)) / 10;
    return v;
}

void BM_SummaryOfLoadedValues(benchmark::State &state) {
    const std::vector<double> values = randomValues(static_cast<int>(state.range(0)), 42);
    for (auto _ : state) {
        // Declared inside the loop so that each pass starts with no capacity and pays for
        // allocating as well as sorting.
        std::vector<double> sorted;
        const data::Summary s = data::summarise(data::dataSetOf(values), &sorted);
        const data::Whiskers w = data::whiskersOf(s, sorted, true);
        // The whiskers are otherwise unused; this keeps the compiler from dropping the work that
        // leads to them.
        benchmark::DoNotOptimize(w);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SummaryOfLoadedValues)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_QuartilesWindowRefresh(benchmark::State &state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("values.dat"));
    {
        // The inner block closes the stream before the load below; without it the last buffered
        // lines might not be in the file yet.
        std::ofstream out(path.toStdString(), std::ios::binary);
        char line[32];
        for (double v : randomValues(static_cast<int>(state.range(0)), 7)) {
            std::snprintf(line, sizeof line, "%.1f\n", v);
            out << line;
        }
    }
    // Creating the windows and the first load stay outside the timed loop. The file has to outlive
    // the loop because each refresh reads it again; the folder object, declared first, is removed
    // last.
    createWindows();
    mainWindow->loadData(path);
    for (auto _ : state)
        quartilesWindow->refresh();
    destroyWindows();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_QuartilesWindowRefresh)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

void BM_EightSetsOnSharedClasses(benchmark::State &state) {
    std::vector<std::vector<double>> sets;
    for (unsigned i = 0; i < 8; ++i)
        sets.push_back(randomValues(static_cast<int>(state.range(0)), i));
    for (auto _ : state) {
        // The boundaries are computed once per pass and used for all eight sets; 999.9 is the
        // largest value randomValues can give.
        const auto boundaries = table::sharedBoundaries(0, 10, 999.9);
        for (const auto &s : sets)
            benchmark::DoNotOptimize(table::classFrequencies(s, boundaries));
    }
    // Items are values over all eight sets: at 10,000 values a set, one pass counts 80,000.
    state.SetItemsProcessed(state.iterations() * 8 * state.range(0));
}
BENCHMARK(BM_EightSetsOnSharedClasses)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
