// The chart area's chart saved as a PNG, SVG or PDF file, drawn as the chart command's files are.
#include "chart/ChartCommandTexts.h"
#include "chart/ChartImage.h"
#include "chart/core/ChartCommand.h"
#include "platform/Dialogs.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"

using platform::qs;

void MainWindow::saveChartImage() {
    if (!chartShown)
        return;
    QStringList suffixes;
    for (const char *s : chartcmd::SaveImageSuffixes)
        suffixes << qs(s);
    const QString proposed = qs(shownChart && shownChart->kind == 1 ? "度数多角形" : "ヒストグラム") +
                             QLatin1Char('.') + suffixes.front();
    const std::optional<platform::SaveChoice> chosen =
        platform::chooseFileToSaveAs(this, qs(chartcmd::SaveImageFilter), suffixes, proposed);
    if (!chosen)
        return;
    // What the area shows now: the last chart drawn there, or the blank area when that command drew none.
    const std::optional<ShownChart> chart = shownChart;
    const QByteArray bytes = chart::chartImageBytes(
        static_cast<chart::ImageFormat>(chosen->filterIndex), chartArea->Width(), chartArea->Height(),
        [&chart](plot::Canvas &canvas, const plot::ChartRect &rect) {
            if (!chart)
                return;
            if (chart->kind == static_cast<int>(chart::ChartKind::Histogram))
                plot::drawHistogram(canvas, chart->params, rect, chart->counts);
            if (chart->kind == static_cast<int>(chart::ChartKind::Polygon))
                plot::drawPolygon(canvas, chart->params, rect, chart->counts);
        });
    // Written whole or not at all: a failed write leaves an older file of that name as it was.
    platform::saveFile(chosen->path, bytes, platform::DirectWrite::Never);
}
