// Chart copies: the chart area to the clipboard, and numbered chart copy windows.
#include "chart/Unit5.h"
#include "platform/Text.h"
#include "shell/Unit2.h"

#include <QRect>

using platform::qs;

void TForm2::N7Click() {
    const int W = PaintBox1->Width();
    const int H = PaintBox1->Height();
    const QRect rect(0, 0, W, H);
    Image1->resize(W, H);
    Image1->hide();
    Image1->Canvas().CopyRect(rect, PaintBox1->Pixels(), rect);
    Image1->CopyToClipboard();
}

void TForm2::Button7Click() {
    const int W = PaintBox1->Width();
    const int H = PaintBox1->Height();
    // Copy windows have no owner: each lives, hidden once closed, until the program ends.
    auto *copy = new TDhist;
    const QString kind = RadioGroup1->ItemIndex() == 0 ? qs("ヒストグラム") : qs("度数多角形");
    copy->setWindowTitle(kind + QString::number(CopyNumber));
    CopyNumber = CopyNumber + 1;
    copy->Show();
    copy->resize(W, H);
    copy->Image1->resize(W, H);
    copy->Image1->show();
    const QRect rect(0, 0, W, H);
    copy->Image1->Canvas().CopyRect(rect, PaintBox1->Pixels(), rect);
}
