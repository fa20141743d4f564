#pragma once
// The guide menu: six topics and the button that opens the chosen one.
#include "shell/Form.h"

class TForm1 : public TFormBase {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
};

extern TForm1 *Form1;
