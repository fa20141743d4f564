#pragma once
// The canvas over QPainter: for widgets, images and printers. One-pixel pens, no antialiasing, so pixels
// land where the integers say; font sizes are points at the device's resolution.
#include "plot/Canvas.h"

#include <QFont>
#include <QPainter>
#include <QRect>

class QPaintDevice;

namespace platform {

class QtCanvas : public plot::Canvas {
public:
    // Draws on `device` with a painter of its own for each operation (images).
    explicit QtCanvas(QPaintDevice *device);
    // Draws through an active painter (a widget's paint event, a printer document).
    explicit QtCanvas(QPainter *painter);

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

    enum class Align { Left, Center, Right };
    // Draws a text on one line into a rectangle, aligned to its top, clipped at the rectangle.
    void DrawText(const QRect &rect, const QString &text, Align align);
    // Copies pixels of an image into a rectangle of this canvas (no scaling when the sizes agree).
    void CopyRect(const QRect &dest, const QImage &source, const QRect &sourceRect);

    QFont qfont() const;
    static QColor qcolor(plot::Color c);

private:
    template <class F> void paint(F &&f);
    void applyPen(QPainter &p) const;
    QPaintDevice *m_device = nullptr;
    QPainter *m_painter = nullptr;
};

} // namespace platform
