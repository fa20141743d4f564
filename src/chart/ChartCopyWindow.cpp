/*
 * Shows a picture stretched over the window's client area and copies it to the clipboard from a
 * pop-up menu. Resizing and activation both lead to fitPicture, handed to platform::dispatch
 * rather than called directly.
 */
#include "chart/ChartCopyWindow.h"

#include "platform/Controls.h"
#include "platform/Dispatch.h"
#include "platform/PictureBox.h"
#include "platform/Text.h"

#include <QEvent>
#include <QMenu>

using platform::qs;

ChartCopyWindow::ChartCopyWindow(QWidget *parent)
    : FixedWindow(qs("Dhist"), clientSizeForOuter(318, 311).width(), clientSizeForOuter(318, 311).height(),
                  parent) {
    // The client area's corner, wherever the window manager puts the frame around it.
    setGeometry(QRect(QPoint(277, 132), size()));
    picture = new platform::PictureBox(this);
    picture->stretch = true;
    picture->setAccessibleName(qs("グラフ"));
    popupMenu = new QMenu(this);
    copyAction = popupMenu->addAction(qs("クリップボードへコピー"));
    // Qt emits customContextMenuRequested only under this policy, and gives the position in the
    // picture's own coordinates, hence mapToGlobal.
    picture->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(picture, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { popupMenu->popup(picture->mapToGlobal(pos)); });
    platform::openMenuByKeyboard(picture);
    platform::onTrigger(copyAction, [this] { copyToClipboard(); });
}

void ChartCopyWindow::resizeEvent(QResizeEvent *event) {
    FixedWindow::resizeEvent(event);
    platform::dispatch([this] { fitPicture(); });
}

bool ChartCopyWindow::event(QEvent *e) {
    // Activation fits the picture again because callers can size it themselves, as openChartCopy
    // does; the event still goes on to the base class.
    if (e->type() == QEvent::WindowActivate)
        platform::dispatch([this] { fitPicture(); });
    return FixedWindow::event(e);
}

void ChartCopyWindow::fitPicture() {
    picture->resize(width(), height());
}

void ChartCopyWindow::copyToClipboard() {
    picture->CopyToClipboard();
}
