#pragma once
// The data entry window: a data set and its problem text typed or pasted, saved as a .dat / .prob pair.
#include "shell/Form.h"

class TForm5 : public TFormBase {
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);
};

extern TForm5 *Form5;
