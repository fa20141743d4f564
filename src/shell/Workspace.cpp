/*
 * Sets the chart flag, emitting even when unchanged, and names the loaded values.
 */
#include "shell/Workspace.h"

#include "data/core/Quartiles.h"

void Workspace::setChartShown(bool shown) {
    m_chartShown = shown;
    emit chartShownChanged(shown);
}

std::string Workspace::valuesName() const {
    return table ? table->columns[column].name : data::dataSetName(valuesPath);
}
