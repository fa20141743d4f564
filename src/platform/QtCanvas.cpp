#include "platform/QtCanvas.h"

#include "platform/Fonts.h"
#include "platform/Text.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>
#include <vector>

namespace platform {

namespace {

// Coordinates are held within +-2^24 before Qt sees them: far beyond any page, and small enough that Qt's
// integer rectangles and its rasteriser cannot overflow.
constexpr std::int64_t kLimit = std::int64_t(1) << 24;

int held(std::int64_t v) {
    return static_cast<int>(std::clamp(v, -kLimit, kLimit));
}

// The part of the segment a-b inside the square of +-lim (Liang-Barsky); false when none of it is.
bool clipSegment(long double &ax, long double &ay, long double &bx, long double &by, long double lim) {
    long double t0 = 0, t1 = 1;
    const long double dx = bx - ax, dy = by - ay;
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

namespace {

// The image under a painter that draws onto it as it is: no clip, no transformation, normal composition,
// full opacity, a 32-bit format. Pixels set here are the ones the painter would set.
QImage *plainImage(QPainter &p) {
    QPaintDevice *device = p.device();
    // The device transformation: an image with a device pixel ratio is drawn on in its own pixels.
    if (!device || device->devType() != QInternal::Image || p.hasClipping() ||
        !p.deviceTransform().isIdentity() || p.compositionMode() != QPainter::CompositionMode_SourceOver ||
        p.opacity() != 1.0)
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    const QImage::Format f = image->format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32_Premultiplied && f != QImage::Format_ARGB32)
        return nullptr;
    return image;
}

// Painting shares the image's pixels: they are written in place, never through a detaching accessor.
QRgb *pixelsOf(QImage *image) {
    return reinterpret_cast<QRgb *>(const_cast<uchar *>(image->constBits()));
}

// The width of a line in device pixels: 1 on screens and images, about 0.25 mm on paper.
int paperPenWidth(const QPainter &p) {
    const int dpi = p.device() ? p.device()->logicalDpiX() : 96;
    return std::max(1, static_cast<int>(std::lround(dpi * 0.25 / 25.4)));
}

} // namespace

// Number labels are most of a chart's texts, and laying each one out (shaping) costs more than drawing it.
// The characters of numbers need no shaping in the program's faces: each has one glyph and one advance, and a
// pair's advance is the sum of the two. That is checked for every pair when a face is first used; where it
// holds, such texts are measured by adding advances (in 1/64 pixel, as the layout does) and drawn from their
// glyphs, to the same pixels.
struct QtCanvas::PlainText {
    static constexpr const char *kChars = "0123456789.-+E ";
    bool usable = false;
    QRawFont raw;
    std::array<quint32, 128> glyph{};
    std::array<std::int64_t, 128> advance{}; // 1/64 pixel
    std::array<bool, 128> plain{};
    // The pixels a glyph sets, relative to its origin on the baseline, for each of the 64 positions of that
    // origin within a pixel: taken from the painter the first time they are needed. Translated by whole
    // pixels, a glyph sets the same pixels; where a glyph turns out not to be of one colour, the painter
    // draws all texts of the face.
    mutable bool stampable = false;
    mutable std::array<std::array<std::optional<std::vector<QPoint>>, 64>, 128> stamps;
    int stampBox = 0;

    PlainText(const QFont &font, QPaintDevice *device) {
        const QFontMetricsF metrics(font, device);
        // The glyphs at the device's resolution, as a painter on it resolves the font.
        raw = device ? QRawFont::fromFont(QFont(font, device)) : QRawFont::fromFont(font);
        if (!raw.isValid())
            return;
        const QString chars = QString::fromLatin1(kChars);
        for (QChar c : chars) {
            const QList<quint32> g = raw.glyphIndexesForString(QString(c));
            const qreal a = metrics.horizontalAdvance(QString(c));
            const qreal a64 = a * 64;
            if (g.size() != 1 || g[0] == 0 || a64 != std::floor(a64))
                return;
            glyph[c.unicode()] = g[0];
            advance[c.unicode()] = static_cast<std::int64_t>(a64);
        }
        for (QChar a : chars)
            for (QChar b : chars) {
                const qreal pair = metrics.horizontalAdvance(QString(a) + b) * 64;
                if (pair != static_cast<qreal>(advance[a.unicode()] + advance[b.unicode()]))
                    return;
            }
        for (QChar c : chars)
            plain[c.unicode()] = true;
        usable = true;
        stampBox = static_cast<int>(metrics.height()) * 3 + 8;
        // Big glyphs are filled as outlines, which may set a pixel differently where glyphs meet: only the
        // sizes drawn from the glyph cache (under 64 pixels) are stamped.
        stampable = raw.pixelSize() < 60;
    }

    const std::vector<QPoint> *stamp(unsigned char c, int fraction) const {
        std::optional<std::vector<QPoint>> &slot = stamps[c][fraction];
        if (slot)
            return &*slot;
        const QPoint origin(stampBox / 3, stampBox * 2 / 3);
        QImage img(stampBox, stampBox, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setPen(Qt::black);
            QGlyphRun run;
            run.setRawFont(raw);
            run.setGlyphIndexes({glyph[c]});
            run.setPositions({QPointF(static_cast<qreal>(fraction) / 64, 0)});
            p.drawGlyphRun(origin, run);
        }
        std::vector<QPoint> ink;
        for (int y = 0; y < stampBox; ++y)
            for (int x = 0; x < stampBox; ++x) {
                const QRgb px = img.pixel(x, y);
                if (px == qRgb(0, 0, 0))
                    ink.push_back(QPoint(x, y) - origin);
                else if (px != qRgb(255, 255, 255))
                    stampable = false;
            }
        slot = std::move(ink);
        return &*slot;
    }

    bool covers(const std::string &text) const {
        if (!usable || text.empty())
            return false;
        for (unsigned char c : text)
            if (c >= 128 || !plain[c])
                return false;
        return true;
    }
    std::int64_t width64(const std::string &text) const {
        std::int64_t w = 0;
        for (unsigned char c : text)
            w += advance[c];
        return w;
    }
    void draw(QPainter &p, int x, int baseline, const std::string &text) const {
        if (stampable && p.pen().color().alpha() == 255) {
            if (QImage *image = plainImage(p)) {
                // Every stamp first (taking one may find the face unfit), then the pixels.
                std::vector<std::pair<const std::vector<QPoint> *, int>> parts;
                std::int64_t at = 0;
                for (unsigned char c : text) {
                    parts.emplace_back(stamp(c, static_cast<int>(at % 64)), x + static_cast<int>(at / 64));
                    at += advance[c];
                }
                if (stampable) {
                    const QRgb colour = p.pen().color().rgba();
                    const int width = image->width(), height = image->height();
                    const qsizetype row = image->bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
                    QRgb *pixels = pixelsOf(image);
                    for (const auto &[ink, gx] : parts)
                        for (const QPoint &d : *ink) {
                            const int px = gx + d.x(), py = baseline + d.y();
                            if (static_cast<unsigned>(px) < static_cast<unsigned>(width) &&
                                static_cast<unsigned>(py) < static_cast<unsigned>(height))
                                pixels[py * row + px] = colour;
                        }
                    return;
                }
            }
        }
        QList<quint32> glyphs;
        QList<QPointF> positions;
        glyphs.reserve(static_cast<qsizetype>(text.size()));
        positions.reserve(static_cast<qsizetype>(text.size()));
        std::int64_t at = 0;
        for (unsigned char c : text) {
            glyphs.push_back(glyph[c]);
            positions.push_back(QPointF(static_cast<qreal>(at) / 64, 0));
            at += advance[c];
        }
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        p.drawGlyphRun(QPointF(x, baseline), run);
    }

    // One per face, size and resolution, for the whole run.
    static const PlainText &of(const QFont &font, QPaintDevice *device, int dpi) {
        static std::mutex lock;
        static std::map<std::tuple<QString, int, int>, std::unique_ptr<PlainText>> faces;
        std::lock_guard<std::mutex> hold(lock);
        auto &face = faces[{font.family(), font.pointSize(), dpi}];
        if (!face)
            face = std::make_unique<PlainText>(font, device);
        return *face;
    }
};

QtCanvas::QtCanvas(QPaintDevice *device) : m_device(device) {
    font.name = ss(uiFontFamily());
}
QtCanvas::QtCanvas(QPainter *painter) : m_device(painter->device()), m_painter(painter) {
    font.name = ss(uiFontFamily());
}

QtCanvas::~QtCanvas() {
    endOwnPainter();
}

void QtCanvas::setDevice(QPaintDevice *device) {
    endOwnPainter();
    m_device = device;
    m_painter = nullptr;
}
void QtCanvas::setPainter(QPainter *painter) {
    endOwnPainter();
    m_painter = painter;
    m_device = painter ? painter->device() : m_device;
}

void QtCanvas::setScale(qreal scale) {
    m_scale = scale > 0 ? scale : 1.0;
}

void QtCanvas::setMirror(QPaintDevice *mirror) {
    endOwnPainter();
    m_mirror = mirror;
}

int QtCanvas::Mapping::at(int v) const {
    if (scale == 1.0)
        return v;
    const double d = std::floor(static_cast<double>(v) * scale + 0.5);
    return static_cast<int>(std::clamp(d, -static_cast<double>(kLimit), static_cast<double>(kLimit)));
}

QRect QtCanvas::Mapping::rect(int left, int top, int right, int bottom) const {
    const int l = at(left), t = at(top);
    return QRect(l, t, at(right) - l, at(bottom) - t);
}

// A painter of the canvas's own: no antialiasing, and on an image with a device pixel ratio the image's own
// pixels as coordinates (the ratio's scaling undone; exactly, as a ratio times its inverse is 1 in doubles).
void QtCanvas::beginOn(QPainter &p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    const qreal ratio = p.device() ? p.device()->devicePixelRatio() : 1.0;
    if (ratio != 1.0)
        p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
}

void QtCanvas::BeginDrawing() {
    if (m_drawingDepth++ > 0 || m_painter || !m_device)
        return;
    m_own.painter = std::make_unique<QPainter>(m_device);
    beginOn(*m_own.painter);
    m_own.fontOn = 0;
    if (m_mirror) {
        m_ownMirror.painter = std::make_unique<QPainter>(m_mirror);
        beginOn(*m_ownMirror.painter);
        m_ownMirror.fontOn = 0;
    }
}

void QtCanvas::EndDrawing() {
    if (m_drawingDepth > 0 && --m_drawingDepth == 0)
        endOwnPainter();
}

void QtCanvas::endOwnPainter() {
    for (Held *held : {&m_own, &m_ownMirror})
        if (held->painter) {
            held->painter->end();
            held->painter.reset();
        }
    m_drawingDepth = 0;
}

const QtCanvas::FontCache &QtCanvas::fonts() {
    const int dpi = m_device ? m_device->logicalDpiY() : 0;
    if (m_fonts.name != font.name || m_fonts.size != font.size || m_fonts.dpi != dpi || !m_fonts.metrics) {
        m_fonts.name = font.name;
        m_fonts.size = font.size;
        m_fonts.dpi = dpi;
        m_fonts.font = qfont();
        m_fonts.metrics.emplace(m_fonts.font, m_device);
        m_fonts.plain = &PlainText::of(m_fonts.font, m_device, dpi);
        m_fonts.widths.clear();
        ++m_fonts.generation;
    }
    return m_fonts;
}

int QtCanvas::widthOf(const std::string &text) {
    const FontCache &f = fonts();
    if (f.plain->covers(text))
        return static_cast<int>((f.plain->width64(text) + 32) >> 6); // rounded as the layout rounds
    auto it = m_fonts.widths.find(text);
    if (it != m_fonts.widths.end())
        return it->second;
    // Labels of a big scale are all different: keep the table small.
    if (m_fonts.widths.size() >= 4096)
        m_fonts.widths.clear();
    const int w = f.metrics->horizontalAdvance(qs(text));
    m_fonts.widths.emplace(text, w);
    return w;
}
QPaintDevice *QtCanvas::device() const {
    return m_device;
}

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

// Runs a drawing operation on the device at the canvas's scale, then on the mirror (if any) at scale 1.
template <class F> void QtCanvas::paint(F &&f) {
    const Mapping scaled{m_scale};
    if (m_painter) {
        m_painter->save();
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, false);
        f(*m_painter, scaled);
        m_painter->restore();
        return;
    }
    if (m_own.painter) {
        f(*m_own.painter, scaled);
    } else if (m_device) {
        QPainter p(m_device);
        beginOn(p);
        f(p, scaled);
    } else {
        return;
    }
    if (!m_mirror)
        return;
    if (m_ownMirror.painter) {
        f(*m_ownMirror.painter, Mapping{});
    } else {
        QPainter p(m_mirror);
        beginOn(p);
        f(p, Mapping{});
    }
}

void QtCanvas::setFontOn(QPainter &p, const FontCache &fc) {
    Held *held = &p == m_own.painter.get()         ? &m_own
                 : &p == m_ownMirror.painter.get() ? &m_ownMirror
                                                   : nullptr;
    if (held && held->fontOn == fc.generation)
        return;
    p.setFont(fc.font);
    if (held)
        held->fontOn = fc.generation;
}

void QtCanvas::applyPen(QPainter &p, const Mapping &m) const {
    if (pen.style == plot::PenStyle::psClear || pen.color == plot::clNone) {
        p.setPen(Qt::NoPen);
        return;
    }
    QPen qpen(qcolor(pen.color));
    // One dot of a printer (1/1200 inch) vanishes when the page is viewed on a screen, and in the print
    // preview: on paper a line is a quarter of a millimetre, in the page's own units so that the preview
    // scales it with the page. Screens and images keep the one-pixel cosmetic pen.
    const int width = paperPenWidth(p);
    qpen.setWidth(width);
    qpen.setCosmetic(width == 1);
    // A square cap paints both end points of a one-pixel line and starts a dotted pattern at the start point
    // whatever the direction; LineTo takes the end point away with a clip. (A flat cap drops whichever end
    // Qt's rasteriser meets last, which is the start point of a line drawn leftward or upward.)
    qpen.setCapStyle(Qt::SquareCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    // Dots a logical pixel long and apart, in whole device pixels: a line of them keeps its look at a scale.
    if (pen.style == plot::PenStyle::psDot) {
        const qreal dot = m.scale == 1.0 ? 1.0 : std::max<qreal>(1.0, std::round(m.scale));
        qpen.setDashPattern({dot, dot});
    }
    // Dashes as long on paper as on screen: a printer's pixel is a fraction of the screen's, a HiDPI
    // screen's too. (A pattern counts in pen widths.)
    const qreal dash = (p.device() ? std::max(1.0, p.device()->logicalDpiX() / 96.0) : 1.0) / width * m.scale;
    if (pen.style == plot::PenStyle::psDash)
        qpen.setDashPattern({6.0 * dash, 3.0 * dash});
    if (pen.style == plot::PenStyle::psDashDot)
        qpen.setDashPattern({6.0 * dash, 3.0 * dash, 1.0 * dash, 3.0 * dash});
    p.setPen(qpen);
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const int l = held(x1), t = held(y1), r = held(x2), b = held(y2);
    paint([&](QPainter &p, const Mapping &m) {
        const QRect box = m.rect(l, t, r, b);
        if (box.width() <= 0 || box.height() <= 0)
            return;
        if (brush.style == plot::BrushStyle::bsSolid)
            p.fillRect(box, qcolor(brush.color));
        applyPen(p, m);
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline of the rectangle (l, t, w - 1, h - 1) covers l .. r - 1 and t .. b - 1: at a
        // scale, the outermost device pixels of the area, so that nothing of the fill lies outside it.
        if (p.pen().style() != Qt::NoPen)
            p.drawRect(QRect(box.left(), box.top(), box.width() - 1, box.height() - 1));
    });
}

void QtCanvas::FillRect(int left, int top, int right, int bottom) {
    const int l = held(left), t = held(top), r = held(right), b = held(bottom);
    paint([&](QPainter &p, const Mapping &m) {
        // A clear brush fills nothing, as with the window system's hollow brush.
        const QRect box = m.rect(l, t, r, b);
        if (box.width() > 0 && box.height() > 0 && brush.style == plot::BrushStyle::bsSolid)
            p.fillRect(box, qcolor(brush.color));
    });
}

void QtCanvas::MoveTo(int x, int y) {
    m_penX = x;
    m_penY = y;
}

// The part of the line from (x1, y1) to (x2, y2) that the canvas draws, clipped so that device
// coordinates stay within the limit at the scale; false when nothing of it is drawn.
bool QtCanvas::clippedLine(int x1, int y1, int x2, int y2, QPoint &a, QPoint &b) const {
    long double ax = x1, ay = y1, bx = x2, by = y2;
    const long double lim = std::floor(static_cast<long double>(kLimit) / std::max<qreal>(1.0, m_scale));
    if ((ax == bx && ay == by) || !clipSegment(ax, ay, bx, by, lim))
        return false;
    a = QPoint(held(static_cast<std::int64_t>(ax)), held(static_cast<std::int64_t>(ay)));
    b = QPoint(held(static_cast<std::int64_t>(bx)), held(static_cast<std::int64_t>(by)));
    return true;
}

void QtCanvas::LineTo(int x, int y) {
    const int fromX = m_penX, fromY = m_penY;
    m_penX = x;
    m_penY = y;
    QPoint la, lb;
    if (!clippedLine(fromX, fromY, x, y, la, lb))
        return;
    paint([&](QPainter &p, const Mapping &m) {
        applyPen(p, m);
        if (p.pen().style() != Qt::NoPen)
            drawLine(p, m, la, lb, QPoint(x, y), QPoint());
    });
}

void QtCanvas::WideLineTo(int x, int y, int width) {
    // At scale 1 the one-pixel lines side by side, as on any canvas.
    if (m_scale == 1.0) {
        plot::Canvas::WideLineTo(x, y, width);
        return;
    }
    const int x1 = m_penX, y1 = m_penY;
    const bool flat = std::abs(static_cast<long long>(x) - x1) >= std::abs(static_cast<long long>(y) - y1);
    const QPoint across = flat ? QPoint(0, 1) : QPoint(1, 0);
    if (width > 0) {
        m_penX = x + across.x() * (width - 1);
        m_penY = y + across.y() * (width - 1);
    }
    paint([&](QPainter &p, const Mapping &m) {
        applyPen(p, m);
        if (p.pen().style() == Qt::NoPen)
            return;
        QPoint la, lb;
        if (m.scale == 1.0) {
            // The mirror: the lines of scale 1.
            for (int i = 0; i < width; ++i)
                if (clippedLine(x1 + across.x() * i, y1 + across.y() * i, x + across.x() * i,
                                y + across.y() * i, la, lb))
                    drawLine(p, m, la, lb, QPoint(x, y) + across * i, QPoint());
            return;
        }
        // The width in device pixels, one device line beside the other.
        if (!clippedLine(x1, y1, x, y, la, lb))
            return;
        for (int j = 0, n = m.at(width); j < n; ++j)
            drawLine(p, m, la, lb, QPoint(x, y), across * j);
    });
}

// One line from `la` to `lb` (logical, clipped) in the device pixels of the mapping, moved by `shift` device
// pixels, with the end point `end` (logical, before the clip) left out.
void QtCanvas::drawLine(QPainter &p, const Mapping &m, QPoint la, QPoint lb, QPoint end, QPoint shift) const {
    // The same line between the device pixels of its ends: one device pixel thin.
    const QPoint a = QPoint(m.at(la.x()), m.at(la.y())) + shift,
                 b = QPoint(m.at(lb.x()), m.at(lb.y())) + shift;
    // On images; printers and documents keep the clipped line, whose outline they record as it is.
    if ((a.x() == b.x() || a.y() == b.y()) && p.device() && p.device()->devType() == QInternal::Image) {
        // Level and upright lines: the same pixels end one short of the end point (held coordinates
        // only move an end point that lies off the page anyway).
        const QPoint step((b.x() > a.x()) - (b.x() < a.x()), (b.y() > a.y()) - (b.y() < a.y()));
        const QPoint last = b - step;
        if (setPixelsDirectly(p, a, last, step))
            return;
        if (last == a)
            p.drawPoint(a);
        else
            p.drawLine(a, last);
        return;
    }
    // The end point stays unpainted: clip it away (a segment cut short ends far off the page anyway).
    // A line wider than a pixel (on paper) keeps its width and its end.
    p.save();
    const int w = p.pen().width();
    const QRect box = QRect(a, b).normalized().adjusted(-w, -w, w, w);
    const QPoint e = QPoint(m.at(end.x()), m.at(end.y())) + shift;
    p.setClipRegion(w > 1 ? QRegion(box) : QRegion(box).subtracted(QRegion(e.x(), e.y(), 1, 1)),
                    Qt::IntersectClip);
    p.drawLine(a, b);
    p.restore();
}

// A big scale has one dotted grid line per label: on a plain image with nothing in the way (no clip, no
// transformation, opaque colour, normal composition) its pixels are set here, the ones the rasteriser sets
// for a one-pixel square-capped line (every pixel, or every other one from the start for dots).
bool QtCanvas::setPixelsDirectly(QPainter &p, QPoint a, QPoint last, QPoint step) const {
    QImage *image = plainImage(p);
    if (!image)
        return false;
    const QPen &pen = p.pen();
    if (pen.color().alpha() != 255 || pen.brush().style() != Qt::SolidPattern || !pen.isCosmetic() ||
        pen.widthF() > 1)
        return false;
    const bool dotted = pen.style() == Qt::CustomDashLine;
    if (!dotted && pen.style() != Qt::SolidLine)
        return false;
    // Dots of k pixels, k apart (k is 1 but at a scale).
    const QList<qreal> pattern = dotted ? pen.dashPattern() : QList<qreal>{1.0, 1.0};
    const int k = static_cast<int>(pattern.value(0));
    if (pattern.size() != 2 || k < 1 || pattern[0] != k || pattern[1] != k)
        return false;
    const QRgb ink = pen.color().rgba();
    const int n = std::max(std::abs(last.x() - a.x()), std::abs(last.y() - a.y())) + 1;
    const int every = dotted ? 2 * k : 1;
    const int run = dotted ? k : 1;
    const int width = image->width(), height = image->height();
    const qsizetype row = image->bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    QRgb *pixels = pixelsOf(image);
    for (int start = 0; start < n; start += every)
        for (int i = start; i < start + run && i < n; ++i) {
            const int x = a.x() + i * step.x(), y = a.y() + i * step.y();
            if (static_cast<unsigned>(x) < static_cast<unsigned>(width) &&
                static_cast<unsigned>(y) < static_cast<unsigned>(height))
                pixels[y * row + x] = ink;
        }
    return true;
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const int l = held(x1), t = held(y1), r = held(x2), b = held(y2);
    paint([&](QPainter &p, const Mapping &m) {
        const QRect box = m.rect(l, t, r, b);
        if (box.width() <= 0 || box.height() <= 0)
            return;
        applyPen(p, m);
        if (brush.style == plot::BrushStyle::bsSolid)
            p.setBrush(qcolor(brush.color));
        else
            p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRect(box.left(), box.top(), box.width() - 1, box.height() - 1));
    });
}

void QtCanvas::TextOut(int x, int y, const std::string &text) {
    const FontCache &fc = fonts();
    const int width = brush.style == plot::BrushStyle::bsSolid ? widthOf(text) : 0;
    const int left = held(x), top = held(y);
    const int height = fc.metrics->height(), ascent = fc.metrics->ascent();
    paint([&](QPainter &p, const Mapping &m) {
        setFontOn(p, fc);
        if (brush.style == plot::BrushStyle::bsSolid)
            p.fillRect(m.rect(left, top, left + width, top + height), qcolor(brush.color));
        // Text in "no colour" is drawn black, so labels stay readable after a chart left that colour behind.
        p.setPen(qcolor(font.color));
        // Printers and documents get the text itself (a PDF keeps it searchable).
        const bool onImage =
            fc.plain->covers(text) && p.device() && p.device()->devType() == QInternal::Image;
        if (m.scale == 1.0) {
            if (onImage)
                fc.plain->draw(p, left, top + ascent, text);
            else
                p.drawText(QPoint(left, top + ascent), qs(text));
            return;
        }
        // At a scale: the logical text magnified from its cell's device corner, drawn at that size.
        p.save();
        p.translate(m.at(left), m.at(top));
        p.scale(m.scale, m.scale);
        if (onImage)
            fc.plain->draw(p, 0, ascent, text);
        else
            p.drawText(QPoint(0, ascent), qs(text));
        p.restore();
    });
}

int QtCanvas::TextWidth(const std::string &text) {
    return widthOf(text);
}

int QtCanvas::TextHeight(const std::string &) {
    return fonts().metrics->height();
}

void QtCanvas::DrawText(const QRect &rect, const QString &text, Align align) {
    const QFont f = qfont();
    paint([&](QPainter &p, const Mapping &m) {
        p.save(); // the clip is for this text only
        p.setFont(f);
        p.setPen(qcolor(font.color));
        int flags = Qt::AlignTop | Qt::TextSingleLine;
        flags |= align == Align::Center  ? Qt::AlignHCenter
                 : align == Align::Right ? Qt::AlignRight
                                         : Qt::AlignLeft;
        if (m.scale == 1.0) {
            p.setClipRect(rect, Qt::IntersectClip);
            p.drawText(rect, flags, text);
        } else {
            const QRect box =
                m.rect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
            p.setClipRect(box, Qt::IntersectClip);
            p.translate(box.topLeft());
            p.scale(m.scale, m.scale);
            p.drawText(QRect(0, 0, rect.width(), rect.height()), flags, text);
        }
        p.restore();
    });
    m_own.fontOn = 0;
    m_ownMirror.fontOn = 0;
}

void QtCanvas::CopyRect(const QRect &dest, const QImage &source, const QRect &sourceRect) {
    paint([&](QPainter &p, const Mapping &m) {
        if (m.scale == 1.0 && source.devicePixelRatio() == 1.0) {
            p.drawImage(dest, source, sourceRect);
            return;
        }
        const Mapping from{source.devicePixelRatio()};
        p.drawImage(m.rect(dest.left(), dest.top(), dest.left() + dest.width(), dest.top() + dest.height()),
                    source,
                    from.rect(sourceRect.left(), sourceRect.top(), sourceRect.left() + sourceRect.width(),
                              sourceRect.top() + sourceRect.height()));
    });
}

} // namespace platform
