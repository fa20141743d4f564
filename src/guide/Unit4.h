#pragma once
// The guide text window: the chosen topic's title and lines.
#include "platform/Controls.h"
#include "shell/Form.h"

class QLabel;
class QPushButton;

class TForm4 : public TFormBase {
    Q_OBJECT
  public:
    explicit TForm4(QWidget *parent = nullptr);

    QLabel *StaticText1 = nullptr;    // the topic's title; sizes itself to its text
    platform::TMemo *Memo1 = nullptr; // the topic's lines, shown but not editable
    QPushButton *BitBtn1 = nullptr;   // OK

    // Sets the title and fits the title's size to it.
    void SetTitle(const QString &title);

    void BitBtn1Click();
};

extern TForm4 *Form4;
