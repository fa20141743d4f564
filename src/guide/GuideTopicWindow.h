#pragma once
// The guide text window: the chosen topic's title and lines.
#include "platform/Controls.h"
#include "shell/FixedWindow.h"

class QLabel;
class QPushButton;

class GuideTopicWindow : public FixedWindow {
    Q_OBJECT
  public:
    // OK goes back to `main`.
    explicit GuideTopicWindow(QWidget &main, QWidget *parent = nullptr);

    QLabel *titleLabel = nullptr;       // the topic's title; sizes itself to its text
    platform::Memo *textMemo = nullptr; // the topic's lines, shown but not editable
    QPushButton *okButton = nullptr;    // OK

    // Sets the title and fits the title's size to it.
    void setTitle(const QString &title);

    // Shows topic `index` of the guide; an index outside the topics leaves the window empty and hidden.
    void showTopic(int index);
    void returnToMain();

  private:
    QWidget &m_main;
};
