// The load of a data file and the representative values: the main window's side of data/core.
#include "data/LoadData.h"

#include "data/core/DataFile.h"
#include "data/core/Statistics.h"
#include "data/core/StatisticsTexts.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"
#include "runtime/Error.h"
#include "runtime/Extended.h"
#include "runtime/Messages.h"
#include "runtime/NumText.h"
#include "runtime/ShownText.h"
#include "runtime/TextFile.h"
#include "shell/MainWindow.h"
#include "shell/Workspace.h"

#include <QFileInfo>
#include <QLineEdit>

using platform::qs;

namespace {

constexpr int kDataColumns = 5;

void writeRow(platform::StringGrid *grid, int row, const data::StatRow &r) {
    grid->SetCellText(0, row, r.label);
    grid->SetCellText(1, row, r.value);
}

// The slots 0 to lastIndex of `values`; beyond its length is the range check error.
std::size_t valueCount(const std::vector<double> &values, std::int64_t lastIndex) {
    const auto n = static_cast<std::size_t>(rt::CheckedLength(lastIndex + 1));
    if (n > values.size())
        rt::raise(msg::RangeError);
    return n;
}

// The data grid shows value k in column k mod 5 of row k div 5.
void showDataLines(platform::StringGrid *grid, std::vector<std::string> &&texts) {
    // A cell shows any line readably and fast: control characters as pictures, a long line cut short.
    for (std::string &t : texts)
        if (!rt::shownAsIs(t))
            t = rt::shownText(t);
    grid->ReplaceAllCells(std::move(texts), kDataColumns);
}

// Median of the values in slots 0 to lastIndex; the values are left as they are.
double computeMedian(const std::vector<double> &values, std::int64_t lastIndex) {
    return data::medianOf(values.data(), valueCount(values, lastIndex));
}

// Writes the modes of the values in slots 0 to lastIndex into the statistics grid: row count m + 5, one
// labelled row per mode from row 5 on.
void listModes(const std::vector<double> &values, platform::StringGrid *grid, std::int64_t lastIndex) {
    const std::vector<double> modes = data::modesOf(values.data(), valueCount(values, lastIndex));
    grid->SetRowCount(static_cast<int>(modes.size()) + 5);
    const std::vector<data::StatRow> rows = data::modeRows(modes);
    for (std::size_t n = 0; n < rows.size(); ++n)
        writeRow(grid, static_cast<int>(n) + 5, rows[n]);
}

} // namespace

namespace data {

QString dataFileFilter() {
    return qs("dat|*.dat|すべてのファイル|*.*");
}

void loadData(MainWindow &window, Workspace &workspace, const std::optional<QString> &given) {
    platform::StringGrid *tableGrid = window.tableGrid;
    platform::StringGrid *dataGrid = window.dataGrid;
    platform::StringGrid *statisticsGrid = window.statisticsGrid;
    platform::PaintBox *chartArea = window.chartArea;
    workspace.setChartShown(false);
    workspace.copyNumber = 1;

    // The frequency table shrinks back to its heading and first rows until the next build.
    tableGrid->SetColCount(5);
    tableGrid->SetHeight(130);
    for (int row = 1; row <= 5; ++row)
        for (int col = 0; col <= 1; ++col)
            tableGrid->SetCellText(col, row, std::string());

    plot::Canvas &canvas = chartArea->canvas();
    canvas.SetBrushColor(plot::clWhite);
    canvas.Rectangle(0, 0, chartArea->width(), chartArea->height());
    chartArea->update();
    workspace.shownChart.reset();
    // The blank area tells nothing of the chart it showed.
    chartArea->setAccessibleDescription(QString());

    // A given path is taken as the dialog gives one: in full.
    const std::optional<QString> chosen = given ? std::optional<QString>(QFileInfo(*given).absoluteFilePath())
                                                : platform::chooseFileToOpen(&window, dataFileFilter());
    if (chosen) {
        window.fileNameEdit->setText(*chosen);

        const std::string problem = data::problemPath(platform::pathBytes(window.fileNameEdit->text()));
        if (rt::FileExists(problem))
            window.problemMemo->SetText(qs(data::readProblemText(problem)));

        const std::string path = platform::pathBytes(*chosen);
        const std::size_t lines = data::countDataLines(path);
        const std::size_t rows = lines / kDataColumns + (lines % kDataColumns != 0 ? 1 : 0);
        dataGrid->SetRowCount(static_cast<int>(std::max<std::size_t>(rows, 1)));
        dataGrid->ClearColumns(0, kDataColumns - 1);

        // The grid shows what was read also when a line fails, the failing line included.
        data::DataSet set;
        try {
            data::readDataValues(path, set, lines);
        } catch (...) {
            showDataLines(dataGrid, std::move(set.texts));
            throw;
        }
        showDataLines(dataGrid, std::move(set.texts));

        const std::size_t count = set.values.size();
        window.dataCountEdit->setText(qs(rt::IntToStr(static_cast<long long>(count))));
        const std::vector<data::StatRow> summary =
            data::summaryRows(set.minimum, set.maximum, data::meanOf(set.sum, count));
        const char *labels[] = {data::text::Minimum, data::text::Maximum, data::text::Mean,
                                data::text::Median};
        for (int row = 1; row <= 4; ++row)
            statisticsGrid->SetCellText(0, row, labels[row - 1]);
        for (int row = 1; row <= 3; ++row)
            statisticsGrid->SetCellText(1, row, summary[row - 1].value);

        // The values are those the lines converted to, which is what converting the grid's texts gives.
        workspace.values = std::move(set.values);
        workspace.valuesPath = path;

        const auto lastIndex = static_cast<std::int64_t>(count) - 1;
        writeRow(statisticsGrid, 4, data::medianRow(computeMedian(workspace.values, lastIndex)));
        window.classStartEdit->setText(qs(rt::FloatToStr(set.minimum)));
        listModes(workspace.values, statisticsGrid, lastIndex);
        workspace.announceDataLoaded();
    }

    statisticsGrid->hide();
    tableGrid->SetColCount(2);
    tableGrid->SetWidth(145);
}

void showStatistics(MainWindow &window) {
    window.statisticsGrid->show();
}

} // namespace data
