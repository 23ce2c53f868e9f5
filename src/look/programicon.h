#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

// The program's own pictures, drawn here: the icon (a sun behind a veil) for the windows and the
// notification area, and the maker's logo of the About box.
// Both are drawn at the pixels of the screen: the icon at any size asked for, the pictures at the
// given device pixel ratio (size stays in device-independent pixels).
QIcon programIcon();
QPixmap programPicture(int size, qreal devicePixelRatio = 1);
// Paints the icon into the square (0, 0, size, size) of any paint device; the icon files are
// made with it.
void paintProgramPicture(QPainter &painter, qreal size);
QPixmap makerLogo(qreal devicePixelRatio = 1);
