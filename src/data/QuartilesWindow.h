#pragma once
// The box plot and quartiles window: the summary table of the loaded data, its box plot over the histogram
// of the main window's classes on one scale, and the choice to mark outliers.
#include "data/core/Quartiles.h"
#include "plot/AnalysisCharts.h"
#include "shell/FixedWindow.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

class AnalysisPopup;
class MainWindow;
class OptionsWindow;
class QCheckBox;
class Workspace;
namespace platform {
class PaintBox;
class StringGrid;
} // namespace platform

class QuartilesWindow : public FixedWindow {
    Q_OBJECT
  public:
    // Shows the values `workspace` holds, over the histogram of the classes that `main` and `options` give.
    QuartilesWindow(const Workspace &workspace, MainWindow &main, OptionsWindow &options,
                    QWidget *parent = nullptr);

    platform::StringGrid *summaryGrid = nullptr;
    QCheckBox *outliersCheck = nullptr;
    platform::PaintBox *chartArea = nullptr;
    AnalysisPopup *popup = nullptr;

    // Reads the loaded values and the main window's classes again and shows them. Never raises: values it
    // cannot summarise show as an empty table and the error's text in place of the chart, since a box raised
    // here would be raised again by the activation its closing brings.
    void refresh();
    // The window's chart (or, with nothing loaded, the request to load data) in `rect`.
    void drawChart(plot::Canvas &canvas, const plot::ChartRect &rect) const;

  protected:
    bool event(QEvent *e) override;

  private:
    // What the chart area shows, in words: the box plot's numbers, then the histogram's classes; or the
    // request drawn in its place.
    QString chartDescription() const;
    // What the window shows, as read at the last refresh.
    struct Shown {
        std::string name;
        std::optional<std::size_t> missing; // a table's column's missing values
        data::Summary summary;
        std::vector<double> sorted;
        std::optional<plot::ClassCounts> classes;
    };
    std::optional<Shown> m_shown;
    std::string m_error; // why the last refresh shows nothing

    const Workspace &m_workspace;
    MainWindow &m_main;
    OptionsWindow &m_options;
};
