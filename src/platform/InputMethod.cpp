#include "platform/InputMethod.h"

#include <QEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QWidget>

namespace platform {
namespace {

class InputMethodOff : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::InputMethodQuery) {
            auto *query = static_cast<QInputMethodQueryEvent *>(event);
            if (query->queries() & Qt::ImEnabled) {
                // The field answers the rest (the cursor, the hints); only the answer "enabled" changes.
                watched->event(event);
                query->setValue(Qt::ImEnabled, false);
                query->accept();
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            // The input context still holds the text field's state: drop any composition it has.
            QGuiApplication::inputMethod()->reset();
        }
        return false;
    }
};

} // namespace

void keepInputMethodOff(QWidget *field) {
    auto *filter = new InputMethodOff(field);
    field->setAttribute(Qt::WA_InputMethodEnabled, false);
    field->installEventFilter(filter);
    // A spin field's text is a line edit of its own, which may be the one asked.
    for (QLineEdit *inner : field->findChildren<QLineEdit *>()) {
        inner->setAttribute(Qt::WA_InputMethodEnabled, false);
        inner->installEventFilter(filter);
    }
}

} // namespace platform
