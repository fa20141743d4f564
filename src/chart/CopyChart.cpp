// Chart copies: the chart area to the clipboard, and numbered chart copy windows.
#include "chart/ChartCopyWindow.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"

#include <QRect>

using platform::qs;

void MainWindow::copyChart() {
    const int W = chartArea->Width();
    const int H = chartArea->Height();
    const QRect rect(0, 0, W, H);
    chartImage->resize(W, H);
    chartImage->hide();
    chartImage->canvas().CopyRect(rect, chartArea->Pixels(), rect);
    chartImage->CopyToClipboard();
}

void MainWindow::openChartCopy() {
    const int W = chartArea->Width();
    const int H = chartArea->Height();
    // Copy windows have no owner: each lives, hidden once closed, until the program ends.
    auto *copy = new ChartCopyWindow;
    const QString kind = chartKindGroup->ItemIndex() == 0 ? qs("ヒストグラム") : qs("度数多角形");
    copy->setWindowTitle(kind + QString::number(copyNumber));
    copyNumber = copyNumber + 1;
    // Sized before it is shown: resizing a mapped window lets the window manager move it.
    copy->resize(W, H);
    copy->Show();
    copy->picture->resize(W, H);
    copy->picture->show();
    const QRect rect(0, 0, W, H);
    copy->picture->canvas().CopyRect(rect, chartArea->Pixels(), rect);
}
