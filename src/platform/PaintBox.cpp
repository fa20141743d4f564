#include "platform/PaintBox.h"

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <QShowEvent>

namespace platform {

namespace {

// Drawing on the box's pixels outside a paint event shows at the next paint without running the handler.
class PaintBoxCanvas : public QtCanvas {
  public:
    PaintBoxCanvas(QImage *image, QWidget *box) : QtCanvas(static_cast<QPaintDevice *>(image)), m_box(box) {}
    void Rectangle(int x1, int y1, int x2, int y2) override {
        QtCanvas::Rectangle(x1, y1, x2, y2);
        m_box->update();
    }
    void FillRect(int l, int t, int r, int b) override {
        QtCanvas::FillRect(l, t, r, b);
        m_box->update();
    }
    void LineTo(int x, int y) override {
        QtCanvas::LineTo(x, y);
        m_box->update();
    }
    void WideLineTo(int x, int y, int width) override {
        QtCanvas::WideLineTo(x, y, width);
        m_box->update();
    }
    void Ellipse(int x1, int y1, int x2, int y2) override {
        QtCanvas::Ellipse(x1, y1, x2, y2);
        m_box->update();
    }
    void TextOut(int x, int y, const std::string &text) override {
        QtCanvas::TextOut(x, y, text);
        m_box->update();
    }

  private:
    QWidget *m_box;
};

} // namespace

PaintBox::PaintBox(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_image = QImage(1, 1, QImage::Format_RGB32);
    m_image.fill(palette().color(QPalette::Window));
    m_canvas = std::make_unique<PaintBoxCanvas>(&m_image, this);
}

PaintBox::~PaintBox() = default;

QtCanvas &PaintBox::canvas() {
    // Drawn on outside a paint after the window went to a screen of another ratio: at the new one.
    if (!m_inHandler && devicePixelRatio() != m_ratio) {
        rebuild();
        m_needsHandler = true;
    }
    return *m_canvas;
}

void PaintBox::resizeEvent(QResizeEvent *) {
    rebuild();
    m_needsHandler = true;
}

void PaintBox::rebuild() {
    const qreal ratio = devicePixelRatio();
    const QSize logical = size().expandedTo(QSize(1, 1));
    const QColor background = palette().color(QPalette::Window);
    // Each image keeps what it showed (a painter scales an image of another ratio) until the handler runs.
    const auto grown = [&](const QImage &old, qreal r) {
        QImage next(QtCanvas::devicePixels(logical.width(), r), QtCanvas::devicePixels(logical.height(), r),
                    QImage::Format_RGB32);
        next.fill(background);
        next.setDevicePixelRatio(r);
        {
            QPainter p(&next);
            p.drawImage(0, 0, old);
        }
        return next;
    };
    QImage shown = grown(m_image, ratio);
    QImage copies = ratio != 1.0 ? grown(Pixels(), 1.0) : QImage();
    m_image = shown;
    m_logical = copies;
    m_ratio = ratio;
    m_canvas->setDevice(&m_image);
    m_canvas->setScale(ratio);
    m_canvas->setMirror(m_logical.isNull() ? nullptr : &m_logical);
}

void PaintBox::preparePaint() {
    const QFont f = font();
    m_canvas->font.name = ss(f.family());
    m_canvas->font.size = f.pointSize() > 0 ? f.pointSize() : std::max(1, f.pixelSize() * 3 / 4);
    const QColor text = palette().color(QPalette::WindowText);
    m_canvas->font.color = plot::Color(text.red() | (text.green() << 8) | (text.blue() << 16));
    const QColor bg = palette().color(QPalette::Window);
    m_canvas->SetBrushColor(plot::Color(bg.red() | (bg.green() << 8) | (bg.blue() << 16)));
}

void PaintBox::runHandler() {
    m_needsHandler = false;
    if (m_inHandler)
        return; // a paint inside the handler's own drawing shows what is there
    m_inHandler = true;
    struct Leave {
        bool &flag;
        ~Leave() { flag = false; }
    } leave{m_inHandler};
    BoxDeferral deferral;
    preparePaint();
    if (OnPaint)
        OnPaint();
}

void PaintBox::Invalidate() {
    m_needsHandler = true;
    update();
}

void PaintBox::PaintNow() {
    runHandler();
    update();
}

void PaintBox::showEvent(QShowEvent *event) {
    // The window system shows the window again (restored after it was minimised): Qt repaints it anew.
    if (event->spontaneous())
        Invalidate();
    QWidget::showEvent(event);
}

void PaintBox::paintEvent(QPaintEvent *) {
    if (devicePixelRatio() != m_ratio) {
        rebuild();
        m_needsHandler = true;
    }
    if (m_needsHandler)
        runHandler();
    QPainter p(this);
    // A print of the window (its page, a PDF) gets the logical pixels: the same page from every screen.
    const bool toScreen = p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster;
    p.drawImage(0, 0, toScreen ? m_image : Pixels());
    drawKeyboardFocus(this, p);
}

} // namespace platform
