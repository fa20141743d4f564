/*
 * Shows a title and a text that the user cannot edit, with a button that leads back to Form2. The
 * constructor puts in starting texts, which callers replace through SetTitle and Memo1. Form2 must
 * be set before the button is clicked.
 */
#include "guide/Unit4.h"

#include "guide/GuideTopics.h"
#include "platform/Dispatch.h"
#include "platform/Fonts.h"
#include "platform/Text.h"
#include "shell/Unit2.h"

#include <QLabel>
#include <QPushButton>

using platform::qs;

TForm4 *Form4 = nullptr;

TForm4::TForm4(QWidget *parent)
    : TFormBase(qs(guide::TextCaption), clientSizeForOuter(600, 370).width(),
                clientSizeForOuter(600, 370).height(), parent) {
    move(252, 154);
    setFont(platform::uiFont(12));

    StaticText1 = platform::makeLabel(this, QString(), 48, 32, 136, 20);
    StaticText1->setFont(platform::uiFont(16));
    StaticText1->setText(qs(guide::FormTitle));

    Memo1 = platform::place(new platform::TMemo(this), 88, 88, 385, 161);
    Memo1->setFont(platform::uiFont(19));
    Memo1->SetText(qs(guide::FormMemoText));
    Memo1->setEnabled(false);

    BitBtn1 = platform::makeButton(this, qs(guide::OkCaption), 248, 272, 105, 33);

    platform::onClick(BitBtn1, [this] { BitBtn1Click(); });
}

void TForm4::SetTitle(const QString &title) {
    StaticText1->setText(title);
    // setText alone keeps the label's old size, so a longer title would be cut off.
    StaticText1->adjustSize();
}

void TForm4::BitBtn1Click() {
    Form2->show();
    hide();
}
