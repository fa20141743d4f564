#include "guide/GuideWindow.h"

#include "guide/GuideTopics.h"
#include "platform/Dispatch.h"
#include "platform/Fonts.h"
#include "platform/Text.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

using platform::qs;

namespace {
// Labels size themselves to their caption: where this typeface runs wider than the layout's width, the
// label grows to the right instead of clipping its last characters.
void widenToText(QLabel *label) {
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

// The layout's 19-pixel topics run a little wider in this typeface than the box allows: shrink the font a
// pixel at a time until every topic fits beside its radio circle, rather than cut topic names short.
void fitItemsToBox(platform::RadioGroup *group, int pixelHeight) {
    for (; pixelHeight > 9; --pixelHeight) {
        group->setFont(platform::uiFont(pixelHeight));
        // The radio group gives each item the box's inner width less 12 pixels.
        const int itemWidth = group->contentsRect().width() - 12;
        bool fits = true;
        for (int i = 0; i < group->Count(); ++i)
            fits = fits && group->Item(i)->sizeHint().width() <= itemWidth;
        if (fits)
            return;
    }
}

QStringList topicItems() {
    QStringList items;
    for (const guide::Topic &t : guide::Topics)
        items << qs(t.item);
    return items;
}
} // namespace

GuideWindow::GuideWindow(QWidget *parent)
    : FixedWindow(qs(guide::MenuCaption), clientSizeForOuter(263, 428).width(),
                  clientSizeForOuter(263, 428).height(), parent) {
    move(-1, 110);
    setFont(platform::uiFont(12));
    setAccessibleName(qs(guide::MenuAccessibleName));

    headingLabel = platform::makeLabel(this, qs(guide::MenuHeading), 16, 24, 231, 33);
    headingLabel->setFont(platform::uiFont(32));
    widenToText(headingLabel);

    topicGroup = platform::place(new platform::RadioGroup(QString(), topicItems(), this), 16, 88, 225, 233);
    fitItemsToBox(topicGroup, 19);
    topicGroup->SetItemIndex(-1);

    runButton = platform::makeButton(this, qs(guide::RunCaption), 72, 336, 105, 41);

    platform::onClick(runButton, [this] { runTopic(); });
}

void GuideWindow::runTopic() {
    emit topicChosen(topicGroup->ItemIndex());
}
