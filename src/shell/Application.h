#pragma once
// The window program's one place of wiring: the workspace the windows share, the twelve windows created in
// their fixed order, each handed what it needs, and the buttons, menu items and announcements connected to
// the commands of data/, table/ and chart/.
#include "shell/Workspace.h"

#include <QString>

class ChartCopyWindow;
class ComparisonWindow;
class DataEntryWindow;
class DetailedTableWindow;
class DeviationWindow;
class DotPlotWindow;
class GuideTopicWindow;
class GuideWindow;
class MainWindow;
class OptionsWindow;
class QuartilesWindow;
class ScatterWindow;

class Application {
  public:
    // Creates the windows (main, guide, guide topic, data entry, options, chart copy, detailed table, box
    // plot and quartiles, comparison, dot plot, variance, scatter plot and correlation); only the main window
    // is shown, by the caller.
    Application();
    // Destroys the windows in the reverse order, so that none outlives one it reads.
    ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    Workspace workspace;
    MainWindow *mainWindow = nullptr;
    GuideWindow *guideWindow = nullptr;
    GuideTopicWindow *guideTopicWindow = nullptr;
    DataEntryWindow *dataEntryWindow = nullptr;
    OptionsWindow *optionsWindow = nullptr;
    ChartCopyWindow *chartCopyWindow = nullptr;
    DetailedTableWindow *detailedTableWindow = nullptr;
    QuartilesWindow *quartilesWindow = nullptr;
    ComparisonWindow *comparisonWindow = nullptr;
    DotPlotWindow *dotPlotWindow = nullptr;
    DeviationWindow *deviationWindow = nullptr;
    ScatterWindow *scatterWindow = nullptr;

    // The load of `path` as if the file dialog had chosen it (the command line's file, a dropped file).
    void loadFile(const QString &path);

    // The handlers of the main window's buttons and menu items.
    void loadData();
    void buildTable();
    void drawChart();
    void openDataEntry();
    void openOptions();
    void openGuide();
    void openDetailedTable();
    void openQuartiles();
    void openComparison();
    void openDotPlot();
    void openDeviation();
    void openScatter();
    void showAbout();

  private:
    void connectMainWindow();
    void connectAnnouncements();
};
