#pragma once
// The canvas over QPainter: for widgets, images and printers. One-pixel pens (a quarter of a millimetre on
// paper), no antialiasing, so pixels land where the integers say; font sizes are points at the device's
// resolution.
//
// At a scale (a HiDPI screen's device pixel ratio) the coordinates stay logical and the device has `scale`
// pixels to each: a logical pixel x covers the device pixels round(x * scale) .. round((x + 1) * scale) - 1,
// a line is still one device pixel thin (through the first device pixel of its logical one, and inside the
// area of a rectangle's outline), texts are drawn at the scaled size with their logical metrics, so that the
// layout is the one of scale 1. Scale 1 draws exactly as it always has.
#include "plot/Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

class QPaintDevice;

namespace platform {

class QtCanvas : public plot::Canvas {
  public:
    // Draws on `device` with a painter of its own for each operation (images), or for a whole drawing
    // between BeginDrawing and EndDrawing.
    explicit QtCanvas(QPaintDevice *device);
    // Draws through an active painter (a widget's paint event, a printer document).
    explicit QtCanvas(QPainter *painter);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas &) = delete;
    QtCanvas &operator=(const QtCanvas &) = delete;

    void setDevice(QPaintDevice *device);
    void setPainter(QPainter *painter);
    QPaintDevice *device() const;
    // The device pixels to each logical pixel of the device (1 by default). An image with a device pixel
    // ratio is drawn in its own pixels whatever its ratio: give the ratio as the scale to draw at it.
    void setScale(qreal scale);
    qreal scale() const { return m_scale; }
    // A second image that every drawing also goes to, at scale 1 (the logical-size pixels that a HiDPI box
    // keeps for copies); null for none. Texts are measured on the device.
    void setMirror(QPaintDevice *mirror);
    // The device pixels from 0 to a logical coordinate at a scale (the size of an image for a logical one).
    static int devicePixels(int logical, qreal scale) { return Mapping{scale}.at(logical); }

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void FillRect(int left, int top, int right, int bottom) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void WideLineTo(int x, int y, int width) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string &text) override;
    int TextWidth(const std::string &text) override;
    int TextHeight(const std::string &text) override;
    void BeginDrawing() override;
    void EndDrawing() override;

    enum class Align { Left, Center, Right };
    // Draws a text on one line into a rectangle, aligned to its top, clipped at the rectangle.
    void DrawText(const QRect &rect, const QString &text, Align align);
    // Copies pixels of an image into a rectangle of this canvas (no scaling when the sizes agree). The source
    // rectangle is in the source's logical pixels: an image with a device pixel ratio gives its own pixels,
    // which a scale of the same ratio copies one to one.
    void CopyRect(const QRect &dest, const QImage &source, const QRect &sourceRect);

    QFont qfont() const;
    static QColor qcolor(plot::Color c);

  private:
    struct PlainText;
    // From logical coordinates to the pixels of one of the devices drawn on.
    struct Mapping {
        qreal scale = 1.0;
        int at(int v) const;
        QRect rect(int left, int top, int right, int bottom) const;
    };
    // A painter held open on a device during a drawing; it keeps its state from one operation to the next
    // (the font is set again only when it changed).
    struct Held {
        std::unique_ptr<QPainter> painter;
        unsigned fontOn = 0;
    };
    // The font of the current name and size with its metrics on the device, and the widths of the texts
    // measured with it; built again when the font or the device's resolution changes.
    struct FontCache {
        std::string name;
        int size = -1;
        int dpi = -1;
        QFont font;
        std::optional<QFontMetrics> metrics;
        std::unordered_map<std::string, int> widths;
        unsigned generation = 0;
        const PlainText *plain = nullptr;
    };
    const FontCache &fonts();
    int widthOf(const std::string &text);
    template <class F> void paint(F &&f);
    static void beginOn(QPainter &p);
    void applyPen(QPainter &p, const Mapping &m) const;
    void endOwnPainter();
    bool clippedLine(int x1, int y1, int x2, int y2, QPoint &a, QPoint &b) const;
    void drawLine(QPainter &p, const Mapping &m, QPoint la, QPoint lb, QPoint end, QPoint shift) const;
    bool setPixelsDirectly(QPainter &p, QPoint a, QPoint last, QPoint step) const;
    void setFontOn(QPainter &p, const FontCache &fc);
    QPaintDevice *m_device = nullptr;
    QPainter *m_painter = nullptr;
    QPaintDevice *m_mirror = nullptr;
    qreal m_scale = 1.0;
    Held m_own;
    Held m_ownMirror;
    int m_drawingDepth = 0;
    FontCache m_fonts;
};

} // namespace platform
