// The frequency table: build and copy.
#include "table/TableCommand.h"

#include "platform/PictureBox.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"
#include "shell/Workspace.h"
#include "table/WindowTableIO.h"
#include "table/core/FrequencyTable.h"

namespace table {

void buildTable(MainWindow &window, OptionsWindow &options, Workspace &workspace) {
    WindowTableInputs in(window, options, workspace);
    GridTableOutput out(*window.tableGrid);
    table::BuildFrequencyTable(in, out);
    workspace.announceTableBuilt();
}

} // namespace table

namespace table {

void copyTable(MainWindow &window) {
    platform::StringGrid *tableGrid = window.tableGrid;
    platform::PictureBox *tableImage = window.tableImage;
    const int W = tableGrid->width();
    const int H = tableGrid->height();
    tableImage->resize(W, H);
    tableImage->hide();
    // The grid as displayed, from the top-left corner of its cell area, at its outer size.
    tableImage->SetPicture(tableGrid->grabCellArea(QSize(W, H)));
    // The cells go beside the picture as text and HTML, for spreadsheets and word processors.
    tableImage->CopyToClipboard(tableGrid->cellsAsMimeData());
}

} // namespace table
