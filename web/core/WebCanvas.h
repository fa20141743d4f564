#pragma once
// The canvas interface over the page's HTML canvas: each operation, with the pen, brush and font of its
// moment, goes to the JavaScript painter the module holds (kestrila-core.mjs's CanvasPainter), and text is
// measured by the painter's 2D context, so labels sit where the browser's font puts them.
#include "plot/Canvas.h"

namespace web {

class WebCanvas : public plot::Canvas {
  public:
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void FillRect(int left, int top, int right, int bottom) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string &text) override;
    int TextWidth(const std::string &text) override;
    int TextHeight(const std::string &text) override;

  private:
    void sendState();
};

} // namespace web
