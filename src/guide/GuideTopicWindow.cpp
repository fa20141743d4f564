/*
 * Builds a window with a title, a block of text and an OK button, and fills it with the guide
 * topic chosen by index. Showing a topic brings the window to the front; OK shows the main window
 * again and hides this one, so the same window can serve the next topic.
 */
#include "guide/GuideTopicWindow.h"

#include "guide/GuideTopics.h"
#include "platform/Dispatch.h"
#include "platform/Fonts.h"
#include "platform/Text.h"

#include <QLabel>
#include <QPushButton>

using platform::qs;

GuideTopicWindow::GuideTopicWindow(QWidget &main, QWidget *parent)
    : FixedWindow(qs(guide::TextCaption), clientSizeForOuter(600, 370).width(),
                  clientSizeForOuter(600, 370).height(), parent),
      m_main(main) {
    move(252, 154);
    setFont(platform::uiFont(12));

    titleLabel = platform::makeLabel(this, QString(), 48, 32, 136, 20);
    titleLabel->setFont(platform::uiFont(16));
    titleLabel->setText(qs(guide::FormTitle));

    textMemo = platform::place(new platform::Memo(this), 88, 88, 385, 161);
    textMemo->setFont(platform::uiFont(19));
    textMemo->SetText(qs(guide::TopicTextPlaceholder));
    textMemo->setEnabled(false);

    okButton = platform::makeButton(this, qs(guide::OkCaption), 248, 272, 105, 33);

    platform::onClick(okButton, [this] { returnToMain(); });
}

void GuideTopicWindow::setTitle(const QString &title) {
    titleLabel->setText(title);
    // The label was created with a fixed size of 136 by 20, which a longer title could exceed.
    titleLabel->adjustSize();
}

void GuideTopicWindow::showTopic(int index) {
    resize(clientSizeForOuter(600, 400));
    setTitle(QString());
    // The title is already blank here, and returning early also skips showInFront.
    if (index < 0 || index >= static_cast<int>(guide::Topics.size()))
        return;
    const guide::Topic &topic = guide::Topics[static_cast<std::size_t>(index)];
    setTitle(qs(topic.title));
    // Without this the new lines would follow the placeholder or the previous topic's text.
    textMemo->Clear();
    for (const char *line : topic.lines)
        textMemo->AddLine(qs(line));
    showInFront();
}

void GuideTopicWindow::returnToMain() {
    m_main.show();
    hide();
}
