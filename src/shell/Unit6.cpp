/*
 * Builds the chart options dialog, whose controls hold the settings, and gives it a working
 * Cancel. Activation copies the step, both unit texts and the X maximum into file-level variables;
 * OK settles the spin value and hides, while Cancel writes the copies back and hides. Hiding keeps
 * the controls and their contents, so the next activation copies whatever the last use left there.
 */
#include "shell/Unit6.h"

#include "platform/Controls.h"
#include "platform/Dispatch.h"
#include "platform/Fonts.h"
#include "platform/SpinEdit.h"
#include "platform/Text.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::qs;

TForm6 *Form6 = nullptr;
// FormActivate() fills these four and Button2Click() reads them; they lie outside the class, so
// two TForm6 windows would share one snapshot.
std::int32_t SavedYStep = 0;
QString SavedXUnit;
QString SavedYUnit;
QString SavedXMax;

void ResetUnit6Variables() {
    SavedYStep = 0;
    SavedXUnit.clear();
    SavedYUnit.clear();
    SavedXMax.clear();
}

TForm6::TForm6(QWidget *parent) : TFormBase(qs("ヒストグラムのオプション"), 324, 265, parent) {
    using namespace platform;
    setFont(uiFont(12));
    move(178, 167);
    Label3 = makeLabel(this, qs("ヒストグラムのオプション"), 56, 8, 193, 19);
    Label3->setFont(uiFont(19));
    Label1 = makeLabel(this, qs("Y軸の刻み幅"), 56, 51, 73, 13);
    SpinEdit1 = place(new TSpinEdit(this), 144, 48, 57, 21);
    SpinEdit1->setRange(0, 20);
    SpinEdit1->setValue(5);
    SpinEdit1->setAccessibleName(qs("Y軸の刻み幅"));
    Label2 = makeLabel(this, qs("X軸の単位"), 56, 75, 60, 13);
    Edit1 = makeEdit(this, qs("X軸の単位"), 144, 72, 57, 20);
    Label4 = makeLabel(this, qs("Ｙ軸の単位"), 56, 99, 60, 13);
    Edit2 = makeEdit(this, qs("Ｙ軸の単位"), 144, 96, 57, 20);
    Label5 = makeLabel(this, qs("X軸の最大値"), 56, 126, 73, 13);
    Edit3 = makeEdit(this, qs("X軸の最大値"), 144, 122, 57, 20);
    CheckBox1 = makeCheckBox(this, qs("階級の最小値や幅の表示"), 56, 161, 177, 25);
    Button1 = makeButton(this, qs("OK"), 56, 192, 73, 25);
    Button2 = makeButton(this, qs("キャンセル"), 168, 192, 81, 25);
    for (QLabel *l : {Label1, Label2, Label4, Label5})
        l->setFont(uiFont(13));
    Label1->setBuddy(SpinEdit1);
    Label2->setBuddy(Edit1);
    Label4->setBuddy(Edit2);
    Label5->setBuddy(Edit3);

    // Tab follows this array and not the layout: after Edit2 come both buttons, then CheckBox1 and
    // Edit3.
    QWidget *order[] = {SpinEdit1, Edit1, Edit2, Button1, Button2, CheckBox1, Edit3};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);

    onClick(Button1, [this] { Button1Click(); });
    onClick(Button2, [this] { Button2Click(); });
}

bool TForm6::event(QEvent *e) {
    // Activation also comes on return from another window, so values typed before leaving become
    // the ones Cancel restores.
    if (e->type() == QEvent::WindowActivate)
        platform::dispatch([this] { FormActivate(); });
    return TFormBase::event(e);
}

void TForm6::FormActivate() {
    SavedYStep = SpinEdit1->Value();
    SavedXUnit = Edit1->text();
    SavedYUnit = Edit2->text();
    SavedXMax = Edit3->text();
}

void TForm6::Button1Click() {
    // Leaving the spin field puts a typed value outside its bounds back to the nearer bound.
    if (SpinEdit1->hasFocus())
        Button1->setFocus();
    // Read only after the focus has moved, when a typed 25 has already become 20, the upper bound.
    SpinEdit1->SetValue(SpinEdit1->Value());
    hide();
}

void TForm6::Button2Click() {
    SpinEdit1->SetValue(SavedYStep);
    Edit1->setText(SavedXUnit);
    Edit2->setText(SavedYUnit);
    Edit3->setText(SavedXMax);
    hide();
}
