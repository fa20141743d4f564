#include "chart/Unit5.h"

#include "platform/Text.h"

TDhist *Dhist = nullptr;

TDhist::TDhist(QWidget *parent)
    : TFormBase(platform::qs("Dhist"), clientSizeForOuter(318, 311).width(), clientSizeForOuter(318, 311).height(),
                parent) {
    move(277, 132);
}
