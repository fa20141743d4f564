// The frequency table: build, cell drawing and copy.
#include "platform/Image.h"
#include "shell/Unit2.h"
#include "shell/Unit6.h"
#include "table/FormTable.h"
#include "table/core/FrequencyTable.h"

void TForm2::Button2Click() {
    FormTableInputs in(*this, *Form6);
    GridTableOutput out(*StringGrid2);
    table::BuildFrequencyTable(in, out);
}

void TForm2::StringGrid2DrawCell(platform::QtCanvas &canvas, int ACol, int ARow, const QRect &rect) {
    // Paint over the default drawing with the cell's own background, then the text 2 pixels down.
    canvas.FillRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
    QRect r = rect;
    r.setTop(r.top() + 2);
    const auto align = (ACol == 0 || ARow == 0) ? platform::QtCanvas::Align::Center : platform::QtCanvas::Align::Right;
    canvas.DrawText(r, StringGrid2->Cells(ACol, ARow), align);
}

void TForm2::N13Click() {
    const int W = StringGrid2->Width();
    const int H = StringGrid2->Height();
    Image2->resize(W, H);
    Image2->hide();
    // The grid as displayed, from the top-left corner of its cell area, at its outer size.
    Image2->SetPicture(StringGrid2->grabCellArea(QSize(W, H)));
    Image2->CopyToClipboard();
}
