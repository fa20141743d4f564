#pragma once
// The paint box: a drawing surface with a canvas and a paint event. Its pixels live in an image of its
// size, so drawing through the canvas works at any time (not only inside a paint event) and a copy of the
// area reads exactly what is shown.
#include "platform/QtCanvas.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace platform {

class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget *parent = nullptr);

    QtCanvas &Canvas() { return m_canvas; }
    const QImage &Pixels() const { return m_image; }
    int Width() const { return width(); }
    int Height() const { return height(); }

    // The paint handler; before it runs, the canvas takes the box's own font and background colour.
    std::function<void()> OnPaint;

    // Runs the paint handler now (as a repaint would) and shows the result.
    void PaintNow();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void preparePaint();
    QImage m_image;
    QtCanvas m_canvas;
};

} // namespace platform
