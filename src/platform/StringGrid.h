#pragma once
// A grid of text cells addressed (column, row) from 0, with fixed heading rows and columns, per-column
// widths and a cell-drawing hook. Cells are kept in plain arrays (no widget item per cell), so a grid of a
// million values stays light; cells outside the row and column counts keep their texts.
#include "platform/GridAccessible.h"
#include "platform/QtCanvas.h"

#include <QAbstractScrollArea>

class QMimeData;
#include <functional>
#include <string>
#include <vector>

namespace platform {

class StringGrid : public QAbstractScrollArea, public GridCells {
    Q_OBJECT
  public:
    explicit StringGrid(QWidget *parent = nullptr);

    QString Cells(int col, int row) const override;
    const std::string &CellText(int col, int row) const;
    void SetCell(int col, int row, const QString &text);
    void SetCellText(int col, int row, std::string text);
    // Bulk forms for large grids, one repaint each. ReplaceAllCells: the cells become `texts` row by row,
    // `cols` to a row (cell (k mod cols, k div cols) is texts[k]), and every other cell is empty; the texts
    // are taken over without copying. ClearColumns: every cell of columns `first` to `last`, in every row,
    // is emptied.
    void ReplaceAllCells(std::vector<std::string> texts, int cols);
    void ClearColumns(int first, int last);

    int ColCount() const override { return m_colCount; }
    void SetColCount(int n);
    int RowCount() const override { return m_rowCount; }
    void SetRowCount(int n);
    int FixedRows() const override { return m_fixedRows; }
    void SetFixedRows(int n);
    int FixedCols() const override { return m_fixedCols; }
    void SetFixedCols(int n);
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    int DefaultColWidth() const { return m_defaultColWidth; }
    void SetDefaultColWidth(int w);
    int DefaultRowHeight() const { return m_defaultRowHeight; }

    // The current cell: never in a fixed row or column; -1 when the grid has no cell outside them. It
    // starts at the first non-fixed cell and stays inside the counts when they change.
    int Col() const override { return m_curCol; }
    int Row() const override { return m_curRow; }
    // Makes a cell current (kept out of the fixed rows and columns) and scrolls it into view.
    void SetCurrentCell(int col, int row);
    // The cell at a viewport point; false outside the cells.
    bool CellAt(const QPoint &viewportPos, int &col, int &row) const override;
    // The cell's rectangle in viewport coordinates, as painted now (it may lie outside the viewport).
    QRect CellRect(int col, int row) const override;

    // Outer size with the frame.
    void SetWidth(int w) { resize(w, height()); }
    void SetHeight(int h) { resize(width(), h); }

    // Called for each cell painted, after the default drawing: canvas with the cell's background as brush
    // colour and the grid's font; the cell's rectangle in viewport coordinates.
    std::function<void(QtCanvas &canvas, int col, int row, const QRect &rect)> OnDrawCell;
    // Ctrl+C on the grid; without a handler the grid copies itself (copyToClipboard).
    std::function<void()> OnCopy;

    // Every cell of the counts as text: tab-separated with CR LF line ends (text/plain) and as an HTML
    // table (text/html), fixed rows and columns as header cells.
    QString cellsAsText() const;
    QString cellsAsHtml() const;
    // Both of them in a new clipboard offer, for the caller to add a picture and hand over.
    QMimeData *cellsAsMimeData() const;
    // Puts the grid's picture (as grabCellArea at the grid's outer size) on the clipboard, with its cells as
    // text and HTML beside it.
    void copyToClipboard();

    // The pixels of the grid as displayed: `size` pixels from the top-left corner of the cell area; what
    // lies beyond the cell area is the window background colour.
    QImage grabCellArea(const QSize &size);

    int frameWidth2() const { return frameWidth(); }

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    void paintCells(QPainter &p, const QRect &area);
    void updateScrollBars();
    void keepCurrentInside();
    void announceCells();
    // Tells screen readers that the current cell has the focus.
    void announceCurrentCell();
    void scrollToCurrent();
    int fixedWidth() const;
    int columnLeft(int col) const;
    int contentWidth() const;
    int visibleScrollRows(int viewportHeight) const;

    void widenStorage(int stride);
    // Row-major, m_stride cells to a row; grows on write. A bulk fill hands its array over as it is.
    std::vector<std::string> m_cells;
    int m_stride = 1;
    std::vector<int> m_colWidths;
    int m_colCount = 5;
    int m_rowCount = 5;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 24;
    int m_topRow = 0;  // first scrolled (non-fixed) row shown
    int m_xOffset = 0; // horizontal scroll in pixels
    int m_curCol = -1;
    int m_curRow = -1;
    bool m_announcePending = false;
};

} // namespace platform
