#include "shell/FixedWindow.h"

FixedWindow::FixedWindow(const QString &caption, int clientWidth, int clientHeight, QWidget *parent)
    : QWidget(parent, Qt::Window) {
    setWindowTitle(caption);
    resize(clientWidth, clientHeight);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void FixedWindow::Show() {
    show();
    raise();
    activateWindow();
}

QSize clientSizeForOuter(int outerWidth, int outerHeight) {
    // The designed frame: 8 pixels each side, a 31-pixel title bar above (bottom border included).
    return QSize(outerWidth - 16, outerHeight - 39);
}
