#pragma once
// The scatter plot and correlation window: two columns of a file of pairs or of the table the main window
// loaded, or two data files paired line by line, drawn as a scatter plot beside their means, standard
// deviations, covariance and correlation coefficient with its reading.
#include "data/core/Correlation.h"
#include "data/core/PairedData.h"
#include "plot/Canvas.h"
#include "plot/ChartParams.h"
#include "shell/FixedWindow.h"

#include <QString>
#include <optional>
#include <string>

class AnalysisPopup;
class QComboBox;
class QLabel;
class QPushButton;
class Workspace;
namespace platform {
class PaintBox;
class StringGrid;
} // namespace platform

class ScatterWindow : public FixedWindow {
    Q_OBJECT
  public:
    // `workspace` holds the table the main window loaded.
    explicit ScatterWindow(const Workspace &workspace, QWidget *parent = nullptr);

    QPushButton *openFileButton = nullptr;
    QPushButton *openTwoFilesButton = nullptr;
    QPushButton *useLoadedButton =
        nullptr; // enabled while the main window holds a table of two columns or more
    QLabel *fileLabel = nullptr;
    QComboBox *xColumnBox = nullptr;
    QComboBox *yColumnBox = nullptr;
    platform::PaintBox *chartArea = nullptr;
    platform::StringGrid *correlationGrid = nullptr;
    QLabel *readingLabel = nullptr;
    QLabel *thresholdsLabel = nullptr;
    QLabel *divisorLabel = nullptr;
    QLabel *errorLabel = nullptr; // why no coefficient is shown; empty when one is
    AnalysisPopup *popup = nullptr;

    // Asks for a file of pairs; its columns fill the two boxes, the first two chosen.
    void openPairsFile();
    // Asks for two data files, x's then y's, and pairs them line by line.
    void openTwoDataFiles();
    // Takes the loaded table's number columns into the boxes: x the main window's column, y another.
    void useLoadedTable();
    // Enables the loaded table's button when there is one to use.
    void followLoadedTable();
    // The scatter plot of the pairs shown (or the request to choose them) in `rect`.
    void drawChart(plot::Canvas &canvas, const plot::ChartRect &rect) const;

  private:
    // The pairs of the columns the boxes choose, their correlation, or the error that stops either.
    void pairChosenColumns();
    void computeCorrelation();
    // A file that does not load leaves the window empty with its message, told in a box too.
    void showLoadError(const std::string &message);
    // Fills both boxes with the table's columns (`numbersOnly`: its number columns), each item holding the
    // column's position, and chooses x and y there; the pairs follow.
    void showColumns(bool numbersOnly, std::size_t x, std::size_t y);
    void showResults();
    QString chartDescription() const;

    std::optional<data::PairedTable> m_table; // of a file of pairs; none for two data files
    std::string m_tableFileName;
    std::optional<data::PairedData> m_pairs;
    std::optional<data::Correlation> m_correlation;
    std::string m_error;
    const Workspace &m_workspace;
};
