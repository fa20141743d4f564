#include "platform/QtCanvas.h"

#include "platform/Fonts.h"
#include "platform/Text.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QRegion>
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

namespace {

// The image under a painter that draws onto it as it is: no clip, no transformation, normal composition,
// full opacity, a 32-bit format. Pixels set here are the ones the painter would set.
QImage *plainImage(QPainter &p) {
    QPaintDevice *device = p.device();
    if (!device || device->devType() != QInternal::Image || p.hasClipping() || !p.transform().isIdentity() ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver || p.opacity() != 1.0)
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

void QtCanvas::BeginDrawing() {
    if (m_drawingDepth++ > 0 || m_painter || !m_device)
        return;
    m_own = std::make_unique<QPainter>(m_device);
    m_own->setRenderHint(QPainter::Antialiasing, false);
    m_own->setRenderHint(QPainter::TextAntialiasing, false);
    m_fontOnOwn = 0;
}

void QtCanvas::EndDrawing() {
    if (m_drawingDepth > 0 && --m_drawingDepth == 0)
        endOwnPainter();
}

void QtCanvas::endOwnPainter() {
    if (m_own) {
        m_own->end();
        m_own.reset();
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

template <class F> void QtCanvas::paint(F &&f) {
    if (m_own) {
        f(*m_own);
        return;
    }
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
    if (pen.style == plot::PenStyle::psDot)
        qpen.setDashPattern({1.0, 1.0});
    // Dashes as long on paper as on screen: a printer's pixel is a fraction of the screen's. (A pattern
    // counts in pen widths.)
    const qreal dash = (p.device() ? std::max(1.0, p.device()->logicalDpiX() / 96.0) : 1.0) / width;
    if (pen.style == plot::PenStyle::psDash)
        qpen.setDashPattern({6.0 * dash, 3.0 * dash});
    if (pen.style == plot::PenStyle::psDashDot)
        qpen.setDashPattern({6.0 * dash, 3.0 * dash, 1.0 * dash, 3.0 * dash});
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
        p.setClipRegion(w > 1 ? QRegion(box) : QRegion(box).subtracted(QRegion(x, y, 1, 1)),
                        Qt::IntersectClip);
        p.drawLine(a, b);
        p.restore();
    });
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
    if (dotted && pen.dashPattern() != QList<qreal>{1.0, 1.0})
        return false;
    const QRgb ink = pen.color().rgba();
    const int n = std::max(std::abs(last.x() - a.x()), std::abs(last.y() - a.y())) + 1;
    const int every = dotted ? 2 : 1;
    const int width = image->width(), height = image->height();
    const qsizetype row = image->bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    QRgb *pixels = pixelsOf(image);
    for (int i = 0; i < n; i += every) {
        const int x = a.x() + i * step.x(), y = a.y() + i * step.y();
        if (static_cast<unsigned>(x) < static_cast<unsigned>(width) &&
            static_cast<unsigned>(y) < static_cast<unsigned>(height))
            pixels[y * row + x] = ink;
    }
    return true;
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
    const FontCache &fc = fonts();
    const int width = brush.style == plot::BrushStyle::bsSolid ? widthOf(text) : 0;
    const int left = held(x), top = held(y);
    paint([&](QPainter &p) {
        if (&p != m_own.get() || m_fontOnOwn != fc.generation) {
            p.setFont(fc.font);
            if (&p == m_own.get())
                m_fontOnOwn = fc.generation;
        }
        if (brush.style == plot::BrushStyle::bsSolid)
            p.fillRect(QRect(left, top, width, fc.metrics->height()), qcolor(brush.color));
        // Text in "no colour" is drawn black, so labels stay readable after a chart left that colour behind.
        p.setPen(qcolor(font.color));
        // Printers and documents get the text itself (a PDF keeps it searchable).
        if (fc.plain->covers(text) && p.device() && p.device()->devType() == QInternal::Image)
            fc.plain->draw(p, left, top + fc.metrics->ascent(), text);
        else
            p.drawText(QPoint(left, top + fc.metrics->ascent()), qs(text));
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
    paint([&](QPainter &p) {
        p.save(); // the clip is for this text only
        p.setFont(f);
        p.setPen(qcolor(font.color));
        p.setClipRect(rect, Qt::IntersectClip);
        int flags = Qt::AlignTop | Qt::TextSingleLine;
        flags |= align == Align::Center  ? Qt::AlignHCenter
                 : align == Align::Right ? Qt::AlignRight
                                         : Qt::AlignLeft;
        p.drawText(rect, flags, text);
        p.restore();
    });
    m_fontOnOwn = 0;
}

void QtCanvas::CopyRect(const QRect &dest, const QImage &source, const QRect &sourceRect) {
    paint([&](QPainter &p) { p.drawImage(dest, source, sourceRect); });
}

} // namespace platform
