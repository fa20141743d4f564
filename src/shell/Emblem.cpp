/*
 * Draws the histogram emblem in code, bar by bar, and loads the windows' icon from a built-in
 * resource.
 */
#include "shell/Emblem.h"

#include <QPainter>

QImage kestrilaEmblem() {
    QImage img(42, 42, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 41, 41);
    const int heights[] = {10, 22, 30, 17, 8};
    const QColor sky(166, 202, 240);
    for (int i = 0; i < 5; ++i) {
        // Bars stand on y = 36: the third, 30 high, starts at y = 6.
        QRect bar(5 + i * 6, 36 - heights[i], 6, heights[i]);
        p.fillRect(bar, sky);
        p.drawRect(bar.adjusted(0, 0, 0, -1));
    }
    p.drawLine(4, 36, 38, 36);
    p.drawLine(4, 4, 4, 36);
    return img;
}

QIcon applicationIcon() {
    return QIcon(QStringLiteral(":/icons/kestrila.svg"));
}
