/*
 * Centres a window on its screen's available area, keeping the top-left edge on the screen when
 * the window is too large.
 */
#include "look/windowplacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

QPoint centredTopLeft(QSize size, QRect available)
{
    const int left = available.left() + (available.width() - size.width()) / 2;
    const int top = available.top() + (available.height() - size.height()) / 2;
    // For example, a window 1200 wide in an area 1000 wide starting at 0 gives a left of -100,
    // which is clamped to 0.
    return {std::max(left, available.left()), std::max(top, available.top())};
}

void placeCentredOnScreen(QWidget &window)
{
    // A window with no screen is left where it is.
    if (const QScreen *screen = window.screen())
        window.move(centredTopLeft(window.size(), screen->availableGeometry()));
}
