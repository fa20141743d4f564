#pragma once
// The guide menu: six topics and the button that opens the chosen one.
#include "platform/Controls.h"
#include "shell/FixedWindow.h"

class QLabel;
class QPushButton;

class GuideWindow : public FixedWindow {
    Q_OBJECT
  public:
    explicit GuideWindow(QWidget *parent = nullptr);

    QLabel *headingLabel = nullptr;
    platform::RadioGroup *topicGroup = nullptr; // the topics, none selected at start
    QPushButton *runButton = nullptr;           // 実行

    // The guide command: asks for the chosen topic to be shown (-1: none chosen).
    void runTopic();

  signals:
    void topicChosen(int index);
};
