#pragma once
// The load of a data file and the representative values on the main window: its side of data/core.
#include <QString>
#include <optional>

class MainWindow;
class Workspace;

namespace data {

// The file types of the load's dialog: data files and tables.
QString dataFileFilter();
// The file types of the dialogs that read data files of one value a line (the comparison's sets, the scatter
// window's two files).
QString valuesFileFilter();

// The load: asks for a data file, or takes `given` as if the file dialog had returned it. Shows the values,
// their count and representative values on `window`, keeps the values in `workspace` and announces them.
void loadData(MainWindow &window, Workspace &workspace, const std::optional<QString> &given = std::nullopt);

// Shows the column that the main window's column box chooses of the loaded table, as a load of that column.
void chooseColumn(MainWindow &window, Workspace &workspace);

// Shows the representative values' grid.
void showStatistics(MainWindow &window);

} // namespace data
