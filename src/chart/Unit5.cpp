/*
 * Keeps one picture stretched over the client area of a window and copies it from a context menu.
 * Resize events and window activation both end in FormResize, so the picture also fits again after
 * a caller has sized Image1 by itself.
 */
#include "chart/Unit5.h"

#include "platform/Dispatch.h"
#include "platform/Image.h"
#include "platform/Text.h"

#include <QEvent>
#include <QMenu>

using platform::qs;

TDhist *Dhist = nullptr;

TDhist::TDhist(QWidget *parent)
    : TFormBase(qs("Dhist"), clientSizeForOuter(318, 311).width(), clientSizeForOuter(318, 311).height(), parent) {
    // Moves the window to a fixed place; a caller that wants another size or place sets it after
    // construction.
    move(277, 132);
    Image1 = new platform::TImage(this);
    Image1->Stretch = true;
    Image1->setAccessibleName(qs("グラフ"));
    PopupMenu1 = new QMenu(this);
    N7 = PopupMenu1->addAction(qs("クリップボードへコピー"));
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Image1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(Image1->mapToGlobal(pos)); });
    // The menu item calls the same N7Click that other code can call directly.
    platform::onTrigger(N7, [this] { N7Click(); });
}

void TDhist::resizeEvent(QResizeEvent *event) {
    TFormBase::resizeEvent(event);
    platform::dispatch([this] { FormResize(); });
}

bool TDhist::event(QEvent *e) {
    // Activation brings no resize event, so the fit is asked for here too; the event then goes on
    // to the base class.
    if (e->type() == QEvent::WindowActivate)
        platform::dispatch([this] { FormResize(); });
    return TFormBase::event(e);
}

void TDhist::FormResize() { Image1->resize(width(), height()); }

void TDhist::N7Click() { Image1->CopyToClipboard(); }
