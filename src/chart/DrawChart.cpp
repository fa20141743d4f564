// The chart command and the repainting of the chart area.
//
// Repainting: the chart area keeps its pixels in an image (platform::PaintBox). The paint handler runs the
// whole chart command again when the window system invalidates the area (the first show, a resize, an
// exposure that Qt does not serve from its backing store) and when the whole window is printed. Changing
// an input of the chart does not repaint it: the chart changes when the button is pressed or the area is
// repainted. A box that a repaint raises (a range warning, an error) is deferred until the paint is over
// and shown once; repaints that arrive while it is open draw the chart but raise no further box, so boxes
// never come back without end or nest.
#include "chart/WindowChartInputs.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"

void MainWindow::drawChart() {
    chartShown = true;
    chartArea->Validate();
    const plot::ChartRect rect{0, 0, chartArea->Width(), chartArea->Height()};
    WindowChartInputs in(*this, *optionsWindow);
    GridTableOutput grid(*tableGrid);
    const chart::ChartRun run =
        chart::RunChartCommand(in, grid, chartArea->canvas(), rect, chartKindGroup->ItemIndex(),
                               [](const plot::Frequencies &counts) { lastFrequencies = counts; });
    if (!run.drawn)
        return;
    lastChartParams = run.para;
    lastChartRect = rect;
}

void MainWindow::paintChart() {
    platform::QtCanvas &canvas = chartArea->canvas();
    canvas.SetBrushColor(plot::clWhite);
    if (chartShown)
        drawChart();
    else
        canvas.Rectangle(0, 0, chartArea->Width(), chartArea->Height());
}
