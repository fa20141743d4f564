#pragma once
// An image control: a picture (created at the control's size on first access to its canvas), drawn unscaled
// at the top left or stretched to the control's bounds.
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
    void SetPicture(const QImage &image);
    // The picture's canvas; creates a bitmap of the control's current size when there is no picture yet.
    QtCanvas &canvas();
    bool stretch = false;
    // Puts the picture on the clipboard as a bitmap, in the offer `with` (taken over) when one is given, so
    // that other forms of the same content go beside it.
    void CopyToClipboard(QMimeData *with = nullptr) const;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QImage m_picture;
    std::unique_ptr<QtCanvas> m_canvas;
};

void clipboardSetImage(const QImage &image);

} // namespace platform
