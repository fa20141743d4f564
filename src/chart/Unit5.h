#pragma once
// A chart copy window: a stretched picture of the chart area under a numbered caption.
#include "shell/Form.h"

class TDhist : public TFormBase {
    Q_OBJECT
public:
    explicit TDhist(QWidget *parent = nullptr);
};

extern TDhist *Dhist;
