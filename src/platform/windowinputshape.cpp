/*
 * Sets or clears a window's X11 input shape through the xcb shape extension on Qt's own
 * connection. Both calls do nothing unless Qt runs on xcb and the window already has a native
 * handle. Without X11 support both are empty.
 */
#include "windowinputshape.h"

#include <QGuiApplication>
#include <QRegion>
#include <QWindow>

#ifdef SUNVEIL_HAVE_X11_DESKTOP
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cmath>
#include <vector>
#endif

namespace WindowInputShape {

#ifdef SUNVEIL_HAVE_X11_DESKTOP
namespace {

xcb_connection_t *connectionOf(const QWindow &window)
{
    // Without a native window there is nothing to shape; returning early also avoids winId()
    // creating one.
    if (QGuiApplication::platformName() != u"xcb" || !window.handle())
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

void set(QWindow &window, const QRegion &region)
{
    xcb_connection_t *connection = connectionOf(window);
    if (!connection)
        return;
    // The display counts device pixels: each rectangle grows to the whole pixels it touches.
    const qreal ratio = window.devicePixelRatio();
    std::vector<xcb_rectangle_t> rectangles;
    rectangles.reserve(std::size_t(region.rectCount()));
    for (const QRect &rect : region) {
        // For example, at ratio 1.5 a rect with left 1 and width 2 (right 2) gives left floor(1.5)
        // = 1 and right ceil(3 × 1.5) = 5, so width 4.
        const int left = int(std::floor(rect.left() * ratio));
        const int top = int(std::floor(rect.top() * ratio));
        // QRect's right and bottom are inclusive, hence the + 1.
        const int right = int(std::ceil((rect.right() + 1) * ratio));
        const int bottom = int(std::ceil((rect.bottom() + 1) * ratio));
        // The values are narrowed to X's 16-bit rectangle fields.
        rectangles.push_back({std::int16_t(left), std::int16_t(top), std::uint16_t(right - left),
                              std::uint16_t(bottom - top)});
    }
    // SET replaces the whole input shape; an empty region leaves the window taking no pointer
    // input at all.
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT,
                         XCB_CLIP_ORDERING_UNSORTED, xcb_window_t(window.winId()), 0, 0,
                         std::uint32_t(rectangles.size()), rectangles.data());
    // The request is flushed so it is sent now, not on Qt's next flush.
    xcb_flush(connection);
}

void reset(QWindow &window)
{
    xcb_connection_t *connection = connectionOf(window);
    if (!connection)
        return;
    // A mask of None restores the default input shape, the whole window.
    xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, xcb_window_t(window.winId()),
                   0, 0, XCB_NONE);
    xcb_flush(connection);
}

#else

// Without X11 support there is no input shape to set.
void set(QWindow &, const QRegion &) {}
void reset(QWindow &) {}

#endif

} // namespace WindowInputShape
