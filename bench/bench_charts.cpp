// Drawing a chart onto the paint box's 289 x 225 image, as every repaint of the chart area does.
#include "platform/QtCanvas.h"
#include "plot/Charts.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

// Classes start at 0 with width 1, so the mean and median, set as fractions of the class count,
// fall within the axis: 6 classes give 3 and 2, 186 give 93 and 62.
plot::ChartParams chartPara(int classes) {
    plot::ChartParams p;
    p.classStart = 0;
    p.classWidth = 1;
    p.classCount = classes;
    p.yStep = 5;
    p.yUnit = "人";
    p.xUnit = "cm";
    p.startText = "0";
    p.widthText = "1";
    p.meanValue = classes / 2.0;
    p.medianValue = classes / 3.0;
    p.showStats = true;
    return p;
}

// Frequencies are indexed from 1, hence the extra slot; slot 0 stays zero. The formula gives
// uneven heights from 0 to 22 that repeat every 23 classes: six classes get 7, 14, 21, 5, 12, 19.
plot::Frequencies chartCounts(int classes) {
    plot::Frequencies counts(static_cast<std::size_t>(classes) + 1);
    for (int i = 1; i <= classes; ++i)
        counts[static_cast<std::size_t>(i)] = (i * 7) % 23;
    return counts;
}

// Times one renderer in two ways: on a canvas over a painter already opened on the image, or on a
// canvas given the image itself. Both build their objects anew in each pass, so that set-up is
// part of the time.
template <void (*Render)(plot::Canvas &, plot::ChartParams, plot::ChartRect, const plot::Frequencies &),
          bool ThroughPainter>
void BM_Chart(benchmark::State &state) {
    const int classes = static_cast<int>(state.range(0));
    const plot::ChartParams para = chartPara(classes);
    const plot::Frequencies counts = chartCounts(classes);
    QImage img(289, 225, QImage::Format_RGB32);
    for (auto _ : state) {
        if (ThroughPainter) {
            // The painter is declared before the canvas, so it outlives it and ends with the pass;
            // a QImage can have only one active painter at a time.
            QPainter p(&img);
            platform::QtCanvas canvas(&p);
            Render(canvas, para, {0, 0, 289, 225}, counts);
        } else {
            platform::QtCanvas canvas(static_cast<QPaintDevice *>(&img));
            Render(canvas, para, {0, 0, 289, 225}, counts);
        }
    }
}

// With 186 classes on 289 pixels, each class has less than two pixels of width.
BENCHMARK_TEMPLATE(BM_Chart, plot::drawHistogram, false)->Arg(6)->Arg(186)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Chart, plot::drawHistogram, true)->Arg(6)->Arg(186)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Chart, plot::drawPolygon, false)->Arg(6)->Arg(186)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Chart, plot::drawPolygon, true)->Arg(6)->Arg(186)->Unit(benchmark::kMicrosecond);

// Charts whose classes hold large counts: one Y label and one dotted grid line per step. The dice: 10^6
// throws in six classes at step 5 (about 33 000 labels); 10^6 values in one class at step 1 (10^6 labels).
void BM_BigClasses(benchmark::State &state) {
    const int classes = static_cast<int>(state.range(0));
    plot::ChartParams para = chartPara(classes);
    para.yStep = static_cast<int>(state.range(1));
    plot::Frequencies counts(static_cast<std::size_t>(classes) + 1);
    // Six classes get 166666 plus 97, 194 or 0, so neighbours differ: class 1 holds 166763. A
    // single class holds 1000097.
    for (int i = 1; i <= classes; ++i)
        counts[static_cast<std::size_t>(i)] = 1000000 / classes + (i % 3) * 97;
    QImage img(289, 225, QImage::Format_RGB32);
    for (auto _ : state) {
        platform::QtCanvas canvas(static_cast<QPaintDevice *>(&img));
        plot::drawHistogram(canvas, para, {0, 0, 289, 225}, counts);
    }
    // Whole-number division of the first class's count by the step, an estimate of the labels
    // drawn: 166763 / 5 gives 33352.
    state.counters["labels"] = static_cast<double>(counts[1] / para.yStep);
}
BENCHMARK(BM_BigClasses)->Args({6, 5})->Unit(benchmark::kMillisecond);
// About 200,000 labels make a pass slow, so the count is fixed at one instead of letting the
// library choose it.
BENCHMARK(BM_BigClasses)->Args({1, 5})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BigClasses)->Args({1, 1})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
