#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

// The program's own pictures, drawn here: the icon (a sun behind a veil) for the windows and the
// notification area, and the maker's logo of the About box.
QIcon programIcon();
QPixmap programPicture(int size);
// Paints the icon into the square (0, 0, size, size) of any paint device; the icon files are
// made with it.
void paintProgramPicture(QPainter &painter, qreal size);
QPixmap makerLogo();
