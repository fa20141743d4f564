#include "shell/OptionsWindow.h"

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Dispatch.h"
#include "platform/Fonts.h"
#include "platform/InputMethod.h"
#include "platform/SpinField.h"
#include "platform/Text.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::qs;

OptionsWindow::OptionsWindow(QWidget *parent)
    : FixedWindow(qs("ヒストグラムのオプション"), 324, 265, parent) {
    using namespace platform;
    setFont(uiFont(12));
    move(178, 167);
    headingLabel = makeLabel(this, qs("ヒストグラムのオプション"), 56, 8, 193, 19);
    headingLabel->setFont(uiFont(19));
    yStepLabel = makeLabel(this, qs("Y軸の刻み幅"), 56, 51, 73, 13);
    yStepSpin = place(new SpinField(this), 144, 48, 57, 21);
    yStepSpin->setRange(0, 20);
    yStepSpin->setValue(5);
    yStepSpin->setAccessibleName(qs("Y軸の刻み幅"));
    xUnitLabel = makeLabel(this, qs("X軸の単位"), 56, 75, 60, 13);
    xUnitEdit = makeEdit(this, qs("X軸の単位"), 144, 72, 57, 20);
    yUnitLabel = makeLabel(this, qs("Ｙ軸の単位"), 56, 99, 60, 13);
    yUnitEdit = makeEdit(this, qs("Ｙ軸の単位"), 144, 96, 57, 20);
    xMaxLabel = makeLabel(this, qs("X軸の最大値"), 56, 126, 73, 13);
    xMaxEdit = makeEdit(this, qs("X軸の最大値"), 144, 122, 57, 20);
    // The maximum takes plain digits even while a Japanese input method is on.
    platform::keepInputMethodOff(xMaxEdit);
    titleCheck = makeCheckBox(this, qs("階級の最小値や幅の表示"), 56, 161, 177, 25);
    okButton = makeButton(this, qs("OK"), 56, 192, 73, 25);
    cancelButton = makeButton(this, qs("キャンセル"), 168, 192, 81, 25);
    for (QLabel *l : {yStepLabel, xUnitLabel, yUnitLabel, xMaxLabel})
        l->setFont(uiFont(13));
    yStepLabel->setBuddy(yStepSpin);
    xUnitLabel->setBuddy(xUnitEdit);
    yUnitLabel->setBuddy(yUnitEdit);
    xMaxLabel->setBuddy(xMaxEdit);

    QWidget *order[] = {yStepSpin, xUnitEdit, yUnitEdit, okButton, cancelButton, titleCheck, xMaxEdit};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);

    // As in any dialog with OK and Cancel: Enter confirms, Escape cancels, a focused button takes Enter.
    okButton->setAutoDefault(true);
    cancelButton->setAutoDefault(true);
    setDialogButtons(okButton, cancelButton);
    onClick(okButton, [this] { confirm(); });
    onClick(cancelButton, [this] { cancel(); });
}

bool OptionsWindow::event(QEvent *e) {
    // The snapshot is taken when the user brings the window up, not when closing one of our boxes hands
    // the activation back to it: Cancel must still undo the edits made before the box.
    if (e->type() == QEvent::WindowActivate && !platform::isReturnFromBox(this))
        platform::dispatch([this] { takeSnapshot(); });
    return FixedWindow::event(e);
}

void OptionsWindow::takeSnapshot() {
    snapshot.yStep = yStepSpin->typedValue();
    snapshot.xUnit = xUnitEdit->text();
    snapshot.yUnit = yUnitEdit->text();
    snapshot.xMax = xMaxEdit->text();
}

void OptionsWindow::confirm() {
    // Leaving the spin field puts a typed value outside its bounds back to the nearer bound.
    if (yStepSpin->hasFocus())
        okButton->setFocus();
    yStepSpin->setValue(yStepSpin->typedValue());
    hide();
}

void OptionsWindow::cancel() {
    yStepSpin->setValue(snapshot.yStep);
    xUnitEdit->setText(snapshot.xUnit);
    yUnitEdit->setText(snapshot.yUnit);
    xMaxEdit->setText(snapshot.xMax);
    hide();
}
