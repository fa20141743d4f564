#include "shell/FixedWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMargins>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <algorithm>

FixedWindow::FixedWindow(const QString &caption, int clientWidth, int clientHeight, QWidget *parent)
    : QWidget(parent, Qt::Window) {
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
