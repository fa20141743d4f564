#pragma once
// The guide text window: the chosen topic's title and lines.
#include "platform/Controls.h"
#include "shell/FixedWindow.h"

class QLabel;
class QPushButton;

class GuideTopicWindow : public FixedWindow {
    Q_OBJECT
  public:
    explicit GuideTopicWindow(QWidget *parent = nullptr);

    QLabel *titleLabel = nullptr;    // the topic's title; sizes itself to its text
    platform::Memo *textMemo = nullptr; // the topic's lines, shown but not editable
    QPushButton *okButton = nullptr;   // OK

    // Sets the title and fits the title's size to it.
    void setTitle(const QString &title);

    void returnToMain();
};

extern GuideTopicWindow *guideTopicWindow;
