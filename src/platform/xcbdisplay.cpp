/*
 * Connects to the named display, or to DISPLAY when empty, and finds the root window of the screen
 * the name picks; a failure closes the connection and returns no connection.
 */
#include "xcbdisplay.h"

XcbDisplay XcbDisplay::open(const QByteArray &display)
{
    XcbDisplay opened;
    xcb_connection_t *connection =
        xcb_connect(display.isEmpty() ? nullptr : display.constData(), &opened.screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return {};
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Steps to the picked screen; a number past the server's screens leaves rem 0.
    for (int i = 0; i < opened.screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        return {};
    }
    opened.connection = connection;
    opened.root = screens.data->root;
    return opened;
}
