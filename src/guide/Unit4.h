#pragma once
// The guide text window: the chosen topic's title and lines.
#include "shell/Form.h"

class TForm4 : public TFormBase {
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);
};

extern TForm4 *Form4;
