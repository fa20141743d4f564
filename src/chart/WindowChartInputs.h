/*
 * Adapts the two windows to the interface the chart command reads. Inputs shared with the table
 * build are forwarded to a WindowTableInputs member, so table and chart get the same fields
 * through the same code, while the chart's own inputs are read from the widgets directly.
 */
#pragma once
// The chart command's inputs on the windows: the table build's, plus the chart options and the statistics.
#include "chart/core/ChartCommand.h"
#include "table/WindowTableIO.h"

class WindowChartInputs : public chart::ChartInputs {
  public:
    WindowChartInputs(MainWindow &main, OptionsWindow &options, const Workspace &workspace)
        : m_table(main, options, workspace), m_main(main), m_options(options) {}
    std::string classStartText() override { return m_table.classStartText(); }
    std::string classWidthText() override { return m_table.classWidthText(); }
    std::string dataCountText() override { return m_table.dataCountText(); }
    std::string minimumText() override { return m_table.minimumText(); }
    std::string maximumText() override { return m_table.maximumText(); }
    std::string axisMaxText() override { return m_table.axisMaxText(); }
    std::string xUnit() override { return m_table.xUnit(); }
    std::string yUnit() override { return m_table.yUnit(); }
    bool withRelative() override { return m_table.withRelative(); }
    std::string dataFilePath() override { return m_table.dataFilePath(); }
    // Hands on the pointer as m_table gives it; this class holds no lines of its own.
    const std::vector<std::string> *dataLines() override { return m_table.dataLines(); }
    int yStep() override;
    bool showClassTexts() override;
    std::string meanText() override;
    std::string medianText() override;
    bool showStats() override;

  private:
    WindowTableInputs m_table;
    // References, so both windows must outlive this object.
    MainWindow &m_main;
    OptionsWindow &m_options;
};
