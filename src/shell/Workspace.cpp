#include "shell/Workspace.h"

void Workspace::setChartShown(bool shown) {
    m_chartShown = shown;
    emit chartShownChanged(shown);
}
