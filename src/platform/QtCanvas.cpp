#include "platform/QtCanvas.h"

#include "platform/Fonts.h"
#include "platform/Text.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// Coordinates are held within +-2^24 before Qt sees them: far beyond any page, and small enough that Qt's
// integer rectangles and its rasteriser cannot overflow.
constexpr std::int64_t kLimit = std::int64_t(1) << 24;

int held(std::int64_t v) { return static_cast<int>(std::clamp(v, -kLimit, kLimit)); }

// The part of the segment a-b inside the square of +-kLimit (Liang-Barsky); false when none of it is.
bool clipSegment(long double &ax, long double &ay, long double &bx, long double &by) {
    long double t0 = 0, t1 = 1;
    const long double dx = bx - ax, dy = by - ay;
    const long double lim = static_cast<long double>(kLimit);
    const long double p[4] = {-dx, dx, -dy, dy};
    const long double q[4] = {ax + lim, lim - ax, ay + lim, lim - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const long double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
    }
    if (t0 > t1)
        return false;
    const long double x0 = ax, y0 = ay;
    ax = x0 + t0 * dx;
    ay = y0 + t0 * dy;
    bx = x0 + t1 * dx;
    by = y0 + t1 * dy;
    return true;
}

} // namespace

QtCanvas::QtCanvas(QPaintDevice *device) : m_device(device) { font.name = ss(uiFontFamily()); }
QtCanvas::QtCanvas(QPainter *painter) : m_device(painter->device()), m_painter(painter) {
    font.name = ss(uiFontFamily());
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

QColor QtCanvas::qcolor(plot::Color c) {
    if (c == plot::clNone)
        return QColor(Qt::black);
    return QColor(plot::colorRed(c), plot::colorGreen(c), plot::colorBlue(c));
}

QFont QtCanvas::qfont() const {
    QFont f(font.name.empty() ? uiFontFamily() : qs(font.name));
    f.setPointSize(font.size > 0 ? font.size : 1);
    f.setStyleStrategy(QFont::NoAntialias);
    // Hinted outlines of the Gothic face fill up dense kanji such as "値" at 7 points without antialiasing;
    // unhinted ones stay legible, with the same metrics.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

template <class F> void QtCanvas::paint(F &&f) {
    if (m_painter) {
        m_painter->save();
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, false);
        f(*m_painter);
        m_painter->restore();
        return;
    }
    if (!m_device)
        return;
    QPainter p(m_device);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    f(p);
}

void QtCanvas::applyPen(QPainter &p) const {
    if (pen.style == plot::PenStyle::psClear || pen.color == plot::clNone) {
        p.setPen(Qt::NoPen);
        return;
    }
    QPen qpen(qcolor(pen.color));
    qpen.setWidth(1);
    qpen.setCosmetic(true);
    // A square cap paints both end points of a one-pixel line and starts a dotted pattern at the start point
    // whatever the direction; LineTo takes the end point away with a clip. (A flat cap drops whichever end
    // Qt's rasteriser meets last, which is the start point of a line drawn leftward or upward.)
    qpen.setCapStyle(Qt::SquareCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    if (pen.style == plot::PenStyle::psDot)
        qpen.setDashPattern({1.0, 1.0});
    p.setPen(qpen);
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const int l = held(x1), t = held(y1), r = held(x2), b = held(y2);
    paint([&](QPainter &p) {
        if (r <= l || b <= t)
            return;
        if (brush.style == plot::BrushStyle::bsSolid)
            p.fillRect(QRect(l, t, r - l, b - t), qcolor(brush.color));
        applyPen(p);
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline of the rectangle (l, t, w - 1, h - 1) covers l .. r - 1 and t .. b - 1.
        if (p.pen().style() != Qt::NoPen)
            p.drawRect(QRect(l, t, r - l - 1, b - t - 1));
    });
}

void QtCanvas::FillRect(int left, int top, int right, int bottom) {
    const int l = held(left), t = held(top), r = held(right), b = held(bottom);
    paint([&](QPainter &p) {
        // A clear brush fills nothing, as with the window system's hollow brush.
        if (r > l && b > t && brush.style == plot::BrushStyle::bsSolid)
            p.fillRect(QRect(l, t, r - l, b - t), qcolor(brush.color));
    });
}

void QtCanvas::MoveTo(int x, int y) {
    m_penX = x;
    m_penY = y;
}

void QtCanvas::LineTo(int x, int y) {
    long double ax = m_penX, ay = m_penY, bx = x, by = y;
    m_penX = x;
    m_penY = y;
    if ((ax == bx && ay == by) || !clipSegment(ax, ay, bx, by))
        return;
    const QPoint a(held(static_cast<std::int64_t>(ax)), held(static_cast<std::int64_t>(ay)));
    const QPoint b(held(static_cast<std::int64_t>(bx)), held(static_cast<std::int64_t>(by)));
    paint([&](QPainter &p) {
        applyPen(p);
        if (p.pen().style() == Qt::NoPen)
            return;
        // The end point stays unpainted: clip it away (a segment cut short ends far off the page anyway).
        const QRect box = QRect(a, b).normalized().adjusted(-1, -1, 1, 1);
        p.setClipRegion(QRegion(box).subtracted(QRegion(x, y, 1, 1)), Qt::IntersectClip);
        p.drawLine(a, b);
    });
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const int l = held(x1), t = held(y1), r = held(x2), b = held(y2);
    paint([&](QPainter &p) {
        if (r <= l || b <= t)
            return;
        applyPen(p);
        if (brush.style == plot::BrushStyle::bsSolid)
            p.setBrush(qcolor(brush.color));
        else
            p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRect(l, t, r - l - 1, b - t - 1));
    });
}

void QtCanvas::TextOut(int x, int y, const std::string &text) {
    const QString t = qs(text);
    const QFont f = qfont();
    const int left = held(x), top = held(y);
    paint([&](QPainter &p) {
        p.setFont(f);
        QFontMetrics fm(f, p.device());
        if (brush.style == plot::BrushStyle::bsSolid)
            p.fillRect(QRect(left, top, fm.horizontalAdvance(t), fm.height()), qcolor(brush.color));
        // Text in "no colour" is drawn black, so labels stay readable after a chart left that colour behind.
        p.setPen(qcolor(font.color));
        p.drawText(QPoint(left, top + fm.ascent()), t);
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
        p.setPen(qcolor(font.color));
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
