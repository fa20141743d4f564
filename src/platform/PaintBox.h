#pragma once
// The paint box: a drawing surface with a canvas and a paint event. Its pixels live in an image of its
// size, so drawing through the canvas works at any time (not only inside a paint event) and a copy of the
// area reads exactly what is shown.
//
// On a HiDPI screen the image has the screen's device pixel ratio (its pixels are the screen's) and the
// canvas draws at that scale; the same drawing also goes to an image of the logical size, which is what the
// box's pixels are to copies (the clipboard, the chart copy windows' copies, the tests): at any ratio they
// are the ones of a ratio of 1.
//
// Qt keeps a backing store, so the window system's repaints need not reach the widget; the paint handler
// runs when the box is invalidated (Invalidate, a resize, the first show, the window shown again after it
// was minimised) and otherwise the widget shows the stored pixels. Boxes that the handler raises are deferred
// until the paint is over (BoxDeferral).
#include "platform/QtCanvas.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

namespace platform {

class PaintBox : public QWidget {
    Q_OBJECT
  public:
    explicit PaintBox(QWidget *parent = nullptr);
    ~PaintBox() override;

    QtCanvas &canvas();
    // What the box shows at its logical size (drawn at scale 1): what copies of the area take.
    const QImage &Pixels() const { return m_logical.isNull() ? m_image : m_logical; }
    // What the box shows in the screen's pixels: an image with the device pixel ratio (Pixels() at 1).
    const QImage &DevicePixels() const { return m_image; }

    // The paint handler; before it runs, the canvas takes the box's own font and background colour.
    std::function<void()> OnPaint;

    // Asks for a repaint that runs the paint handler.
    void Invalidate();
    // Makes the next paint event run the handler without scheduling one (for rendering into a printer).
    void RequestHandler() { m_needsHandler = true; }
    bool HandlerPending() const { return m_needsHandler; }
    // The area was just drawn from the current inputs: a repaint already asked for need not run the handler.
    void Validate() { m_needsHandler = false; }
    // Runs the paint handler now, as a repaint would, with its boxes deferred.
    void PaintNow();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void runHandler();
    void preparePaint();
    // The images again at the box's size and the screen's ratio, with what they showed so far.
    void rebuild();
    QImage m_image;
    QImage m_logical; // null at a ratio of 1
    qreal m_ratio = 1.0;
    std::unique_ptr<QtCanvas> m_canvas;
    bool m_needsHandler = true;
    bool m_inHandler = false;
};

} // namespace platform
