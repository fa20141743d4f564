/*
 * Hands refresh() to platform::dispatch at each activation; every event still reaches FixedWindow.
 */
#include "data/LoadedValuesWindow.h"

#include "platform/Dispatch.h"

#include <QEvent>

bool LoadedValuesWindow::event(QEvent *e) {
    if (e->type() == QEvent::WindowActivate)
        platform::dispatch([this] { refresh(); });
    return FixedWindow::event(e);
}
