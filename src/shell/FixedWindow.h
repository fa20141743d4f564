#pragma once
// A secondary window: hidden at start, closing it hides it, its client area fixed by the layout.
#include <QWidget>

class QPushButton;

class FixedWindow : public QWidget {
    Q_OBJECT
  public:
    FixedWindow(const QString &caption, int clientWidth, int clientHeight, QWidget *parent = nullptr);
    // Makes the window visible without modality and brings it to the front, back from minimised too
    // (show() alone leaves a window where it is).
    void showInFront();
    // A window with a cancel button (Escape closes it) is a dialog to screen readers; the others are windows.
    bool isDialog() const { return m_cancel != nullptr; }

  protected:
    // The keys of a dialog: Enter presses `ok` (unless a focused auto-default button takes it itself),
    // Escape presses `cancel`; either may be null.
    void setDialogButtons(QPushButton *ok, QPushButton *cancel);
    void keyPressEvent(QKeyEvent *e) override;

  private:
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

// Client size of a window whose outer size (frame and title bar included) the layout gives.
QSize clientSizeForOuter(int outerWidth, int outerHeight);

// The frame the layouts were designed with, around the client area: 8 pixels each side, a 31-pixel title
// bar above (bottom border included).
QMargins designedFrame();

// Where a window whose outer rectangle is `outer` goes so that all of it lies inside `area`: where it is
// when it fits there already, else moved the least distance in, its top left corner inside when it is
// larger than the area.
QPoint placeInside(const QRect &outer, const QRect &area);

// Moves a window that is about to be shown inside the available area of its screen when part of it would
// lie outside (a small laptop screen); the designed frame is counted while the real one is not known yet.
void moveInsideScreen(QWidget *window);
