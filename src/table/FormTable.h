#pragma once
// The table build's inputs and outputs on the windows: the main window's fields, check box and statistics
// grid, the chart options window, the table grid StringGrid2 and the warning box.
#include "table/core/FrequencyTable.h"

class TForm2;
class TForm6;
namespace platform {
class TStringGrid;
}

class FormTableInputs : public table::TableInputs {
public:
    FormTableInputs(TForm2 &main, TForm6 &options) : m_main(main), m_options(options) {}
    std::string classStartText() override;
    std::string classWidthText() override;
    std::string dataCountText() override;
    std::string minimumText() override;
    std::string maximumText() override;
    std::string axisMaxText() override;
    std::string xUnit() override;
    std::string yUnit() override;
    bool withRelative() override;
    std::string dataFilePath() override;

private:
    TForm2 &m_main;
    TForm6 &m_options;
};

class GridTableOutput : public table::TableOutput {
public:
    explicit GridTableOutput(platform::TStringGrid &grid) : m_grid(grid) {}
    void setColCount(int n) override;
    void setWidth(int pixels) override;
    void setRowCount(int n) override;
    void setHeight(int pixels) override;
    void setCell(int col, int row, const std::string &text) override;
    std::string cell(int col, int row) const override;
    void warning(const std::string &text) override;

private:
    platform::TStringGrid &m_grid;
};
