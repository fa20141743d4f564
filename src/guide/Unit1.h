#pragma once
// The guide menu: six topics and the button that opens the chosen one.
#include "platform/Controls.h"
#include "shell/Form.h"

class QLabel;
class QPushButton;

class TForm1 : public TFormBase {
    Q_OBJECT
  public:
    explicit TForm1(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    platform::TRadioGroup *RadioGroup1 = nullptr; // the topics, none selected at start
    QPushButton *BitBtn1 = nullptr;               // 実行

    // The guide command: shows the chosen topic in the guide text window.
    void BitBtn1Click();
};

extern TForm1 *Form1;
