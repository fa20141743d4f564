// The load of a data file and the representative values: the main window's side of data/core.
#include "data/LoadData.h"

#include "data/ColumnTexts.h"
#include "data/core/DataFile.h"
#include "data/core/DataTable.h"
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

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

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

// What the last data showed goes: the frequency table shrinks back to its heading and first rows until the
// next build, and the chart area is blank.
void clearResults(MainWindow &window, Workspace &workspace) {
    platform::StringGrid *tableGrid = window.tableGrid;
    platform::PaintBox *chartArea = window.chartArea;
    workspace.setChartShown(false);
    workspace.copyNumber = 1;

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
}

// The statistics wait for their button, and the table grid for its build.
void finishResults(MainWindow &window) {
    window.statisticsGrid->hide();
    window.tableGrid->SetColCount(2);
    window.tableGrid->SetWidth(145);
}

void setDataRows(platform::StringGrid *dataGrid, std::size_t lines) {
    const std::size_t rows = lines / kDataColumns + (lines % kDataColumns != 0 ? 1 : 0);
    dataGrid->SetRowCount(static_cast<int>(std::max<std::size_t>(rows, 1)));
    dataGrid->ClearColumns(0, kDataColumns - 1);
}

// The count and representative values of a set just read, on the window and in the workspace (whose table,
// if any, is already the set's), and the announcement of the new values.
void showSet(MainWindow &window, Workspace &workspace, data::DataSet &&set, const std::string &path) {
    platform::StringGrid *statisticsGrid = window.statisticsGrid;
    const std::size_t count = set.values.size();
    window.dataCountEdit->setText(qs(rt::IntToStr(static_cast<long long>(count))));
    const std::vector<data::StatRow> summary =
        data::summaryRows(set.minimum, set.maximum, data::meanOf(set.sum, count));
    const char *labels[] = {data::text::Minimum, data::text::Maximum, data::text::Mean, data::text::Median};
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

// The workspace's column of its table as the data: its values as written in the data grid, its missing
// values beside the count.
void showColumn(MainWindow &window, Workspace &workspace) {
    data::DataSet set = data::columnDataSet(*workspace.table, workspace.column);
    setDataRows(window.dataGrid, set.texts.size());
    workspace.columnTexts = set.texts;
    showDataLines(window.dataGrid, std::move(set.texts));
    window.missingCountEdit->setText(qs(rt::IntToStr(static_cast<long long>(workspace.missingCount()))));
    showSet(window, workspace, std::move(set), workspace.valuesPath);
}

// The number columns that have a value, each with its count of values; a table of one column needs no choice.
void showColumnChoice(MainWindow &window, const data::DataTable &table, std::size_t chosen) {
    QComboBox *box = window.columnBox;
    {
        const QSignalBlocker block(box);
        box->clear();
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            const data::TableColumn &c = table.columns[i];
            if (c.kind != data::ColumnKind::Number || c.valueCount() == 0)
                continue;
            box->addItem(qs(rt::fill(analysis::text::ColumnWithCount,
                                     {c.name, rt::IntToStr(static_cast<long long>(c.valueCount()))})),
                         QVariant::fromValue(static_cast<qulonglong>(i)));
            if (i == chosen)
                box->setCurrentIndex(box->count() - 1);
        }
    }
    const bool several = table.columns.size() > 1;
    window.columnLabel->setVisible(several);
    box->setVisible(several);
    window.missingCountLabel->show();
    window.missingCountEdit->show();
}

void hideTableControls(MainWindow &window) {
    for (QWidget *w :
         {static_cast<QWidget *>(window.columnLabel), static_cast<QWidget *>(window.columnBox),
          static_cast<QWidget *>(window.missingCountLabel), static_cast<QWidget *>(window.missingCountEdit)})
        w->hide();
}

} // namespace

namespace data {

QString dataFileFilter() {
    return qs("dat, csv, tsv, txt|*.dat;*.csv;*.tsv;*.txt|dat|*.dat|csv, tsv, txt|*.csv;*.tsv;*.txt|"
              "すべてのファイル|*.*");
}

QString valuesFileFilter() {
    return qs("dat|*.dat|すべてのファイル|*.*");
}

void loadData(MainWindow &window, Workspace &workspace, const std::optional<QString> &given) {
    platform::StringGrid *dataGrid = window.dataGrid;
    clearResults(window, workspace);

    // A given path is taken as the dialog gives one: in full.
    const std::optional<QString> chosen = given ? std::optional<QString>(QFileInfo(*given).absoluteFilePath())
                                                : platform::chooseFileToOpen(&window, dataFileFilter());
    if (chosen) {
        window.fileNameEdit->setText(*chosen);
        // Until the new file is read, no column of another file is offered.
        hideTableControls(window);

        const std::string problem = data::problemPath(platform::pathBytes(window.fileNameEdit->text()));
        if (rt::FileExists(problem))
            window.problemMemo->SetText(qs(data::readProblemText(problem)));

        const std::string path = platform::pathBytes(*chosen);
        if (data::isTableFile(path)) {
            // A table that does not read leaves the workspace as it was and the data grid empty.
            std::optional<data::DataTable> table;
            std::size_t column = 0;
            try {
                table = data::readDataTable(path);
                column = data::firstNumberColumn(*table, path);
            } catch (...) {
                setDataRows(dataGrid, 0);
                throw;
            }
            workspace.table = std::move(table);
            workspace.column = column;
            workspace.valuesPath = path;
            ++workspace.loadCount;
            showColumnChoice(window, *workspace.table, column);
            showColumn(window, workspace);
        } else {
            const std::size_t lines = data::countDataLines(path);
            setDataRows(dataGrid, lines);

            // The grid shows what was read also when a line fails, the failing line included.
            data::DataSet set;
            try {
                data::readDataValues(path, set, lines);
            } catch (...) {
                showDataLines(dataGrid, std::move(set.texts));
                throw;
            }
            showDataLines(dataGrid, std::move(set.texts));
            workspace.table.reset();
            workspace.columnTexts.clear();
            ++workspace.loadCount;
            showSet(window, workspace, std::move(set), path);
        }
    }

    finishResults(window);
}

void chooseColumn(MainWindow &window, Workspace &workspace) {
    const QVariant column = window.columnBox->currentData();
    if (!workspace.table || !column.isValid())
        return;
    // As a load of that column: what the other column gave goes.
    clearResults(window, workspace);
    workspace.column = static_cast<std::size_t>(column.toULongLong());
    showColumn(window, workspace);
    finishResults(window);
}

void showStatistics(MainWindow &window) {
    window.statisticsGrid->show();
}

} // namespace data
