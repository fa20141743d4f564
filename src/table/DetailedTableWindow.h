#pragma once
// The detailed frequency table window: the main window's classes with class marks, relative, cumulative and
// cumulative relative frequencies, the range, modes and mean read from the table, and the relative polygon
// or the cumulative relative line beside it.
#include "platform/ValueLabel.h"
#include "plot/Charts.h"
#include "shell/FixedWindow.h"
#include "table/core/DrawFrequencyTable.h"

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class MainWindow;
class OptionsWindow;
class Workspace;
class QAction;
class QLabel;
class QMenu;
class QPainter;
class QPrinter;
class QPushButton;
namespace platform {
class PaintBox;
class PictureBox;
class RadioGroup;
class SpinField;
class StringGrid;
} // namespace platform

class DetailedTableWindow : public FixedWindow {
    Q_OBJECT
  public:
    // Builds from the fields of `main`, the chart options of `options` and the values `workspace` keeps of a
    // table, as the main window's table does.
    DetailedTableWindow(MainWindow &main, OptionsWindow &options, const Workspace &workspace,
                        QWidget *parent = nullptr);

    platform::StringGrid *tableGrid = nullptr;
    std::array<QLabel *, 3> lineLabels{};
    // The values, read by screen readers as texts labelled by their captions.
    std::array<platform::ValueLabel *, 3> lineValues{};
    QLabel *placesLabel = nullptr;
    platform::SpinField *placesSpin = nullptr;
    QLabel *placesUnitLabel = nullptr;
    QPushButton *buildButton = nullptr;
    platform::RadioGroup *chartKindGroup = nullptr;
    platform::PaintBox *chartArea = nullptr;
    platform::PictureBox *copyImage = nullptr; // hidden: carries the copies to the clipboard

    QMenu *tablePopup = nullptr;
    QAction *copyTableAction = nullptr;
    QAction *printTableAction = nullptr;
    QAction *previewTableAction = nullptr;
    QMenu *chartPopup = nullptr;
    QAction *copyChartAction = nullptr;
    QAction *printChartAction = nullptr;
    QAction *previewChartAction = nullptr;
    QAction *saveChartAction = nullptr; // enabled while a chart is drawn

    // Shows the window and builds the table from the main window's inputs as they stand.
    void open();
    // Builds the table, the lines and the chart; the table build's boxes and errors come up as the main
    // window's do.
    void build();
    void copyTable();
    void copyChart();
    void print();
    void previewPrint();
    void saveChartImage();

    // The table and the three lines as tab-separated text, as the command line writes them.
    std::string tableText() const;
    // What a copy puts on the clipboard: that text with CR LF line ends, and the grid's HTML table with the
    // lines under it.
    QString clipboardText() const;
    QString clipboardHtml() const;

  private:
    void clearResults();
    // The columns as wide as their widest texts, within the grid's designed width where they fit.
    void fitColumns();
    void paintChart();
    void drawChart(plot::Canvas &canvas, plot::ChartRect rect) const;
    // The chart chosen in chartKindGroup.
    plot::ChartKind chartKind() const;
    table::TableCells tableCells() const;
    // The lines under the table as drawn, label and value in one text; `indent` from the table's left edge.
    struct LineRow {
        int indent;
        std::string text;
    };
    std::vector<LineRow> lineRows(plot::Canvas &canvas, int maxWidth) const;
    // Draws the rows from half a line under `y`; gives back the y under the last and widens `right`.
    int drawLines(plot::Canvas &canvas, const std::vector<LineRow> &rows, int x, int y, int &right) const;
    // The ruled table, then the lines under it, from (x, y); gives back the right and bottom edges. With
    // fewer than all rows, the rows end in a line "…".
    void drawTable(plot::Canvas &canvas, int x, int y, int &right, int &bottom,
                   int mostRows = std::numeric_limits<int>::max()) const;
    void paintPage(QPrinter &printer);
    QString chartDescription() const;

    struct Chart {
        plot::ChartParams params;
        plot::Frequencies counts;
    };
    std::optional<Chart> m_chart;
    std::vector<std::pair<std::string, std::string>> m_lines;
    MainWindow &m_main;
    OptionsWindow &m_options;
    const Workspace &m_workspace;
};
