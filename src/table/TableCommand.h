#pragma once
// The main window's frequency table: its build and its copy.
class MainWindow;
class OptionsWindow;
class Workspace;

namespace table {

// Builds the table into the main window's grid from its fields and the chart options, then announces it.
void buildTable(MainWindow &window, OptionsWindow &options, Workspace &workspace);
// The table as displayed, to the clipboard: a picture, with the cells as text and HTML beside it.
void copyTable(MainWindow &window);

} // namespace table
