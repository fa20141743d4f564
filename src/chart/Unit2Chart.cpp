// The chart command and the repainting of the chart area.
//
// Repainting: the chart area keeps its pixels in an image (platform::TPaintBox). The paint handler runs the
// whole chart command again whenever the area is invalidated: on the first show, on a resize, and whenever
// an input of the chart changes after a chart command (chart kind, class bounds, the check boxes, the
// options window), so the chart follows the inputs as they stand. A box that such a repaint raises (a range
// warning, an error) is deferred until the paint is over and shown once; repaints that arrive while it is
// open draw the chart but raise no further box, so boxes never come back without end or nest.
#include "chart/FormChart.h"
#include "platform/Dialogs.h"
#include "shell/Unit2.h"
#include "shell/Unit6.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>

void TForm2::Button3Click() {
    GraphShown = true;
    PaintBox1->Validate();
    const kg::GraphRect rect{0, 0, PaintBox1->Width(), PaintBox1->Height()};
    FormChartInputs in(*this, *Form6);
    GridTableOutput grid(*StringGrid2);
    const chart::ChartRun run =
        chart::RunChartCommand(in, grid, PaintBox1->Canvas(), rect, RadioGroup1->ItemIndex(),
                               [](const kg::countdata &counts) { LastCounts = counts; });
    if (!run.drawn)
        return;
    LastPara = run.para;
    LastRect = rect;
}

void TForm2::PaintBox1Paint() {
    platform::QtCanvas &canvas = PaintBox1->Canvas();
    canvas.SetBrushColor(kg::clWhite);
    if (GraphShown)
        Button3Click();
    else
        canvas.Rectangle(0, 0, PaintBox1->Width(), PaintBox1->Height());
}

void TForm2::requestChartRepaint() {
    if (GraphShown)
        PaintBox1->Invalidate();
}

namespace {

// Repaints the chart when the options window closes, however it closes.
class OptionsHideFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Hide && Form2)
            Form2->requestChartRepaint();
        return false;
    }
};

// A field repaints the chart when editing it is finished, not on every keystroke.
void repaintWhenEdited(QLineEdit *edit) {
    auto *edited = new bool(false);
    QObject::connect(edit, &QObject::destroyed, [edited] { delete edited; });
    QObject::connect(edit, &QLineEdit::textEdited, [edited] { *edited = true; });
    QObject::connect(edit, &QLineEdit::editingFinished, [edited] {
        if (*edited && Form2) {
            *edited = false;
            Form2->requestChartRepaint();
        }
    });
}

} // namespace

void ConnectChartRepaints() {
    TForm2 *f = Form2;
    auto repaint = [] {
        if (Form2)
            Form2->requestChartRepaint();
    };
    for (int i = 0; i < f->RadioGroup1->Count(); ++i)
        QObject::connect(f->RadioGroup1->Item(i), &QRadioButton::toggled, f, [repaint](bool on) {
            if (on)
                repaint();
        });
    QObject::connect(f->CheckBox1, &QCheckBox::toggled, f, repaint);
    QObject::connect(f->CheckBox2, &QCheckBox::toggled, f, repaint);
    for (QLineEdit *e : {f->Edit2, f->Edit3, f->Edit4, f->Edit5})
        repaintWhenEdited(e);
    Form6->installEventFilter(new OptionsHideFilter(Form6));
    QObject::connect(Form6->CheckBox1, &QCheckBox::toggled, Form6, repaint);
}
