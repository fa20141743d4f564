// The chart area's chart saved as a PNG, SVG or PDF file, drawn as the chart command's files are.
#include "chart/SaveChartImage.h"

#include "chart/ChartCommandTexts.h"
#include "chart/ChartCommands.h"
#include "chart/core/ChartCommand.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"
#include "shell/Workspace.h"

using platform::qs;

namespace chart {

void saveChartImageAs(QWidget *parent, const QString &baseName, QSize size, const ChartDrawing &draw) {
    QStringList suffixes;
    for (const char *s : chartcmd::SaveImageSuffixes)
        suffixes << qs(s);
    const std::optional<platform::SaveChoice> chosen = platform::chooseFileToSaveAs(
        parent, qs(chartcmd::SaveImageFilter), suffixes, baseName + QLatin1Char('.') + suffixes.front());
    if (!chosen)
        return;
    saveChartImageFile(chosen->path, static_cast<ImageFormat>(chosen->filterIndex), size.width(),
                       size.height(), draw);
}

void saveChartImage(MainWindow &window, Workspace &workspace) {
    if (!workspace.chartShown())
        return;
    // What the area shows now: the last chart drawn there, or the blank area when that command drew none.
    const std::optional<ShownChart> chart = workspace.shownChart;
    chart::saveChartImageAs(&window, qs(plot::chartKindCaption(chart ? chart->kind : ChartKind::Histogram)),
                            window.chartArea->size(),
                            [&chart](plot::Canvas &canvas, const plot::ChartRect &rect) {
                                if (!chart)
                                    return;
                                plot::drawChart(canvas, chart->kind, chart->params, rect, chart->counts);
                            });
}

} // namespace chart
