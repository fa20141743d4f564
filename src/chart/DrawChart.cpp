// The chart command and the repainting of the chart area.
//
// Repainting: the chart area keeps its pixels in an image (platform::PaintBox). The paint handler runs the
// whole chart command again when the window system invalidates the area (the first show, a resize, an
// exposure that Qt does not serve from its backing store) and when the whole window is printed. Changing
// an input of the chart does not repaint it: the chart changes when the button is pressed or the area is
// repainted. A box that a repaint raises (a range warning, an error) is deferred until the paint is over
// and shown once; repaints that arrive while it is open draw the chart but raise no further box, so boxes
// never come back without end or nest.
#include "chart/ChartCommands.h"

#include "chart/WindowChartInputs.h"
#include "platform/Text.h"
#include "runtime/NumText.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"
#include "shell/Workspace.h"

namespace {

// What the chart shows, in words, for screen readers: the kind, each class with its frequency (the labels
// of the table the command has just built) and the marked mean and median.
QString describeChart(chart::ChartKind kind, const platform::StringGrid &table, const chart::ChartRun &run) {
    using platform::qs;
    QString text = qs(plot::chartKindCaption(kind));
    for (int i = 1; i < static_cast<int>(run.counts.size()); ++i)
        text += qs("、階級 ") + table.Cells(0, i) + qs(" 度数 ") + QString::number(run.counts[i]);
    if (run.para.showStats)
        text += qs("、平均値 ") + qs(rt::FloatToStr(run.para.meanValue)) + qs("、中央値 ") +
                qs(rt::FloatToStr(run.para.medianValue));
    return text;
}

} // namespace

namespace chart {

void drawChart(MainWindow &window, OptionsWindow &options, Workspace &workspace) {
    workspace.setChartShown(true);
    platform::PaintBox *chartArea = window.chartArea;
    chartArea->Validate();
    const plot::ChartRect rect{0, 0, chartArea->width(), chartArea->height()};
    WindowChartInputs in(window, options, workspace);
    GridTableOutput grid(*window.tableGrid);
    const ChartKind kind = window.chartKind();
    const chart::ChartRun run = chart::RunChartCommand(
        in, grid, chartArea->canvas(), rect, kind,
        [&workspace](const plot::Frequencies &counts) { workspace.lastFrequencies = counts; });
    if (!run.drawn)
        return;
    workspace.lastChartParams = run.para;
    workspace.lastChartRect = rect;
    workspace.shownChart = ShownChart{kind, run.para, run.counts};
    chartArea->setAccessibleDescription(describeChart(kind, *window.tableGrid, run));
}

void paintChart(MainWindow &window, OptionsWindow &options, Workspace &workspace) {
    platform::PaintBox *chartArea = window.chartArea;
    platform::QtCanvas &canvas = chartArea->canvas();
    canvas.SetBrushColor(plot::clWhite);
    if (workspace.chartShown())
        drawChart(window, options, workspace);
    else
        canvas.Rectangle(0, 0, chartArea->width(), chartArea->height());
}

} // namespace chart
