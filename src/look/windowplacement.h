#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window of this size stands centred on the available area of a screen. A window larger
// than the area, in either direction, starts at the area's top or left edge instead, so that its
// title bar and left edge stay on the screen and reachable; it runs off the other side.
QPoint centredTopLeft(QSize size, QRect available);

// Moves a top-level window, before it is first shown, to the centre of its screen's available
// area as above. The window manager puts the frame's top left corner where the window is moved.
void placeCentredOnScreen(QWidget &window);
