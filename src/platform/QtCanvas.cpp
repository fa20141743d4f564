#include "platform/QtCanvas.h"

#include "platform/Fonts.h"
#include "platform/Text.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <climits>

namespace platform {

QtCanvas::QtCanvas(QPaintDevice *device) : m_device(device) { Font.Name = ss(uiFontFamily()); }
QtCanvas::QtCanvas(QPainter *painter) : m_device(painter->device()), m_painter(painter) {
    Font.Name = ss(uiFontFamily());
}

void QtCanvas::setDevice(QPaintDevice *device) {
    m_device = device;
    m_painter = nullptr;
}
void QtCanvas::setPainter(QPainter *painter) {
    m_painter = painter;
    m_device = painter ? painter->device() : m_device;
}
QPaintDevice *QtCanvas::device() const { return m_device; }

QColor QtCanvas::qcolor(kg::TColor c) {
    if (c == kg::clNone)
        return QColor(Qt::black);
    return QColor(kg::colorRed(c), kg::colorGreen(c), kg::colorBlue(c));
}

QFont QtCanvas::qfont() const {
    QFont f(Font.Name.empty() ? uiFontFamily() : qs(Font.Name));
    f.setPointSize(Font.Size > 0 ? Font.Size : 1);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

template <class F> void QtCanvas::paint(F &&f) {
    if (m_painter) {
        m_painter->save();
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        f(*m_painter);
        m_painter->restore();
        return;
    }
    if (!m_device)
        return;
    QPainter p(m_device);
    p.setRenderHint(QPainter::Antialiasing, false);
    f(p);
}

void QtCanvas::applyPen(QPainter &p) const {
    if (Pen.Style == kg::TPenStyle::psClear || Pen.Color == kg::clNone) {
        p.setPen(Qt::NoPen);
        return;
    }
    QPen pen(qcolor(Pen.Color));
    pen.setWidth(1);
    pen.setCosmetic(true);
    // A flat cap leaves the end point of a one-pixel line unpainted.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (Pen.Style == kg::TPenStyle::psDot)
        pen.setDashPattern({1.0, 1.0});
    p.setPen(pen);
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    paint([&](QPainter &p) {
        if (x2 <= x1 || y2 <= y1)
            return;
        if (Brush.Style == kg::TBrushStyle::bsSolid)
            p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), qcolor(Brush.Color));
        applyPen(p);
        p.setBrush(Qt::NoBrush);
        if (p.pen().style() != Qt::NoPen)
            p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    });
}

void QtCanvas::FillRect(int left, int top, int right, int bottom) {
    paint([&](QPainter &p) {
        if (right > left && bottom > top)
            p.fillRect(QRect(left, top, right - left, bottom - top), qcolor(Brush.Color));
    });
}

void QtCanvas::MoveTo(int x, int y) {
    m_penX = x;
    m_penY = y;
}

void QtCanvas::LineTo(int x, int y) {
    const int x0 = m_penX, y0 = m_penY;
    paint([&](QPainter &p) {
        applyPen(p);
        if (p.pen().style() == Qt::NoPen || (x0 == x && y0 == y))
            return;
        p.drawLine(QPoint(x0, y0), QPoint(x, y));
    });
    m_penX = x;
    m_penY = y;
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    paint([&](QPainter &p) {
        applyPen(p);
        if (Brush.Style == kg::TBrushStyle::bsSolid)
            p.setBrush(qcolor(Brush.Color));
        else
            p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    });
}

void QtCanvas::TextOut(int x, int y, const std::string &text) {
    const QString t = qs(text);
    const QFont f = qfont();
    paint([&](QPainter &p) {
        p.setFont(f);
        QFontMetrics fm(f, p.device());
        const int w = fm.horizontalAdvance(t);
        const int h = fm.height();
        if (Brush.Style == kg::TBrushStyle::bsSolid)
            p.fillRect(QRect(x, y, w, h), qcolor(Brush.Color));
        p.setPen(qcolor(Font.Color));
        p.drawText(QPoint(x, y + fm.ascent()), t);
    });
}

int QtCanvas::TextWidth(const std::string &text) {
    return QFontMetrics(qfont(), m_device).horizontalAdvance(qs(text));
}

int QtCanvas::TextHeight(const std::string &) { return QFontMetrics(qfont(), m_device).height(); }

void QtCanvas::DrawText(const QRect &rect, const QString &text, Align align) {
    const QFont f = qfont();
    paint([&](QPainter &p) {
        p.setFont(f);
        p.setPen(qcolor(Font.Color));
        p.setClipRect(rect, Qt::IntersectClip);
        int flags = Qt::AlignTop | Qt::TextSingleLine;
        flags |= align == Align::Center ? Qt::AlignHCenter : align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
        p.drawText(rect, flags, text);
    });
}

void QtCanvas::CopyRect(const QRect &dest, const QImage &source, const QRect &sourceRect) {
    paint([&](QPainter &p) { p.drawImage(dest, source, sourceRect); });
}

} // namespace platform
