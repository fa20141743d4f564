#pragma once
// An analysis window of the values loaded in the main window: it reads them again whenever it becomes
// active, so coming back to it after another load or a new unit shows them.
#include "shell/FixedWindow.h"

class LoadedValuesWindow : public FixedWindow {
    Q_OBJECT
  public:
    using FixedWindow::FixedWindow;

    // Reads the loaded values and shows them. Never raises: values the window cannot show leave it empty with
    // the error's text inside it, since a box raised here would be raised again by the activation its
    // closing brings.
    virtual void refresh() = 0;

  protected:
    bool event(QEvent *e) override;
};
