/*
 * Answers the chart's input queries by reading the controls of two forms at each call; nothing is
 * cached, so a later call sees later edits.
 */
#include "chart/FormChart.h"

#include "platform/SpinEdit.h"
#include "shell/Unit2.h"
#include "shell/Unit6.h"

#include <QCheckBox>

int FormChartInputs::yStep() { return m_options.SpinEdit1->Value(); }
bool FormChartInputs::showClassTexts() { return m_options.CheckBox1->isChecked(); }
std::string FormChartInputs::meanText() { return m_main.StringGrid3->CellText(1, 3); }
std::string FormChartInputs::medianText() { return m_main.StringGrid3->CellText(1, 4); }
bool FormChartInputs::showStats() { return m_main.CheckBox2->isChecked(); }
