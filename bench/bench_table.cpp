// Speed of the frequency table build: the file read again, the values sorted once, one binary search per
// class boundary. Also the slot-by-slot count it replaces, for comparison.
#include "platform/StringGrid.h"
#include "table/WindowTableIO.h"
#include "table/core/Classes.h"
#include "table/core/FrequencyTable.h"
#include "table/core/MemoryTable.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

namespace {

// The generated data files live for the whole run.
QTemporaryDir &benchDir() {
    static QTemporaryDir dir;
    return dir;
}

// A data file of n values between 0 and 1000 with up to 6 decimals, one a line.
std::string dataFile(int n) {
    const std::string path = benchDir().filePath(QStringLiteral("values_%1.dat").arg(n)).toStdString();
    std::ifstream probe(path);
    if (probe)
        return path;
    std::mt19937_64 rng(42);
    std::uniform_int_distribution<long long> micro(0, 999'999'999);
    std::ofstream out(path, std::ios::binary);
    char line[32];
    for (int i = 0; i < n; ++i) {
        const long long v = micro(rng);
        std::snprintf(line, sizeof line, "%lld.%06lld\n", v / 1'000'000, v % 1'000'000);
        out << line;
    }
    return path;
}

table::MemoryInputs inputs(int n, int classes, bool relative) {
    table::MemoryInputs in;
    in.path = dataFile(n);
    in.classStart = "0";
    in.classWidth = std::to_string(1000.0 / classes);
    in.dataCount = std::to_string(n);
    in.minimum = "0";
    in.maximum = std::to_string(1000.0 - 1000.0 / classes / 2);
    in.relative = relative;
    return in;
}

void BM_BuildTable(benchmark::State &state) {
    table::MemoryInputs in = inputs(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
    for (auto _ : state) {
        table::MemoryGrid grid;
        const auto result = table::BuildFrequencyTable(in, grid);
        benchmark::DoNotOptimize(result);
        if (result.classCount != state.range(1))
            state.SkipWithError("unexpected class count");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildTable)
    ->Args({10'000, 100})
    ->Args({100'000, 1'000})
    ->Args({1'000'000, 1'000})
    ->Unit(benchmark::kMillisecond);

// The same build writing into the main window's table grid.
void BM_BuildTableIntoStringGrid(benchmark::State &state) {
    table::MemoryInputs in = inputs(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
    platform::StringGrid grid;
    GridTableOutput out(grid);
    for (auto _ : state)
        benchmark::DoNotOptimize(table::BuildFrequencyTable(in, out));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildTableIntoStringGrid)->Args({1'000'000, 1'000})->Unit(benchmark::kMillisecond);

// Counting alone: one binary search per boundary against the slot-by-slot loop.
void countAll(benchmark::State &state, bool inOrder) {
    const int n = static_cast<int>(state.range(0));
    const int classes = static_cast<int>(state.range(1));
    std::mt19937_64 rng(7);
    std::vector<double> values(n);
    for (double &v : values)
        v = std::uniform_real_distribution<double>(0, 1000)(rng);
    const table::ValueCounter counter(values, 0);
    const double width = 1000.0 / classes;
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (int j = 0; j <= classes; ++j) {
            const auto b = table::classBoundary(j, 0, width);
            sum += inOrder ? counter.countBelowInOrder(b) : counter.countBelow(b);
        }
        benchmark::DoNotOptimize(sum);
    }
}
void BM_CountBinarySearch(benchmark::State &state) {
    countAll(state, false);
}
void BM_CountSlotBySlot(benchmark::State &state) {
    countAll(state, true);
}
BENCHMARK(BM_CountBinarySearch)->Args({100'000, 1'000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountSlotBySlot)->Args({100'000, 1'000})->Unit(benchmark::kMillisecond);

} // namespace
