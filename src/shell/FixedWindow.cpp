#include "shell/FixedWindow.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMargins>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <algorithm>

namespace {

// To screen readers a secondary window is a window (a frame) or a dialog, as the main window is a frame; a
// plain widget would be a "filler". Its name is its accessible name where it has one, else its caption.
class FixedWindowAccessible : public QAccessibleWidget {
  public:
    explicit FixedWindowAccessible(FixedWindow *window) : QAccessibleWidget(window, QAccessible::Window) {}
    QAccessible::Role role() const override {
        return static_cast<const FixedWindow *>(widget())->isDialog() ? QAccessible::Dialog
                                                                      : QAccessible::Window;
    }
};

QAccessibleInterface *fixedWindowFactory(const QString &className, QObject *object) {
    if (className != QLatin1String("FixedWindow") || !object || !object->isWidgetType())
        return nullptr;
    return new FixedWindowAccessible(static_cast<FixedWindow *>(object));
}

} // namespace

FixedWindow::FixedWindow(const QString &caption, int clientWidth, int clientHeight, QWidget *parent)
    : QWidget(parent, Qt::Window) {
    static const bool accessible = (QAccessible::installFactory(fixedWindowFactory), true);
    (void)accessible;
    setWindowTitle(caption);
    resize(clientWidth, clientHeight);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void FixedWindow::showInFront() {
    // A window chosen again comes back as it was before the user minimised it: raising and activating alone
    // leave a minimised window in the task bar.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void FixedWindow::setDialogButtons(QPushButton *ok, QPushButton *cancel) {
    m_ok = ok;
    m_cancel = cancel;
}

void FixedWindow::keyPressEvent(QKeyEvent *e) {
    if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
        if (m_ok && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
            m_ok->click();
            return;
        }
        if (m_cancel && e->key() == Qt::Key_Escape) {
            m_cancel->click();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

QMargins designedFrame() {
    return QMargins(8, 31, 8, 8);
}

QSize clientSizeForOuter(int outerWidth, int outerHeight) {
    const QMargins m = designedFrame();
    return QSize(outerWidth - m.left() - m.right(), outerHeight - m.top() - m.bottom());
}

QPoint placeInside(const QRect &outer, const QRect &area) {
    const int x = std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width()));
    const int y = std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height()));
    return QPoint(x, y);
}

void moveInsideScreen(QWidget *window) {
    QScreen *screen = QGuiApplication::screenAt(window->pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = window->frameGeometry() != window->geometry() ? QMargins() : designedFrame();
    const QRect outer(window->pos(), window->frameGeometry().size().grownBy(frame));
    const QPoint to = placeInside(outer, screen->availableGeometry());
    if (to != outer.topLeft())
        window->move(to);
}
