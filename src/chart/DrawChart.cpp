// The chart command and the repainting of the chart area.
//
// Repainting: the chart area keeps its pixels in an image (platform::PaintBox). The paint handler runs the
// whole chart command again whenever the area is invalidated: on the first show, on a resize, and whenever
// an input of the chart changes after a chart command (chart kind, class bounds, the check boxes, the
// options window), so the chart follows the inputs as they stand. A box that such a repaint raises (a range
// warning, an error) is deferred until the paint is over and shown once; repaints that arrive while it is
// open draw the chart but raise no further box, so boxes never come back without end or nest.
#include "chart/WindowChartInputs.h"
#include "platform/Dialogs.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>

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

void MainWindow::requestChartRepaint() {
    if (chartShown)
        chartArea->Invalidate();
}

namespace {

// Repaints the chart when the options window closes, however it closes.
class OptionsHideFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Hide && mainWindow)
            mainWindow->requestChartRepaint();
        return false;
    }
};

// A field repaints the chart when editing it is finished, not on every keystroke.
void repaintWhenEdited(QLineEdit *edit) {
    auto *edited = new bool(false);
    QObject::connect(edit, &QObject::destroyed, [edited] { delete edited; });
    QObject::connect(edit, &QLineEdit::textEdited, [edited] { *edited = true; });
    QObject::connect(edit, &QLineEdit::editingFinished, [edited] {
        if (*edited && mainWindow) {
            *edited = false;
            mainWindow->requestChartRepaint();
        }
    });
}

} // namespace

void connectChartRepaints() {
    MainWindow *f = mainWindow;
    auto repaint = [] {
        if (mainWindow)
            mainWindow->requestChartRepaint();
    };
    for (int i = 0; i < f->chartKindGroup->Count(); ++i)
        QObject::connect(f->chartKindGroup->Item(i), &QRadioButton::toggled, f, [repaint](bool on) {
            if (on)
                repaint();
        });
    QObject::connect(f->relativeCheck, &QCheckBox::toggled, f, repaint);
    QObject::connect(f->markersCheck, &QCheckBox::toggled, f, repaint);
    for (QLineEdit *e : {f->fileNameEdit, f->dataCountEdit, f->classStartEdit, f->classWidthEdit})
        repaintWhenEdited(e);
    optionsWindow->installEventFilter(new OptionsHideFilter(optionsWindow));
    QObject::connect(optionsWindow->titleCheck, &QCheckBox::toggled, optionsWindow, repaint);
}
