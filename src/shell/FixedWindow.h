#pragma once
// A secondary window: hidden at start, closing it hides it, its client area fixed by the layout.
#include <QWidget>

class FixedWindow : public QWidget {
    Q_OBJECT
public:
    FixedWindow(const QString &caption, int clientWidth, int clientHeight, QWidget *parent = nullptr);
    // Makes the window visible without modality and brings it to the front.
    void Show();
};

// Client size of a window whose outer size (frame and title bar included) the layout gives.
QSize clientSizeForOuter(int outerWidth, int outerHeight);
