#pragma once
// Where a grid cell's text is painted, read from the grid's pixels as a user sees them.
#include "platform/StringGrid.h"

#include <QImage>

// Pixels between the cell's edges and its text's ink (what differs from the cell's background): from the
// left edge to the first ink, from the last ink to the right edge. {-1, -1}: no ink.
struct CellInk {
    int fromLeft = -1;
    int fromRight = -1;
};

inline CellInk cellInk(platform::StringGrid &grid, int col, int row) {
    const QImage image = grid.grabCellArea(grid.viewport()->size());
    const QRect cell = grid.CellRect(col, row);
    const QRgb background = image.pixel(cell.left() + 1, cell.top() + 1);
    int first = -1, last = -1;
    for (int x = cell.left() + 1; x < cell.right(); ++x)
        for (int y = cell.top() + 1; y < cell.bottom(); ++y)
            if (image.pixel(x, y) != background) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    if (first < 0)
        return {};
    return {first - cell.left(), cell.right() - last};
}
