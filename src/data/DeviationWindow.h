#pragma once
// The variance and standard deviation window: the working table of the values loaded in the main window
// (each value, its deviation, the deviation squared and its 偏差値, then 合計 and 平均), the variance and
// the standard deviation under it, and how a pupil finds them.
#include "data/LoadedValuesWindow.h"

#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class Workspace;
namespace platform {
class StringGrid;
}

class DeviationWindow : public LoadedValuesWindow {
    Q_OBJECT
  public:
    explicit DeviationWindow(const Workspace &workspace, QWidget *parent = nullptr);

    platform::StringGrid *tableGrid = nullptr;
    QLabel *varianceLabel = nullptr;          // 分散 s² = …
    QLabel *standardDeviationLabel = nullptr; // 標準偏差 s = …
    // Why a part is missing: no data loaded, no 偏差値 for equal values, or values the table cannot take.
    QLabel *messageLabel = nullptr;
    QLabel *spreadRuleLabel = nullptr;
    QLabel *scoreRuleLabel = nullptr;
    QMenu *tablePopup = nullptr;
    QAction *copyTableAction = nullptr;

    void refresh() override;

  private:
    // The grid's cells become `cells`, row by row, five to a row: one bulk fill however many values.
    void showTable(std::vector<std::string> cells);

    std::vector<double> m_shownValues; // the values of the table shown, none while it shows none
    const Workspace &m_workspace;
};
