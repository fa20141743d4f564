// Chart copies: the chart area to the clipboard, and numbered chart copy windows.
#include "chart/ChartCommands.h"

#include "chart/ChartCopyWindow.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"
#include "shell/Workspace.h"

#include <QRect>

using platform::qs;

namespace chart {

void copyChart(MainWindow &window) {
    platform::PaintBox *chartArea = window.chartArea;
    platform::PictureBox *chartImage = window.chartImage;
    const int W = chartArea->width();
    const int H = chartArea->height();
    const QRect rect(0, 0, W, H);
    chartImage->resize(W, H);
    chartImage->hide();
    chartImage->canvas().CopyRect(rect, chartArea->Pixels(), rect);
    chartImage->CopyToClipboard();
}

void openChartCopy(MainWindow &window, Workspace &workspace) {
    platform::PaintBox *chartArea = window.chartArea;
    const int W = chartArea->width();
    const int H = chartArea->height();
    // Copy windows have no owner: each lives, hidden once closed, until the program ends.
    auto *copy = new ChartCopyWindow;
    const QString kind = qs(plot::chartKindCaption(window.chartKind()));
    copy->setWindowTitle(kind + QString::number(workspace.copyNumber));
    workspace.copyNumber = workspace.copyNumber + 1;
    // Sized before it is shown: resizing a mapped window lets the window manager move it.
    copy->resize(W, H);
    copy->showInFront();
    copy->picture->resize(W, H);
    copy->picture->show();
    // The chart area's pixels, shown as sharp as the chart area shows them on a HiDPI screen.
    copy->picture->SetPicture(chartArea->Pixels(), chartArea->DevicePixels());
    // What was copied, as the chart area told it (nothing for a blank area); the caption names the copy.
    copy->picture->setAccessibleDescription(chartArea->accessibleDescription());
    copy->setAccessibleName(copy->windowTitle() + qs("（グラフのコピー）"));
}

} // namespace chart
