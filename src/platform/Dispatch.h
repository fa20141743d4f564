#pragma once
// Every handler that an event triggers runs through here: the program's errors end the handler and show the
// default error box; no exception crosses Qt's event loop.
#include <functional>

class QAbstractButton;
class QAction;

namespace platform {

void dispatch(const std::function<void()> &handler);
// Connects a button's click or a menu item's trigger to a handler run through dispatch().
void onClick(QAbstractButton *button, std::function<void()> handler);
void onTrigger(QAction *action, std::function<void()> handler);

} // namespace platform
