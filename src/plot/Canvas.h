#pragma once
// The canvas the renderers and the table drawing use: pen, brush and font state plus a few operations,
// with the conventions they rely on (rectangles exclude their right and bottom edges, LineTo excludes its
// end point, text cells are filled with the brush first).
#include <cstdint>
#include <cstdlib>
#include <string>

namespace plot {

// Colours as the platform numbers them: blue in the high byte, red in the low byte.
using Color = std::uint32_t;
inline constexpr Color clWhite = 0xFFFFFF;
inline constexpr Color clBlack = 0x000000;
inline constexpr Color clSkyBlue = 0xF0CAA6;
inline constexpr Color clMedGray = 0xA4A0A0;
inline constexpr Color clRed = 0x0000FF;
inline constexpr Color clBlue = 0xFF0000;
inline constexpr Color clNone = 0x1FFFFFFF;

inline constexpr int colorRed(Color c) {
    return static_cast<int>(c & 0xFF);
}
inline constexpr int colorGreen(Color c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
inline constexpr int colorBlue(Color c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

// Dashes tell overlaid series apart where colours alone would not (a grey printout, colour-blind eyes).
enum class PenStyle { psSolid, psDot, psClear, psDash, psDashDot };
enum class BrushStyle { bsSolid, bsClear };

struct Pen {
    PenStyle style = PenStyle::psSolid;
    Color color = clBlack;
};

struct Brush {
    Color color = clWhite;
    BrushStyle style = BrushStyle::bsSolid;
};

struct Font {
    std::string name; // empty: the canvas's default typeface
    int size = 9;     // points at the device's resolution
    Color color = clBlack;
};

class Canvas {
  public:
    virtual ~Canvas() = default;

    Pen pen;
    Brush brush;
    Font font;

    // Setting the brush colour also turns a clear brush solid.
    void SetBrushColor(Color c) {
        brush.color = c;
        brush.style = BrushStyle::bsSolid;
    }

    // Outline in the pen, interior in the brush; covers x1 .. x2 - 1 and y1 .. y2 - 1.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // Brush only, right and bottom edges excluded.
    virtual void FillRect(int left, int top, int right, int bottom) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // From the current position to (x, y), which is not painted and becomes the current position.
    virtual void LineTo(int x, int y) = 0;
    // A line `width` pixels wide from the current position to (x, y): one-pixel lines side by side, below a
    // flat line and right of a steep one, the last of them ending at the current position. A canvas of finer
    // pixels (a HiDPI screen) fills the width with its own.
    virtual void WideLineTo(int x, int y, int width) {
        const int x1 = m_penX, y1 = m_penY;
        const bool flat =
            std::abs(static_cast<long long>(x) - x1) >= std::abs(static_cast<long long>(y) - y1);
        for (int i = 0; i < width; ++i) {
            MoveTo(x1 + (flat ? 0 : i), y1 + (flat ? i : 0));
            LineTo(x + (flat ? 0 : i), y + (flat ? i : 0));
        }
    }
    // The ellipse inscribed in x1 .. x2 - 1, y1 .. y2 - 1, outlined with the pen and filled with the brush.
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // Text with the top left of its cell at (x, y); a solid brush fills the cell first. Text in the font
    // colour clNone is drawn black; a pen of colour clNone draws nothing.
    virtual void TextOut(int x, int y, const std::string &text) = 0;
    // The size of the text's cell in the current font.
    virtual int TextWidth(const std::string &text) = 0;
    virtual int TextHeight(const std::string &text) = 0;

    int PenX() const { return m_penX; }
    int PenY() const { return m_penY; }

    // A drawing of many operations begins and ends (nested pairs allowed): a canvas may hold its device open
    // in between. Nothing changes in what is drawn.
    virtual void BeginDrawing() {}
    virtual void EndDrawing() {}

  protected:
    int m_penX = 0;
    int m_penY = 0;
};

// Begins a drawing for the lifetime of the scope.
class DrawingScope {
  public:
    explicit DrawingScope(Canvas &canvas) : m_canvas(canvas) { m_canvas.BeginDrawing(); }
    ~DrawingScope() { m_canvas.EndDrawing(); }
    DrawingScope(const DrawingScope &) = delete;
    DrawingScope &operator=(const DrawingScope &) = delete;

  private:
    Canvas &m_canvas;
};

} // namespace plot
