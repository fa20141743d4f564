/*
 * Builds the topic menu and, when its button is clicked, fills the window Form4 points to with the
 * chosen topic and shows it. The radio items and the topic texts both come from guide::Topics in
 * the same order, so an item's index is also its topic's index. Form4 must be set before the
 * click.
 */
#include "guide/Unit1.h"

#include "guide/GuideTopics.h"
#include "guide/Unit4.h"
#include "platform/Dispatch.h"
#include "platform/Fonts.h"
#include "platform/Text.h"

#include <QLabel>
#include <QPushButton>

using platform::qs;

TForm1 *Form1 = nullptr;

namespace {
QStringList topicItems() {
    QStringList items;
    for (const guide::Topic &t : guide::Topics)
        items << qs(t.item);
    return items;
}
} // namespace

TForm1::TForm1(QWidget *parent)
    : TFormBase(qs(guide::MenuCaption), clientSizeForOuter(263, 428).width(),
                clientSizeForOuter(263, 428).height(), parent) {
    move(-1, 110);
    setFont(platform::uiFont(12));

    Label1 = platform::makeLabel(this, qs(guide::MenuHeading), 16, 24, 231, 33);
    Label1->setFont(platform::uiFont(32));

    RadioGroup1 = platform::place(new platform::TRadioGroup(QString(), topicItems(), this), 16, 88, 225, 233);
    RadioGroup1->setFont(platform::uiFont(19));
    RadioGroup1->SetItemIndex(-1);

    BitBtn1 = platform::makeButton(this, qs(guide::RunCaption), 72, 336, 105, 41);

    platform::onClick(BitBtn1, [this] { BitBtn1Click(); });
}

void TForm1::BitBtn1Click() {
    Form4->resize(clientSizeForOuter(600, 400));
    Form4->SetTitle(QString());
    const int index = RadioGroup1->ItemIndex();
    // With nothing selected ItemIndex gives -1 and the handler stops here: Form4 is already
    // resized and its title emptied, but its memo is untouched.
    if (index < 0 || index >= static_cast<int>(guide::Topics.size()))
        return;
    const guide::Topic &topic = guide::Topics[static_cast<std::size_t>(index)];
    Form4->SetTitle(qs(topic.title));
    Form4->Memo1->Clear();
    for (const char *line : topic.lines)
        Form4->Memo1->AddLine(qs(line));
    Form4->Show();
}
