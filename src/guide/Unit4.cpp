#include "guide/Unit4.h"

#include "platform/Text.h"

TForm4 *Form4 = nullptr;

TForm4::TForm4(QWidget *parent)
    : TFormBase(platform::qs("使い方ガイド"), clientSizeForOuter(600, 370).width(),
                clientSizeForOuter(600, 370).height(), parent) {
    move(252, 154);
}
