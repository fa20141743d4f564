// The load of generated data files of 10^4 to 10^6 values through the main window, as a click on
// "保存データの読み込み" runs it with the file dialog answered at once.
#include "ScriptedDialogs.h"
#include "data/core/DataFile.h"
#include "data/core/Statistics.h"
#include "platform/Dialogs.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>

namespace {

// Values with one to three decimals and repeats, as pupils' measurements look.
std::string generatedFile(long count) {
    static std::map<long, std::string> made;
    auto it = made.find(count);
    if (it != made.end())
        return it->second;
    const std::string path =
        QDir::tempPath().toStdString() + "/kestrila_bench_" + std::to_string(count) + ".dat";
    std::FILE *f = std::fopen(path.c_str(), "wb");
    std::mt19937_64 rng(count);
    std::normal_distribution<double> dist(160.0, 12.0);
    for (long i = 0; i < count; ++i)
        std::fprintf(f, "%.*f\r\n", static_cast<int>(i % 3) + 1, dist(rng));
    std::fclose(f);
    made[count] = path;
    return path;
}

void BM_LoadThroughWindow(benchmark::State &state) {
    const std::string path = generatedFile(state.range(0));
    platform::ScriptedDialogs scripted;
    platform::setDialogs(&scripted);
    createWindows();
    for (auto _ : state) {
        scripted.fileAnswers.push_back(QString::fromStdString(path));
        mainWindow->loadButton->click();
        mainWindow->statisticsButton->click();
        QApplication::processEvents();
    }
    if (!scripted.boxes.empty())
        state.SkipWithError("the load showed an error box");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    destroyWindows();
    platform::setDialogs(nullptr);
}
BENCHMARK(BM_LoadThroughWindow)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Scrolling through the data grid of a million values: each step repaints the rows on screen.
void BM_ScrollLoadedGrid(benchmark::State &state) {
    const std::string path = generatedFile(1'000'000);
    platform::ScriptedDialogs scripted;
    platform::setDialogs(&scripted);
    createWindows();
    scripted.fileAnswers.push_back(QString::fromStdString(path));
    mainWindow->loadButton->click();
    platform::StringGrid *grid = mainWindow->dataGrid;
    QScrollBar *bar = grid->verticalScrollBar();
    std::mt19937 rng(1);
    std::uniform_int_distribution<int> row(0, bar->maximum());
    for (auto _ : state) {
        bar->setValue(row(rng));
        benchmark::DoNotOptimize(grid->grabCellArea(grid->viewport()->size()));
    }
    destroyWindows();
    platform::setDialogs(nullptr);
}
BENCHMARK(BM_ScrollLoadedGrid)->Unit(benchmark::kMicrosecond);

// The computing alone: both passes over the file and every representative value.
void BM_ReadAndSummarise(benchmark::State &state) {
    const std::string path = generatedFile(state.range(0));
    for (auto _ : state) {
        data::DataSet set;
        data::readDataValues(path, set, data::countDataLines(path));
        benchmark::DoNotOptimize(data::statisticsRows(data::computeStatistics(std::move(set))));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadAndSummarise)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
