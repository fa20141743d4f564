#pragma once
// The canvas over QPainter: for widgets, images and printers. One-pixel pens (a quarter of a millimetre on
// paper), no antialiasing, so pixels land where the integers say; font sizes are points at the device's
// resolution.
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

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void FillRect(int left, int top, int right, int bottom) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string &text) override;
    int TextWidth(const std::string &text) override;
    int TextHeight(const std::string &text) override;
    void BeginDrawing() override;
    void EndDrawing() override;

    enum class Align { Left, Center, Right };
    // Draws a text on one line into a rectangle, aligned to its top, clipped at the rectangle.
    void DrawText(const QRect &rect, const QString &text, Align align);
    // Copies pixels of an image into a rectangle of this canvas (no scaling when the sizes agree).
    void CopyRect(const QRect &dest, const QImage &source, const QRect &sourceRect);

    QFont qfont() const;
    static QColor qcolor(plot::Color c);

  private:
    struct PlainText;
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
    void applyPen(QPainter &p) const;
    void endOwnPainter();
    bool setPixelsDirectly(QPainter &p, QPoint a, QPoint last, QPoint step) const;
    QPaintDevice *m_device = nullptr;
    QPainter *m_painter = nullptr;
    // The painter held open on the device during a drawing; it keeps its state from one operation to the
    // next (the font is set again only when it changed).
    std::unique_ptr<QPainter> m_own;
    int m_drawingDepth = 0;
    unsigned m_fontOnOwn = 0;
    FontCache m_fonts;
};

} // namespace platform
