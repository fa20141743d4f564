#pragma once
// A canvas for tests: records every drawing operation with its integer arguments and the pen, brush and font
// of that moment, and measures text with fixed metrics so that every coordinate of a drawing is exact.
#include "plot/Canvas.h"
#include "runtime/Cp932.h"

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

struct RecordedOp {
    enum class Kind { Rectangle, FillRect, MoveTo, LineTo, Ellipse, TextOut };
    Kind kind;
    std::array<int, 4> args{}; // MoveTo, LineTo and TextOut use the first two
    std::string text;          // TextOut only
    plot::Pen pen;
    plot::Brush brush;
    plot::Font font;

    // "Rectangle(0,0,289,225)", "LineTo(43,202)", "TextOut(40,196,15)"
    std::string str() const {
        static const char *const names[] = {"Rectangle", "FillRect", "MoveTo",
                                            "LineTo",    "Ellipse",  "TextOut"};
        std::string s = names[static_cast<int>(kind)];
        const int n = (kind == Kind::MoveTo || kind == Kind::LineTo || kind == Kind::TextOut) ? 2 : 4;
        s += '(';
        for (int i = 0; i < n; ++i)
            s += (i ? "," : "") + std::to_string(args[static_cast<std::size_t>(i)]);
        if (kind == Kind::TextOut)
            s += "," + text;
        return s + ')';
    }
};

inline std::ostream &operator<<(std::ostream &os, const RecordedOp &op) {
    return os << op.str();
}

class RecordingCanvas : public plot::Canvas {
  public:
    using Kind = RecordedOp::Kind;

    // Text width: the text's length in CP932 bytes times `byteWidth` pixels (unless a width is set for that
    // text); text height: `textHeight` pixels. Both whatever the font size, unless set for a size.
    explicit RecordingCanvas(int byteWidth = 3, int textHeight = 12)
        : m_byteWidth(byteWidth), m_textHeight(textHeight) {}

    void setTextWidth(const std::string &text, int width) { m_widths[text] = width; }
    void setByteWidthForSize(int size, int byteWidth) { m_byteWidthBySize[size] = byteWidth; }

    std::vector<RecordedOp> ops;

    // The recorded operations of one kind, in order.
    std::vector<RecordedOp> of(Kind kind) const {
        std::vector<RecordedOp> out;
        for (const RecordedOp &op : ops)
            if (op.kind == kind)
                out.push_back(op);
        return out;
    }
    // The recorded operations as texts (see RecordedOp::str), in order.
    std::vector<std::string> strs() const {
        std::vector<std::string> out;
        for (const RecordedOp &op : ops)
            out.push_back(op.str());
        return out;
    }
    // The operations, as texts, with a coordinate outside left .. right, top .. bottom (a text by its top
    // left corner).
    std::vector<std::string> outside(int left, int top, int right, int bottom) const {
        std::vector<std::string> out;
        for (const RecordedOp &op : ops) {
            const bool pair = op.kind == Kind::MoveTo || op.kind == Kind::LineTo || op.kind == Kind::TextOut;
            bool in = true;
            for (std::size_t i = 0; i < (pair ? 2u : 4u); ++i) {
                const int v = op.args[i];
                in = in && (i % 2 == 0 ? v >= left && v <= right : v >= top && v <= bottom);
            }
            if (!in)
                out.push_back(op.str());
        }
        return out;
    }
    // The first TextOut of the text; nullptr when there is none.
    const RecordedOp *textOut(const std::string &text) const {
        for (const RecordedOp &op : ops)
            if (op.kind == Kind::TextOut && op.text == text)
                return &op;
        return nullptr;
    }

    void Rectangle(int x1, int y1, int x2, int y2) override { record(Kind::Rectangle, {x1, y1, x2, y2}); }
    void FillRect(int left, int top, int right, int bottom) override {
        record(Kind::FillRect, {left, top, right, bottom});
    }
    void MoveTo(int x, int y) override {
        record(Kind::MoveTo, {x, y, 0, 0});
        m_penX = x;
        m_penY = y;
    }
    void LineTo(int x, int y) override {
        record(Kind::LineTo, {x, y, 0, 0});
        m_penX = x;
        m_penY = y;
    }
    void Ellipse(int x1, int y1, int x2, int y2) override { record(Kind::Ellipse, {x1, y1, x2, y2}); }
    void TextOut(int x, int y, const std::string &text) override {
        record(Kind::TextOut, {x, y, 0, 0}, text);
    }
    int TextWidth(const std::string &text) override {
        if (auto it = m_widths.find(text); it != m_widths.end())
            return it->second;
        auto it = m_byteWidthBySize.find(font.size);
        return rt::Cp932Length(text) * (it != m_byteWidthBySize.end() ? it->second : m_byteWidth);
    }
    int TextHeight(const std::string &) override { return m_textHeight; }

  private:
    void record(Kind kind, std::array<int, 4> args, const std::string &text = {}) {
        ops.push_back(RecordedOp{kind, args, text, pen, brush, font});
    }

    int m_byteWidth;
    int m_textHeight;
    std::map<std::string, int> m_widths;
    std::map<int, int> m_byteWidthBySize;
};

// A chart's X axis: the longest level line drawn in solid black, as its first and last column.
inline std::pair<int, int> levelAxis(const RecordingCanvas &canvas) {
    std::pair<int, int> longest{0, 0};
    const auto &ops = canvas.ops;
    for (std::size_t i = 0; i + 1 < ops.size(); ++i) {
        const RecordedOp &from = ops[i], &to = ops[i + 1];
        if (from.kind == RecordedOp::Kind::MoveTo && to.kind == RecordedOp::Kind::LineTo &&
            from.args[1] == to.args[1] && to.pen.color == plot::clBlack &&
            to.pen.style == plot::PenStyle::psSolid &&
            to.args[0] - from.args[0] > longest.second - longest.first)
            longest = {from.args[0], to.args[0]};
    }
    return longest;
}
