#pragma once
// The chart options window: Y step, unit texts, X-axis maximum and the class-text switch. The controls are
// the settings; Cancel puts back the snapshot taken when the window last became active.
#include "shell/Form.h"

#include <QString>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class TSpinEdit;
}

class TForm6 : public TFormBase {
    Q_OBJECT
public:
    explicit TForm6(QWidget *parent = nullptr);

    QLabel *Label3 = nullptr;
    QLabel *Label1 = nullptr;
    platform::TSpinEdit *SpinEdit1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

    void FormActivate();
    void Button1Click();
    void Button2Click();

protected:
    bool event(QEvent *e) override;
};

extern TForm6 *Form6;

extern std::int32_t SavedYStep;
extern QString SavedXUnit;
extern QString SavedYUnit;
extern QString SavedXMax;

void ResetUnit6Variables();
