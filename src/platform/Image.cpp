/*
 * Shows a picture that can also be drawn on: SetPicture and Canvas() fill m_picture, and
 * paintEvent copies it to the widget, scaled to the widget's size only when Stretch is set.
 */
#include "platform/Image.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

namespace platform {

TImage::TImage(QWidget *parent) : QWidget(parent) {}

void TImage::SetPicture(const QImage &image) {
    m_picture = image.convertToFormat(QImage::Format_RGB32);
    if (m_canvas)
        m_canvas->setDevice(&m_picture);
    update();
}

QtCanvas &TImage::Canvas() {
    if (m_picture.isNull()) {
        // An image with a zero side is null, so at least 1 by 1 is made; a white sheet replaces
        // the missing picture.
        m_picture = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        m_picture.fill(Qt::white);
    }
    if (!m_canvas)
        m_canvas = std::make_unique<QtCanvas>(static_cast<QPaintDevice *>(&m_picture));
    m_canvas->setDevice(&m_picture);
    update();
    return *m_canvas;
}

void TImage::CopyToClipboard() const { clipboardSetImage(m_picture); }

void TImage::paintEvent(QPaintEvent *) {
    if (m_picture.isNull())
        return;
    QPainter p(this);
    if (Stretch)
        p.drawImage(rect(), m_picture);
    else
        p.drawImage(0, 0, m_picture);
}

void clipboardSetImage(const QImage &image) { QGuiApplication::clipboard()->setImage(image); }

} // namespace platform
