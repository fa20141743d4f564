/*
 * Sizes the form for outer dimensions of 619 by 607 and places it.
 */
#include "data/Finput.h"

#include "platform/Text.h"

TForm5 *Form5 = nullptr;

TForm5::TForm5(QWidget *parent)
    : TFormBase(platform::qs("Form5"), clientSizeForOuter(619, 607).width(), clientSizeForOuter(619, 607).height(),
                parent) {
    move(148, 114);
}
