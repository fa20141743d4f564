#include "platform/PaintBox.h"

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"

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
    return *m_canvas;
}

void PaintBox::resizeEvent(QResizeEvent *) {
    QImage next(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    next.fill(palette().color(QPalette::Window));
    {
        QPainter p(&next);
        p.drawImage(0, 0, m_image);
    }
    m_image = next;
    m_canvas->setDevice(&m_image);
    m_needsHandler = true;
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
    if (m_needsHandler)
        runHandler();
    QPainter p(this);
    p.drawImage(0, 0, m_image);
    drawKeyboardFocus(this, p);
}

} // namespace platform
