/*
 * Connects the table build to the windows: one class hands over the input fields as text, the
 * other passes the build's sizes, cells and warnings on to a grid and a message box. Nothing is
 * parsed or cached here, so each call reads the widgets as they stand at that moment. Both classes
 * hold references only, so the forms and the grid must outlive them.
 */
#include "table/FormTable.h"

#include "platform/Dialogs.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "shell/Unit2.h"
#include "shell/Unit6.h"

#include <QCheckBox>
#include <QLineEdit>

using platform::qs;
using platform::ss;

std::string FormTableInputs::classStartText() {
    return ss(m_main.Edit4->text());
}
std::string FormTableInputs::classWidthText() {
    return ss(m_main.Edit5->text());
}
std::string FormTableInputs::dataCountText() {
    return ss(m_main.Edit3->text());
}
// The minimum and maximum come from rows 1 and 2 of column 1, so a change to that grid's layout
// must be followed here.
std::string FormTableInputs::minimumText() {
    return m_main.StringGrid3->CellText(1, 1);
}
std::string FormTableInputs::maximumText() {
    return m_main.StringGrid3->CellText(1, 2);
}
std::string FormTableInputs::axisMaxText() {
    return ss(m_options.Edit3->text());
}
std::string FormTableInputs::xUnit() {
    return ss(m_options.Edit1->text());
}
std::string FormTableInputs::yUnit() {
    return ss(m_options.Edit2->text());
}
bool FormTableInputs::withRelative() {
    return m_main.CheckBox1->isChecked();
}
std::string FormTableInputs::dataFilePath() {
    return platform::pathBytes(m_main.Edit2->text());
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
