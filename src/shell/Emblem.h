#pragma once
// The program's emblem: a small histogram, 42 x 42 pixels.
#include <QIcon>
#include <QImage>

QImage kestrilaEmblem();
// The windows' icon: the installed icon's drawing (data/icons/kestrila.svg, built in).
QIcon applicationIcon();
