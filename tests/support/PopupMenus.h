#pragma once
// Pop-up menus as a user reaches them: a right click on a control brings its menu up, a click chooses.
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

// Right-clicks the middle of `widget` (a scroll area's viewport, where its cells are) and chooses `item` from
// `menu`, which must come up.
inline void choosePopupItem(QWidget *widget, QMenu *menu, QAction *item) {
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        widget = area->viewport();
    const QPoint pos(widget->width() / 2, widget->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
    QApplication::processEvents();
    ASSERT_TRUE(menu->isVisible()) << "the pop-up menu comes up";
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QApplication::processEvents();
    if (menu->isVisible())
        QTest::keyClick(menu, Qt::Key_Escape);
    QApplication::processEvents();
}
