#pragma once
// The comparison window: up to eight data sets, each under a name the user may change, shown side by side
// as parallel box plots on one axis, a summary table with a column each, and relative-frequency polygons on
// shared classes. The sets are data files, or the groups of the loaded table's rows in one of its columns.
#include "data/core/Quartiles.h"
#include "plot/AnalysisCharts.h"
#include "shell/FixedWindow.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class AnalysisPopup;
class MainWindow;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class Workspace;
namespace platform {
class PaintBox;
class StringGrid;
} // namespace platform

class ComparisonWindow : public FixedWindow {
    Q_OBJECT
  public:
    // `main` gives the class width the window starts from, `workspace` the loaded table whose groups it
    // shows.
    ComparisonWindow(MainWindow &main, const Workspace &workspace, QWidget *parent = nullptr);

    // The window's controls lie in `content`, inside `scrollArea`: on a screen too small for the designed
    // layout the charts become smaller, and below their smallest size the window scrolls.
    QScrollArea *scrollArea = nullptr;
    QWidget *content = nullptr;

    QPushButton *addButton = nullptr;
    QCheckBox *outliersCheck = nullptr;
    // The loaded table's number column compared, and the column whose values split its rows into the sets
    // (なし: the whole column is one set). Disabled while no table is loaded.
    QComboBox *columnBox = nullptr;
    QComboBox *groupBox = nullptr;
    // One row per data set: its colour, its name, its file and the button that removes it.
    struct SetRow {
        QLabel *swatch = nullptr;
        QLineEdit *nameEdit = nullptr;
        QLabel *fileLabel = nullptr;
        QPushButton *removeButton = nullptr;
    };
    std::array<SetRow, plot::kMaxSeries> setRows;
    QLineEdit *classStartEdit = nullptr;
    QLineEdit *classWidthEdit = nullptr;
    platform::StringGrid *summaryGrid = nullptr;
    platform::PaintBox *boxPlotArea = nullptr;
    platform::PaintBox *polygonArea = nullptr;
    AnalysisPopup *popup = nullptr;

    // Asks for data files (several at once) and adds those that load, up to eight sets in all.
    void addFiles();
    void removeSet(std::size_t index);
    // Lists the loaded table's columns in the two boxes: the column is the main window's until the user
    // chooses one here, the groups stay while the table is the same, and a new table starts without groups.
    // The sets stay as they are.
    void followLoadedTable();
    // Replaces the sets by those of the loaded table that the two boxes choose: at most eight groups, a box
    // telling of the rest.
    void takeTableSets();
    // Counts every set on the classes the two fields give; a box says why they give none, or warns of values
    // outside them.
    void updateClasses();
    // Called when the window is opened: an empty class width takes the main window's, and a hidden window
    // takes its designed size, or as much of it as the screen has room for.
    void prepare();
    int setCount() const { return static_cast<int>(m_sets.size()); }

    void drawBoxPlots(plot::Canvas &canvas, const plot::ChartRect &rect) const;
    void drawPolygons(plot::Canvas &canvas, const plot::ChartRect &rect) const;
    // Both charts, one above the other: the picture the pop-up menu copies, prints and saves (at the charts'
    // designed size, whatever room the screen gives the window).
    void drawPicture(plot::Canvas &canvas, const plot::ChartRect &rect) const;

  protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    struct LoadedSet {
        std::string path;
        std::size_t style = 0; // its colour and line (plot::seriesStyle), kept while it stays
        data::Summary summary;
        std::vector<double> sorted;
        std::vector<std::int64_t> frequencies; // on the shared classes
        std::optional<std::size_t> missing;    // a table's set: the missing values of its column
    };

    std::string nameOf(std::size_t index) const;
    // The start the classes take while the user has not typed one: the smallest minimum.
    void followDefaultStart();
    void warnOfValuesOutside();
    // Makes the classes from the fields without a box; gives the message when they give none (also shown in
    // the polygons' area), else an empty text.
    QString makeClasses();
    plot::Comparison comparison() const;
    void showSets();
    void showSummary();
    void redraw();
    // The summary grid and the charts fill the content's size.
    void layOut();
    // Sizes the hidden window to fit the available area of its screen.
    void fitScreen();
    // What the two chart areas show, in words, as their descriptions for screen readers.
    void describeCharts();
    QString boxPlotsDescription() const;
    QString polygonsDescription() const;
    std::vector<LoadedSet> m_sets;
    std::vector<rt::extended> m_boundaries; // the shared classes; empty: none to draw
    bool m_startTyped = false;              // the start is the user's, not the default
    QString m_classesFrom;                  // the fields' texts the classes were last made from
    QString m_classError;                   // why the fields give no classes; empty when they do
    MainWindow &m_main;
    const Workspace &m_workspace;
    std::uint32_t m_tableLoad = 0; // the workspace's load whose columns the boxes list
    bool m_columnChosen = false;   // the user chose the column here since that load
};
