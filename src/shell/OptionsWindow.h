#pragma once
// The chart options window: Y step, unit texts, X-axis maximum and the class-text switch. The controls are
// the settings; Cancel puts back the snapshot taken when the window last became active.
#include "shell/FixedWindow.h"

#include <QString>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class SpinField;
}

class OptionsWindow : public FixedWindow {
    Q_OBJECT
  public:
    explicit OptionsWindow(QWidget *parent = nullptr);

    QLabel *headingLabel = nullptr;
    QLabel *yStepLabel = nullptr;
    platform::SpinField *yStepSpin = nullptr;
    QLabel *xUnitLabel = nullptr;
    QLineEdit *xUnitEdit = nullptr;
    QLabel *yUnitLabel = nullptr;
    QLineEdit *yUnitEdit = nullptr;
    QLabel *xMaxLabel = nullptr;
    QLineEdit *xMaxEdit = nullptr;
    QCheckBox *titleCheck = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

    // What Cancel puts back: the settings as they stood when the window last became active.
    struct Snapshot {
        std::int32_t yStep = 0;
        QString xUnit;
        QString yUnit;
        QString xMax;
    };
    Snapshot snapshot;

    void takeSnapshot();
    void confirm();
    void cancel();

  protected:
    bool event(QEvent *e) override;
};
