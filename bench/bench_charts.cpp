// Drawing a chart onto the paint box's 289 x 225 image, as every repaint of the chart area does.
#include "kihongraph/kihongraph.h"
#include "platform/QtCanvas.h"
#include "shell/Kestrila.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

kg::histpara chartPara(int classes) {
    kg::histpara p;
    p.ClassStart = 0;
    p.ClassWidth = 1;
    p.ClassCount = classes;
    p.YStep = 5;
    p.YUnit = "人";
    p.XUnit = "cm";
    p.StartText = "0";
    p.WidthText = "1";
    p.MeanValue = classes / 2.0;
    p.MedianValue = classes / 3.0;
    p.ShowStats = true;
    return p;
}

kg::countdata chartCounts(int classes) {
    kg::countdata counts(static_cast<std::size_t>(classes) + 1);
    for (int i = 1; i <= classes; ++i)
        counts[static_cast<std::size_t>(i)] = (i * 7) % 23;
    return counts;
}

template <void (*Render)(kg::TCanvas &, kg::histpara, kg::GraphRect, const kg::countdata &),
          bool ThroughPainter>
void BM_Chart(benchmark::State &state) {
    const int classes = static_cast<int>(state.range(0));
    const kg::histpara para = chartPara(classes);
    const kg::countdata counts = chartCounts(classes);
    QImage img(289, 225, QImage::Format_RGB32);
    for (auto _ : state) {
        if (ThroughPainter) {
            QPainter p(&img);
            platform::QtCanvas canvas(&p);
            Render(canvas, para, {0, 0, 289, 225}, counts);
        } else {
            platform::QtCanvas canvas(static_cast<QPaintDevice *>(&img));
            Render(canvas, para, {0, 0, 289, 225}, counts);
        }
    }
}

BENCHMARK_TEMPLATE(BM_Chart, kg::DrawHistogram, false)->Arg(6)->Arg(186)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Chart, kg::DrawHistogram, true)->Arg(6)->Arg(186)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Chart, kg::DrawPolygon, false)->Arg(6)->Arg(186)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Chart, kg::DrawPolygon, true)->Arg(6)->Arg(186)->Unit(benchmark::kMicrosecond);

} // namespace
