#include "data/SummaryGrid.h"

#include "platform/StringGrid.h"

void alignSummaryNumbers(platform::StringGrid &grid) {
    grid.OnDrawCell = [&grid](platform::QtCanvas &canvas, int col, int row, const QRect &rect) {
        if (col < grid.FixedCols() || row < grid.FixedRows())
            return;
        // Over the default drawing in the cell's own background; the text as far in from the right as the
        // grid's from the left.
        canvas.FillRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
        canvas.DrawText(rect.adjusted(2, 2, -3, 0), grid.Cells(col, row), platform::QtCanvas::Align::Right);
    };
}
