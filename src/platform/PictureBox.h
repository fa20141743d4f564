#pragma once
// An image control: a picture (created at the control's size on first access to its canvas), drawn unscaled
// at the top left or stretched to the control's bounds.
//
// On a HiDPI screen the picture created for the canvas is kept twice: at the screen's device pixel ratio,
// which the control shows and the canvas draws on at that scale, and at the logical size, drawn on at scale
// 1, which is the picture (what Picture() and the clipboard give).
#include "platform/QtCanvas.h"

#include <QImage>
#include <QWidget>
#include <memory>

class QMimeData;

namespace platform {

class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget *parent = nullptr);

    bool HasPicture() const { return !m_picture.isNull(); }
    const QImage &Picture() const { return m_picture; }
    // The picture, shown at its own device pixel ratio.
    void SetPicture(const QImage &image);
    // The picture, and the same at the screen's device pixel ratio (an image with that ratio) to show.
    void SetPicture(const QImage &image, const QImage &shown);
    // What the control shows: the picture, or its image at the screen's ratio.
    const QImage &Shown() const { return m_shown.isNull() ? m_picture : m_shown; }
    // The picture's canvas; creates a bitmap of the control's current size when there is no picture yet.
    QtCanvas &canvas();
    bool stretch = false;
    // Puts the picture on the clipboard as a bitmap, in the offer `with` (taken over) when one is given, so
    // that other forms of the same content go beside it.
    void CopyToClipboard(QMimeData *with = nullptr) const;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    void attachCanvas();
    QImage m_picture;
    QImage m_shown; // null when the picture is what is shown
    std::unique_ptr<QtCanvas> m_canvas;
};

void clipboardSetImage(const QImage &image);

} // namespace platform
