/*
 * Lets the table build work on the main window without knowing its widgets: the input side reads
 * fields, check box, statistics grid and workspace on demand, and the output side writes straight
 * into the grid, which also serves as the store that cell() reads back. A separate function paints
 * the grid's cells. The objects keep references, so the windows, workspace and grid must outlive
 * them.
 */
#include "table/WindowTableIO.h"

#include "platform/Dialogs.h"
#include "platform/QtCanvas.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"
#include "shell/Workspace.h"

#include <QCheckBox>
#include <QLineEdit>

using platform::qs;
using platform::ss;

std::string WindowTableInputs::classStartText() {
    return ss(m_main.classStartEdit->text());
}
std::string WindowTableInputs::classWidthText() {
    return ss(m_main.classWidthEdit->text());
}
std::string WindowTableInputs::dataCountText() {
    return ss(m_main.dataCountEdit->text());
}
// Row 1 of column 1 is the minimum and row 2 the maximum; both are passed on as displayed text.
std::string WindowTableInputs::minimumText() {
    return m_main.statisticsGrid->CellText(1, 1);
}
std::string WindowTableInputs::maximumText() {
    return m_main.statisticsGrid->CellText(1, 2);
}
std::string WindowTableInputs::axisMaxText() {
    return ss(m_options.xMaxEdit->text());
}
std::string WindowTableInputs::xUnit() {
    return ss(m_options.xUnitEdit->text());
}
std::string WindowTableInputs::yUnit() {
    return ss(m_options.yUnitEdit->text());
}
bool WindowTableInputs::withRelative() {
    return m_main.relativeCheck->isChecked();
}
std::string WindowTableInputs::dataFilePath() {
    return platform::pathBytes(m_main.fileNameEdit->text());
}
// Hands out the workspace's own pointer, so the lines must stay in place while the build reads
// them.
const std::vector<std::string> *WindowTableInputs::dataLines() {
    return m_workspace.keptLines();
}

void GridTableOutput::setColCount(int n) {
    m_grid.SetColCount(n);
}
void GridTableOutput::setWidth(int pixels) {
    m_grid.SetWidth(pixels);
}
void GridTableOutput::setRowCount(int n) {
    m_grid.SetRowCount(n);
}
void GridTableOutput::setHeight(int pixels) {
    m_grid.SetHeight(pixels);
}
void GridTableOutput::setCell(int col, int row, const std::string &text) {
    m_grid.SetCellText(col, row, text);
}
std::string GridTableOutput::cell(int col, int row) const {
    return m_grid.CellText(col, row);
}
void GridTableOutput::warning(const std::string &text) {
    platform::showWarning(qs(text));
}

void drawTableGridCell(const platform::StringGrid &grid, platform::QtCanvas &canvas, int col, int row,
                       const QRect &rect) {
    // Paint over the default drawing with the cell's own background, then the text 2 pixels down.
    canvas.FillRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
    // Only the top edge moves, so the text area gets 2 pixels shorter: a cell 24 high leaves 22.
    // The fill above needs the full rectangle and therefore comes first.
    QRect r = rect;
    r.setTop(r.top() + 2);
    // Row 0 is centred in each column, and column 0 in each row.
    const auto align =
        (col == 0 || row == 0) ? platform::QtCanvas::Align::Center : platform::QtCanvas::Align::Right;
    canvas.DrawText(r, grid.Cells(col, row), align);
}
