#pragma once
// What the windows share and no control shows: the loaded values, the last chart drawn, whether the chart
// area shows one, and the chart copies' count. Everything a user can see or change (the class start and
// width, the options) stays in its control and is read when a step needs it.
#include "chart/core/ChartCommand.h"
#include "data/core/DataTable.h"
#include "plot/Charts.h"

#include <QObject>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The chart the chart area shows, as the chart command drew it there.
struct ShownChart {
    chart::ChartKind kind = chart::ChartKind::Histogram;
    plot::ChartParams params;
    plot::Frequencies counts;
};

class Workspace : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // The values of the last load that read its file, and that file: a failed load leaves both, while the
    // file name field already shows the new file.
    std::vector<double> values;
    std::string valuesPath;

    // The table of the last load of a table file (.csv, .tsv, .txt) and the column whose values `values` and
    // `columnTexts` hold; none after a data file's load, which reads its file as it always has.
    std::optional<data::DataTable> table;
    std::size_t column = 0;
    std::vector<std::string> columnTexts; // the column's values as written, missing ones left out
    // Counts the loads that read a file, so that a window can tell a new table from another column of the
    // same one.
    std::uint32_t loadCount = 0;

    // The value lines the table build and the chart count: a table's column as the load kept it, or none
    // (they read the data file again, as they always have).
    const std::vector<std::string> *keptLines() const { return table ? &columnTexts : nullptr; }
    // The name the analysis windows give the loaded values: the column's, or the data file's.
    std::string valuesName() const;
    // The missing values of the chosen column; a data file has none.
    std::size_t missingCount() const { return table ? table->columns[column].missingCount() : 0; }

    // The number the next chart copy window's caption carries; each load starts it again at 1.
    std::int32_t copyNumber = 0;

    // The last chart command's classes and axes and the rectangle it drew in on the screen, and the
    // frequencies of its last table (also when that run drew no chart). The table-and-chart print draws
    // these frequencies.
    plot::ChartParams lastChartParams;
    plot::ChartRect lastChartRect;
    plot::Frequencies lastFrequencies;
    // Where the last table-and-chart print put its chart on the page, right of the table and under the
    // title. Each print works it out anew; it is kept apart from lastChartRect so that a print no longer
    // overwrites the screen chart's rectangle.
    plot::ChartRect printedChartRect;

    // The chart the chart area shows now; empty while the area is blank.
    std::optional<ShownChart> shownChart;

    // Whether the chart area shows a chart: while it does, a repaint runs the chart command again and the
    // chart can be saved.
    bool chartShown() const { return m_chartShown; }
    void setChartShown(bool shown);

    // Announced by the load and the table build where they end; listeners run at once, in the order they
    // were connected, and report their own errors.
    void announceDataLoaded() { emit dataLoaded(); }
    void announceTableBuilt() { emit tableBuilt(); }

  signals:
    void dataLoaded();
    void tableBuilt();
    void chartShownChanged(bool shown);

  private:
    bool m_chartShown = false;
};
