#pragma once
// A chart copy window: a stretched picture of the chart area under a numbered caption, with its own
// "copy to clipboard" pop-up item.
#include "shell/FixedWindow.h"

class QAction;
class QMenu;
namespace platform {
class PictureBox;
}

class ChartCopyWindow : public FixedWindow {
    Q_OBJECT
  public:
    explicit ChartCopyWindow(QWidget *parent = nullptr);

    platform::PictureBox *picture = nullptr;
    QMenu *popupMenu = nullptr;
    QAction *copyAction = nullptr;

    void fitPicture();
    void copyToClipboard();

  protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *e) override;
};
