/*
 * Runs event handlers inside a try block, so that a click or trigger connected here ends in an
 * error box when dispatch() catches what its handler threw.
 */
#include "platform/Dispatch.h"

#include "platform/Dialogs.h"
#include "platform/Text.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"

#include <QAbstractButton>
#include <QAction>
#include <new>

namespace platform {

void dispatch(const std::function<void()> &handler) {
    try {
        handler();
    } catch (const rt::Error &e) {
        showError(qs(e.message()));
    } catch (const std::bad_alloc &) {
        // bad_alloc derives from std::exception, so this clause has to precede the general one for
        // its own message to be used.
        showError(qs(msg::OutOfMemory));
    } catch (const std::exception &e) {
        showError(qs(e.what()));
    }
}

void onClick(QAbstractButton *button, std::function<void()> handler) {
    QObject::connect(button, &QAbstractButton::clicked, button, [h = std::move(handler)] { dispatch(h); });
}

void onTrigger(QAction *action, std::function<void()> handler) {
    QObject::connect(action, &QAction::triggered, action, [h = std::move(handler)] { dispatch(h); });
}

} // namespace platform
