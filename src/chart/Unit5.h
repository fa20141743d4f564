#pragma once
// A chart copy window: a stretched picture of the chart area under a numbered caption, with its own
// "copy to clipboard" pop-up item.
#include "shell/Form.h"

class QAction;
class QMenu;
namespace platform {
class TImage;
}

class TDhist : public TFormBase {
    Q_OBJECT
public:
    explicit TDhist(QWidget *parent = nullptr);

    platform::TImage *Image1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *N7 = nullptr;

    void FormResize();
    void N7Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *e) override;
};

extern TDhist *Dhist;
