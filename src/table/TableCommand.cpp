// The frequency table: build, cell drawing and copy.
#include "data/QuartilesWindow.h"
#include "platform/PictureBox.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"
#include "table/WindowTableIO.h"
#include "table/core/FrequencyTable.h"

void MainWindow::buildTable() {
    WindowTableInputs in(*this, *optionsWindow);
    GridTableOutput out(*tableGrid);
    table::BuildFrequencyTable(in, out);
    // An open box plot window draws its histogram on the classes just built.
    if (quartilesWindow && quartilesWindow->isVisible())
        quartilesWindow->refresh();
}

void drawTableGridCell(const platform::StringGrid &grid, platform::QtCanvas &canvas, int col, int row,
                       const QRect &rect) {
    // Paint over the default drawing with the cell's own background, then the text 2 pixels down.
    canvas.FillRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
    QRect r = rect;
    r.setTop(r.top() + 2);
    const auto align = (col == 0 || row == 0) ? platform::QtCanvas::Align::Center : platform::QtCanvas::Align::Right;
    canvas.DrawText(r, grid.Cells(col, row), align);
}

void MainWindow::drawTableCell(platform::QtCanvas &canvas, int col, int row, const QRect &rect) {
    drawTableGridCell(*tableGrid, canvas, col, row, rect);
}

void MainWindow::copyTable() {
    const int W = tableGrid->Width();
    const int H = tableGrid->Height();
    tableImage->resize(W, H);
    tableImage->hide();
    // The grid as displayed, from the top-left corner of its cell area, at its outer size.
    tableImage->SetPicture(tableGrid->grabCellArea(QSize(W, H)));
    // The cells go beside the picture as text and HTML, for spreadsheets and word processors.
    tableImage->CopyToClipboard(tableGrid->cellsAsMimeData());
}
