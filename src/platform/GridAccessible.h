#pragma once
// Screen readers see each StringGrid as a table of its cells (installed once, for every grid). The table
// reads the grid through GridCells, which the grid implements: the grid installs the table, so the table
// must not need the grid's own header.
class QPoint;
class QRect;
class QString;

namespace platform {

// What the accessible table reads of a grid, with the meanings StringGrid gives them.
class GridCells {
  public:
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual int FixedRows() const = 0;
    virtual int FixedCols() const = 0;
    virtual int Col() const = 0;
    virtual int Row() const = 0;
    virtual QString Cells(int col, int row) const = 0;
    virtual bool CellAt(const QPoint &viewportPos, int &col, int &row) const = 0;
    virtual QRect CellRect(int col, int row) const = 0;

  protected:
    ~GridCells() = default;
};

void installGridAccessibility();

} // namespace platform
