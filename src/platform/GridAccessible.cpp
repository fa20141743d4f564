// The grid as an accessible table, so that screen readers and other assistive tools read its cells:
// every cell of the row and column counts, fixed ones included, by (row, column), with its text as name.
#include "platform/GridAccessible.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QHash>
#include <QScrollBar>

namespace platform {

namespace {

class GridCellAccessible;

// Hands out one accessible object per cell, made by cellAt() on first request and kept in m_cells
// until modelChange() finds it out of range or the table goes. The objects hold positions only;
// texts, counts and the current cell are read from m_grid at each call, so there is no copy here
// that could go stale.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    GridAccessible(QAbstractScrollArea *area, const GridCells *grid)
        : QAccessibleWidget(area, QAccessible::Table), m_grid(grid) {}
    ~GridAccessible() override {
        // Each cell keeps a raw pointer to this table, so the cells must be deleted before it
        // goes.
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    // Both null once the grid is gone.
    const GridCells *grid() const { return widget() ? m_grid : nullptr; }
    QAbstractScrollArea *area() const { return static_cast<QAbstractScrollArea *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Children: the cells, row by row; the scroll bars are not part of the table.
    int childCount() const override { return grid()->RowCount() * grid()->ColCount(); }
    QAccessibleInterface *child(int index) const override {
        const int cols = grid()->ColCount();
        // With no columns childCount() is 0, so this test rejects the index before the division by
        // cols below. With 4 columns, index 6 is row 1, column 2.
        if (index < 0 || index >= childCount())
            return nullptr;
        return cellAt(index / cols, index % cols);
    }
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override {
        int col = 0, row = 0;
        // x and y are screen coordinates, but CellAt() wants viewport ones; a point over a scroll
        // bar or the frame falls outside the viewport and gives no cell.
        const QPoint p = area()->viewport()->mapFromGlobal(QPoint(x, y));
        if (!area()->viewport()->rect().contains(p) || !grid()->CellAt(p, col, row))
            return nullptr;
        return cellAt(row, col);
    }
    QAccessibleInterface *focusChild() const override {
        // A negative Col() is taken as no current cell, here and in the selection methods.
        if (!area()->hasFocus() || grid()->Col() < 0)
            return nullptr;
        return cellAt(grid()->Row(), grid()->Col());
    }

    // The table.
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override { return grid()->Col() < 0 ? 0 : 1; }
    QList<QAccessibleInterface *> selectedCells() const override {
        if (grid()->Col() < 0)
            return {};
        return {cellAt(grid()->Row(), grid()->Col())};
    }
    QString columnDescription(int column) const override {
        // Cells() takes the column first, cellAt() the row first. Row 0 supplies the description,
        // even when several rows are fixed.
        return grid()->FixedRows() > 0 ? grid()->Cells(column, 0) : QString();
    }
    QString rowDescription(int row) const override {
        return grid()->FixedCols() > 0 ? grid()->Cells(0, row) : QString();
    }
    // Selection is the single current cell, so whole rows and columns are never reported as
    // selected and requests to change that are refused.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return grid()->ColCount(); }
    int rowCount() const override { return grid()->RowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Cells read the grid when asked, so they stay right; only those now outside the counts go.
    void modelChange(QAccessibleTableModelChangeEvent *) override {
        for (auto it = m_cells.begin(); it != m_cells.end();) {
            // Undoes the packing in cellAt(): the row is in the upper 32 bits, the column in the
            // lower.
            const int row = static_cast<int>(it.key() >> 32), col = static_cast<int>(it.key() & 0xffffffffu);
            if (row >= rowCount() || col >= columnCount()) {
                QAccessible::deleteAccessibleInterface(it.value());
                it = m_cells.erase(it);
            } else {
                ++it;
            }
        }
    }

  private:
    const GridCells *m_grid;
    mutable QHash<quint64, QAccessible::Id> m_cells;
};

class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    GridCellAccessible(GridAccessible *table, int row, int col) : m_table(table), m_row(row), m_col(col) {}

    const GridCells *grid() const { return m_table->grid(); }
    QAbstractScrollArea *area() const { return m_table->area(); }

    bool isValid() const override {
        // The table is tested first: once the widget is gone grid() is null and the counts can't
        // be read.
        return m_table->isValid() && m_row < grid()->RowCount() && m_col < grid()->ColCount();
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_table->window(); }
    QAccessibleInterface *parent() const override { return m_table; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Value)
            return grid()->Cells(m_col, m_row);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = grid()->CellRect(m_col, m_row);
        return QRect(area()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        // Rows are tested before columns, so a corner cell fixed both ways is a column header.
        if (m_row < grid()->FixedRows())
            return QAccessible::ColumnHeader;
        if (m_col < grid()->FixedCols())
            return QAccessible::RowHeader;
        return QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        // Everything after this reads the grid, so an invalid cell has to return here.
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const QAccessible::State table = m_table->state();
        s.invisible = table.invisible;
        s.disabled = table.disabled;
        // A cell scrolled out of view is offscreen but not invisible, which is taken from the
        // table alone.
        s.offscreen =
            table.invisible || !area()->viewport()->rect().intersects(grid()->CellRect(m_col, m_row));
        const bool fixed = m_row < grid()->FixedRows() || m_col < grid()->FixedCols();
        if (!fixed) {
            s.selectable = true;
            s.focusable = true;
        }
        if (isSelected()) {
            s.selected = true;
            // The current cell stays selected when the focus moves elsewhere; only the focused
            // flag follows the widget.
            s.focused = area()->hasFocus();
        }
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this)
                                                    : nullptr;
    }

    bool isSelected() const override { return m_col == grid()->Col() && m_row == grid()->Row(); }
    QList<QAccessibleInterface *> columnHeaderCells() const override {
        // A cell in row 0 would be its own header, so it has none. With two fixed rows, a cell in
        // row 1 still reports the one in row 0.
        if (grid()->FixedRows() == 0 || m_row == 0)
            return {};
        return {m_table->cellAt(0, m_col)};
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override {
        if (grid()->FixedCols() == 0 || m_col == 0)
            return {};
        return {m_table->cellAt(m_row, 0)};
    }
    int columnIndex() const override { return m_col; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return m_table; }

  private:
    GridAccessible *m_table;
    int m_row;
    int m_col;
};

QAccessibleInterface *GridAccessible::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    // Row 2, column 3 becomes 0x200000003. The row is widened before the shift, as shifting a
    // 32-bit int by 32 is undefined.
    const quint64 key = (static_cast<quint64>(row) << 32) | static_cast<quint32>(column);
    auto it = m_cells.constFind(key);
    if (it != m_cells.constEnd())
        return QAccessible::accessibleInterface(it.value());
    auto *cell = new GridCellAccessible(const_cast<GridAccessible *>(this), row, column);
    // Registering gives the object to Qt's accessibility cache, which owns it until
    // deleteAccessibleInterface() is called with this id; later requests find the id and get the
    // same object.
    m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int GridAccessible::indexOfChild(const QAccessibleInterface *child) const {
    if (!child || child->parent() != this)
        return -1;
    auto *cell = static_cast<const GridCellAccessible *>(child);
    // Inverse of child(): row 1, column 2 of 4 columns gives 6.
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface *gridFactory(const QString &className, QObject *object) {
    // Qt offers objects to the factories by class name; null leaves this one to another factory or
    // Qt's default.
    if (className != QLatin1String("platform::StringGrid") || !object || !object->isWidgetType())
        return nullptr;
    auto *area = qobject_cast<QAbstractScrollArea *>(object);
    // GridCells is no QObject, so qobject_cast cannot reach it; dynamic_cast crosses from the
    // object to its other base.
    auto *grid = dynamic_cast<const GridCells *>(object);
    return area && grid ? new GridAccessible(area, grid) : nullptr;
}

} // namespace

void installGridAccessibility() {
    // A static is initialised once, so repeated calls install the factory only the first time; the
    // comma expression just supplies a value to store.
    static const bool installed = (QAccessible::installFactory(gridFactory), true);
    (void)installed;
}

} // namespace platform
