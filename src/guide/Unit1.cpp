#include "guide/Unit1.h"

#include "platform/Text.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent)
    : TFormBase(platform::qs("Form1"), clientSizeForOuter(263, 428).width(), clientSizeForOuter(263, 428).height(),
                parent) {
    move(0, 110);
}
