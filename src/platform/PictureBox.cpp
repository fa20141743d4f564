/*
 * Keeps up to two images of one picture: m_picture, which goes to the clipboard and to prints, and
 * m_shown, which holds the screen's pixels when their ratio is not 1. SetPicture or canvas() fills
 * them, attachCanvas() points the canvas at whichever exist so that drawing reaches each, and
 * paintEvent picks one by the kind of paint engine.
 */
#include "platform/PictureBox.h"

#include "platform/Controls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPaintEngine>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::SetPicture(const QImage &image) {
    m_picture = image.convertToFormat(QImage::Format_RGB32);
    // The old screen image belongs to the previous picture; left in place, attachCanvas() would go
    // on drawing on it.
    m_shown = QImage();
    if (m_canvas)
        attachCanvas();
    update();
}

void PictureBox::SetPicture(const QImage &image, const QImage &shown) {
    m_picture = image.convertToFormat(QImage::Format_RGB32);
    // At a ratio of 1 the picture itself serves the screen, so `shown` is dropped and a null
    // m_shown marks that case.
    m_shown = shown.devicePixelRatio() != 1.0 ? shown.convertToFormat(QImage::Format_RGB32) : QImage();
    if (m_canvas)
        attachCanvas();
    update();
}

QtCanvas &PictureBox::canvas() {
    if (m_picture.isNull()) {
        const QSize logical = size().expandedTo(QSize(1, 1));
        m_picture = QImage(logical, QImage::Format_RGB32);
        m_picture.fill(Qt::white);
        const qreal ratio = devicePixelRatio();
        if (ratio != 1.0) {
            m_shown = QImage(QtCanvas::devicePixels(logical.width(), ratio),
                             QtCanvas::devicePixels(logical.height(), ratio), QImage::Format_RGB32);
            m_shown.fill(Qt::white);
            m_shown.setDevicePixelRatio(ratio);
        }
    }
    if (!m_canvas)
        m_canvas = std::make_unique<QtCanvas>(static_cast<QPaintDevice *>(&m_picture));
    // Needed for an existing canvas too, as the branch above may have just created new images.
    attachCanvas();
    update();
    return *m_canvas;
}

// The canvas draws on what is shown at its ratio, and on the picture too when that is another image.
void PictureBox::attachCanvas() {
    if (m_shown.isNull()) {
        m_canvas->setDevice(&m_picture);
        m_canvas->setScale(m_picture.devicePixelRatio());
        m_canvas->setMirror(nullptr);
    } else {
        m_canvas->setDevice(&m_shown);
        m_canvas->setScale(m_shown.devicePixelRatio());
        m_canvas->setMirror(&m_picture);
    }
}

void PictureBox::CopyToClipboard(QMimeData *with) const {
    if (!with) {
        clipboardSetImage(m_picture);
        return;
    }
    with->setImageData(m_picture);
    // The clipboard takes ownership of `with`, so the caller must not delete it or use it
    // afterwards.
    QGuiApplication::clipboard()->setMimeData(with);
}

void PictureBox::paintEvent(QPaintEvent *) {
    if (m_picture.isNull())
        return;
    QPainter p(this);
    // A print of the window gets the picture itself, as from every screen.
    const bool toScreen = p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster;
    const QImage &image = toScreen ? Shown() : m_picture;
    if (stretch)
        p.drawImage(rect(), image);
    else
        p.drawImage(0, 0, image);
    drawKeyboardFocus(this, p);
}

void clipboardSetImage(const QImage &image) {
    QGuiApplication::clipboard()->setImage(image);
}

} // namespace platform
