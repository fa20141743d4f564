#include "table/PrintedTable.h"

#include "shell/MainWindow.h"
#include "table/core/DrawFrequencyTable.h"

void DrawFrequencyTable(plot::Canvas &canvas, int X, int Y, int &Right, int &Bottom) {
    platform::StringGrid *grid = mainWindow->tableGrid;
    table::TableCells cells;
    cells.cols = grid->ColCount();
    cells.rows = grid->RowCount();
    cells.cell = [grid](int c, int r) { return grid->CellText(c, r); };
    table::DrawFrequencyTable(canvas, cells, X, Y, Right, Bottom);
}
