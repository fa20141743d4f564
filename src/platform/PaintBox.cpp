#include "platform/PaintBox.h"

#include "platform/Text.h"

#include <QPainter>
#include <QPalette>

namespace platform {

TPaintBox::TPaintBox(QWidget *parent) : QWidget(parent), m_canvas(static_cast<QPaintDevice *>(nullptr)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_image = QImage(1, 1, QImage::Format_RGB32);
    m_image.fill(palette().color(QPalette::Window));
    m_canvas.setDevice(&m_image);
}

void TPaintBox::resizeEvent(QResizeEvent *) {
    QImage next(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    next.fill(palette().color(QPalette::Window));
    {
        QPainter p(&next);
        p.drawImage(0, 0, m_image);
    }
    m_image = next;
    m_canvas.setDevice(&m_image);
}

void TPaintBox::preparePaint() {
    const QFont f = font();
    m_canvas.Font.Name = ss(f.family());
    m_canvas.Font.Size = f.pointSize() > 0 ? f.pointSize() : std::max(1, f.pixelSize() * 3 / 4);
    const QColor text = palette().color(QPalette::WindowText);
    m_canvas.Font.Color = kg::TColor(text.red() | (text.green() << 8) | (text.blue() << 16));
    const QColor bg = palette().color(QPalette::Window);
    m_canvas.SetBrushColor(kg::TColor(bg.red() | (bg.green() << 8) | (bg.blue() << 16)));
}

void TPaintBox::PaintNow() {
    preparePaint();
    if (OnPaint)
        OnPaint();
    update();
}

void TPaintBox::paintEvent(QPaintEvent *) {
    preparePaint();
    if (OnPaint)
        OnPaint();
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}

} // namespace platform
