#pragma once

#include <QtGlobal>

class QPainter;

// Help's icon: the program's icon with a question mark on a blue disc in its lower right corner,
// painted into the square (0, 0, size, size). The icon files of Help's desktop entry are made
// with it.
void paintHelpPicture(QPainter &painter, qreal size);
