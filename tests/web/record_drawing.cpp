// The native side of the drawing comparison: draws a page's chart with the desktop's build on the tests'
// recording canvas (3 pixels per CP932 byte, 12 pixels high) and prints the answer, then one line per
// operation with the pen, brush and font of its moment, as JSON.
// Usage: record_drawing KIND WIDTH HEIGHT [NAME TEXT]...
#include "RecordingCanvas.h"
#include "web/core/Json.h"
#include "web/core/PageDrawing.h"
#include "web/core/PageRequest.h"

#include <iostream>

int main(int argc, char **argv) {
    const std::vector<std::string> texts(argv + 1, argv + argc);
    if (texts.size() < 3) {
        std::cerr << "usage: record_drawing KIND WIDTH HEIGHT [NAME TEXT]...\n";
        return 2;
    }
    RecordingCanvas canvas;
    std::cout << web::drawChart(canvas, texts[0], web::requestOf(texts, 3),
                                {0, 0, std::stoi(texts[1]), std::stoi(texts[2])})
              << '\n';
    static const char *const names[] = {"rectangle", "fillRect", "moveTo", "lineTo", "ellipse", "textOut"};
    for (const RecordedOp &op : canvas.ops) {
        web::Json line;
        line.beginArray().value(names[static_cast<int>(op.kind)]);
        for (const int a : op.args)
            line.value(std::to_string(a));
        line.value(op.text)
            .value(std::to_string(static_cast<int>(op.pen.style)))
            .value(std::to_string(op.pen.color))
            .value(std::to_string(op.brush.color))
            .value(std::to_string(static_cast<int>(op.brush.style)))
            .value(op.font.name)
            .value(std::to_string(op.font.size))
            .value(std::to_string(op.font.color))
            .endArray();
        std::cout << line.text() << '\n';
    }
}
