/*
 * Reads the inputs that only the chart needs from the widgets at the moment of each call. Grid
 * cells are addressed column first, so the mean is row 3 of column 1 and the median row 4.
 */
#include "chart/WindowChartInputs.h"

#include "platform/SpinField.h"
#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"

#include <QCheckBox>

int WindowChartInputs::yStep() {
    return m_options.yStepSpin->typedValue();
}
bool WindowChartInputs::showClassTexts() {
    return m_options.titleCheck->isChecked();
}
std::string WindowChartInputs::meanText() {
    return m_main.statisticsGrid->CellText(1, 3);
}
std::string WindowChartInputs::medianText() {
    return m_main.statisticsGrid->CellText(1, 4);
}
bool WindowChartInputs::showStats() {
    return m_main.markersCheck->isChecked();
}
