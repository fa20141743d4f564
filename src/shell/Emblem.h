#pragma once
// The program's emblem: a small histogram, 42 x 42 pixels.
#include <QImage>

QImage kestrilaEmblem();
