#pragma once
// The table build's inputs and outputs on the windows: the main window's fields, check box and statistics
// grid, the chart options window, the table grid tableGrid and the warning box.
#include "table/core/FrequencyTable.h"

class MainWindow;
class OptionsWindow;
class Workspace;
class QRect;
namespace platform {
class QtCanvas;
class StringGrid;
} // namespace platform

class WindowTableInputs : public table::TableInputs {
  public:
    WindowTableInputs(MainWindow &main, OptionsWindow &options, const Workspace &workspace)
        : m_main(main), m_options(options), m_workspace(workspace) {}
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
    // A table's column as the load kept it: the file holds the other columns too.
    const std::vector<std::string> *dataLines() override;

  private:
    MainWindow &m_main;
    OptionsWindow &m_options;
    const Workspace &m_workspace;
};

class GridTableOutput : public table::TableOutput {
  public:
    explicit GridTableOutput(platform::StringGrid &grid) : m_grid(grid) {}
    void setColCount(int n) override;
    void setWidth(int pixels) override;
    void setRowCount(int n) override;
    void setHeight(int pixels) override;
    void setCell(int col, int row, const std::string &text) override;
    std::string cell(int col, int row) const override;
    void warning(const std::string &text) override;

  private:
    platform::StringGrid &m_grid;
};

// A frequency table's cell as the windows draw it: headings and class labels centred, numbers to the right.
void drawTableGridCell(const platform::StringGrid &grid, platform::QtCanvas &canvas, int col, int row,
                       const QRect &rect);
