#include "platform/PictureBox.h"

#include "platform/Controls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::SetPicture(const QImage &image) {
    m_picture = image.convertToFormat(QImage::Format_RGB32);
    if (m_canvas)
        m_canvas->setDevice(&m_picture);
    update();
}

QtCanvas &PictureBox::canvas() {
    if (m_picture.isNull()) {
        m_picture = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        m_picture.fill(Qt::white);
    }
    if (!m_canvas)
        m_canvas = std::make_unique<QtCanvas>(static_cast<QPaintDevice *>(&m_picture));
    m_canvas->setDevice(&m_picture);
    update();
    return *m_canvas;
}

void PictureBox::CopyToClipboard(QMimeData *with) const {
    if (!with) {
        clipboardSetImage(m_picture);
        return;
    }
    with->setImageData(m_picture);
    QGuiApplication::clipboard()->setMimeData(with);
}

void PictureBox::paintEvent(QPaintEvent *) {
    if (m_picture.isNull())
        return;
    QPainter p(this);
    if (stretch)
        p.drawImage(rect(), m_picture);
    else
        p.drawImage(0, 0, m_picture);
    drawKeyboardFocus(this, p);
}

void clipboardSetImage(const QImage &image) {
    QGuiApplication::clipboard()->setImage(image);
}

} // namespace platform
