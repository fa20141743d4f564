/*
 * Carries each canvas call over to the JavaScript painter in two steps: first the current pen,
 * brush and font, then the operation itself. Measuring takes the same path, so the painter must be
 * in place before a text is measured as well as before anything is drawn.
 */
#include "web/core/WebCanvas.h"

#include <emscripten/emscripten.h>

// The painter is Module.kestrilaPainter, set by the JavaScript side for the length of one drawing.
EM_JS(void, kestrilaPainterState,
      (int penStyle, unsigned penColor, unsigned brushColor, int brushStyle, const char *fontName,
       int fontSize, unsigned fontColor),
      {
          Module.kestrilaPainter.state(penStyle, penColor, brushColor, brushStyle, UTF8ToString(fontName),
                                       fontSize, fontColor);
      });
// The numbers are an agreement with the methods below, so both sides must change together. Moves
// and lines use only a and b.
EM_JS(void, kestrilaPainterOp, (int op, int a, int b, int c, int d), {
    const painter = Module.kestrilaPainter;
    switch (op) {
    case 0:
        painter.rectangle(a, b, c, d);
        break;
    case 1:
        painter.fillRect(a, b, c, d);
        break;
    case 2:
        painter.moveTo(a, b);
        break;
    case 3:
        painter.lineTo(a, b);
        break;
    case 4:
        painter.ellipse(a, b, c, d);
        break;
    }
});
EM_JS(void, kestrilaPainterText, (int x, int y, const char *text),
      { Module.kestrilaPainter.textOut(x, y, UTF8ToString(text)); });
// A nonzero height asks for the text's height, 0 for its width.
EM_JS(int, kestrilaPainterMeasure, (int height, const char *text), {
    const t = UTF8ToString(text);
    return height ? Module.kestrilaPainter.textHeight(t) : Module.kestrilaPainter.textWidth(t);
});

namespace web {

// Sent before every operation, so a change of pen, brush or font between two calls needs no notice
// of its own.
void WebCanvas::sendState() {
    kestrilaPainterState(static_cast<int>(pen.style), pen.color, brush.color, static_cast<int>(brush.style),
                         font.name.c_str(), font.size, font.color);
}

void WebCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    sendState();
    kestrilaPainterOp(0, x1, y1, x2, y2);
}

void WebCanvas::FillRect(int left, int top, int right, int bottom) {
    sendState();
    kestrilaPainterOp(1, left, top, right, bottom);
}

void WebCanvas::MoveTo(int x, int y) {
    sendState();
    kestrilaPainterOp(2, x, y, 0, 0);
    // Keeps the pen position on this side in step, as the painter reports nothing back.
    m_penX = x;
    m_penY = y;
}

void WebCanvas::LineTo(int x, int y) {
    sendState();
    kestrilaPainterOp(3, x, y, 0, 0);
    // The line's end is the new pen position: after MoveTo(0, 0) and LineTo(5, 0) it is (5, 0).
    m_penX = x;
    m_penY = y;
}

void WebCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    sendState();
    kestrilaPainterOp(4, x1, y1, x2, y2);
}

void WebCanvas::TextOut(int x, int y, const std::string &text) {
    sendState();
    kestrilaPainterText(x, y, text.c_str());
}

int WebCanvas::TextWidth(const std::string &text) {
    // The width depends on the font, so the painter must have the current one before it measures.
    sendState();
    return kestrilaPainterMeasure(0, text.c_str());
}

int WebCanvas::TextHeight(const std::string &text) {
    sendState();
    return kestrilaPainterMeasure(1, text.c_str());
}

} // namespace web
